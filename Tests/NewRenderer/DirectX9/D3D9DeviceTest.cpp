// Device creation and its fall-backs, display modes, full screen, vertical
// sync, resize, and device loss driven through gfx9's fault plan.

#include "Tests/NewRenderer/DirectX9/D3D9TestKit.h"

#include <chrono>
#include <future>
#include <thread>

namespace d3d9test {

using zk::TestSupport::LogCapture;

TEST_F(D3D9Test, ADescriptionThatIsNoWindowDescriptionFailsWithoutALogLine) {
    renderer = std::dynamic_pointer_cast<zk::cD3D9Renderer>(zk::CreateD3D9Renderer());
    ASSERT_TRUE(renderer);
    LogCapture log;
    EXPECT_FALSE(renderer->Init(zk::OsData(), 64, 64));
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(zk::cRendererCommon::GetCurrent(), nullptr);
}

TEST_F(D3D9Test, InitReportsCapabilitiesAndStartsReady) {
    LogCapture log;
    ASSERT_TRUE(Start());
    EXPECT_EQ(renderer->GetBackEndType(), zk::kBackEndDevice);
    EXPECT_TRUE(renderer->IsDeviceReady());
    EXPECT_EQ(renderer->GetAdapterOrdinal(), 0u);
    EXPECT_TRUE(log.Has('m', "Renderer: Device created !"));
    EXPECT_TRUE(log.Has('m', "Renderer: Direct3D 9 Info:"));
    EXPECT_TRUE(log.Has('m', "Renderer: Resource query can't be created"));
    EXPECT_GE(renderer->GetMaxTextureSize(), 1024);
    EXPECT_TRUE(renderer->SupportsNPOT());
    EXPECT_FALSE(renderer->UsesDepthBuffer());
}

TEST_F(D3D9Test, ARefusedHardwareModeFallsBackToSoftwareProcessingWithItsLogLine) {
    Plan().createFailures.push_back(
        {gfx9::DevType::Hal, gfx9::Create::HardwareVertexProcessing, gfx9::Result::NotAvailable});
    LogCapture log;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(log.Has('m', "Renderer:     Error : D3DERR_NOTAVAILABLE") ||
                log.Has('e', "Renderer:     Error : D3DERR_NOTAVAILABLE"));
    EXPECT_TRUE(log.Has('e', "Renderer: Failed to create hardware device - using software instead (HAL)"));
    EXPECT_EQ(renderer->GetAdapterOrdinal(), 0u);
    EXPECT_TRUE(renderer->BeginScene());
    EXPECT_TRUE(renderer->EndScene());
}

TEST_F(D3D9Test, ADeviceThatCannotBeMadeAtAllFailsInit) {
    Plan().createFailures.push_back({gfx9::DevType::Hal, 0, gfx9::Result::OutOfVideoMemory});
    Plan().createFailures.push_back({gfx9::DevType::Ref, 0, gfx9::Result::NotAvailable});
    LogCapture log;
    EXPECT_FALSE(Start());
    EXPECT_TRUE(log.Has('e', "Renderer: Failed to create device "));
    EXPECT_TRUE(log.Has('e', "Renderer:     Error : D3DERR_OUTOFVIDEOMEMORY"));
    EXPECT_EQ(zk::cRendererCommon::GetCurrent(), nullptr);
}

TEST_F(D3D9Test, FiveNotResetAnswersTryFiveResetsThenSkipTheFrame) {
    ASSERT_TRUE(Start());
    Plan().cooperativeLevels.assign(5, gfx9::Result::DeviceNotReset);
    LogCapture log;
    EXPECT_FALSE(renderer->BeginScene());
    EXPECT_EQ(log.Count("Renderer: Performing device reset ..."), 5u);
    EXPECT_FALSE(renderer->IsSceneOpen());
    // The script is used up: the next frame draws.
    EXPECT_TRUE(renderer->BeginScene());
    EXPECT_TRUE(renderer->EndScene());
}

TEST_F(D3D9Test, ALostDeviceDrawsNothingAndLeavesTheLockFree) {
    ASSERT_TRUE(Start());
    std::shared_ptr<zk::IRenderTarget> target = renderer->CreateRenderTexture(16, 16, "kept");
    ASSERT_TRUE(target);
    gfx9::CountingDevice* counting = renderer->CountDeviceCalls();
    ASSERT_NE(counting, nullptr);
    Plan().cooperativeLevels.push_back(gfx9::Result::DeviceLost);
    LogCapture log;
    counting->ClearCalls();
    EXPECT_TRUE(renderer->BeginScene());
    EXPECT_TRUE(log.Has('t', "Renderer: Device is lost"));
    EXPECT_FALSE(renderer->IsDeviceReady());
    EXPECT_FALSE(renderer->IsSceneOpen());
    // Another thread can take the renderer lock: the frame does not hold it.
    auto other = std::async(std::launch::async, [this] {
        renderer->Lock();
        renderer->Unlock();
        return true;
    });
    ASSERT_EQ(other.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(other.get());
    counting->ClearCalls();
    renderer->Clear(true, false);
    SetQuad(0, 0, 8, 8, 0xFFFFFFFF);
    renderer->Render(zk::kPrimitiveTriangleList, 0, 2);
    EXPECT_FALSE(renderer->EndScene());
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::Clear), 0u);
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::DrawPrimitive), 0u);
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::Present), 0u);
    // The render texture lost its device data and comes back after the reset.
    auto* own = dynamic_cast<zk::cD3D9RenderTarget*>(target.get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetColorSurface(), nullptr);
    EXPECT_TRUE(renderer->BeginScene());
    EXPECT_TRUE(renderer->IsDeviceReady());
    EXPECT_NE(own->GetColorSurface(), nullptr);
    EXPECT_TRUE(renderer->EndScene());
    EXPECT_GE(counting->Count(gfx9::DeviceMethod::Reset), 1u);
}

