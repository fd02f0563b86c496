// The kit's builders and its test minigame: objects made by registered
// name, fields by the property interface in any group, references and
// lists of them, stored names read back from XML, and the test minigame's
// board, scramble and play through the real input.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Minigames/KitHud.h"
#include "Tests/Support/Minigames/KitTestMinigame.h"
#include "Tests/Support/Minigames/KitWorld.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace mgkit {
namespace {

TEST(KitBuilders, MinigamesAndPiecesAreMadeByTheirRegisteredNames) {
    World world;
    auto minigame = MakeMinigame<CKitTestMinigame>(world.RoomScene(), "Made");
    ASSERT_TRUE(minigame);
    EXPECT_EQ(minigame->GetClassTypeInfo()->GetName(), "CKitTestMinigame");
    EXPECT_EQ(minigame->GetHierarchyRaw(), world.RoomFile().Get().get());
    auto piece = AddPiece(minigame->GetObjectSelf(), "Piece", {10, 20}, {30, 40});
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->GetParent(), minigame->GetObjectSelf());
    EXPECT_EQ(piece->GetPosition().x, 10.0f);
    EXPECT_EQ(piece->GetHeight(), 40.0f);
    EXPECT_TRUE(MakeMinigame(world.RoomScene(), "CKitTestMinigame", "ByName"));
    EXPECT_NONFATAL_FAILURE(Make(world.RoomScene(), "CNoSuchKitClass", "Nothing"), "no registered class");
    EXPECT_NONFATAL_FAILURE(MakeMinigame(world.RoomScene(), "CPanel", "NoGame"), "no minigame class");
}

TEST(KitBuilders, FieldsAreSetAndReadByNameInAnyGroup) {
    World world;
    auto minigame = MakeMinigame<CKitTestMinigame>(world.RoomScene(), "Made");
    ASSERT_TRUE(minigame);
    EXPECT_TRUE(SetField(*minigame, "Board Size", "6"));
    EXPECT_EQ(minigame->m_BoardSize, 6);
    EXPECT_EQ(FieldText(*minigame, "Board Size"), "6");
    EXPECT_NONFATAL_FAILURE(SetField(*minigame, "No such field", "1"), "has no field No such field");

    projecttest::FileBuilder hudMap;
    WriteStandardHud(hudMap, {true, 2.5f});
    auto hud = projecttest::FindAs<zk::CHUD>(hudMap.Get(), hud::kHud);
    ASSERT_TRUE(hud);
    // The minigame controls lie in the group of the minigames configuration.
    EXPECT_EQ(FieldText(*hud, "Minigames configuration.Restore Skip Time"), FieldText(*hud, "Restore Skip Time"));
    EXPECT_TRUE(hud->m_RestoreSkipTime);
    EXPECT_EQ(hud->m_ShowHelpTime, 2.5f);
    auto button = projecttest::FindAs<zk::CWidget>(hudMap.Get(), hud::kSkipButton);
    ASSERT_TRUE(button);
    EXPECT_EQ(hud->m_MGSkipButton.lock(), button);
    EXPECT_EQ(FieldText(*hud, "MG Skip button"), GuidText(*button));
}

TEST(KitBuilders, ReferencesAndListsOfThemNameTheirTargets) {
    World world;
    auto stage = MakeMinigame(world.RoomScene(), "CStageMinigame", "Stages");
    auto first = AddTestMinigame(world.RoomScene(), "First", 2);
    auto second = AddTestMinigame(world.RoomScene(), "Second", 2);
    ASSERT_TRUE(stage && first && second);
    EXPECT_TRUE(AddReference(*stage, "Minigames", *first));
    EXPECT_TRUE(AddReference(*stage, "Minigames", *second));
    const std::string list = FieldText(*stage, "Minigames");
    EXPECT_NE(list.find(GuidText(*first)), std::string::npos);
    EXPECT_LT(list.find(GuidText(*first)), list.find(GuidText(*second)));
    auto multi = MakeMinigame(world.RoomScene(), "CMultiMinigame", "Slots");
    ASSERT_TRUE(multi);
    EXPECT_TRUE(SetReference(*multi, "Minigame 2", *second));
    EXPECT_EQ(FieldText(*multi, "Minigame 2"), GuidText(*second));
}

