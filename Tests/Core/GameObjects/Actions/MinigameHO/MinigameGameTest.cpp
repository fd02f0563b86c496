// The minigame actions in a real game on real map files: a start fired on
// the map the player is in launches at once, and a launch that was waiting
// for its location (saved with the map) completes when the player enters it;
// an IHOS scene starts by itself on entering its location, its list made
// and filled from the scene's pickup.

#include "Core/Source/GameObjects/Actions/Minigames/StartMGAction.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Guid.h"
#include "Tests/Core/GameObjects/Actions/MinigameHO/MhaFixtures.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mhatest {
namespace {

using projecttest::FileBuilder;
using projecttest::MapGame;
using projecttest::MapGameLayout;

// "Hall" (start-up) and "Attic", each a scene with the counting game
// "Puzzle" and a holder whose "OnTest" starts it; the attic's puzzle waits
// for its location.
void LayOutPuzzleRooms(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Hall", "hall.morlmap");
    layout.Location("Attic", "attic.morlmap");
    for (const char* room : {"hall", "attic"}) {
        FileBuilder map;
        auto scene = map.Add<zk::CNonWideScene2D>("Scene");
        auto puzzle = map.Add<CMhaCountingGame>("Puzzle", scene);
        if (std::string(room) == "attic") {
            puzzle->m_StartOnEnter = true;
            // An IHOS scene that starts by itself once its location is
            // entered, its list of two slots under an inventory along the
            // bottom, and the listed key in a pickup of the scene.
            auto inventory =
                projecttest::AddPlaced<zk::CIHOSInventory>(map, "IHOS Inventory", scene, {312, 668}, {400, 100});
            auto search = map.Add<zk::CIHOSInstance>("Search", scene);
            auto key = map.Add<zk::CIHOSItemDef>("Key", scene);
            ASSERT_TRUE(inventory && search && key);
            search->m_ItemsCount = 2;
            auto pickup = map.Add<zk::CItemV2Pickup>("KeyPickup", search->GetObjectSelf());
            ASSERT_TRUE(pickup);
            ZarnelTest::SetField(*pickup, "Definition", zk::MORL_GUID::ToString(*key->GetGuid()));
            ZarnelTest::SetField(*pickup, "Pickups Count", "1");
        }
        auto holder = map.Add<CMhaHolder>("Holder", scene);
        auto start = map.Add<zk::CStartMGAction>("OnTest_Start", holder);
        ASSERT_TRUE(start);
        start->m_Minigame = zk::reference_ptr<zk::CBaseMinigame>(puzzle->GetSelf());
        map.Save(layout.folder, std::string(room) + ".morlmap");
    }
}

TEST(MinigameGame, AStartOnTheCurrentMapLaunchesAtOnce) {
    MapGame game(LayOutPuzzleRooms);
    ASSERT_TRUE(game.Enter("Hall"));
    auto puzzle = game.In<CMhaCountingGame>("Puzzle");
    auto holder = game.In<CMhaHolder>("Holder");
    ASSERT_TRUE(puzzle && holder);
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_TRUE(holder->FireActions("OnTest"));
    EXPECT_TRUE(puzzle->IsActive());
    EXPECT_FALSE(puzzle->GetStartOnEnter());
    EXPECT_EQ(puzzle->starts, 1);
}

TEST(MinigameGame, AWaitingLaunchCompletesWhenThePlayerEntersTheLocation) {
    MapGame game(LayOutPuzzleRooms);
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_FALSE(game.In<CMhaCountingGame>("Puzzle")->IsActive());
    ASSERT_TRUE(game.Enter("Attic"));
    auto puzzle = game.In<CMhaCountingGame>("Puzzle");
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(puzzle->IsActive());
    EXPECT_FALSE(puzzle->GetStartOnEnter());
    EXPECT_EQ(puzzle->starts, 1);
}

TEST(MinigameGame, AnIHOSSceneStartsWhenItsLocationIsEnteredAndFinishesByAction) {
    MapGame game(LayOutPuzzleRooms);
    ASSERT_TRUE(game.Enter("Hall"));
    ASSERT_TRUE(game.Enter("Attic"));
    auto search = game.In<zk::CIHOSInstance>("Search");
    auto inventory = game.In<zk::CIHOSInventory>("IHOS Inventory");
    ASSERT_TRUE(search && inventory);
    EXPECT_TRUE(search->IsRunning());
    EXPECT_EQ(inventory->GetCurrentInstance(), search);
    EXPECT_TRUE(inventory->IsVisible());
    // The list the start made: two slots, the first waiting for the key.
    std::shared_ptr<zk::CItemInvSlotsLayout> list = inventory->GetSlotLayout();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetSlots().size(), 2u);
    auto first = zk::rtti_pointer_cast<zk::CIHOSItemSlot>(list->GetSlots()[0].lock());
    auto second = zk::rtti_pointer_cast<zk::CIHOSItemSlot>(list->GetSlots()[1].lock());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetDefinition(), game.In<zk::CIHOSItemDef>("Key"));
    EXPECT_FALSE(second->GetDefinition());
    inventory->FinishCurrentInstance();
    EXPECT_TRUE(search->IsFinished());
    EXPECT_FALSE(search->m_AutoStart);
    EXPECT_FALSE(inventory->GetSlotLayout());
    EXPECT_FALSE(inventory->IsVisible());
}

}  // namespace
}  // namespace mhatest
