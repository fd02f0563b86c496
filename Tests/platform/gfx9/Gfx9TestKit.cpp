#include "Tests/platform/gfx9/Gfx9TestKit.h"

#include <cstring>

namespace gfx9test {

namespace {
// One runtime for the whole program: later loads only take a reference, so
// each test pays for its device and not for probing the driver again.
class RuntimeKeeper : public ::testing::Environment {
public:
    void SetUp() override { m_Runtime = gfx9::Runtime::Load(); }
    void TearDown() override {
        if (m_Runtime) m_Runtime->Release();
        m_Runtime = nullptr;
    }

private:
    gfx9::Runtime* m_Runtime = nullptr;
};
[[maybe_unused]] ::testing::Environment* const keeper = ::testing::AddGlobalTestEnvironment(new RuntimeKeeper);
}  // namespace

void Gfx9Test::SetUp() {
    m_Runtime = gfx9::Runtime::Load();
    ASSERT_NE(m_Runtime, nullptr) << "no OpenGL under SDL_VIDEODRIVER=offscreen";
    m_Object = m_Runtime->CreateObject(gfx9::kRuntimeVersion);
    ASSERT_NE(m_Object, nullptr);
    m_GlErrorsAtStart = gfx9::GlErrorsSeen();
}

void Gfx9Test::TearDown() {
    DestroyDevice();
    gfx9::SetFaultPlan(nullptr);
    if (m_Object) m_Object->Release();
    if (m_Runtime) m_Runtime->Release();
    EXPECT_EQ(gfx9::GlErrorsSeen(), m_GlErrorsAtStart) << "the layer left OpenGL errors behind";
}

gfx9::Device* Gfx9Test::MakeDevice(int width, int height, gfx9::PresentParameters* used) {
    DestroyDevice();
    m_Window = SDL_CreateWindow("gfx9 test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_Window) {
        ADD_FAILURE() << SDL_GetError();
        return nullptr;
    }
    gfx9::PresentParameters params;
    params.backBufferWidth = static_cast<std::uint32_t>(width);
    params.backBufferHeight = static_cast<std::uint32_t>(height);
    params.deviceWindow = m_Window;
    params.presentationInterval = gfx9::PresentInterval::Immediate;
    const gfx9::Result r = m_Object->CreateDevice(0, gfx9::DevType::Hal, m_Window,
                                                  gfx9::Create::HardwareVertexProcessing, &params, &m_Device);
    if (gfx9::Failed(r)) {
        ADD_FAILURE() << "CreateDevice: " << gfx9::ResultName(r);
        return nullptr;
    }
    if (used) *used = params;
    EXPECT_TRUE(gfx9::LoadGlFunctions(m_Gl));
    m_Device->SetRenderState(gfx9::RS::Lighting, 0);
    m_Device->SetRenderState(gfx9::RS::CullMode, static_cast<std::uint32_t>(gfx9::Cull::None));
    return m_Device;
}

void Gfx9Test::DestroyDevice() {
    if (m_QuadBuffer) m_QuadBuffer->Release();
    m_QuadBuffer = nullptr;
    if (m_Device) {
        ExpectNoGlError();
        // The device's own bindings hold references; drop them before counting.
        m_Device->SetStreamSource(0, nullptr, 0, 0);
        m_Device->SetIndices(nullptr);
        for (std::uint32_t stage = 0; stage < gfx9::kMaxStages; ++stage) m_Device->SetTexture(stage, nullptr);
        gfx9::Surface* back = nullptr;
        if (m_Device->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back) == gfx9::Result::Ok) {
            m_Device->SetRenderTarget(0, back);
            back->Release();
        }
        if (auto* gl = dynamic_cast<gfx9::GlDevice*>(m_Device)) {
            EXPECT_EQ(gl->LiveResources(), 0u) << "a test or the layer kept a resource";
        }
        EXPECT_EQ(m_Device->Release(), 0u);
    }
    m_Device = nullptr;
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Window = nullptr;
}

gfx9::Texture* Gfx9Test::MakeTexture(std::uint32_t width, std::uint32_t height,
                                     const std::vector<std::uint32_t>& pixels, gfx9::Format format) {
    gfx9::Texture* texture = nullptr;
    EXPECT_EQ(m_Device->CreateTexture(width, height, 1, 0, format, gfx9::Pool::Managed, &texture), gfx9::Result::Ok);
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
        m_Device->CreateTexture(width, height, 1, gfx9::Usage::RenderTarget, format, gfx9::Pool::Default, &texture),
        gfx9::Result::Ok);
    return texture;
}

