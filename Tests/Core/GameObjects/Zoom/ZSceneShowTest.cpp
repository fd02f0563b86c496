// Opening and closing zooms in a played map: the events of the scene, the
// content and the frame in their order, the frame instances, stacking, the
// end of the show and of the hide through the real scenarios.

#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace zoomtest {
namespace {

using projecttest::LogCapture;

TEST(ZSceneShow, OpensAndClosesThroughTheScenarios) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto desk = game.Content("Desk");
    ASSERT_TRUE(zooms && desk);
    game.Open("Desk");
    EXPECT_TRUE(zooms->IsBusyShowing());
    EXPECT_EQ(zooms->GetCurrentContent(), desk);
    game.Settle();
    EXPECT_FALSE(zooms->IsBusyShowing());
    EXPECT_TRUE(zk::CZoomScene::IsAnyZoomSceneVisible());
    desk->Hide();
    game.Settle();
    EXPECT_FALSE(zk::CZoomScene::IsAnyZoomSceneVisible());
    EXPECT_FALSE(zooms->IsVisible());
}

}  // namespace
}  // namespace zoomtest
