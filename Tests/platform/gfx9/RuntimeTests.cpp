// The runtime, the object's adapters and capabilities, queries and
// additional swap chains.

#include "Tests/platform/gfx9/Gfx9TestKit.h"
#include "platform/gfx9/Query.h"

namespace gfx9test {
namespace {

using gfx9::Result;

class Gfx9RuntimeTest : public Gfx9Test {};

TEST_F(Gfx9RuntimeTest, ObjectDescribesTheAdapter) {
    EXPECT_EQ(m_Runtime->CreateObject(gfx9::kRuntimeVersion + 1), nullptr);
    ASSERT_GE(m_Object->GetAdapterCount(), 1u);
    gfx9::AdapterIdentifier id;
    ASSERT_EQ(m_Object->GetAdapterIdentifier(0, 0, &id), Result::Ok);
    EXPECT_EQ(id.description, m_Runtime->Driver().renderer);
    EXPECT_EQ(id.driver, m_Runtime->Driver().version);
    EXPECT_EQ(m_Object->GetAdapterMonitor(0), gfx9::Monitor{1});
    EXPECT_EQ(m_Object->GetAdapterMonitor(m_Object->GetAdapterCount()), gfx9::Monitor{0});
    gfx9::Caps caps;
    ASSERT_EQ(m_Object->GetDeviceCaps(0, gfx9::DevType::Hal, &caps), Result::Ok);
    EXPECT_EQ(caps.textureCaps & (gfx9::TextureCaps::Pow2 | gfx9::TextureCaps::NonPow2Conditional), 0u);
    EXPECT_GE(caps.maxTextureWidth, 2048u);
    EXPECT_EQ(caps.maxSimultaneousTextures, m_Runtime->Driver().textureUnits);
    EXPECT_GE(caps.maxSimultaneousTextures, 2u);
    EXPECT_EQ(caps.numSimultaneousRTs, 1u);
    // Vertical sync is offered exactly when the driver accepted a swap interval.
    EXPECT_EQ((caps.presentationIntervals & gfx9::PresentInterval::One) != 0, m_Runtime->Driver().swapInterval);
    // Modes of other formats do not exist; listed modes never have a zero side.
    EXPECT_EQ(m_Object->GetAdapterModeCount(0, gfx9::Format::A8R8G8B8), 0u);
    const std::uint32_t modes = m_Object->GetAdapterModeCount(0, gfx9::Format::X8R8G8B8);
    for (std::uint32_t i = 0; i < modes; ++i) {
        gfx9::DisplayMode mode;
        ASSERT_EQ(m_Object->EnumAdapterModes(0, gfx9::Format::X8R8G8B8, i, &mode), Result::Ok);
        EXPECT_GT(mode.width, 0u);
        EXPECT_GT(mode.height, 0u);
    }
}

TEST_F(Gfx9RuntimeTest, ResultNames) {
    EXPECT_STREQ(gfx9::ResultName(Result::Ok), "OK");
    EXPECT_STREQ(gfx9::ResultName(Result::OutOfVideoMemory), "OUTOFVIDEOMEMORY");
    EXPECT_STREQ(gfx9::ResultName(Result::InvalidCall), "INVALIDCALL");
    EXPECT_STREQ(gfx9::ResultName(static_cast<Result>(-99)), "UNKNOWN");
    EXPECT_TRUE(gfx9::Failed(Result::DeviceLost));
    EXPECT_TRUE(gfx9::Succeeded(Result::False));
}

TEST_F(Gfx9RuntimeTest, EventQueryAnswersOnceTheWorkIsDone) {
    ASSERT_NE(MakeDevice(8, 8), nullptr);
    gfx9::Query* query = nullptr;
    ASSERT_EQ(m_Device->CreateQuery(gfx9::QueryType::Event, &query), Result::Ok);
    bool done = false;
    EXPECT_EQ(query->GetData(&done, sizeof(done), 0), Result::InvalidCall) << "not issued yet";
    ASSERT_EQ(query->Issue(gfx9::Issue::End), Result::Ok);
    EXPECT_EQ(query->GetData(&done, sizeof(done), gfx9::GetDataFlag::Flush), Result::Ok);
    EXPECT_TRUE(done);
    query->Release();
}

TEST_F(Gfx9RuntimeTest, AdditionalSwapChainDrawsItsOwnWindow) {
    ASSERT_NE(MakeDevice(8, 8), nullptr);
    SDL_Window* second = SDL_CreateWindow("gfx9 second", 0, 0, 12, 10, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(second, nullptr);
    gfx9::PresentParameters params;
    params.deviceWindow = second;
    gfx9::SwapChain* chain = nullptr;
    ASSERT_EQ(m_Device->CreateAdditionalSwapChain(&params, &chain), Result::Ok);
    EXPECT_EQ(params.backBufferWidth, 12u) << "a zero size takes the window's";
    gfx9::Surface* surface = nullptr;
    ASSERT_EQ(chain->GetBackBuffer(0, gfx9::BackBufferType::Mono, &surface), Result::Ok);
    ASSERT_EQ(m_Device->SetRenderTarget(0, surface), Result::Ok);
    ASSERT_EQ(m_Device->BeginScene(), Result::Ok);
    m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF102030, 1.0f, 0);
    ASSERT_EQ(m_Device->EndScene(), Result::Ok);
    const auto pixels = ReadBack(surface);
    ASSERT_EQ(pixels.size(), 120u);
    EXPECT_TRUE(PixelNear(pixels[119], {0x10, 0x20, 0x30}));
    EXPECT_EQ(chain->Present(nullptr, nullptr, nullptr, nullptr, 0), Result::Ok);
    // The device cannot be reset while the chain lives.
    gfx9::Surface* back = nullptr;
    ASSERT_EQ(m_Device->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back), Result::Ok);
    ASSERT_EQ(m_Device->SetRenderTarget(0, back), Result::Ok);
    back->Release();
    surface->Release();
    gfx9::PresentParameters reset;
    EXPECT_EQ(m_Device->Reset(&reset), Result::InvalidCall);
    chain->Release();
    EXPECT_EQ(m_Device->Reset(&reset), Result::Ok);
    SDL_DestroyWindow(second);
}

}  // namespace
}  // namespace gfx9test