void Gfx9Test::UsePixelSpace(std::uint32_t width, std::uint32_t height, bool halfPixelOffset) {
    const gfx9::Matrix projection = PixelProjection(static_cast<float>(width), static_cast<float>(height));
    const gfx9::Matrix identity;
    const gfx9::Matrix view = halfPixelOffset ? Translation(-0.5f, -0.5f) : identity;
    ASSERT_EQ(m_Device->SetTransform(gfx9::TransformState::Projection, &projection), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->SetTransform(gfx9::TransformState::View, &view), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->SetTransform(gfx9::TransformState::World, &identity), gfx9::Result::Ok);
}

void Gfx9Test::DrawQuad(float x0, float y0, float x1, float y1, std::uint32_t diffuse, float u0, float v0, float u1,
                        float v1) {
    const SpriteVertex v[6] = {{x0, y0, 0, diffuse, u0, v0}, {x1, y0, 0, diffuse, u1, v0},
                               {x1, y1, 0, diffuse, u1, v1}, {x0, y0, 0, diffuse, u0, v0},
                               {x1, y1, 0, diffuse, u1, v1}, {x0, y1, 0, diffuse, u0, v1}};
    if (!m_QuadBuffer) {
        ASSERT_EQ(m_Device->CreateVertexBuffer(sizeof(v), gfx9::Usage::WriteOnly, kSpriteFvf, gfx9::Pool::Managed,
                                               &m_QuadBuffer),
                  gfx9::Result::Ok);
    }
    void* bits = nullptr;
    ASSERT_EQ(m_QuadBuffer->Lock(0, 0, &bits, 0), gfx9::Result::Ok);
    std::memcpy(bits, v, sizeof(v));
    ASSERT_EQ(m_QuadBuffer->Unlock(), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->SetFVF(kSpriteFvf), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->SetStreamSource(0, m_QuadBuffer, 0, sizeof(SpriteVertex)), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->DrawPrimitive(gfx9::PrimitiveType::TriangleList, 0, 2), gfx9::Result::Ok);
}

void Gfx9Test::DrawTriangle(const SpriteVertex (&corners)[3]) {
    gfx9::VertexBuffer* buffer = nullptr;
    ASSERT_EQ(m_Device->CreateVertexBuffer(sizeof(corners), 0, kSpriteFvf, gfx9::Pool::Managed, &buffer),
              gfx9::Result::Ok);
    void* bits = nullptr;
    ASSERT_EQ(buffer->Lock(0, 0, &bits, 0), gfx9::Result::Ok);
    std::memcpy(bits, corners, sizeof(corners));
    ASSERT_EQ(buffer->Unlock(), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->SetFVF(kSpriteFvf), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->SetStreamSource(0, buffer, 0, sizeof(SpriteVertex)), gfx9::Result::Ok);
    EXPECT_EQ(m_Device->DrawPrimitive(gfx9::PrimitiveType::TriangleList, 0, 1), gfx9::Result::Ok);
    m_Device->SetStreamSource(0, nullptr, 0, 0);
    buffer->Release();
}

std::vector<std::uint32_t> Gfx9Test::ReadBack(gfx9::Surface* target) {
    gfx9::SurfaceDesc desc;
    EXPECT_EQ(target->GetDesc(&desc), gfx9::Result::Ok);
    gfx9::Surface* memory = nullptr;
    EXPECT_EQ(
        m_Device->CreateOffscreenPlainSurface(desc.width, desc.height, desc.format, gfx9::Pool::SystemMem, &memory),
        gfx9::Result::Ok);
    std::vector<std::uint32_t> pixels(std::size_t{desc.width} * desc.height);
    if (!memory) return pixels;
    EXPECT_EQ(m_Device->GetRenderTargetData(target, memory), gfx9::Result::Ok);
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
    EXPECT_EQ(m_Device->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back), gfx9::Result::Ok);
    auto pixels = ReadBack(back);
    back->Release();
    return pixels;
}

void Gfx9Test::ExpectNoGlError() {
    if (m_Gl.GetError) {
        EXPECT_EQ(m_Gl.GetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    EXPECT_EQ(gfx9::GlErrorsSeen(), m_GlErrorsAtStart);
}

}  // namespace gfx9test
