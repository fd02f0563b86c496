// The device back end beside raw baselines on the same gfx9 device:
// - a 2048x2048 DXT5 container of 12 LZ4 levels: the loader against
//   LZ4_decompress_safe of each level plus the raw compressed upload;
// - a DDS file of the same blocks: the loader against fread plus upload;
// - a frame of 2,000 sprites alternating 4 textures and 2 blend modes: the
//   renderer's state cache against setting every state before every draw
//   (device calls a frame are reported as counters).

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Renderer.h"
#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Texture.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFile.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "platform/gfx9/CountingDevice.h"
#include "platform/gfx9/Device.h"
#include "platform/gfx9/FormatInfo.h"
#include "platform/gfx9/Texture.h"
#include "platform/gfx9/VertexBuffer.h"

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace gfx9 = plat::gfx9;

namespace {

constexpr uint32_t kSide = 2048;
constexpr uint32_t kLevels = 12;
constexpr int kWidth = 1024, kHeight = 768, kSprites = 2000, kSpriteSide = 64;

std::shared_ptr<zk::cD3D9Renderer> g_renderer;

zk::cD3D9Renderer& Renderer() {
    if (!g_renderer) {
        g_renderer = std::dynamic_pointer_cast<zk::cD3D9Renderer>(zk::CreateD3D9Renderer());
        if (!g_renderer || !g_renderer->Init(zk::OsWinData(), kWidth, kHeight)) {
            std::fprintf(stderr, "no device back end (is SDL_VIDEODRIVER=offscreen set?)\n");
            std::exit(1);
        }
    }
    return *g_renderer;
}

void PutLe32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

// DXT5 blocks of a level: noise-like alpha and colour words that LZ4 packs a little.
std::vector<uint8_t> Dxt5Level(uint32_t side, uint32_t seed) {
    const uint32_t blocks = std::max(1u, side / 4) * std::max(1u, side / 4);
    std::vector<uint8_t> bytes(size_t(blocks) * 16);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t((i * 2654435761u + seed) >> ((i & 3) * 3) & (i % 16 < 8 ? 0x0F : 0xFF));
    return bytes;
}

struct SContainerFile {
    std::vector<uint8_t> bytes;
    std::vector<std::vector<uint8_t>> levels;  // unpacked
    std::vector<size_t> offsets;               // of the stored bytes
    std::vector<uint32_t> stored;
};

const SContainerFile& Container() {
    static SContainerFile file = [] {
        SContainerFile f;
        f.bytes.assign(28, 0);
        std::memcpy(f.bytes.data(), "ZTEX", 4);
        f.bytes[4] = 1;
        PutLe32(f.bytes, 12, 28);
        f.bytes[16] = kSide & 0xFF, f.bytes[17] = kSide >> 8, f.bytes[18] = kSide & 0xFF, f.bytes[19] = kSide >> 8;
        f.bytes[20] = 1, f.bytes[21] = 2, f.bytes[22] = kLevels;
        std::memcpy(f.bytes.data() + 24, "DXT5", 4);
        for (uint32_t level = 0; level < kLevels; ++level) {
            f.levels.push_back(Dxt5Level(std::max(1u, kSide >> level), level));
            const std::vector<uint8_t>& raw = f.levels.back();
            std::vector<char> packed(size_t(LZ4_compressBound(int(raw.size()))));
            const int size = LZ4_compress_default(reinterpret_cast<const char*>(raw.data()), packed.data(),
                                                  int(raw.size()), int(packed.size()));
            const size_t at = f.bytes.size();
            f.bytes.resize(at + 8);
            PutLe32(f.bytes, at, uint32_t(size));
            PutLe32(f.bytes, at + 4, uint32_t(raw.size()));
            f.offsets.push_back(f.bytes.size());
            f.stored.push_back(uint32_t(size));
            f.bytes.insert(f.bytes.end(), packed.begin(), packed.begin() + size);
        }
        PutLe32(f.bytes, 8, uint32_t(f.bytes.size()));
        return f;
    }();
    return file;
}

// Uploads blocks level by level into a new managed texture, then frees it.
void RawUpload(gfx9::Device* device, const std::vector<const uint8_t*>& levels, uint32_t count) {
    gfx9::Texture* texture = nullptr;
    if (gfx9::Failed(device->CreateTexture(kSide, kSide, count, 0, gfx9::Format::DXT5, gfx9::Pool::Managed, &texture)))
        return;
    for (uint32_t level = 0; level < count; ++level) {
        const uint32_t side = std::max(1u, kSide >> level);
        gfx9::LockedRect locked;
        texture->LockRect(level, &locked, nullptr, 0);
        std::memcpy(locked.bits, levels[level], gfx9::LevelBytes(gfx9::Format::DXT5, side, side));
        texture->UnlockRect(level);
    }
    texture->Release();
}

void BM_ContainerLoad_Renderer(benchmark::State& state) {
    Renderer();
    const SContainerFile& file = Container();
    for (auto _ : state) {
        zk::STextureFile parsed;
        parsed.bytes = file.bytes;
        zk::cD3D9Texture texture;
        if (!texture.TryLoadVOZI(parsed, "bench.ztex", true)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(texture.GetD3DTexture());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.bytes.size()));
}
BENCHMARK(BM_ContainerLoad_Renderer)->Unit(benchmark::kMillisecond);

void BM_ContainerLoad_RawLz4AndUpload(benchmark::State& state) {
    gfx9::Device* device = Renderer().GetDevice();
    const SContainerFile& file = Container();
    std::vector<std::vector<uint8_t>> scratch(kLevels);
    for (uint32_t level = 0; level < kLevels; ++level) scratch[level].resize(file.levels[level].size());
    for (auto _ : state) {
        std::vector<uint8_t> copy = file.bytes;  // the loader starts from the file's bytes too
        std::vector<const uint8_t*> levels;
        for (uint32_t level = 0; level < kLevels; ++level) {
            LZ4_decompress_safe(reinterpret_cast<const char*>(copy.data() + file.offsets[level]),
                                reinterpret_cast<char*>(scratch[level].data()), int(file.stored[level]),
                                int(scratch[level].size()));
            levels.push_back(scratch[level].data());
        }
        RawUpload(device, levels, kLevels);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.bytes.size()));
}
BENCHMARK(BM_ContainerLoad_RawLz4AndUpload)->Unit(benchmark::kMillisecond);

