// The composite-item actions: completing the items of the list, or the item
// that owns the action when the list names none; applying a composite state;
// an old file's "State Texture" loading into "State".

#include "Core/Source/GameObjects/Actions/Inventory/CompleteCompositeItemAction.h"
#include "Core/Source/GameObjects/Actions/Inventory/SetCompositeItemStateAction.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaFixtures.h"
#include "Tests/Core/GameObjects/Actions/Inventory/IaWorld.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace iatest {
namespace {

using Lines = std::vector<std::string>;

// A composite item with one state (an item without states is completed as
// it loads).
zk::HierarchyObjectPtr Composite(IaMap& map, const std::string& name, const zk::HierarchyObjectPtr& parent = nullptr) {
    zk::HierarchyObjectPtr item = map.Add("CItem", name, parent, {{"Type", "3"}});
    map.Add("CCompositeItemState", "Composite Item States_first", item, {{"State Name", name + " stage"}});
    map.Log("OnItemCompleted_note", item, name + " completed");
    return item;
}

TEST(CompleteCompositeItemAction, WithOneUnsetEntryItCompletesTheItemThatOwnsIt) {
    IaGame game([](IaMap& map) {
        zk::HierarchyObjectPtr owner = Composite(map, "Owner");
        zk::HierarchyObjectPtr complete = map.Add("CCompleteCompositeItemAction", "OnItemDrop_complete", owner);
        map.LinkList(complete, "Target", 1, {});
        map.Log("OnItemDrop_after", owner, "after");
    });
    ASSERT_TRUE(game.Entered());
    auto owner = game.In<zk::CItem>("Owner");
    auto action = game.In<zk::CCompleteCompositeItemAction>("OnItemDrop_complete");
    ASSERT_TRUE(owner && action);
    EXPECT_EQ(action->GetTargetCount(), 1u) << "the unset entry was saved and loaded";
    EXPECT_FALSE(owner->IsComplete());
    game.Fire("Owner", "OnItemDrop");
    EXPECT_TRUE(owner->IsComplete());
    EXPECT_EQ(game.TakeNotes(), (Lines{"Owner completed", "after"}));
    game.Fire("Owner", "OnItemDrop");
    EXPECT_EQ(game.TakeNotes(), Lines{"after"}) << "an item completes once";
}

TEST(CompleteCompositeItemAction, NamedItemsAreCompletedAndANamedItemThatIsGoneStillCounts) {
    IaGame game([](IaMap& map) {
        zk::HierarchyObjectPtr first = Composite(map, "First");
        zk::HierarchyObjectPtr gone = Composite(map, "Gone");
        zk::HierarchyObjectPtr second = Composite(map, "Second");
        zk::HierarchyObjectPtr owner = Composite(map, "Owner");
        zk::HierarchyObjectPtr both = map.Add("CCompleteCompositeItemAction", "OnItemDrop_both", owner);
        map.LinkList(both, "Target", 3, {{0, first}, {2, second}});
        zk::HierarchyObjectPtr user = map.Add("CIaUser", "User");
        zk::HierarchyObjectPtr lost = map.Add("CCompleteCompositeItemAction", "OnTest_lost", user);
        map.LinkList(lost, "Target", 1, {{0, gone}});
        zk::HierarchyObjectPtr none = map.Add("CCompleteCompositeItemAction", "OnTest_none", user);
        map.LinkList(none, "Target", 0, {});
    });
    ASSERT_TRUE(game.Entered());
    auto owner = game.In<zk::CItem>("Owner");
    auto gone = game.In<zk::CItem>("Gone");
    ASSERT_TRUE(owner && gone);
    game.Fire("Owner", "OnItemDrop");
    EXPECT_EQ(game.TakeNotes(), (Lines{"First completed", "Second completed"}));
    EXPECT_FALSE(owner->IsComplete()) << "the list named items: the owner is not among them";

    game.Game().Current()->DestroyObject(gone);
    gone.reset();
    // The entry that no longer resolves still counts as named; an empty
    // list falls back to the owner, and the user is no item.
    EXPECT_TRUE(game.In<zk::CCompleteCompositeItemAction>("OnTest_lost")->FireAction());
    EXPECT_FALSE(game.In<zk::CCompleteCompositeItemAction>("OnTest_none")->FireAction());
    EXPECT_EQ(game.TakeNotes(), Lines{});
}

TEST(SetCompositeItemStateAction, AppliesTheStateToACompositeItemOnly) {
    IaGame game([](IaMap& map) {
        zk::HierarchyObjectPtr composite = Composite(map, "Composite");
        zk::HierarchyObjectPtr plain = map.Add("CItem", "Plain");
        zk::HierarchyObjectPtr user = map.Add("CIaUser", "User");
        for (const auto& [name, target] : {std::pair{"OnTest_composite", composite}, std::pair{"OnTest_plain", plain}})
            map.Link(map.Add("CSetCompositeItemStateAction", name, user, {{"State", "4"}}), "Target", target);
    });
    ASSERT_TRUE(game.Entered());
    game.Fire("User", "OnTest");
    EXPECT_EQ(game.In<zk::CItem>("Composite")->GetCompositeState(), 4u);
    EXPECT_EQ(game.In<zk::CItem>("Plain")->GetCompositeState(), 0u) << "other items ignore it";
}

TEST(SetCompositeItemStateAction, AnOldFilesStateTextureLoadsIntoState) {
    actiontest::ActionWorld world;
    zk::HierarchyObjectPtr action = world.Add("CSetCompositeItemStateAction", "Old");
    ASSERT_TRUE(world.Set(action, "State", "7"));
    bool renamed = false;
    ASSERT_TRUE(world.SaveAndLoad("old.morlmap", [&renamed](std::string& text) {
        const std::string field = "NAME=\"State\"";
        const size_t at = text.find(field);
        if (at == std::string::npos) return;
        text.replace(at, field.size(), "NAME=\"State Texture\"");
        renamed = text.find(field) == std::string::npos;
    }));
    EXPECT_TRUE(renamed) << "the file stored \"State\" once";
    auto loaded = world.FindAs<zk::CSetCompositeItemStateAction>("Old");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetState(), 7u);
}

}  // namespace
}  // namespace iatest
