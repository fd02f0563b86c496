// Scripted device loss and reset, and failing device creation.

#include "Tests/platform/gfx9/Gfx9TestKit.h"

#include <memory>

namespace gfx9test {
namespace {

using gfx9::Result;

class Gfx9LossResetTest : public Gfx9Test {
protected:
    std::shared_ptr<gfx9::FaultPlan> Plan() {
        auto plan = std::make_shared<gfx9::FaultPlan>();
        gfx9::SetFaultPlan(plan);
        return plan;
    }
};

TEST_F(Gfx9LossResetTest, LostDeviceIsResetOnceDefaultPoolResourcesAreGone) {
    auto plan = Plan();
    gfx9::PresentParameters params;
    ASSERT_NE(MakeDevice(8, 8, &params), nullptr);
    gfx9::Texture* renderTexture = MakeRenderTexture(4, 4);
    gfx9::Texture* managed = MakeSolidTexture(0xFFFF0000);
    plan->cooperativeLevels = {Result::DeviceLost, Result::DeviceLost};

    EXPECT_EQ(m_Device->TestCooperativeLevel(), Result::DeviceLost);
    // While lost: drawing does nothing and succeeds, presenting and resetting fail.
    ASSERT_EQ(m_Device->BeginScene(), Result::Ok);
    EXPECT_EQ(m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFFFFFFFF, 1.0f, 0), Result::Ok);
    ASSERT_EQ(m_Device->EndScene(), Result::Ok);
    EXPECT_EQ(m_Device->Present(nullptr, nullptr, nullptr, nullptr), Result::DeviceLost);
    gfx9::Texture* released = nullptr;
    renderTexture->Release();  // released first, so only the lost state refuses the reset
    renderTexture = nullptr;
    EXPECT_EQ(m_Device->Reset(&params), Result::DeviceLost);
    EXPECT_EQ(m_Device->TestCooperativeLevel(), Result::DeviceLost);
    // The script is used up: the device can be reset now.
    EXPECT_EQ(m_Device->TestCooperativeLevel(), Result::DeviceNotReset);
    EXPECT_EQ(m_Device->TestCooperativeLevel(), Result::DeviceNotReset);

    // A live default-pool texture refuses the reset; releasing it allows it.
    renderTexture = MakeRenderTexture(4, 4);
    EXPECT_EQ(m_Device->Reset(&params), Result::InvalidCall);
    EXPECT_EQ(m_Device->TestCooperativeLevel(), Result::DeviceNotReset);
    renderTexture->Release();
    // So does a back buffer still held.
    gfx9::Surface* back = nullptr;
    ASSERT_EQ(m_Device->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back), Result::Ok);
    EXPECT_EQ(m_Device->Reset(&params), Result::InvalidCall);
    back->Release();
    EXPECT_EQ(m_Device->Reset(&params), Result::Ok);
    EXPECT_EQ(m_Device->TestCooperativeLevel(), Result::Ok);
    (void)released;

    // The managed texture survived and still draws.
    ASSERT_EQ(m_Device->BeginScene(), Result::Ok);
    UsePixelSpace(8, 8);
    m_Device->SetRenderState(gfx9::RS::Lighting, 0);
    m_Device->SetTexture(0, managed);
    DrawQuad(0, 0, 8, 8, 0xFFFFFFFF);
    m_Device->SetTexture(0, nullptr);
    ASSERT_EQ(m_Device->EndScene(), Result::Ok);
    EXPECT_TRUE(PixelNear(ReadBackBuffer()[9], {255, 0, 0}));
    EXPECT_EQ(m_Device->Present(nullptr, nullptr, nullptr, nullptr), Result::Ok);
    managed->Release();
}

TEST_F(Gfx9LossResetTest, ResetRestoresDefaultsAndResizes) {
    gfx9::PresentParameters params;
    ASSERT_NE(MakeDevice(8, 8, &params), nullptr);
    ASSERT_EQ(m_Device->SetRenderState(gfx9::RS::AlphaBlendEnable, 1), Result::Ok);
    params.backBufferWidth = 20;
    params.backBufferHeight = 10;
    ASSERT_EQ(m_Device->Reset(&params), Result::Ok);
    std::uint32_t value = 7;
    ASSERT_EQ(m_Device->GetRenderState(gfx9::RS::AlphaBlendEnable, &value), Result::Ok);
    EXPECT_EQ(value, 0u);
    ASSERT_EQ(m_Device->GetRenderState(gfx9::RS::Lighting, &value), Result::Ok);
    EXPECT_EQ(value, 1u);
    gfx9::Viewport viewport;
    ASSERT_EQ(m_Device->GetViewport(&viewport), Result::Ok);
    EXPECT_EQ(viewport.width, 20u);
    EXPECT_EQ(viewport.height, 10u);
    EXPECT_EQ(ReadBackBuffer().size(), 200u);
}

