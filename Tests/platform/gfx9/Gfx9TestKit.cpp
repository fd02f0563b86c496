#include "Tests/platform/gfx9/Gfx9TestKit.h"

#include <cstring>

namespace gfx9test {

namespace {
// One runtime for the whole program: later loads only take a reference, so
// each test pays for its device and not for probing the driver again.
class RuntimeKeeper : public ::testing::Environment {
public:
    void SetUp() override { runtime_ = gfx9::Runtime::Load(); }
    void TearDown() override {
        if (runtime_) runtime_->Release();
        runtime_ = nullptr;
    }

private:
    gfx9::Runtime* runtime_ = nullptr;
};
[[maybe_unused]] ::testing::Environment* const keeper = ::testing::AddGlobalTestEnvironment(new RuntimeKeeper);
}  // namespace

void Gfx9Test::SetUp() {
    runtime_ = gfx9::Runtime::Load();
    ASSERT_NE(runtime_, nullptr) << "no OpenGL under SDL_VIDEODRIVER=offscreen";
    object_ = runtime_->CreateObject(gfx9::kRuntimeVersion);
    ASSERT_NE(object_, nullptr);
    glErrorsAtStart_ = gfx9::GlErrorsSeen();
}

void Gfx9Test::TearDown() {
    DestroyDevice();
    gfx9::SetFaultPlan(nullptr);
    if (object_) object_->Release();
    if (runtime_) runtime_->Release();
    EXPECT_EQ(gfx9::GlErrorsSeen(), glErrorsAtStart_) << "the layer left OpenGL errors behind";
}

gfx9::Device* Gfx9Test::MakeDevice(int width, int height, gfx9::PresentParameters* used) {
    DestroyDevice();
    window_ = SDL_CreateWindow("gfx9 test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        ADD_FAILURE() << SDL_GetError();
        return nullptr;
    }
    gfx9::PresentParameters params;
    params.backBufferWidth = static_cast<std::uint32_t>(width);
    params.backBufferHeight = static_cast<std::uint32_t>(height);
    params.deviceWindow = window_;
    params.presentationInterval = gfx9::PresentInterval::Immediate;
    const gfx9::Result r = object_->CreateDevice(0, gfx9::DevType::Hal, window_, gfx9::Create::HardwareVertexProcessing,
                                                 &params, &device_);
    if (gfx9::Failed(r)) {
        ADD_FAILURE() << "CreateDevice: " << gfx9::ResultName(r);
        return nullptr;
    }
    if (used) *used = params;
    EXPECT_TRUE(gfx9::LoadGlFunctions(gl_));
    device_->SetRenderState(gfx9::RS::Lighting, 0);
    device_->SetRenderState(gfx9::RS::CullMode, static_cast<std::uint32_t>(gfx9::Cull::None));
    return device_;
}

void Gfx9Test::DestroyDevice() {
    if (quadBuffer_) quadBuffer_->Release();
    quadBuffer_ = nullptr;
    if (device_) {
        ExpectNoGlError();
        // The device's own bindings hold references; drop them before counting.
        device_->SetStreamSource(0, nullptr, 0, 0);
        device_->SetIndices(nullptr);
        for (std::uint32_t stage = 0; stage < gfx9::kMaxStages; ++stage) device_->SetTexture(stage, nullptr);
        gfx9::Surface* back = nullptr;
        if (device_->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back) == gfx9::Result::Ok) {
            device_->SetRenderTarget(0, back);
            back->Release();
        }
        if (auto* gl = dynamic_cast<gfx9::GlDevice*>(device_)) {
            EXPECT_EQ(gl->LiveResources(), 0u) << "a test or the layer kept a resource";
        }
        EXPECT_EQ(device_->Release(), 0u);
    }
    device_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

gfx9::Texture* Gfx9Test::MakeTexture(std::uint32_t width, std::uint32_t height,
                                     const std::vector<std::uint32_t>& pixels, gfx9::Format format) {
    gfx9::Texture* texture = nullptr;
    EXPECT_EQ(device_->CreateTexture(width, height, 1, 0, format, gfx9::Pool::Managed, &texture), gfx9::Result::Ok);
    if (!texture) return nullptr;
    gfx9::LockedRect locked;
    EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), gfx9::Result::Ok);
    for (std::uint32_t y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(locked.bits) + y * static_cast<std::uint32_t>(locked.pitch);
        if (format == gfx9::Format::A8) {
            for (std::uint32_t x = 0; x < width; ++x) row[x] = static_cast<std::uint8_t>(pixels[y * width + x] >> 24);
        } else {
            std::memcpy(row, &pixels[y * width], width * 4);
        }
    }
    EXPECT_EQ(texture->UnlockRect(0), gfx9::Result::Ok);
    return texture;
}

gfx9::Texture* Gfx9Test::MakeRenderTexture(std::uint32_t width, std::uint32_t height, gfx9::Format format) {
    gfx9::Texture* texture = nullptr;
    EXPECT_EQ(
        device_->CreateTexture(width, height, 1, gfx9::Usage::RenderTarget, format, gfx9::Pool::Default, &texture),
        gfx9::Result::Ok);
    return texture;
}

