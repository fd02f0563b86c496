// Movie decoding through the decoders against the raw library loops, and the
// picture conversion with alpha against libyuv alone.

#include "NewRenderer/Source/Interfaces/GfxRendererSetup.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Helpers/OggStreaming.h"
#include "NewRenderer/Source/LowLevel/Helpers/WebmDecoder.h"
#include "Tests/NewRenderer/Movies/MovieFixtures.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>
#include <libyuv/convert_argb.h>
#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

#include <map>

namespace {

using namespace zk;
using namespace movietest;

constexpr int kW = 640, kH = 360, kFrames = 30, kFps = 30;

// Files in memory for the renderer's file access.
class MemoryFiles : public IGfxFileSource {
public:
    std::shared_ptr<IStreamReader> OpenFile(const std::string& name) override {
        auto found = files.find(name);
        if (found == files.end()) return nullptr;
        auto stream = MemoryStream::Create(found->second.data(), uint32_t(found->second.size()), false, false);
        auto reader = std::make_shared<BaseStreamReader>();
        reader->Initialize(reader, stream, true);
        return reader;
    }
    bool HasFile(const std::string& name) override { return files.count(name) != 0; }
    std::map<std::string, Bytes> files;
};

std::vector<YuvFrame> MovingFrames() {
    std::vector<YuvFrame> frames;
    for (int k = 0; k < kFrames; ++k) {
        YuvFrame frame = GradientFrame(kW, kH, 0, 0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) frame.y[size_t(y * kW + x)] = uint8_t((x + y + 4 * k) & 0xFF);
        for (size_t i = 0; i < frame.u.size(); ++i) frame.u[i] = uint8_t(96 + (i + size_t(k)) % 64);
        frames.push_back(std::move(frame));
    }
    return frames;
}

struct Fixtures {
    Fixtures() {
        const std::vector<YuvFrame> frames = MovingFrames();
        ogv = EncodeTheora(frames, kFps);
        vp8 = EncodeVpx(frames, false, kFps);
        vp9 = EncodeVpx(frames, true, kFps);
        source = std::make_shared<MemoryFiles>();
        source->files["movie.ogv"] = ogv;
        source->files["vp8.webm"] = WriteWebm("V_VP8", kW, kH, kFps, vp8);
        source->files["vp9.webm"] = WriteWebm("V_VP9", kW, kH, kFps, vp9);
        files = std::make_shared<CGfxFileSystem>(source);
        CGfxFileSystem::SetInstance(files);
    }
    Bytes ogv;
    std::vector<Bytes> vp8, vp9;
    std::shared_ptr<MemoryFiles> source;
    std::shared_ptr<CGfxFileSystem> files;
};

Fixtures& Shared() {
    static Fixtures fixtures;
    return fixtures;
}

// Every frame of the movie decoded and written into a colour texture.
// `frameStep` is the movie's frame time as its container stores it (WebM
// blocks carry whole milliseconds; a hair less keeps float rounding from
// stepping past the last frame).
void DecodeThroughDecoder(benchmark::State& state, std::shared_ptr<CMovieDecoder> decoder, const char* name,
                          float frameStep) {
    Shared();
    if (!decoder->DoCreate(name) || !decoder->DoLoad()) {
        state.SkipWithError("load failed");
        return;
    }
    auto texture = std::make_shared<MemoryTexture>(kTexFormatArgb, kW, kH);
    for (auto _ : state) {
        decoder->Rewind();
        int frames = 0;
        for (int k = 0; k < kFrames && decoder->Update(float(k) * frameStep, true, false); ++k) {
            decoder->Render(texture);
            ++frames;
        }
        benchmark::DoNotOptimize(texture->texels.data());
        if (frames != kFrames) {
            state.SkipWithError(("short decode: " + std::to_string(frames) + " frames").c_str());
            break;
        }
    }
    decoder->Unload();
    state.SetItemsProcessed(state.iterations() * kFrames);
}

void BM_TheoraDecoderWithConversion(benchmark::State& state) {
    DecodeThroughDecoder(state, CreateOggDecoder(), "movie.ogv", 1.0f / kFps);
}
BENCHMARK(BM_TheoraDecoderWithConversion)->Unit(benchmark::kMillisecond);

// Raw libtheora: pages, packets and decoding only.
void BM_TheoraRawDecodeLoop(benchmark::State& state) {
    const Bytes& ogv = Shared().ogv;
    for (auto _ : state) {
        ogg_sync_state sync;
        ogg_sync_init(&sync);
        char* buffer = ogg_sync_buffer(&sync, long(ogv.size()));
        std::memcpy(buffer, ogv.data(), ogv.size());
        ogg_sync_wrote(&sync, long(ogv.size()));
        ogg_stream_state stream;
        bool streamReady = false;
        th_info info;
        th_comment comment;
        th_info_init(&info);
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        th_dec_ctx* context = nullptr;
        ogg_page page;
        int frames = 0;
        while (ogg_sync_pageout(&sync, &page) == 1) {
            if (!streamReady) {
                ogg_stream_init(&stream, ogg_page_serialno(&page));
                streamReady = true;
            }
            ogg_stream_pagein(&stream, &page);
            ogg_packet packet;
            while (ogg_stream_packetout(&stream, &packet) == 1) {
                if (!context) {
                    if (th_decode_headerin(&info, &comment, &setup, &packet) > 0) continue;
                    context = th_decode_alloc(&info, setup);
                }
                ogg_int64_t granule = 0;
                th_decode_packetin(context, &packet, &granule);
                th_ycbcr_buffer picture;
                th_decode_ycbcr_out(context, picture);
                benchmark::DoNotOptimize(picture[0].data);
                ++frames;
            }
        }
        if (context) th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (streamReady) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
        if (frames != kFrames) state.SkipWithError("short decode");
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_TheoraRawDecodeLoop)->Unit(benchmark::kMillisecond);

void BM_WebmDecoderWithConversion(benchmark::State& state) {
    const bool vp9 = state.range(0) != 0;
    state.SetLabel(vp9 ? "VP9" : "VP8");
    DecodeThroughDecoder(state, CreateWebmDecoder(), vp9 ? "vp9.webm" : "vp8.webm",
                         (float(1000 / kFps) - 0.01f) / 1000.0f);
}
BENCHMARK(BM_WebmDecoderWithConversion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Raw libvpx: the frames from memory through vpx_codec_decode.
void BM_VpxRawDecodeLoop(benchmark::State& state) {
    const bool vp9 = state.range(0) != 0;
    state.SetLabel(vp9 ? "VP9" : "VP8");
    const std::vector<Bytes>& packets = vp9 ? Shared().vp9 : Shared().vp8;
    for (auto _ : state) {
        vpx_codec_ctx_t codec;
        vpx_codec_dec_cfg_t config{0, unsigned(kW), unsigned(kH)};
        vpx_codec_dec_init(&codec, vp9 ? vpx_codec_vp9_dx() : vpx_codec_vp8_dx(), &config, 0);
        for (const Bytes& packet : packets) {
            vpx_codec_decode(&codec, packet.data(), unsigned(packet.size()), nullptr, 0);
            vpx_codec_iter_t iter = nullptr;
            while (vpx_image_t* image = vpx_codec_get_frame(&codec, &iter)) benchmark::DoNotOptimize(image);
        }
        vpx_codec_destroy(&codec);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_VpxRawDecodeLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

struct Planes {
    YuvFrame frame = GradientFrame(kW, kH, 16, 0);
    YuvFrame alpha = GradientFrame(kW, kH, 16, 0);
    std::vector<uint8_t> texels = std::vector<uint8_t>(size_t(kW) * kH * 4);
};

void BM_ConvertWithAlpha(benchmark::State& state) {
    Planes p;
    SMoviePicture picture;
    picture.y = {p.frame.y.data(), kW, kW, kH};
    picture.u = {p.frame.u.data(), kW / 2, kW / 2, kH / 2};
    picture.v = {p.frame.v.data(), kW / 2, kW / 2, kH / 2};
    SMoviePlane alpha{p.alpha.y.data(), kW, kW, kH};
    for (auto _ : state) {
        WriteMoviePicture(p.texels.data(), kW * 4, kW, kH, kTexFormatArgb, true, picture, &alpha,
                          CWebmDecoder::AlphaTable());
        benchmark::DoNotOptimize(p.texels.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertWithAlpha);

void BM_LibyuvI420ToArgbAlone(benchmark::State& state) {
    Planes p;
    for (auto _ : state) {
        libyuv::I420ToARGB(p.frame.y.data(), kW, p.frame.u.data(), kW / 2, p.frame.v.data(), kW / 2, p.texels.data(),
                           kW * 4, kW, kH);
        benchmark::DoNotOptimize(p.texels.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibyuvI420ToArgbAlone);

}  // namespace