// A DDS file of the container's top level on disk.
const std::string& DdsPath() {
    static std::string path = [] {
        std::string name = "/tmp/zarnel-d3d9-bench-XXXXXX";
        const int fd = mkstemp(name.data());
        std::vector<uint8_t> header(128, 0);
        PutLe32(header, 0, 0x20534444);
        PutLe32(header, 4, 124);
        PutLe32(header, 8, 0x1007);
        PutLe32(header, 12, kSide);
        PutLe32(header, 16, kSide);
        PutLe32(header, 20, kSide / 4 * 16);
        PutLe32(header, 76, 32);
        PutLe32(header, 80, 4);
        std::memcpy(header.data() + 84, "DXT5", 4);
        PutLe32(header, 108, 0x1000);
        FILE* out = fdopen(fd, "wb");
        std::fwrite(header.data(), 1, header.size(), out);
        const std::vector<uint8_t>& top = Container().levels[0];
        std::fwrite(top.data(), 1, top.size(), out);
        std::fclose(out);
        return name;
    }();
    return path;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return bytes;
    std::fseek(in, 0, SEEK_END);
    bytes.resize(size_t(std::ftell(in)));
    std::fseek(in, 0, SEEK_SET);
    if (std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) bytes.clear();
    std::fclose(in);
    return bytes;
}

