// Sprites, state changes, read-back and texture upload through plat::gfx9,
// each beside a raw OpenGL baseline running the same loop in its own context.

#include "Benchmarks/Support/BenchGuard.h"
#include "platform/gfx9/Device.h"
#include "platform/gfx9/GlFunctions.h"
#include "platform/gfx9/Object.h"
#include "platform/gfx9/Query.h"
#include "platform/gfx9/Runtime.h"
#include "platform/gfx9/Surface.h"
#include "platform/gfx9/Texture.h"
#include "platform/gfx9/VertexBuffer.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace gfx9 = plat::gfx9;

namespace {

constexpr int kWidth = 1024, kHeight = 768, kSprite = 128, kMaxSprites = 2000;

struct Vertex {
    float x, y, z;
    std::uint32_t diffuse;
    float u, v;
};
constexpr std::uint32_t kFvf = gfx9::FVF::XYZ | gfx9::FVF::Diffuse | gfx9::FVF::Tex1;

std::vector<Vertex> SpriteVertices() {
    std::vector<Vertex> v;
    std::uint32_t seed = 7;
    for (int i = 0; i < kMaxSprites; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>((seed >> 8) % (kWidth - kSprite));
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>((seed >> 8) % (kHeight - kSprite));
        const float x1 = x + kSprite, y1 = y + kSprite;
        const std::uint32_t c = 0xC0FFFFFF;
        v.insert(v.end(), {{x, y, 0, c, 0, 0},
                           {x1, y, 0, c, 1, 0},
                           {x1, y1, 0, c, 1, 1},
                           {x, y, 0, c, 0, 0},
                           {x1, y1, 0, c, 1, 1},
                           {x, y1, 0, c, 0, 1}});
    }
    return v;
}

std::vector<std::uint32_t> SpritePixels(std::uint32_t tint) {
    std::vector<std::uint32_t> p(kSprite * kSprite);
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) p[y * kSprite + x] = ((x ^ y) & 16) ? tint : 0x80000000u | (tint & 0xFFFFFF);
    return p;
}

gfx9::Matrix PixelProjection() {
    gfx9::Matrix m;
    m.m[0][0] = 2.0f / kWidth;
    m.m[1][1] = -2.0f / kHeight;
    m.m[3][0] = -1.0f;
    m.m[3][1] = 1.0f;
    return m;
}

// The layer: one device over a hidden 1024x768 window.
struct Layer {
    SDL_Window* window = nullptr;
    gfx9::Runtime* runtime = nullptr;
    gfx9::Object* object = nullptr;
    gfx9::Device* device = nullptr;
    gfx9::VertexBuffer* sprites = nullptr;
    gfx9::Texture* textures[2] = {};
    gfx9::Query* query = nullptr;

