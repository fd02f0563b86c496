// Zooms the scene cannot show or hide as asked: contents without template,
// templates without zoom root or scenarios, hides while busy or without
// content, events from the wrong sender (which clear busy, so that the zoom
// can still be closed), and a background node holding something else.

#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zoomtest {
namespace {

using projecttest::LogCapture;
using zk::CZoomScene;

size_t ZSceneCountLogged(const LogCapture& log, char kind, int level, const std::string& message) {
    size_t count = 0;
    for (const auto& entry : log.Entries())
        count += entry.kind == kind && entry.level == level && entry.message == message;
    return count;
}

// A content whose descriptor names no frame, and a free scenario.
void ZSceneAddStrays(ZoomWorldMap& written) {
    zk::HierarchyObjectPtr group = projecttest::FindNamed(written.map.Get(), "Zoom Templates");
    auto empty = written.map.Add<zk::CZoomTemplateDescriptor>("Empty_Template_Descriptor", group);
    empty->m_Name = "Empty";
    auto stray = written.map.Add<zk::CZoomContent>("Stray", written.levelScene);
    stray->SetVisible(false);
    stray->m_ContentTemplate = empty;
    written.map.Add<zk::CScenario>("FreeScenario", written.levelScene);
}

void ZSceneExpectClosed(ZoomWorld& game) {
    auto zooms = game.Zooms();
    EXPECT_FALSE(zooms->GetCurrentContent());
    EXPECT_FALSE(zooms->IsVisible());
    EXPECT_FALSE(zooms->IsBusyShowing());
    EXPECT_EQ(zooms->GetFrameCounter(), 0);
    EXPECT_TRUE(zooms->GetZoomBackgrounds().empty());
}

TEST(ZSceneBadInput, AContentWithoutTemplateOrNoContentIsSkipped) {
    ZoomWorldOptions options;
    options.extra = ZSceneAddStrays;
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    LogCapture log;
    zooms->ShowZoomContent(game.Content("Stray"), true);
    EXPECT_EQ(
        ZSceneCountLogged(log, 'w', 0, "ShowZoomContent can not find ZoomTemplate for ZoomContent 'Stray'. Skipping"),
        1u);
    zooms->ShowZoomContent(nullptr, false);
    EXPECT_EQ(ZSceneCountLogged(log, 'w', 0, "ShowZoomContent called without valid ZoomContent object. Skipping"), 1u);
    ZSceneExpectClosed(game);
    EXPECT_TRUE(zooms->m_OnHudZoomsVector.empty());
}

TEST(ZSceneBadInput, ATemplateWithoutZoomRootTakesTheContentItself) {
    ZoomWorldOptions options;
    options.zoomRoot = false;
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    LogCapture log;
    game.Open("Desk");
    auto desk = game.Content("Desk");
    ASSERT_TRUE(desk->GetZoomFrame());
    EXPECT_EQ(
        ZSceneCountLogged(log, 'w', 0,
                          "ZoomTemplate 'Zoom_Template' doesn't contain ZoomRoot object. ZomContent will be placed as "
                          "child of ZoomTemplate object."),
        1u);
    EXPECT_EQ(desk->GetParentRaw(), desk->GetZoomFrame().get());
    // Centred in the frame, which covers the screen.
    EXPECT_EQ(desk->GetPosition(), (zk::vec2{1024.0f / 2 - 200, 768.0f / 2 - 150}));
    game.Settle();
    desk->Hide();
    game.Settle();
    ZSceneExpectClosed(game);
}

TEST(ZSceneBadInput, AFrameWithoutScenariosShowsAndHidesAtOnce) {
    ZoomWorldOptions options;
    options.showScenario = false;
    options.hideScenario = false;
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto desk = game.Content("Desk");
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(desk, {"AfterShow", "OnHide"}));
    LogCapture log;
    game.Open("Desk");
    EXPECT_EQ(
        ZSceneCountLogged(log, 'w', 0, "Show scenario was not applied to ZoomTemplate! This is probably an error!"),
        1u);
    EXPECT_FALSE(zooms->IsBusyShowing());
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"Desk.AfterShow"}));
    EXPECT_TRUE(CZoomScene::IsAnyZoomSceneVisible());
    desk->Hide();
    EXPECT_EQ(
        ZSceneCountLogged(log, 'w', 0, "Hide scenario was not applied to ZoomTemplate! This is probably an error!"),
        1u);
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"Desk.AfterShow", "Desk.OnHide"}));
    ZSceneExpectClosed(game);
}

