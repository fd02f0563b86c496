// Game objects in a running game: an item used on an object becomes the
// item system's current item while "OnUseItem" fires and hides the comments
// unless the use is simulated; interaction without an item clicks, with one
// goes through the inventory; the actions of an event are listed without
// firing; the hint system is asked to stop its effects; an object is usable
// only inside the zoom content that is open; the used mark is saved.

#include "Tests/Core/GameObjects/Logic/LogicGame.h"
#include "Tests/Core/GameObjects/Logic/LogicTestClasses.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace logictest {
namespace {

using Lines = std::vector<std::string>;

// The messages of the item slot and the log actions, in order.
Lines UseLines(const LogicGame& game) {
    Lines lines;
    for (const auto& entry : game.log.Entries())
        if (entry.kind == 'm' && (entry.function.find("CLogDebugInfoAction") != std::string::npos ||
                                  entry.function.find("CLoggingItemSlot") != std::string::npos))
            lines.push_back(entry.message);
    return lines;
}

// The garden: the door (a game object with an "OnUseItem" list of a log
// action, a panel that is no action, and a second log action), the key (an
// item's widget) and the comment on screen.
struct SUseGame {
    SUseGame() {
        zk::HierarchyObjectPtr door = game.Make("CGoUsableObject", "Door");
        game.Log("OnUseItem_1", "use one", door);
        game.Make("CPanel", "OnUseItem_2", door);
        game.Log("OnUseItem_3", "use two", door);
        game.Log("OnClick_1", "clicked", door);
        game.Make("CPanel", "Key");
        game.Make("CComment", "Comment");
        if (!game.Open()) return;
        this->door = game.In<CGoUsableObject>("Door");
        key = game.In<zk::CPanel>("Key");
        comment = game.In<zk::CComment>("Comment");
        registry = zk::GetProjectRegistryOf(game.Garden().get());
    }
    ~SUseGame() { zk::CActionLogic::SetFakeFireMode(false); }

    LogicGame game;
    std::shared_ptr<CGoUsableObject> door;
    std::shared_ptr<zk::CPanel> key;
    std::shared_ptr<zk::CComment> comment;
    std::shared_ptr<zk::CInstanceRegistry> registry;
};

TEST(GOInGame, AnItemUsedOnAnObjectIsTheCurrentItemWhileOnUseItemFiresAndTheCommentsHide) {
    SUseGame use;
    ASSERT_TRUE(use.door && use.key && use.comment && use.registry);
    use.registry->Keep<zk::ICurrentItemSlot>(std::make_shared<CLoggingItemSlot>());
    use.comment->ShowComment(30.0f);  // a loaded comment is on the live list
    ASSERT_TRUE(use.comment->IsShown());
    use.game.Clear();

    EXPECT_TRUE(use.door->UseItem(use.key));
    EXPECT_EQ(UseLines(use.game), (Lines{"begin Key", "use one", "use two", "end Key"}));
    EXPECT_FALSE(use.comment->IsShown()) << "a real use hides the comments";

    use.game.Clear();
    use.door->TryUseItem(use.key);
    EXPECT_EQ(UseLines(use.game), (Lines{"begin Key", "use one", "use two", "end Key"}));
}

TEST(GOInGame, AnEmptyItemIsNoUseAndASimulatedUseLeavesTheCommentsShown) {
    SUseGame use;
    ASSERT_TRUE(use.door && use.key && use.comment && use.registry);
    use.registry->Keep<zk::ICurrentItemSlot>(std::make_shared<CLoggingItemSlot>());
    use.comment->ShowComment(30.0f);
    use.game.Clear();

    EXPECT_FALSE(use.door->UseItem(nullptr));
    use.door->TryUseItem(nullptr);
    EXPECT_EQ(UseLines(use.game), Lines{}) << "nothing fires, no current item";
    EXPECT_TRUE(use.comment->IsShown());

    zk::CActionLogic::SetFakeFireMode(true);
    EXPECT_TRUE(use.door->UseItem(use.key)) << "the simulated actions answer";
    zk::CActionLogic::SetFakeFireMode(false);
    EXPECT_TRUE(use.comment->IsShown()) << "a simulated use changes nothing on screen";
    EXPECT_EQ(UseLines(use.game), (Lines{"begin Key", "end Key"})) << "the log actions only pretend";
}

TEST(GOInGame, InteractionWithoutAnItemClicksAndWithOneGoesThroughTheInventory) {
    SUseGame use;
    ASSERT_TRUE(use.door && use.key);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(use.door, {"OnMouseLeftClick", "OnClick"}));
    use.game.Clear();
    EXPECT_TRUE(use.door->Interact(nullptr));
    EXPECT_EQ(heard.Heard(), (Lines{"Door.OnMouseLeftClick", "Door.OnClick"}));
    EXPECT_EQ(use.game.Lines(), Lines{"clicked"});

    EXPECT_FALSE(use.door->Interact(use.key)) << "no inventory in this game";
    EXPECT_TRUE(use.door->usedOnIt.empty());
}

TEST(GOInGame, WithAnInventoryTheItemIsUsedOnTheObject) {
    LogicGame game;
    game.Make("CGoUsableObject", "Door");
    game.Make("CPanel", "Key");
    game.Make("CInventory", "Inventory");
    ASSERT_TRUE(game.Open());
    auto door = game.In<CGoUsableObject>("Door");
    auto key = game.In<zk::CPanel>("Key");
    ASSERT_TRUE(door && key);
    EXPECT_TRUE(door->Interact(key));
    EXPECT_EQ(door->usedOnIt, Lines{"Key"});
}