    static Layer& Get() {
        static Layer layer;
        return layer;
    }
    Layer() {
        runtime = gfx9::Runtime::Load();
        if (!runtime) std::abort();
        object = runtime->CreateObject(gfx9::kRuntimeVersion);
        window = SDL_CreateWindow("gfx9 bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        gfx9::PresentParameters params;
        params.deviceWindow = window;
        params.presentationInterval = gfx9::PresentInterval::Immediate;
        if (gfx9::Failed(object->CreateDevice(0, gfx9::DevType::Hal, window, gfx9::Create::HardwareVertexProcessing,
                                              &params, &device)))
            std::abort();
        const auto vertices = SpriteVertices();
        device->CreateVertexBuffer(static_cast<std::uint32_t>(vertices.size() * sizeof(Vertex)), gfx9::Usage::WriteOnly,
                                   kFvf, gfx9::Pool::Managed, &sprites);
        void* bits = nullptr;
        sprites->Lock(0, 0, &bits, 0);
        std::memcpy(bits, vertices.data(), vertices.size() * sizeof(Vertex));
        sprites->Unlock();
        for (int t = 0; t < 2; ++t) {
            device->CreateTexture(kSprite, kSprite, 1, 0, gfx9::Format::A8R8G8B8, gfx9::Pool::Managed, &textures[t]);
            gfx9::LockedRect locked;
            textures[t]->LockRect(0, &locked, nullptr, 0);
            const auto pixels = SpritePixels(t ? 0xFF40C0FF : 0xFFFF8040);
            std::memcpy(locked.bits, pixels.data(), pixels.size() * 4);
            textures[t]->UnlockRect(0);
        }
        device->CreateQuery(gfx9::QueryType::Event, &query);
        const gfx9::Matrix projection = PixelProjection();
        device->SetTransform(gfx9::TransformState::Projection, &projection);
        device->SetRenderState(gfx9::RS::Lighting, 0);
        device->SetRenderState(gfx9::RS::CullMode, static_cast<std::uint32_t>(gfx9::Cull::None));
        device->SetRenderState(gfx9::RS::AlphaBlendEnable, 1);
        device->SetRenderState(gfx9::RS::SrcBlend, static_cast<std::uint32_t>(gfx9::Blend::SrcAlpha));
        device->SetRenderState(gfx9::RS::DestBlend, static_cast<std::uint32_t>(gfx9::Blend::InvSrcAlpha));
        device->SetTextureStageState(0, gfx9::TSS::AlphaOp, static_cast<std::uint32_t>(gfx9::TOP::Modulate));
        device->SetFVF(kFvf);
        device->SetStreamSource(0, sprites, 0, sizeof(Vertex));
    }
    void Finish() {
        bool done = false;
        query->Issue(gfx9::Issue::End);
        query->GetData(&done, sizeof(done), gfx9::GetDataFlag::Flush);
    }
};

// The layer's back buffer read into memory, one 0x00RRGGBB word a pixel; empty
// when it cannot be read.
std::vector<std::uint32_t> LayerBackBuffer(Layer& l) {
    std::vector<std::uint32_t> pixels;
    gfx9::Surface* back = nullptr;
    gfx9::Surface* memory = nullptr;
    l.device->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back);
    l.device->CreateOffscreenPlainSurface(kWidth, kHeight, gfx9::Format::X8R8G8B8, gfx9::Pool::SystemMem, &memory);
    gfx9::LockedRect locked;
    if (back && memory && gfx9::Succeeded(l.device->GetRenderTargetData(back, memory)) &&
        gfx9::Succeeded(memory->LockRect(&locked, nullptr, gfx9::Lock::ReadOnly)) && locked.bits) {
        pixels.resize(static_cast<size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * kWidth], static_cast<char*>(locked.bits) + y * locked.pitch,
                        kWidth * 4);
        memory->UnlockRect();
        for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFFu;
    }
    if (memory) memory->Release();
    if (back) back->Release();
    return pixels;
}

// Every pixel of a memory surface set to the colour.
void SetSurfacePixels(gfx9::Surface* surface, std::uint32_t colour) {
    gfx9::LockedRect locked;
    if (gfx9::Failed(surface->LockRect(&locked, nullptr, 0)) || !locked.bits) return;
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(locked.bits) + y * locked.pitch);
        std::fill(row, row + kWidth, colour);
    }
    surface->UnlockRect();
}

// Pixels of a memory surface showing the colour (the unused byte aside).
size_t CountSurfacePixels(gfx9::Surface* surface, std::uint32_t colour) {
    gfx9::LockedRect locked;
    if (gfx9::Failed(surface->LockRect(&locked, nullptr, gfx9::Lock::ReadOnly)) || !locked.bits)
        return static_cast<size_t>(kWidth) * kHeight;
    size_t count = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(locked.bits) + y * locked.pitch);
        for (int x = 0; x < kWidth; ++x) count += (row[x] & 0xFFFFFFu) == colour;
    }
    surface->UnlockRect();
    return count;
}

// A frame of sprites over the clear colour: some pixels keep the colour and
// some show a sprite.
bool ShowsSpritesOverClear(const std::vector<std::uint32_t>& pixels) {
    const auto clear = std::count(pixels.begin(), pixels.end(), 0x203040u);
    return clear > 0 && clear < static_cast<std::ptrdiff_t>(pixels.size());
}

// The baseline: the same work with OpenGL calls in a context of its own.
struct Raw {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    gfx9::GlFunctions gl;
    GLuint fbo = 0, colour = 0, vbo = 0, textures[2] = {}, upload = 0;