TEST(ZSceneBadInput, AHideWhileBusyOrWithoutContentIsRefused) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto desk = game.Content("Desk");
    LogCapture log;
    zooms->HideZoomContent(nullptr);
    EXPECT_EQ(ZSceneCountLogged(log, 'e', 0, "HideZoomContent called without valid content."), 1u);
    // The scene's own hide without a content says both.
    zooms->Hide();
    EXPECT_EQ(
        ZSceneCountLogged(log, 'w', 0,
                          "Calling CZoomScene::Hide directly instead of using HideZoomContent. Please remove this in "
                          "1.10.0"),
        1u);
    EXPECT_EQ(ZSceneCountLogged(log, 'e', 0, "HideZoomContent called without valid content."), 2u);
    game.Open("Desk");
    ASSERT_TRUE(zooms->IsBusyShowing());
    desk->Hide();
    EXPECT_EQ(ZSceneCountLogged(log, 'w', 1, "Try to close zoom during closing zoom"), 1u);
    EXPECT_EQ(ZSceneCountLogged(log, 'w', 2, "ZoomSceneHide"), 0u);
    game.Settle();
    EXPECT_EQ(CZoomScene::GetOpenedZoomContent(), desk) << "the show went on";
    desk->Hide();
    EXPECT_EQ(ZSceneCountLogged(log, 'w', 2, "ZoomSceneHide"), 1u);
    game.Settle();
    ZSceneExpectClosed(game);
}

TEST(ZSceneBadInput, AWrongSenderClearsBusySoThatTheZoomStillCloses) {
    ZoomWorldOptions options;
    options.extra = ZSceneAddStrays;
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto desk = game.Content("Desk");
    LogCapture log;
    game.Open("Desk");
    // The show's end never comes: its scenario stops half-way.
    desk->GetZoomFrame()->GetShowScenario()->Stop();
    game.Settle();
    ASSERT_TRUE(zooms->IsBusyShowing());
    const std::vector<std::shared_ptr<zk::CRttiClass>> senders = {game.Widget("DeskSpot"),
                                                                  game.In<zk::CScenario>("FreeScenario"), nullptr};
    for (const auto& sender : senders) {
        zooms->AfterShow(zk::SEventCallInfo{sender});
        EXPECT_FALSE(zooms->IsBusyShowing());
    }
    EXPECT_EQ(ZSceneCountLogged(log, 'e', 0, "ZoomScene::AfterShow event called for incorect object."), 3u);
    desk->Hide();
    EXPECT_TRUE(zooms->IsBusyShowing()) << "the hide runs";
    desk->GetZoomFrame()->GetHideScenario()->Stop();
    zooms->AfterHide(zk::SEventCallInfo{game.Widget("BoxSpot")});
    EXPECT_EQ(ZSceneCountLogged(log, 'e', 0, "ZoomScene::AfterHide event called for incorect object."), 1u);
    EXPECT_FALSE(zooms->IsBusyShowing());
    // Not stuck: the next hide plays the scenario again and closes.
    desk->Hide();
    game.Settle();
    ZSceneExpectClosed(game);
}

TEST(ZSceneBadInput, AContentThatLostItsFrameHidesWithoutFrameEvents) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto desk = game.Content("Desk");
    game.Open("Desk");
    game.Settle();
    desk->SetZoomFrame(nullptr);
    LogCapture log;
    desk->Hide();
    EXPECT_EQ(ZSceneCountLogged(log, 'w', 0, "Zoom frame not available for zoomContent Desk."), 1u);
    EXPECT_EQ(ZSceneCountLogged(log, 'e', 0, "Can't get ZoomFrame containing zoom content and scenario data!"), 1u);
    EXPECT_FALSE(zooms->IsBusyShowing()) << "nothing is left waiting for an end";
}

void ZSceneAddStrayInTheBackgroundNode(ZoomWorldMap& written) {
    zk::HierarchyObjectPtr background = projecttest::FindNamed(written.map.Get(), "ZoomBackgroundGroup");
    ASSERT_TRUE(written.map.Add<zk::CWidget>("NotAFrame", background));
}

TEST(ZSceneBadInput, ABackgroundNodeWithoutFramesLeavesTheSceneOpen) {
    ZoomWorldOptions options;
    options.extra = ZSceneAddStrayInTheBackgroundNode;
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    game.Open("Desk");
    game.Settle();
    LogCapture log;
    game.Content("Desk")->Hide();
    game.Settle();
    EXPECT_EQ(ZSceneCountLogged(log, 'w', 0, "Inactive zooms container has children but they are not CZoomFrames."),
              1u);
    EXPECT_FALSE(zooms->GetCurrentContent());
    EXPECT_TRUE(zooms->IsVisible()) << "open without current content";
}

}  // namespace
}  // namespace zoomtest
