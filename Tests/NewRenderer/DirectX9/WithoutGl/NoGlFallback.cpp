// Under SDL's dummy video driver there is no OpenGL: the device back end
// cannot be made, and the renderer front end starts the null back end.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/RendererCommon.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

namespace {

class SizedHost : public zk::IHost {
public:
    int GetClientWidth() override { return 320; }
    int GetClientHeight() override { return 240; }
};

TEST(DeviceBackEndWithoutGl, TheFactoryGivesNoDeviceBackEnd) {
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(zk::CreateLowLevelRenderer(zk::kBackEndDeviceName));
    EXPECT_EQ(zk::cRendererCommon::GetCurrent(), nullptr);
}

TEST(DeviceBackEndWithoutGl, TheFrontEndFallsBackToTheNullBackEnd) {
    auto host = std::make_shared<SizedHost>();
    auto renderer = std::make_shared<zk::CGfxRenderer>();
    zk::SRendererSetup setup;
    setup.host = host.get();
    setup.backEnd = zk::kBackEndDeviceName;
    ASSERT_TRUE(renderer->Initialize(renderer, setup));
    ASSERT_NE(zk::CGfxRenderer::GetLowLevelRenderer(), nullptr);
    EXPECT_EQ(zk::CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), zk::kBackEndNull);
    EXPECT_EQ(zk::CGfxRenderer::GetLowLevelRenderer()->GetRenderWindow()->GetWidth(), 320);
    renderer->Finalize();
}

}  // namespace