    static Raw& Get() {
        static Raw raw;
        raw.MakeCurrent();
        return raw;
    }
    void MakeCurrent() { SDL_GL_MakeCurrent(window, context); }
    Raw() {
        Layer::Get();  // SDL video and the driver are up
        window = SDL_CreateWindow("raw bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context = SDL_GL_CreateContext(window);
        if (!context || !gfx9::LoadGlFunctions(gl)) std::abort();
        gl.GenTextures(1, &colour);
        gl.BindTexture(GL_TEXTURE_2D, colour);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, kWidth, kHeight, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.GenFramebuffers(1, &fbo);
        gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        gl.Viewport(0, 0, kWidth, kHeight);
        const auto vertices = SpriteVertices();
        gl.GenBuffers(1, &vbo);
        gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                      GL_STATIC_DRAW);
        gl.EnableClientState(GL_VERTEX_ARRAY);
        gl.VertexPointer(3, GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(0));
        gl.EnableClientState(GL_COLOR_ARRAY);
        gl.ColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, sizeof(Vertex), reinterpret_cast<void*>(12));
        gl.EnableClientState(GL_TEXTURE_COORD_ARRAY);
        gl.TexCoordPointer(2, GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(16));
        gl.GenTextures(2, textures);
        for (int t = 0; t < 2; ++t) {
            const auto pixels = SpritePixels(t ? 0xFF40C0FF : 0xFFFF8040);
            gl.BindTexture(GL_TEXTURE_2D, textures[t]);
            gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSprite, kSprite, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                          pixels.data());
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        gl.GenTextures(1, &upload);
        gl.Enable(GL_TEXTURE_2D);
        gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        gl.Enable(GL_BLEND);
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const gfx9::Matrix projection = PixelProjection();
        gl.MatrixMode(GL_PROJECTION);
        gl.LoadMatrixf(&projection.m[0][0]);
        gl.MatrixMode(GL_MODELVIEW);
        const gfx9::Matrix identity;
        gl.LoadMatrixf(&identity.m[0][0]);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }
    // The frame buffer's colour, one 0x00RRGGBB word a pixel.
    std::vector<std::uint32_t> Frame() {
        std::vector<std::uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
        gl.ReadPixels(0, 0, kWidth, kHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
        for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFFu;
        return pixels;
    }
    // The texture's first row, read through the frame buffer with the
    // texture attached in place of the colour for a moment.
    std::vector<std::uint32_t> TextureRow(GLuint texture, int width) {
        std::vector<std::uint32_t> row(static_cast<size_t>(width));
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        gl.ReadPixels(0, 0, width, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, row.data());
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        return row;
    }
};

void BM_Gfx9Sprites(benchmark::State& state) {
    Layer& l = Layer::Get();
    const auto count = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        l.device->BeginScene();
        l.device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF203040, 1.0f, 0);
        for (std::uint32_t i = 0; i < count; ++i) {
            l.device->SetTexture(0, l.textures[i & 1]);
            l.device->DrawPrimitive(gfx9::PrimitiveType::TriangleList, i * 6, 2);
        }
        l.device->EndScene();
        l.Finish();
    }
    benchguard::BenchExpect(state, ShowsSpritesOverClear(LayerBackBuffer(l)),
                            "the back buffer does not show sprites over the clear colour");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_Gfx9Sprites)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawGlSprites(benchmark::State& state) {
    Raw& r = Raw::Get();
    const auto count = static_cast<GLint>(state.range(0));
    for (auto _ : state) {
        r.gl.ClearColor(0x20 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f, 1.0f);
        r.gl.Clear(GL_COLOR_BUFFER_BIT);
        for (GLint i = 0; i < count; ++i) {
            r.gl.BindTexture(GL_TEXTURE_2D, r.textures[i & 1]);
            r.gl.DrawArrays(GL_TRIANGLES, i * 6, 6);
        }
        r.gl.Finish();
    }
    benchguard::BenchExpect(state, r.gl.GetError() == GL_NO_ERROR, "OpenGL reported an error");
    benchguard::BenchExpect(state, ShowsSpritesOverClear(r.Frame()),
                            "the frame buffer does not show sprites over the clear colour");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}
