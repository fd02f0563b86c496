#pragma once
// Fixture movies made at test time with the libraries' encoders: Ogg/Theora
// through libtheora and libogg, and VP8/VP9 frames through libvpx placed in
// WebM files by the test EBML writer. Frames are planar Y, U, V pictures
// the caller fills, so tests know every sample.

#include "NewRenderer/Source/LowLevel/ResourceCommon.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "Tests/NewRenderer/Movies/EbmlWriter.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace movietest {

using zktest::Bytes;

// One 4:2:0 picture.
struct YuvFrame {
    int width = 0, height = 0;
    std::vector<uint8_t> y, u, v;
    YuvFrame(int w, int h) : width(w), height(h), y(size_t(w * h)), u(size_t((w / 2) * (h / 2))), v(u.size()) {}
    int ChromaWidth() const { return width / 2; }
};

inline YuvFrame SolidFrame(int width, int height, uint8_t y, uint8_t u, uint8_t v) {
    YuvFrame frame(width, height);
    std::fill(frame.y.begin(), frame.y.end(), y);
    std::fill(frame.u.begin(), frame.u.end(), u);
    std::fill(frame.v.begin(), frame.v.end(), v);
    return frame;
}

// Frames whose luma steps up by 20 from 30: each frame tells its index.
inline std::vector<YuvFrame> CountingFrames(int count, int width, int height) {
    std::vector<YuvFrame> frames;
    for (int k = 0; k < count; ++k) frames.push_back(SolidFrame(width, height, uint8_t(30 + 20 * k), 90, 170));
    return frames;
}

// Y rising left to right by `step` per column from `start`; flat chroma.
inline YuvFrame GradientFrame(int width, int height, int start, int step) {
    YuvFrame frame = SolidFrame(width, height, 0, 128, 128);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) frame.y[size_t(row * width + x)] = uint8_t(start + step * x);
    return frame;
}

// An Ogg file with one Theora stream of the frames at `fps` frames per
// second, best quality.
inline Bytes EncodeTheora(const std::vector<YuvFrame>& frames, int fps, int serial = 0x5eed) {
    Bytes out;
    if (frames.empty()) return out;
    const int width = frames[0].width, height = frames[0].height;
    th_info info;
    th_info_init(&info);
    info.frame_width = uint32_t((width + 15) & ~15);
    info.frame_height = uint32_t((height + 15) & ~15);
    info.pic_width = uint32_t(width);
    info.pic_height = uint32_t(height);
    info.fps_numerator = uint32_t(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.quality = 63;
    info.keyframe_granule_shift = 6;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!encoder) return out;
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    auto writePages = [&](bool flush) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.insert(out.end(), page.header, page.header + page.header_len);
            out.insert(out.end(), page.body, page.body + page.body_len);
        }
    };
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (first) writePages(true);  // the first header alone on the first page
        first = false;
    }
    writePages(true);
    th_comment_clear(&comment);
    const uint32_t frameWidth = uint32_t((width + 15) & ~15), frameHeight = uint32_t((height + 15) & ~15);
    std::vector<uint8_t> py(frameWidth * frameHeight), pu(frameWidth * frameHeight / 4), pv(pu.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        const YuvFrame& f = frames[i];
        for (int r = 0; r < f.height; ++r)
            std::memcpy(&py[size_t(r) * frameWidth], &f.y[size_t(r * f.width)], size_t(f.width));
        for (int r = 0; r < f.height / 2; ++r) {
            std::memcpy(&pu[size_t(r) * frameWidth / 2], &f.u[size_t(r * f.width / 2)], size_t(f.width / 2));
            std::memcpy(&pv[size_t(r) * frameWidth / 2], &f.v[size_t(r * f.width / 2)], size_t(f.width / 2));
        }
        th_ycbcr_buffer buffer;
        buffer[0] = {int(frameWidth), int(frameHeight), int(frameWidth), py.data()};
        buffer[1] = {int(frameWidth / 2), int(frameHeight / 2), int(frameWidth / 2), pu.data()};
        buffer[2] = {int(frameWidth / 2), int(frameHeight / 2), int(frameWidth / 2), pv.data()};
        th_encode_ycbcr_in(encoder, buffer);
        const bool last = i + 1 == frames.size();
        while (th_encode_packetout(encoder, last ? 1 : 0, &packet) > 0) ogg_stream_packetin(&stream, &packet);
        writePages(false);
    }
    writePages(true);
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return out;
}

