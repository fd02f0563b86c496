// The item and inventory classes through the registry, the engine's writer
// and its loader: every field and the flag word come back as the
// constructor leaves them (the item inventory's with its first load done).

#include "Tests/Core/GameObjects/Items/MigRoundTrip.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

namespace iatest {
namespace {

TEST(ItemActionRoundTrip, TheActionsComeBackAsTheConstructorLeavesThem) {
    for (const char* name : {"CAddItemAction", "CUseItemAction", "CInsertItemToBox", "CSetCompositeItemStateAction",
                             "CCompleteCompositeItemAction", "CRedefineItemV2InstanceAction", "CFreezeInventoryAction",
                             "CSetInventoryAutoHidingAction", "CSetInventoryWorldAction", "CDropItemV2Action",
                             "CDropItemAction", "CDestroyItemAction", "CDestroyItemV2Action",
                             "CCreateItemV2InstanceAction", "CBlockInventoryAction", "CEnableInventoryAction"})
        actiontest::ExpectClassRoundTrip(name);
}

// The item box makes its display panel when it loads: its round trip is
// among the item box tests (ItemBoxTest.cpp in the inventory wing's tests).
// A fresh item owner or item widget centres its pivot (and an owner takes
// its size as its default): theirs are among the items wing's tests.
TEST(ItemActionRoundTrip, TheInventoryAndItemClassesComeBackAsTheConstructorLeavesThem) {
    for (const char* name : {"CInventoryBase", "CInventory", "CInventorySlot", "CInventoryWorldDefinition", "CItem",
                             "CItemObject", "CItemV2Def", "CItemV2Instance"})
        actiontest::ExpectClassRoundTrip(name);
}

// The item inventory's first load is its layout's set-up, after which it
// keeps "FirstLoad" off; every other field comes back as the constructor
// leaves it.
TEST(ItemActionRoundTrip, TheItemInventoryComesBackPastItsFirstLoad) {
    migtest::MigExpectFirstLoadRoundTrip("CItemV2Inventory", {{"FirstLoad", "0"}});
}

}  // namespace
}  // namespace iatest