TEST_F(D3D9Test, AnAdapterChangedDuringLossFailsTheSceneAtOnceUntilAReset) {
    ASSERT_TRUE(Start());
    gfx9::CountingDevice* counting = renderer->CountDeviceCalls();
    Plan().cooperativeLevels.push_back(gfx9::Result::DeviceLost);
    Plan().deviceName = "another display";
    LogCapture log;
    EXPECT_TRUE(renderer->BeginScene());
    EXPECT_TRUE(log.Has('e', "Renderer: Video adapter isn't valid anymore !"));
    EXPECT_EQ(renderer->GetAdapterStatus(), zk::kAdapterChanged);
    EXPECT_TRUE(renderer->IsAdapterLost());
    counting->ClearCalls();
    EXPECT_FALSE(renderer->BeginScene());
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::TestCooperativeLevel), 0u);
    // The device is still lost, so a reset cannot clear the mark: the front
    // end starts a new renderer, which runs on the adapter as it is now.
    EXPECT_FALSE(renderer->Resize(kWidth + 8, kHeight));
    EXPECT_TRUE(renderer->IsAdapterLost());
    renderer->Finalize();
    ASSERT_TRUE(Start());
    EXPECT_FALSE(renderer->IsAdapterLost());
    EXPECT_TRUE(renderer->BeginScene());
    EXPECT_TRUE(renderer->EndScene());
}

TEST(D3D9DisplayModes, TheListOrdersByRefreshDescendingThenSizeAndTheChoiceTakesTheLargest60HzModeThatFits) {
    std::vector<zk::SD3D9DisplayMode> list;
    for (const zk::SD3D9DisplayMode& mode : {zk::SD3D9DisplayMode{1920, 1080, 60}, zk::SD3D9DisplayMode{1280, 720, 60},
                                             zk::SD3D9DisplayMode{1920, 1080, 75}})
        zk::cD3D9BaseRenderer::InsertDisplayMode(list, mode);
    const std::vector<zk::SD3D9DisplayMode> expected = {{1920, 1080, 75}, {1280, 720, 60}, {1920, 1080, 60}};
    EXPECT_EQ(list, expected);
    const struct {
        uint32_t width, height, chosenWidth, chosenHeight;
    } cases[] = {{1600, 900, 1280, 720}, {1920, 1080, 1920, 1080}, {1000, 700, 1000, 700}, {4000, 3000, 1920, 1080}};
    for (const auto& c : cases) {
        uint32_t width = c.width;
        uint32_t height = c.height;
        zk::cD3D9BaseRenderer::ChooseFullScreenMode(list, width, height);
        EXPECT_EQ(width, c.chosenWidth) << c.width;
        EXPECT_EQ(height, c.chosenHeight) << c.height;
    }
}