void BM_DdsLoad_Renderer(benchmark::State& state) {
    Renderer();
    const std::string& path = DdsPath();
    for (auto _ : state) {
        zk::STextureFile parsed;
        parsed.bytes = ReadFile(path);
        zk::cD3D9Texture texture;
        if (!texture.TryLoadDXT(parsed, "bench.dds", false)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(texture.GetD3DTexture());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Container().levels[0].size() + 128));
}
BENCHMARK(BM_DdsLoad_Renderer)->Unit(benchmark::kMillisecond);

void BM_DdsLoad_FreadAndUpload(benchmark::State& state) {
    gfx9::Device* device = Renderer().GetDevice();
    const std::string& path = DdsPath();
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = ReadFile(path);
        RawUpload(device, {bytes.data() + 128}, 1);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Container().levels[0].size() + 128));
}
BENCHMARK(BM_DdsLoad_FreadAndUpload)->Unit(benchmark::kMillisecond);

struct SpriteVertex {
    float x, y, z;
    uint32_t diffuse;
    float u, v;
};

std::vector<SpriteVertex> Sprites() {
    std::vector<SpriteVertex> vertices;
    uint32_t seed = 7;
    for (int i = 0; i < kSprites; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = float((seed >> 8) % (kWidth - kSpriteSide));
        seed = seed * 1103515245u + 12345u;
        const float y = float((seed >> 8) % (kHeight - kSpriteSide));
        const float x1 = x + kSpriteSide, y1 = y + kSpriteSide;
        const uint32_t c = 0xC0FFFFFF;
        vertices.insert(vertices.end(), {{x, y, 0, c, 0, 0},
                                         {x1, y, 0, c, 1, 0},
                                         {x1, y1, 0, c, 1, 1},
                                         {x, y, 0, c, 0, 0},
                                         {x1, y1, 0, c, 1, 1},
                                         {x, y1, 0, c, 0, 1}});
    }
    return vertices;
}

struct SFrameScene {
    std::shared_ptr<zk::IVertexBuffer> vertices;
    std::shared_ptr<zk::ITexture> textures[4];
};

SFrameScene& Scene() {
    static SFrameScene scene = [] {
        SFrameScene s;
        zk::cD3D9Renderer& renderer = Renderer();
        const std::vector<SpriteVertex> sprites = Sprites();
        s.vertices = renderer.CreateVertexBuffer(zk::kVertexType2D, int32_t(sprites.size()));
        s.vertices->Write(0, int32_t(sprites.size()), sprites.data());
        for (int t = 0; t < 4; ++t) {
            std::vector<uint32_t> pixels(kSpriteSide * kSpriteSide, 0x80000000u | (0x3F << (t * 6)));
            s.textures[t] = renderer.CreateTexture(zk::STextureDesc{pixels.data(), int32_t(pixels.size() * 4),
                                                                    zk::kTexFormatArgb, kSpriteSide, kSpriteSide, 0});
        }
        zk::matrix4 projection;
        projection.m[0] = 2.0f / kWidth;
        projection.m[5] = -2.0f / kHeight;
        projection.m[12] = -1.0f;
        projection.m[13] = 1.0f;
        renderer.SetProjTransform(projection);
        renderer.SetViewTransform(zk::matrix4{});
        renderer.SetViewport(0, 0, kWidth, kHeight);
        return s;
    }();
    return scene;
}

void DrawFrameCached(zk::cD3D9Renderer& renderer, SFrameScene& scene) {
    renderer.BeginScene();
    renderer.Clear(true, false);
    renderer.SetVertexBuffer(scene.vertices);
    for (int i = 0; i < kSprites; ++i) {
        renderer.SetTexture(0, scene.textures[i % 4]);
        renderer.SetSrcBlend(i % 2 ? zk::kBlendOne : zk::kBlendSrcAlpha);
        renderer.SetDstBlend(i % 2 ? zk::kBlendOne : zk::kBlendInvSrcAlpha);
        renderer.Render(zk::kPrimitiveTriangleList, i * 6, 2);
    }
    renderer.EndScene();
}