// The Ogg file with the Theora identification header (the stream's first
// packet) changed by `patch`; pages are written again, so their checksums
// hold.
inline Bytes RewriteTheoraHeader(const Bytes& ogg, const std::function<void(Bytes&)>& patch) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, long(ogg.size()));
    std::memcpy(buffer, ogg.data(), ogg.size());
    ogg_sync_wrote(&sync, long(ogg.size()));
    ogg_stream_state in, out;
    bool started = false;
    Bytes result;
    auto writePages = [&](bool flush) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&out, &page) : ogg_stream_pageout(&out, &page)) {
            result.insert(result.end(), page.header, page.header + page.header_len);
            result.insert(result.end(), page.body, page.body + page.body_len);
        }
    };
    ogg_page page;
    int index = 0;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        if (!started) {
            ogg_stream_init(&in, ogg_page_serialno(&page));
            ogg_stream_init(&out, ogg_page_serialno(&page));
            started = true;
        }
        ogg_stream_pagein(&in, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&in, &packet) == 1) {
            Bytes body(packet.packet, packet.packet + packet.bytes);
            if (index == 0) patch(body);
            packet.packet = body.data();
            packet.bytes = long(body.size());
            ogg_stream_packetin(&out, &packet);
            writePages(index < 3);  // the headers on pages of their own
            ++index;
        }
    }
    if (started) {
        writePages(true);
        ogg_stream_clear(&in);
        ogg_stream_clear(&out);
    }
    ogg_sync_clear(&sync);
    return result;
}

// A small Theora movie whose identification header claims frames of the
// given size (multiples of 16): the decoder would allocate them from it.
inline Bytes TheoraClaimingFrames(uint32_t width, uint32_t height) {
    return RewriteTheoraHeader(EncodeTheora({SolidFrame(32, 32, 100, 60, 200)}, 4), [=](Bytes& header) {
        const uint32_t fields[4][3] = {{10, 2, width / 16}, {12, 2, height / 16}, {14, 3, width}, {17, 3, height}};
        for (const auto& field : fields)
            for (uint32_t i = 0; i < field[1]; ++i)
                header[field[0] + i] = uint8_t(field[2] >> (8 * (field[1] - 1 - i)));
        header[20] = header[21] = 0;  // the picture at the frame's corner
    });
}