namespace gfx9test {
namespace {

// Resources outliving their device answer InvalidCall and can still be released.
TEST_F(Gfx9RuntimeTest, ResourcesOutlivingTheDeviceAreOrphaned) {
    ASSERT_NE(MakeDevice(8, 8), nullptr);
    gfx9::Texture* texture = MakeSolidTexture(0xFFFFFFFF);
    gfx9::VertexBuffer* buffer = nullptr;
    ASSERT_EQ(m_Device->CreateVertexBuffer(64, 0, 0, gfx9::Pool::Managed, &buffer), Result::Ok);
    ASSERT_EQ(m_Device->SetTexture(0, texture), Result::Ok);
    ASSERT_EQ(m_Device->SetTexture(0, nullptr), Result::Ok);
    EXPECT_EQ(m_Device->Release(), 0u);
    m_Device = nullptr;
    gfx9::LockedRect locked;
    EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), Result::InvalidCall);
    void* bits = nullptr;
    EXPECT_EQ(buffer->Lock(0, 0, &bits, 0), Result::InvalidCall);
    EXPECT_EQ(texture->Release(), 0u);
    EXPECT_EQ(buffer->Release(), 0u);
}

}  // namespace
}  // namespace gfx9test

namespace gfx9test {
namespace {

// A locked rectangle lands where it belongs; a texture never locked draws as
// transparent black.
TEST_F(Gfx9RuntimeTest, LockedRectanglesAndUntouchedTextures) {
    ASSERT_NE(MakeDevice(4, 4), nullptr);
    gfx9::Texture* texture = MakeTexture(4, 4, std::vector<std::uint32_t>(16, 0xFF000000));
    gfx9::Texture* untouched = nullptr;
    ASSERT_EQ(m_Device->CreateTexture(4, 4, 1, 0, gfx9::Format::A8R8G8B8, gfx9::Pool::Managed, &untouched), Result::Ok);
    const gfx9::Rect rect{2, 1, 4, 3};
    gfx9::LockedRect locked;
    ASSERT_EQ(texture->LockRect(0, &locked, &rect, 0), Result::Ok);
    EXPECT_EQ(locked.pitch, 16);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) static_cast<std::uint32_t*>(locked.bits)[y * (locked.pitch / 4) + x] = 0xFFFF0000u;
    ASSERT_EQ(texture->UnlockRect(0), Result::Ok);
    for (gfx9::Texture* t : {texture, untouched}) {
        ASSERT_EQ(m_Device->BeginScene(), Result::Ok);
        m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF0000FF, 1.0f, 0);
        UsePixelSpace(4, 4, true);
        m_Device->SetTexture(0, t);
        m_Device->SetTextureStageState(0, gfx9::TSS::ColorOp, static_cast<std::uint32_t>(gfx9::TOP::SelectArg1));
        DrawQuad(0, 0, 4, 4, 0xFFFFFFFF);
        m_Device->SetTexture(0, nullptr);
        ASSERT_EQ(m_Device->EndScene(), Result::Ok);
        const auto pixels = ReadBackBuffer();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool red = t == texture && x >= 2 && y >= 1 && y < 3;
                EXPECT_TRUE(PixelNear(pixels[y * 4 + x], red ? Rgb{255, 0, 0} : Rgb{0, 0, 0})) << x << "," << y;
            }
    }
    untouched->Release();
    texture->Release();
}

}  // namespace
}  // namespace gfx9test