void Gfx9Test::UsePixelSpace(std::uint32_t width, std::uint32_t height, bool halfPixelOffset) {
    const gfx9::Matrix projection = PixelProjection(static_cast<float>(width), static_cast<float>(height));
    const gfx9::Matrix identity;
    const gfx9::Matrix view = halfPixelOffset ? Translation(-0.5f, -0.5f) : identity;
    ASSERT_EQ(device_->SetTransform(gfx9::TransformState::Projection, &projection), gfx9::Result::Ok);
    ASSERT_EQ(device_->SetTransform(gfx9::TransformState::View, &view), gfx9::Result::Ok);
    ASSERT_EQ(device_->SetTransform(gfx9::TransformState::World, &identity), gfx9::Result::Ok);
}

void Gfx9Test::DrawQuad(float x0, float y0, float x1, float y1, std::uint32_t diffuse, float u0, float v0, float u1,
                        float v1) {
    const SpriteVertex v[6] = {{x0, y0, 0, diffuse, u0, v0}, {x1, y0, 0, diffuse, u1, v0},
                               {x1, y1, 0, diffuse, u1, v1}, {x0, y0, 0, diffuse, u0, v0},
                               {x1, y1, 0, diffuse, u1, v1}, {x0, y1, 0, diffuse, u0, v1}};
    if (!quadBuffer_) {
        ASSERT_EQ(device_->CreateVertexBuffer(sizeof(v), gfx9::Usage::WriteOnly, kSpriteFvf, gfx9::Pool::Managed,
                                              &quadBuffer_),
                  gfx9::Result::Ok);
    }
    void* bits = nullptr;
    ASSERT_EQ(quadBuffer_->Lock(0, 0, &bits, 0), gfx9::Result::Ok);
    std::memcpy(bits, v, sizeof(v));
    ASSERT_EQ(quadBuffer_->Unlock(), gfx9::Result::Ok);
    ASSERT_EQ(device_->SetFVF(kSpriteFvf), gfx9::Result::Ok);
    ASSERT_EQ(device_->SetStreamSource(0, quadBuffer_, 0, sizeof(SpriteVertex)), gfx9::Result::Ok);
    ASSERT_EQ(device_->DrawPrimitive(gfx9::PrimitiveType::TriangleList, 0, 2), gfx9::Result::Ok);
}

void Gfx9Test::DrawTriangle(const SpriteVertex (&corners)[3]) {
    gfx9::VertexBuffer* buffer = nullptr;
    ASSERT_EQ(device_->CreateVertexBuffer(sizeof(corners), 0, kSpriteFvf, gfx9::Pool::Managed, &buffer),
              gfx9::Result::Ok);
    void* bits = nullptr;
    ASSERT_EQ(buffer->Lock(0, 0, &bits, 0), gfx9::Result::Ok);
    std::memcpy(bits, corners, sizeof(corners));
    ASSERT_EQ(buffer->Unlock(), gfx9::Result::Ok);
    ASSERT_EQ(device_->SetFVF(kSpriteFvf), gfx9::Result::Ok);
    ASSERT_EQ(device_->SetStreamSource(0, buffer, 0, sizeof(SpriteVertex)), gfx9::Result::Ok);
    EXPECT_EQ(device_->DrawPrimitive(gfx9::PrimitiveType::TriangleList, 0, 1), gfx9::Result::Ok);
    device_->SetStreamSource(0, nullptr, 0, 0);
    buffer->Release();
}

std::vector<std::uint32_t> Gfx9Test::ReadBack(gfx9::Surface* target) {
    gfx9::SurfaceDesc desc;
    EXPECT_EQ(target->GetDesc(&desc), gfx9::Result::Ok);
    gfx9::Surface* memory = nullptr;
    EXPECT_EQ(
        device_->CreateOffscreenPlainSurface(desc.width, desc.height, desc.format, gfx9::Pool::SystemMem, &memory),
        gfx9::Result::Ok);
    std::vector<std::uint32_t> pixels(std::size_t{desc.width} * desc.height);
    if (!memory) return pixels;
    EXPECT_EQ(device_->GetRenderTargetData(target, memory), gfx9::Result::Ok);
    gfx9::LockedRect locked;
    EXPECT_EQ(memory->LockRect(&locked, nullptr, gfx9::Lock::ReadOnly), gfx9::Result::Ok);
    for (std::uint32_t y = 0; y < desc.height; ++y)
        std::memcpy(&pixels[std::size_t{y} * desc.width],
                    static_cast<const std::uint8_t*>(locked.bits) + y * static_cast<std::uint32_t>(locked.pitch),
                    desc.width * 4);
    EXPECT_EQ(memory->UnlockRect(), gfx9::Result::Ok);
    memory->Release();
    return pixels;
}

std::vector<std::uint32_t> Gfx9Test::ReadBackBuffer() {
    gfx9::Surface* back = nullptr;
    EXPECT_EQ(device_->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back), gfx9::Result::Ok);
    auto pixels = ReadBack(back);
    back->Release();
    return pixels;
}

void Gfx9Test::ExpectNoGlError() {
    if (gl_.GetError) {
        EXPECT_EQ(gl_.GetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    EXPECT_EQ(gfx9::GlErrorsSeen(), glErrorsAtStart_);
}

}  // namespace gfx9test