TEST_F(Gfx9LossResetTest, ScriptedResetFailureLeavesTheDeviceNeedingAReset) {
    auto plan = Plan();
    gfx9::PresentParameters params;
    ASSERT_NE(MakeDevice(8, 8, &params), nullptr);
    plan->resetResults = {Result::OutOfVideoMemory};
    EXPECT_EQ(m_Device->Reset(&params), Result::OutOfVideoMemory);
    EXPECT_EQ(m_Device->TestCooperativeLevel(), Result::DeviceNotReset);
    EXPECT_EQ(m_Device->Present(nullptr, nullptr, nullptr, nullptr), Result::DeviceLost);
    EXPECT_EQ(m_Device->Reset(&params), Result::Ok);
    EXPECT_EQ(m_Device->TestCooperativeLevel(), Result::Ok);
}

TEST_F(Gfx9LossResetTest, CreateDeviceFailuresFollowThePlan) {
    auto plan = Plan();
    plan->createFailures.push_back({gfx9::DevType::Hal, gfx9::Create::HardwareVertexProcessing, Result::NotAvailable});
    plan->createFailures.push_back({gfx9::DevType::Ref, 0, Result::OutOfVideoMemory});
    m_Window = SDL_CreateWindow("gfx9", 0, 0, 8, 8, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(m_Window, nullptr);
    struct Case {
        gfx9::DevType type;
        std::uint32_t flags;
        Result expected;
    };
    const Case cases[] = {
        {gfx9::DevType::Hal, gfx9::Create::HardwareVertexProcessing | gfx9::Create::Multithreaded,
         Result::NotAvailable},
        {gfx9::DevType::Ref, gfx9::Create::SoftwareVertexProcessing, Result::OutOfVideoMemory},
        {gfx9::DevType::Hal, gfx9::Create::SoftwareVertexProcessing, Result::Ok},
    };
    for (const Case& c : cases) {
        gfx9::PresentParameters params;
        params.deviceWindow = m_Window;
        gfx9::Device* device = nullptr;
        EXPECT_EQ(m_Object->CreateDevice(0, c.type, m_Window, c.flags, &params, &device), c.expected);
        EXPECT_EQ(device != nullptr, c.expected == Result::Ok);
        if (device) {
            EXPECT_EQ(params.backBufferWidth, 8u) << "a zero size takes the window's";
            EXPECT_EQ(device->Release(), 0u);
        }
    }
}

TEST_F(Gfx9LossResetTest, AdapterOverridesChangeIdentityCapsAndModes) {
    auto plan = Plan();
    gfx9::AdapterIdentifier before;
    ASSERT_EQ(m_Object->GetAdapterIdentifier(0, 0, &before), Result::Ok);
    EXPECT_EQ(m_Object->GetAdapterMonitor(0), gfx9::Monitor{1});
    plan->deviceName = "another display";
    plan->monitor = 42;
    plan->pow2TexturesOnly = true;
    plan->maxTextureSize = 512;
    plan->modes = std::vector<gfx9::DisplayMode>{{1920, 1080, 60}, {0, 0, 0}, {1280, 720, 60}};
    gfx9::AdapterIdentifier after;
    ASSERT_EQ(m_Object->GetAdapterIdentifier(0, 0, &after), Result::Ok);
    EXPECT_EQ(after.deviceName, "another display");
    EXPECT_NE(after.deviceName, before.deviceName);
    EXPECT_EQ(m_Object->GetAdapterMonitor(0), gfx9::Monitor{42});
    gfx9::Caps caps;
    ASSERT_EQ(m_Object->GetDeviceCaps(0, gfx9::DevType::Hal, &caps), Result::Ok);
    EXPECT_TRUE(caps.textureCaps & gfx9::TextureCaps::Pow2);
    EXPECT_EQ(caps.maxTextureWidth, 512u);
    ASSERT_EQ(m_Object->GetAdapterModeCount(0, gfx9::Format::X8R8G8B8), 2u) << "the 0x0 mode is dropped";
    gfx9::DisplayMode mode;
    ASSERT_EQ(m_Object->EnumAdapterModes(0, gfx9::Format::X8R8G8B8, 1, &mode), Result::Ok);
    EXPECT_EQ(mode.width, 1280u);
    EXPECT_EQ(m_Object->EnumAdapterModes(0, gfx9::Format::X8R8G8B8, 2, &mode), Result::InvalidCall);
    // A device made under these caps refuses what they forbid.
    ASSERT_NE(MakeDevice(8, 8), nullptr);
    gfx9::Texture* texture = nullptr;
    EXPECT_EQ(m_Device->CreateTexture(100, 64, 1, 0, gfx9::Format::A8R8G8B8, gfx9::Pool::Managed, &texture),
              Result::InvalidCall);
    EXPECT_EQ(m_Device->CreateTexture(1024, 64, 1, 0, gfx9::Format::A8R8G8B8, gfx9::Pool::Managed, &texture),
              Result::InvalidCall);
    EXPECT_EQ(texture, nullptr);
}

}  // namespace
}  // namespace gfx9test