BENCHMARK(BM_RawGlSprites)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One state change (blending on, then off): the call alone, and followed by
// a small draw that makes it reach the driver.
void BM_Gfx9StateChange(benchmark::State& state) {
    Layer& l = Layer::Get();
    const bool draw = state.range(0) != 0;
    std::uint32_t on = 0;
    l.device->BeginScene();
    for (auto _ : state) {
        on ^= 1;
        l.device->SetRenderState(gfx9::RS::AlphaBlendEnable, on);
        if (draw) l.device->DrawPrimitive(gfx9::PrimitiveType::PointList, 0, 1);
    }
    // The last change holds; a second one from there must hold too.
    std::uint32_t last = 2, flipped = 2;
    l.device->GetRenderState(gfx9::RS::AlphaBlendEnable, &last);
    l.device->SetRenderState(gfx9::RS::AlphaBlendEnable, on ^ 1);
    l.device->GetRenderState(gfx9::RS::AlphaBlendEnable, &flipped);
    benchguard::BenchExpect(state, last == on && flipped == (on ^ 1), "the blending state did not change");
    l.device->EndScene();
    l.device->SetRenderState(gfx9::RS::AlphaBlendEnable, 1);
    l.Finish();
}
BENCHMARK(BM_Gfx9StateChange)->Arg(0)->Arg(1);

void BM_RawGlStateChange(benchmark::State& state) {
    Raw& r = Raw::Get();
    const bool draw = state.range(0) != 0;
    bool on = false;
    for (auto _ : state) {
        on = !on;
        if (on)
            r.gl.Enable(GL_BLEND);
        else
            r.gl.Disable(GL_BLEND);
        if (draw) r.gl.DrawArrays(GL_POINTS, 0, 1);
    }
    r.gl.Enable(GL_BLEND);
    r.gl.Finish();
    benchguard::BenchExpect(state, r.gl.GetError() == GL_NO_ERROR, "OpenGL reported an error");
}
BENCHMARK(BM_RawGlStateChange)->Arg(0)->Arg(1);

void BM_Gfx9ReadBack(benchmark::State& state) {
    Layer& l = Layer::Get();
    gfx9::Surface* back = nullptr;
    gfx9::Surface* memory = nullptr;
    l.device->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back);
    l.device->CreateOffscreenPlainSurface(kWidth, kHeight, gfx9::Format::X8R8G8B8, gfx9::Pool::SystemMem, &memory);
    if (!back || !memory) {
        if (memory) memory->Release();
        if (back) back->Release();
        state.SkipWithError("the back buffer or the memory surface was not made");
        return;
    }
    // A colour no frame of these benchmarks shows: a read-back replaces it.
    constexpr std::uint32_t kUnread = 0x345678u;
    SetSurfacePixels(memory, kUnread);
    int64_t read = 0;
    for (auto _ : state) {
        read += gfx9::Succeeded(l.device->GetRenderTargetData(back, memory));
        gfx9::LockedRect locked;
        memory->LockRect(&locked, nullptr, gfx9::Lock::ReadOnly);
        benchmark::DoNotOptimize(locked.bits);
        memory->UnlockRect();
    }
    benchguard::BenchExpect(state, read == state.iterations(), "a read-back of the back buffer failed");
    benchguard::BenchExpect(state, state.iterations() == 0 || CountSurfacePixels(memory, kUnread) == 0,
                            "the memory surface kept pixels the read-back did not replace");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kWidth * kHeight * 4);
    memory->Release();
    back->Release();
}
BENCHMARK(BM_Gfx9ReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawGlReadPixels(benchmark::State& state) {
    Raw& r = Raw::Get();
    // Every pixel read from the alpha-less colour is opaque: none keeps this.
    std::vector<std::uint32_t> pixels(kWidth * kHeight, 0x12345678u);
    for (auto _ : state) {
        r.gl.ReadPixels(0, 0, kWidth, kHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
        benchmark::DoNotOptimize(pixels.data());
    }
    benchguard::BenchExpect(state, r.gl.GetError() == GL_NO_ERROR, "OpenGL reported an error");
    benchguard::BenchExpect(state,
                            std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; }),
                            "not every pixel was read");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kWidth * kHeight * 4);
}
BENCHMARK(BM_RawGlReadPixels)->Unit(benchmark::kMillisecond)->UseRealTime();

// Uploading a 512x512 picture into an existing texture: lock, copy, unlock
// against glTexSubImage2D; and creating a texture with it against glTexImage2D.
constexpr int kUpload = 512;