// The naive path: every state the sprite needs, before every draw, straight
// to the device.
void DrawFrameEveryState(gfx9::Device* device, SFrameScene& scene) {
    auto* buffer = dynamic_cast<zk::cD3D9Texture*>(scene.textures[0].get());
    (void)buffer;
    device->BeginScene();
    device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF000000, 1.0f, 0);
    for (int i = 0; i < kSprites; ++i) {
        auto* texture = dynamic_cast<zk::cD3D9Texture*>(scene.textures[i % 4].get());
        device->SetTexture(0, texture->GetD3DTexture());
        device->SetRenderState(gfx9::RS::AlphaBlendEnable, 1);
        device->SetRenderState(gfx9::RS::SrcBlend, uint32_t(i % 2 ? gfx9::Blend::One : gfx9::Blend::SrcAlpha));
        device->SetRenderState(gfx9::RS::DestBlend, uint32_t(i % 2 ? gfx9::Blend::One : gfx9::Blend::InvSrcAlpha));
        device->SetRenderState(gfx9::RS::BlendOp, uint32_t(gfx9::BlendOp::Add));
        device->SetRenderState(gfx9::RS::AlphaTestEnable, 0);
        device->SetRenderState(gfx9::RS::CullMode, uint32_t(gfx9::Cull::None));
        device->SetRenderState(gfx9::RS::Lighting, 0);
        device->SetSamplerState(0, gfx9::SAMP::MinFilter, uint32_t(gfx9::TextureFilter::Linear));
        device->SetSamplerState(0, gfx9::SAMP::MagFilter, uint32_t(gfx9::TextureFilter::Linear));
        device->SetSamplerState(0, gfx9::SAMP::AddressU, uint32_t(gfx9::TextureAddress::Clamp));
        device->SetSamplerState(0, gfx9::SAMP::AddressV, uint32_t(gfx9::TextureAddress::Clamp));
        device->SetTextureStageState(0, gfx9::TSS::ColorOp, uint32_t(gfx9::TOP::Modulate));
        device->SetTextureStageState(0, gfx9::TSS::AlphaOp, uint32_t(gfx9::TOP::Modulate));
        device->SetFVF(gfx9::FVF::XYZ | gfx9::FVF::Diffuse | gfx9::FVF::Tex1);
        device->DrawPrimitive(gfx9::PrimitiveType::TriangleList, uint32_t(i * 6), 2);
    }
    device->EndScene();
    device->Present(nullptr, nullptr, nullptr, nullptr);
}

void BM_SpriteFrame_StateCache(benchmark::State& state) {
    zk::cD3D9Renderer& renderer = Renderer();
    SFrameScene& scene = Scene();
    DrawFrameCached(renderer, scene);
    for (auto _ : state) DrawFrameCached(renderer, scene);
    gfx9::CountingDevice* counting = renderer.CountDeviceCalls();
    counting->ClearCalls();
    DrawFrameCached(renderer, scene);
    state.counters["device_calls"] = double(counting->Calls().size());
}
BENCHMARK(BM_SpriteFrame_StateCache)->Unit(benchmark::kMillisecond);

void BM_SpriteFrame_EveryStateEveryDraw(benchmark::State& state) {
    zk::cD3D9Renderer& renderer = Renderer();
    SFrameScene& scene = Scene();
    // The same vertex buffer, bound once as the renderer does.
    renderer.BeginScene();
    renderer.SetVertexBuffer(scene.vertices);
    renderer.Render(zk::kPrimitiveTriangleList, 0, 1);
    renderer.EndScene();
    gfx9::Device* device = renderer.GetDevice();
    if (auto* counting = dynamic_cast<gfx9::CountingDevice*>(device)) device = counting->Inner();
    for (auto _ : state) DrawFrameEveryState(device, scene);
    gfx9::CountingDevice* counting = renderer.CountDeviceCalls();
    counting->ClearCalls();
    DrawFrameEveryState(counting, scene);
    state.counters["device_calls"] = double(counting->Calls().size());
}
BENCHMARK(BM_SpriteFrame_EveryStateEveryDraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_renderer.reset();
    std::remove(DdsPath().c_str());
    return 0;
}