// VP8 or VP9 frames of the pictures, best quality, every frame a key frame
// when asked.
inline std::vector<Bytes> EncodeVpx(const std::vector<YuvFrame>& frames, bool vp9, int fps) {
    std::vector<Bytes> packets;
    if (frames.empty()) return packets;
    vpx_codec_iface_t* iface = vp9 ? vpx_codec_vp9_cx() : vpx_codec_vp8_cx();
    vpx_codec_enc_cfg_t config;
    if (vpx_codec_enc_config_default(iface, &config, 0) != VPX_CODEC_OK) return packets;
    config.g_w = unsigned(frames[0].width);
    config.g_h = unsigned(frames[0].height);
    config.g_timebase = {1, fps};
    config.rc_end_usage = VPX_Q;
    config.rc_min_quantizer = 0;
    config.rc_max_quantizer = 4;
    config.g_lag_in_frames = 0;
    config.g_threads = 1;
    vpx_codec_ctx_t codec;
    if (vpx_codec_enc_init(&codec, iface, &config, 0) != VPX_CODEC_OK) return packets;
    vpx_codec_control(&codec, VP8E_SET_CQ_LEVEL, 0);
    if (vp9)
        vpx_codec_control(&codec, VP8E_SET_CPUUSED, 8);
    else
        vpx_codec_control(&codec, VP8E_SET_CPUUSED, 16);
    vpx_image_t image;
    for (size_t i = 0; i <= frames.size(); ++i) {
        vpx_image_t* input = nullptr;
        if (i < frames.size()) {
            const YuvFrame& f = frames[i];
            vpx_img_wrap(&image, VPX_IMG_FMT_I420, unsigned(f.width), unsigned(f.height), 1,
                         const_cast<uint8_t*>(f.y.data()));
            image.planes[VPX_PLANE_Y] = const_cast<uint8_t*>(f.y.data());
            image.planes[VPX_PLANE_U] = const_cast<uint8_t*>(f.u.data());
            image.planes[VPX_PLANE_V] = const_cast<uint8_t*>(f.v.data());
            image.stride[VPX_PLANE_Y] = f.width;
            image.stride[VPX_PLANE_U] = image.stride[VPX_PLANE_V] = f.width / 2;
            input = &image;
        }
        vpx_codec_encode(&codec, input, vpx_codec_pts_t(i), 1, VPX_EFLAG_FORCE_KF, VPX_DL_GOOD_QUALITY);
        vpx_codec_iter_t iter = nullptr;
        while (const vpx_codec_cx_pkt_t* packet = vpx_codec_get_cx_data(&codec, &iter)) {
            if (packet->kind != VPX_CODEC_CX_FRAME_PKT) continue;
            const auto* data = static_cast<const uint8_t*>(packet->data.frame.buf);
            packets.emplace_back(data, data + packet->data.frame.sz);
        }
    }
    vpx_codec_destroy(&codec);
    return packets;
}

// A WebM file of one video track: every frame a SimpleBlock, or a
// BlockGroup with the alpha frame as block addition 1 when alpha frames are
// given; one cluster per second.
inline Bytes WriteWebm(const std::string& codec, int width, int height, int fps, const std::vector<Bytes>& frames,
                       const std::vector<Bytes>& alphaFrames = {}) {
    using namespace zktest;
    Bytes clusters;
    const int64_t frameMs = 1000 / fps;
    Bytes blocks;
    int64_t clusterStart = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const int64_t ms = int64_t(i) * frameMs;
        if (ms - clusterStart >= 1000) {
            clusters = Cat({clusters, Cluster(uint64_t(clusterStart), blocks)});
            blocks.clear();
            clusterStart = ms;
        }
        const int16_t relative = int16_t(ms - clusterStart);
        const Bytes block = i < alphaFrames.size() ? BlockGroupWithAddition(1, relative, frames[i], alphaFrames[i], 1)
                                                   : SimpleBlock(1, relative, frames[i]);
        blocks.insert(blocks.end(), block.begin(), block.end());
    }
    clusters = Cat({clusters, Cluster(uint64_t(clusterStart), blocks)});
    const Bytes tracks =
        Element(0x1654AE6B, VideoTrackEntry(1, codec, uint64_t(width), uint64_t(height), alphaFrames.empty() ? 0 : 1));
    return Cat({EbmlHeader("webm"), Element(0x18538067, Cat({InfoElement(1000000), tracks, clusters}))});
}

// Texel memory of a given format and size for the decoders to write into;
// counts its locks. The device back ends make no format 11 textures, which
// the decoders write as well.
class MemoryTexture : public zk::cTexture {
public:
    MemoryTexture(int format, int width, int height, bool argb = true) {
        m_Format = format;
        m_Width = uint16_t(width);
        m_Height = uint16_t(height);
        m_Argb = argb ? 1 : 0;
        pitch = uint16_t(width * 4 + 8);
        texels.assign(size_t(pitch) * size_t(height), 0xCD);
    }
    void ReleaseDeviceData() override {}
    void* Lock(uint16_t& rowPitch) override {
        ++locks;
        rowPitch = pitch;
        return texels.data();
    }
    bool Unlock() override { return true; }
    const uint8_t* Texel(int x, int y) const { return &texels[size_t(y) * pitch + size_t(x) * 4]; }

    std::vector<uint8_t> texels;
    uint16_t pitch = 0;
    int locks = 0;
};

}  // namespace movietest