void BM_Gfx9TextureUpdate(benchmark::State& state) {
    Layer& l = Layer::Get();
    std::vector<std::uint32_t> pixels(kUpload * kUpload, 0xFF808080u);
    gfx9::Texture* texture = nullptr;
    l.device->CreateTexture(kUpload, kUpload, 1, 0, gfx9::Format::A8R8G8B8, gfx9::Pool::Managed, &texture);
    if (!texture) {
        state.SkipWithError("the texture was not made");
        return;
    }
    int64_t uploaded = 0;
    for (auto _ : state) {
        gfx9::LockedRect locked;
        texture->LockRect(0, &locked, nullptr, 0);
        std::memcpy(locked.bits, pixels.data(), pixels.size() * 4);
        uploaded += gfx9::Succeeded(texture->UnlockRect(0));
    }
    l.Finish();
    gfx9::LockedRect held;
    const bool holds = gfx9::Succeeded(texture->LockRect(0, &held, nullptr, gfx9::Lock::ReadOnly)) && held.bits &&
                       std::memcmp(held.bits, pixels.data(), kUpload * 4) == 0;
    if (held.bits) texture->UnlockRect(0);
    benchguard::BenchExpect(state, uploaded == state.iterations(), "an upload of the texture failed");
    benchguard::BenchExpect(state, holds, "the texture does not hold the uploaded picture");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kUpload * kUpload * 4);
    texture->Release();
}
BENCHMARK(BM_Gfx9TextureUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RawGlTexSubImage(benchmark::State& state) {
    Raw& r = Raw::Get();
    std::vector<std::uint32_t> pixels(kUpload * kUpload, 0xFF808080u);
    r.gl.BindTexture(GL_TEXTURE_2D, r.upload);
    r.gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kUpload, kUpload, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    for (auto _ : state)
        r.gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kUpload, kUpload, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                           pixels.data());
    r.gl.Finish();
    benchguard::BenchExpect(state, r.gl.GetError() == GL_NO_ERROR, "OpenGL reported an error");
    const std::vector<std::uint32_t> row = r.TextureRow(r.upload, kUpload);
    benchguard::BenchExpect(state,
                            std::all_of(row.begin(), row.end(), [](std::uint32_t p) { return p == 0xFF808080u; }),
                            "the texture does not hold the uploaded picture");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kUpload * kUpload * 4);
}
BENCHMARK(BM_RawGlTexSubImage)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Gfx9TextureCreate(benchmark::State& state) {
    Layer& l = Layer::Get();
    std::vector<std::uint32_t> pixels(kUpload * kUpload, 0xFF808080u);
    int64_t made = 0;
    for (auto _ : state) {
        gfx9::Texture* texture = nullptr;
        l.device->CreateTexture(kUpload, kUpload, 1, 0, gfx9::Format::A8R8G8B8, gfx9::Pool::Managed, &texture);
        gfx9::LockedRect locked;
        texture->LockRect(0, &locked, nullptr, 0);
        std::memcpy(locked.bits, pixels.data(), pixels.size() * 4);
        made += gfx9::Succeeded(texture->UnlockRect(0));
        texture->Release();
    }
    benchguard::BenchExpect(state, made == state.iterations(), "a texture was not made and filled");
    l.Finish();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kUpload * kUpload * 4);
}
BENCHMARK(BM_Gfx9TextureCreate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RawGlTexImage(benchmark::State& state) {
    Raw& r = Raw::Get();
    std::vector<std::uint32_t> pixels(kUpload * kUpload, 0xFF808080u);
    int64_t named = 0;
    for (auto _ : state) {
        GLuint name = 0;
        r.gl.GenTextures(1, &name);
        named += name != 0;
        r.gl.BindTexture(GL_TEXTURE_2D, name);
        r.gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kUpload, kUpload, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                        pixels.data());
        r.gl.DeleteTextures(1, &name);
    }
    r.gl.Finish();
    benchguard::BenchExpect(state, named == state.iterations(), "a texture was not named");
    benchguard::BenchExpect(state, r.gl.GetError() == GL_NO_ERROR, "OpenGL reported an error");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kUpload * kUpload * 4);
}
BENCHMARK(BM_RawGlTexImage)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
