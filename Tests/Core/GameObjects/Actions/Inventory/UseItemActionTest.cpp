// The use-item action on a played map: with its item in hand it uses the
// item up, drops it back or leaves it ("Action" 0, 1, other), may deactivate
// its owner and fires the actions under "Actions"; with another item in hand
// it does nothing. Without a target, and on an incomplete composite item, it
// logs its two errors. The hint simulation follows the same tests.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaFixtures.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace iatest {
namespace {

using Lines = std::vector<std::string>;

enum class Hand { Target, Other, Empty };

struct SUseCase {
    const char* name;
    Hand hand;
    int action;
    bool deactivateOwner;
    bool used;              // the actions under "Actions" fire
    bool inHandAfter;       // the target is still in hand
    bool inInventoryAfter;  // the target is still in the bar
};

const std::vector<SUseCase> kUseCases = {
    {"in hand, used up", Hand::Target, 0, false, true, false, false},
    {"in hand, dropped back", Hand::Target, 1, false, true, false, true},
    {"in hand, left in hand", Hand::Target, 2, false, true, true, true},
    {"in hand, another value leaves it too", Hand::Target, -3, false, true, true, true},
    {"in hand, owner deactivated", Hand::Target, 2, true, true, true, true},
    {"another item in hand", Hand::Other, 0, false, false, false, true},
    {"nothing in hand", Hand::Empty, 1, true, false, false, true},
};

void LayOutUseCases(IaMap& map) {
    map.Add("CItem", "Other");
    for (size_t i = 0; i < kUseCases.size(); ++i) {
        const SUseCase& c = kUseCases[i];
        const std::string n = std::to_string(i);
        zk::HierarchyObjectPtr item = map.Add("CItem", "Key" + n);
        zk::HierarchyObjectPtr user = map.Add("CIaUser", "User" + n);
        zk::HierarchyObjectPtr use =
            map.Add("CUseItemAction", "OnTest_use", user,
                    {{"Action", std::to_string(c.action)}, {"Deactivate Owner", c.deactivateOwner ? "1" : "0"}});
        map.Link(use, "Target", item);
        map.Log("Actions_note", use, std::string("used ") + c.name);
        map.Log("OnTest_after", user, std::string("after ") + c.name);
    }
}

TEST(UseItemAction, WithItsItemInHandItUsesItAsActionSaysAndFiresItsActions) {
    IaGame game(LayOutUseCases);
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto other = game.In<zk::CItem>("Other");
    ASSERT_TRUE(inventory && other);
    // The other item is a static one: a bar item taken would change places
    // with the key instead of staying in hand.
    other->m_Collectable = false;
    for (size_t i = 0; i < kUseCases.size(); ++i) {
        const SUseCase& c = kUseCases[i];
        SCOPED_TRACE(c.name);
        auto key = game.In<zk::CItem>("Key" + std::to_string(i));
        auto user = game.In<CIaUser>("User" + std::to_string(i));
        ASSERT_TRUE(key && user);
        inventory->DropSelectedWithoutReturn();
        inventory->AddItem(key);
        if (c.hand == Hand::Target) inventory->TakeItemFromBar(key, 0);
        if (c.hand == Hand::Other) inventory->GrabItemToHand(other);
        game.TakeNotes();

        game.Fire(user->GetName(), "OnTest");
        Lines expected;
        if (c.used) expected.push_back(std::string("used ") + c.name);
        expected.push_back(std::string("after ") + c.name);
        EXPECT_EQ(game.TakeNotes(), expected);
        EXPECT_EQ(inventory->GetItemInHand() == key, c.inHandAfter);
        EXPECT_EQ(inventory->HoldsItem(key), c.inInventoryAfter);
        EXPECT_EQ(user->IsNoInput(), c.deactivateOwner && c.used) << "the owner is deactivated only after a use";
        if (c.hand == Hand::Other) EXPECT_EQ(inventory->GetItemInHand(), other) << "the other item stays in hand";
    }
    EXPECT_TRUE(game.Errors().empty());
}

TEST(UseItemAction, ItsProgressionAnswerInTheHintSimulationFollowsTheItemInHand) {
    IaGame game(LayOutUseCases);
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto key = game.In<zk::CItem>("Key0");
    ASSERT_TRUE(inventory && key);
    inventory->AddItem(key);
    for (bool inHand : {false, true}) {
        SCOPED_TRACE(inHand ? "in hand" : "not in hand");
        inventory->DropSelectedWithoutReturn();
        if (inHand) inventory->TakeItemFromBar(key, 0);
        zk::CActionLogic::ResetFakeFireState();
        zk::CActionLogic::SetFakeFireMode(true);
        game.TakeNotes();
        game.Fire("User0", "OnTest");
        zk::CActionLogic::SetFakeFireMode(false);
        // A use with its item in hand is itself the progression the hint looks for.
        EXPECT_EQ(zk::CActionLogic::WasGameProgressionActionFired(), inHand);
        EXPECT_EQ(inventory->GetItemInHand() == key, inHand) << "a simulation uses nothing up";
        EXPECT_TRUE(inventory->HoldsItem(key));
    }
    zk::CActionLogic::ResetFakeFireState();
}

TEST(UseItemAction, WithoutTargetOrOnAnIncompleteCompositeItemItLogsItsErrorAndDoesNothing) {
    IaGame game([](IaMap& map) {
        zk::HierarchyObjectPtr composite = map.Add("CItem", "Composite", nullptr, {{"Type", "3"}});
        // With a state: a composite item without states completes as it loads.
        map.Add("CCompositeItemState", "Composite Item States_first", composite);
        zk::HierarchyObjectPtr user = map.Add("CIaUser", "User");
        zk::HierarchyObjectPtr none = map.Add("CUseItemAction", "OnTest_none", user);
        map.Log("Actions_note", none, "used without target");
        zk::HierarchyObjectPtr half = map.Add("CUseItemAction", "OnTest_half", user);
        map.Link(half, "Target", composite);
        map.Log("Actions_note", half, "used half an item");
    });
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto composite = game.In<zk::CItem>("Composite");
    ASSERT_TRUE(inventory && composite);
    inventory->AddItem(composite);
    inventory->TakeItemFromBar(composite, 0);
    game.Fire("User", "OnTest");
    EXPECT_EQ(game.TakeNotes(), Lines{});
    const std::string path = game.In<zk::CHierarchyObject>("OnTest_none")->GetPath();
    const std::string halfPath = game.In<zk::CHierarchyObject>("OnTest_half")->GetPath();
    EXPECT_EQ(game.Errors(), (Lines{path + ": There is no target set for CUseItemAction",
                                    halfPath + ": CUseItemAction - Used item type is COMPOSITE but not completed"}));
    EXPECT_EQ(inventory->GetItemInHand(), composite);

    // Completed, the same item is used.
    composite->CompleteCompositeItem(false);
    game.Fire("User", "OnTest");
    EXPECT_EQ(game.TakeNotes(), Lines{"used half an item"});
    EXPECT_FALSE(inventory->GetItemInHand());
}

}  // namespace
}  // namespace iatest
