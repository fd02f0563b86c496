// The zoom background and close button clicked in a played game through
// the real input queue: a click beside the zoom or on its button closes
// the zoom that holds it, once, and runs nothing the designers attached to
// the click (their actions and connections are gone after the load); a
// background outside any zoom scene closes the first visible scene's zoom;
// an item in hand keeps the zoom open; the gamepad's press on the
// background.

#include "Tests/Core/GameObjects/Zoom/ZWidgetWorld.h"

#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomClose.h"
#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/Trigger.h"

#include <gtest/gtest.h>

namespace zwidgettest {
namespace {

// The connections of every trigger instance of the object.
uint32_t ZClickConnections(const zk::CHierarchyObject& object) {
    uint32_t connections = 0;
    for (uint32_t i = 0; i < object.GetTriggerCount(); ++i)
        if (std::shared_ptr<zk::CTrigger> trigger = object.GetTrigger(i)) connections += trigger->GetConnectionCount();
    return connections;
}

bool ZClickHasChildNamed(const zk::CHierarchyObject& object, const std::string& name) {
    for (zk::CHierarchyObject* child : object.GetChildren())
        if (child->GetName() == name) return true;
    return false;
}

struct ZClickCase {
    const char* name;
    bool button;  // the close button, else the background
    bool touch;   // a tap, else a mouse click
    bool inventory;
};

}  // namespace

TEST(ZWidgetClick, AClickClosesTheZoomThatHoldsTheWidgetOncePerClickAndRunsNoDesignerEvent) {
    const ZClickCase cases[] = {
        {"a mouse click beside the zoom", false, false, true},
        {"a tap beside the zoom", false, true, true},
        {"a mouse click on the close button", true, false, true},
        {"a tap on the close button", true, true, true},
        {"a mouse click beside the zoom without inventory", false, false, false},
        {"a mouse click on the close button without inventory", true, false, false},
    };
    for (const ZClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZWidgetOptions options;
        options.inventory = c.inventory;
        ZWidgetGame game(options);
        ASSERT_TRUE(game.ready);
        const std::string owner = c.button ? "CloseButton" : "FrameBg";
        const zk::vec2 at = c.button ? kZWidgetButtonAt : kZWidgetBackgroundAt;
        for (int round = 1; round <= 2; ++round) {
            if (round == 2) ASSERT_TRUE(game.OpenDrawer());
            std::shared_ptr<zk::CWidget> widget = c.button ? std::shared_ptr<zk::CWidget>(game.Button())
                                                           : std::shared_ptr<zk::CWidget>(game.Background());
            ASSERT_TRUE(widget);
            EXPECT_EQ(ZClickConnections(*widget), 0u) << "the designers' connections are gone";
            EXPECT_FALSE(ZClickHasChildNamed(*widget, "OnClick_note")) << "the designers' action is gone";
            if (c.touch)
                game.Tap(at);
            else
                game.MouseClick(at);
            game.Step(2);
            EXPECT_FALSE(game.IsOpen()) << "round " << round;
            EXPECT_EQ(game.Closes(), round) << "one close per click";
        }
        EXPECT_TRUE(projecttest::LogNotes(game.log).empty()) << "no \"OnClick\" action ran";
        auto run = game.Find<zk::CScenario>(owner + "Run");
        ASSERT_TRUE(run);
        EXPECT_FALSE(run->IsPlaying()) << "no connection of the click ran";
    }
}

TEST(ZWidgetClick, TheTemplatesWidgetsLostTheirDesignerEventsWhenTheMapLoaded) {
    ZWidgetGame game;
    ASSERT_TRUE(game.ready);
    std::shared_ptr<zk::CZoomBackground> background = game.TemplateBackground();
    std::shared_ptr<zk::CZoomCloseButton> button = game.TemplateButton();
    ASSERT_TRUE(background && button);
    ASSERT_NE(background, game.Background()) << "the open zoom shows a copy of the template";
    for (const std::shared_ptr<zk::CWidget>& widget :
         {std::shared_ptr<zk::CWidget>(background), std::shared_ptr<zk::CWidget>(button)}) {
        SCOPED_TRACE(widget->GetName());
        EXPECT_EQ(ZClickConnections(*widget), 0u);
        EXPECT_FALSE(ZClickHasChildNamed(*widget, "OnClick_note"));
        EXPECT_FALSE(widget->IsNoInput()) << "input is enabled";
    }
    // The scenarios the designers connected are still there: only the
    // connections went.
    EXPECT_TRUE(game.Find<zk::CScenario>("FrameBgRun"));
    EXPECT_TRUE(game.Find<zk::CScenario>("CloseButtonRun"));
}

TEST(ZWidgetClick, ABackgroundOutsideAnyZoomSceneClosesTheFirstVisibleZoomScenesZoom) {
    ZWidgetGame game;
    ASSERT_TRUE(game.ready);
    std::shared_ptr<zk::CZoomBackground> loose = game.Loose();
    ASSERT_TRUE(loose);
    EXPECT_FALSE(zk::FindWidgetZoomScene(loose)) << "it lies in no zoom scene";
    EXPECT_EQ(zk::FindWidgetZoomScene(game.Background()), game.Scene());
    game.MouseClick(kZWidgetLooseAt);
    game.Step(2);
    EXPECT_FALSE(game.IsOpen());
    EXPECT_EQ(game.Closes(), 1);

    // With no zoom scene visible there is nothing to close.
    ASSERT_FALSE(zk::CZoomScene::GetVisibleZoomScene());
    game.log.Clear();
    game.MouseClick(kZWidgetLooseAt);
    game.Step(2);
    EXPECT_EQ(game.Closes(), 1);
    EXPECT_TRUE(game.log.Messages('e').empty()) << "no error";
}

TEST(ZWidgetClick, WhileTheHandHoldsAnItemAClickClosesNothing) {
    const struct {
        const char* name;
        zk::vec2 at;
    } cases[] = {
        {"beside the zoom", kZWidgetBackgroundAt},
        {"on the close button", kZWidgetButtonAt},
        {"on the background outside the zoom scene", kZWidgetLooseAt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZWidgetGame game;
        ASSERT_TRUE(game.ready);
        // Taken from the bar as a hint or the pad takes it, with no gesture
        // of its own.
        game.bar->TakeItemFromBar(game.key, zk::CInventory::kCursorNone);
        ASSERT_EQ(game.bar->GetItemInHand(), game.key);
        game.MouseClick(c.at);
        game.Step(2);
        EXPECT_TRUE(game.IsOpen());
        EXPECT_EQ(game.Closes(), 0);
        // Once the hand is empty the same click closes.
        game.bar->DropItemInHand(true, false);
        ASSERT_FALSE(game.bar->GetItemInHand());
        game.MouseClick(c.at);
        game.Step(2);
        EXPECT_FALSE(game.IsOpen());
        EXPECT_EQ(game.Closes(), 1);
    }
}

TEST(ZWidgetGamepad, ThePressOnTheBackgroundClosesAsAClickAtItsPlaceSelectAndDeselectAreRefused) {
    ZWidgetGame game;
    ASSERT_TRUE(game.ready);
    std::shared_ptr<zk::CZoomBackground> background = game.Background();
    ASSERT_TRUE(background);
    std::vector<int32_t> actions;
    background->GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, std::vector<int32_t>{zk::EGamepadInputAction::Press});
    EXPECT_FALSE(background->OnGamepadAction(zk::EGamepadInputAction::Select));
    EXPECT_FALSE(background->OnGamepadAction(zk::EGamepadInputAction::Deselect));
    game.Step(2);
    EXPECT_TRUE(game.IsOpen()) << "refused actions close nothing";
    EXPECT_TRUE(background->OnGamepadAction(zk::EGamepadInputAction::Press));
    game.Step(2);
    EXPECT_FALSE(game.IsOpen());
    EXPECT_EQ(game.Closes(), 1);

    // The close button keeps the image button's actions.
    ASSERT_TRUE(game.OpenDrawer());
    std::shared_ptr<zk::CZoomCloseButton> button = game.Button();
    ASSERT_TRUE(button);
    actions.clear();
    button->GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, (std::vector<int32_t>{zk::EGamepadInputAction::Select, zk::EGamepadInputAction::Deselect,
                                             zk::EGamepadInputAction::Press}));
    EXPECT_TRUE(button->OnGamepadAction(zk::EGamepadInputAction::Select));
    EXPECT_EQ(button->GetShownState(), "Press");
    EXPECT_TRUE(button->OnGamepadAction(zk::EGamepadInputAction::Deselect));
    EXPECT_EQ(button->GetShownState(), "Out");
    EXPECT_TRUE(game.IsOpen());
    EXPECT_TRUE(button->OnGamepadAction(zk::EGamepadInputAction::Press));
    game.Step(2);
    EXPECT_FALSE(game.IsOpen());
    EXPECT_EQ(game.Closes(), 2);
}

}  // namespace zwidgettest