TEST(KitBuilders, AStoredMapIsReadBackFromItsXmlAndItsBinaryTwin) {
    World world;
    auto minigame = AddTestMinigame(world.RoomScene(), "Stored", 6);
    ASSERT_TRUE(minigame);
    std::string xml = world.ToXml(world.RoomFile());
    ASSERT_NE(xml.find("Board Size"), std::string::npos) << xml;
    // A stored value as another file would carry it.
    const size_t value = xml.find("6", xml.find("Board Size"));
    ASSERT_NE(value, std::string::npos);
    xml[value] = '7';
    auto fromXml = world.FromXml(xml, "stored.morlmap");
    auto loaded = projecttest::FindAs<CKitTestMinigame>(fromXml, "Stored");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_BoardSize, 7);
    EXPECT_EQ(projecttest::ChildrenAs<zk::CMinigameObject>(*loaded).size(), 6u);
    auto twin = projecttest::FindAs<CKitTestMinigame>(world.ToBinaryAndBack(*world.RoomFile().Get()), "Stored");
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->m_BoardSize, 6);
}

TEST(KitTestMinigame, TheScrambleFollowsTheEngineSeedAndLeavesAPermutationOutOfOrder) {
    World world;
    auto minigame = AddTestMinigame(world.RoomScene(), "Board", 5);
    ASSERT_TRUE(minigame);
    std::vector<std::vector<int32_t>> boards;
    for (int run = 0; run < 2; ++run) {
        World::SeedRandom(91);
        minigame->Scramble();
        boards.push_back(minigame->GetBoard());
    }
    EXPECT_EQ(boards[0], boards[1]);
    EXPECT_NE(boards[0], minigame->SolvedBoard());
    std::vector<int32_t> sorted = boards[0];
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, minigame->SolvedBoard());
    EXPECT_EQ(minigame->GetScrambles(), 2);
    // A board of one tile has nothing to scramble; a game that does not run
    // takes no swaps.
    minigame->m_BoardSize = 1;
    minigame->Scramble();
    EXPECT_TRUE(minigame->IsSolved());
    EXPECT_FALSE(minigame->Swap(0, 0));
}

TEST(KitTestMinigame, ItsTilesArePlayedThroughTheRealInputAndItsCursorText) {
    World world;
    AddTestMinigame(world.RoomScene(), "Board", 4);
    ASSERT_TRUE(world.Start());
    auto minigame = world.Find<CKitTestMinigame>("Board");
    ASSERT_TRUE(minigame);
    ASSERT_EQ(minigame->GetTiles().size(), 4u);
    world.Click(*minigame->GetTiles()[1]);
    EXPECT_EQ(minigame->GetIgnoredPresses(), 1) << "a press before the launch";
    world.Launch(*minigame);
    ASSERT_TRUE(minigame->IsActive());
    EXPECT_EQ(minigame->GetScrambles(), 1);
    const std::vector<int32_t> board = minigame->GetBoard();
    world.Click(*minigame->GetTiles()[1]);
    EXPECT_EQ(minigame->GetHoldObject(), minigame->GetTiles()[1]);
    EXPECT_EQ(world.CursorLayer(zk::CMinigameObject::kHeldCursorLayer).Name, "tile " + std::to_string(board[1]));
    world.Click(*minigame->GetTiles()[2]);
    EXPECT_FALSE(minigame->GetHoldObject());
    EXPECT_EQ(minigame->m_Moves, 1);
    std::vector<int32_t> swapped = board;
    std::swap(swapped[1], swapped[2]);
    EXPECT_EQ(minigame->GetBoard(), swapped);
    EXPECT_FALSE(minigame->AreTimedTasksDone()) << "a swap turns both tiles";
    EXPECT_TRUE(world.SettleAnimations(*minigame, 1.0f));
    EXPECT_EQ(minigame->CountCalls("InitializeGame"), 1);
    EXPECT_EQ(minigame->CountCalls("StartGame"), 1);
}

}  // namespace
}  // namespace mgkit