TEST(GOInGame, TheActionsOfAnEventAreListedInOrderWithoutFiring) {
    SUseGame use;
    ASSERT_TRUE(use.door);
    use.game.Clear();
    std::vector<std::shared_ptr<zk::CActionLogic>> actions(3);
    ASSERT_TRUE(use.door->GetActionsForEvent("OnUseItem", actions));
    ASSERT_EQ(actions.size(), 2u) << "the panel is no action";
    EXPECT_EQ(actions[0]->GetName(), "OnUseItem_1");
    EXPECT_EQ(actions[1]->GetName(), "OnUseItem_3");
    EXPECT_TRUE(use.game.Lines().empty());

    EXPECT_FALSE(use.door->GetActionsForEvent("OnNothing", actions));
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(use.door->GetActionsForEvent("OnClick", actions)) << "the widget's list";
    EXPECT_EQ(actions.size(), 1u);
}

TEST(GOInGame, TheHintSystemIsAskedToStopItsEffects) {
    auto stops = std::make_shared<CCountingHintStops>();
    zk::CProjectParticipantRegistration registration(stops);
    SUseGame use;
    ASSERT_TRUE(use.door);
    use.door->StopHintEffects();
    EXPECT_EQ(stops->stops, 1) << "asked once, through the participants";
}

TEST(GOInGame, AnObjectIsUsableOnlyInsideTheOpenActiveZoomContent) {
    LogicGame game;
    game.Set(game.Make("CZoomScene", "Zooms", game.Scene()), "ZoomSceneMigratedFlag", "true");
    zk::HierarchyObjectPtr zoom = game.Make("CZoomContent", "Zoom");
    game.Set(zoom, "Visible", "false");
    zk::HierarchyObjectPtr folder = game.Make("CWidget", "Shelf", zoom);
    game.Make("CGameObject", "Inside", folder);
    game.Make("CGameObject", "Outside");
    game.Set(game.Make("CZoomContent", "Other"), "Visible", "false");
    ASSERT_TRUE(game.Open());
    auto scene = game.In<zk::CZoomScene>("Zooms");
    auto inside = game.In<zk::CGameObject>("Inside");
    auto outside = game.In<zk::CGameObject>("Outside");
    auto content = game.In<zk::CZoomContent>("Zoom");
    ASSERT_TRUE(scene && inside && outside && content);
    EXPECT_EQ(inside->FindZoomContent(), content);
    EXPECT_EQ(content->FindZoomContent(), content) << "a zoom content is its own";
    EXPECT_FALSE(outside->FindZoomContent());

    EXPECT_FALSE(inside->IsUsable()) << "no zoom is open";
    zktest::OpenZoomAtOnce(scene, content->GetObjectSelf());
    ASSERT_TRUE(content->IsActive());
    EXPECT_EQ(zk::CZoomScene::GetOpenedZoomContent(), content);
    EXPECT_TRUE(inside->IsUsable());
    EXPECT_TRUE(content->IsUsable());
    EXPECT_FALSE(outside->IsUsable()) << "outside any zoom content, even with a zoom open";

    ASSERT_TRUE(zktest::CloseZoomAtOnce(scene));
    EXPECT_FALSE(content->IsActive());
    EXPECT_FALSE(scene->IsVisible());
    EXPECT_FALSE(zk::CZoomScene::GetOpenedZoomContent());
    EXPECT_FALSE(inside->IsUsable()) << "the zoom closed: its content is not active, no zoom scene is visible";
    zktest::OpenZoomAtOnce(scene, content->GetObjectSelf());
    ASSERT_TRUE(inside->IsUsable());
    zktest::OpenZoomAtOnce(scene, game.In<zk::CZoomContent>("Other")->GetObjectSelf());
    ASSERT_TRUE(content->IsActive()) << "it waits below";
    EXPECT_FALSE(inside->IsUsable()) << "another zoom is open over it";
}

TEST(GOInGame, TheUsedMarkAndTheGlimmerSwitchAreSavedWithTheGame) {
    LogicGame game;
    game.Make("CGameObject", "Chest");
    game.Make("CGameObject", "Vase");
    ASSERT_TRUE(game.Open());
    auto chest = game.In<zk::CGameObject>("Chest");
    ASSERT_TRUE(chest);
    chest->MarkAsUsed();
    chest->SetGlimmeringEnabled(false);
    chest->Deactivate();
    ASSERT_TRUE(game.SaveAndReopen());
    chest = game.In<zk::CGameObject>("Chest");
    auto vase = game.In<zk::CGameObject>("Vase");
    ASSERT_TRUE(chest && vase);
    EXPECT_TRUE(chest->HasBeenUsed());
    EXPECT_FALSE(chest->IsGlimmeringEnabled());
    EXPECT_TRUE(chest->IsNoInput()) << "activation is the saved input flag";
    EXPECT_FALSE(vase->HasBeenUsed());
    EXPECT_TRUE(vase->IsGlimmeringEnabled());
    EXPECT_FALSE(vase->IsNoInput());
}

}  // namespace
}  // namespace logictest