TEST_F(D3D9Test, FullScreenGoesThroughAResetWithTheChosenModeAndTheWindowedWishKeepsItsSize) {
    Plan().modes = std::vector<gfx9::DisplayMode>{{1920, 1080, 60}, {1280, 720, 60}, {1920, 1080, 75}};
    ASSERT_TRUE(Start());
    const std::vector<zk::SD3D9DisplayMode> expected = {{1920, 1080, 75}, {1280, 720, 60}, {1920, 1080, 60}};
    EXPECT_EQ(renderer->GetDisplayModeList(), expected);
    std::vector<zk::SAdapterDisplayMode> modes = {{9, 9, 9, 9}};
    EXPECT_TRUE(renderer->GetDisplayModes(modes));
    ASSERT_GE(modes.size(), 4u);
    EXPECT_EQ(modes[0], (zk::SAdapterDisplayMode{9, 9, 9, 9}));  // appended, not cleared
    EXPECT_EQ(modes[1], (zk::SAdapterDisplayMode{0, 75, 1920, 1080}));

    LogCapture log;
    EXPECT_FALSE(renderer->SetFullScreen(true, 1600, 900));
    EXPECT_TRUE(log.Has('t', "Renderer: Performing device reset ..."));
    EXPECT_TRUE(renderer->IsFullScreen());
    EXPECT_EQ(renderer->GetPresentParameters().backBufferWidth, 1280u);
    EXPECT_EQ(renderer->GetPresentParameters().backBufferHeight, 720u);
    EXPECT_EQ(renderer->GetRenderWindow()->GetWidth(), 1280);
    EXPECT_TRUE(renderer->BeginScene());
    EXPECT_TRUE(renderer->EndScene());
    EXPECT_TRUE(renderer->SetFullScreen(false, 640, 480));
    EXPECT_FALSE(renderer->IsFullScreen());
    EXPECT_EQ(renderer->GetPresentParameters().backBufferWidth, 640u);
}

TEST_F(D3D9Test, FullScreenWithoutA60HzModeThatFitsKeepsTheWishedSize) {
    Plan().modes = std::vector<gfx9::DisplayMode>{{1920, 1080, 75}, {800, 600, 50}};
    ASSERT_TRUE(Start());
    EXPECT_FALSE(renderer->SetFullScreen(true, kWidth, kHeight));
    EXPECT_TRUE(renderer->IsFullScreen());
    EXPECT_EQ(renderer->GetPresentParameters().backBufferWidth, uint32_t(kWidth));
    EXPECT_EQ(renderer->GetPresentParameters().backBufferHeight, uint32_t(kHeight));
    // The same wish again changes nothing.
    EXPECT_TRUE(renderer->SetFullScreen(true));
}

namespace {
struct EventCounter : zk::IRendererCallback {
    void OnRendererEvent(int event) override { events.push_back(event); }
    std::vector<int> events;
};
}  // namespace

TEST_F(D3D9Test, VerticalSyncAndResizeGoThroughAReset) {
    ASSERT_TRUE(Start());
    auto callback = std::make_shared<EventCounter>();
    renderer->SetCallback(callback);
    const bool supported = renderer->IsVSyncEnabled();
    LogCapture log;
    if (supported) {
        EXPECT_TRUE(renderer->SetVSync(false));
        EXPECT_EQ(renderer->GetPresentParameters().presentationInterval, gfx9::PresentInterval::Immediate);
        EXPECT_FALSE(renderer->SetVSync(true));
        EXPECT_EQ(renderer->GetPresentParameters().presentationInterval, gfx9::PresentInterval::One);
        EXPECT_EQ(log.Count("Renderer: Performing device reset ..."), 2u);
    } else {
        EXPECT_FALSE(renderer->SetVSync(true));
    }
    log.Clear();
    EXPECT_TRUE(renderer->Resize(kWidth, kHeight));  // the same size: nothing to do
    EXPECT_TRUE(log.Empty());
    EXPECT_TRUE(renderer->Resize(100, 30));
    EXPECT_TRUE(log.Has('t', "Renderer: Performing device reset ..."));
    EXPECT_EQ(renderer->GetRenderWindow()->GetWidth(), 100);
    EXPECT_EQ(renderer->GetRenderWindow()->GetHeight(), 30);
    EXPECT_FALSE(renderer->Resize(0, 30));
    // Each reset told the front end that the device objects were made again.
    ASSERT_FALSE(callback->events.empty());
    for (int event : callback->events) EXPECT_EQ(event, 1);
}

TEST_F(D3D9Test, AFailedResetMarksTheReloadForTheNextGoodFrame) {
    ASSERT_TRUE(Start());
    Plan().resetResults.push_back(gfx9::Result::DeviceLost);
    LogCapture log;
    EXPECT_FALSE(renderer->Resize(80, 40));
    EXPECT_TRUE(log.Has('t', "Renderer: Device reset failed"));
    EXPECT_TRUE(renderer->NeedsReload());
    EXPECT_FALSE(renderer->IsDeviceReady());
    // The device answers "not reset"; the frame resets and reloads.
    EXPECT_TRUE(renderer->BeginScene());
    EXPECT_FALSE(renderer->NeedsReload());
    EXPECT_TRUE(renderer->EndScene());
    EXPECT_EQ(renderer->GetRenderWindow()->GetWidth(), 80);
}

}  // namespace d3d9test
