// The var offset in a real content's map, its game.json switch read from the
// game folder's real "game.json" and its state saved and loaded through the
// engine's game saver: the offset is applied once while the switch is on,
// taken back once it is off, and never twice across a saved game.

#include "Tests/Support/Game/GameContentWorld.h"

#include "Core/Source/GameObjects/Filters/VarOffset.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Services/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace projecttest {
namespace {

// A widget of 100 by 60 with its pivot in the centre: the pivot is (50, 30)
// until the offset moves it.
const zk::vec2 kFltStartPivot{50.0f, 30.0f};
const zk::vec2 kFltOffset{10.0f, -4.0f};
const zk::vec2 kFltMovedPivot{60.0f, 26.0f};

std::shared_ptr<zk::CVarOffset> FltAddVarOffset(const std::shared_ptr<zk::CHierarchy>& map, const std::string& name,
                                                const std::string& key, bool reverse) {
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(map->CreateObject("CVarOffset", name, map->GetRoot()));
    auto offset = made ? zk::rtti_pointer_cast<zk::CVarOffset>(made->GetSelf()) : nullptr;
    if (!offset) return nullptr;
    offset->m_VarName = key;
    offset->m_Offset = kFltOffset;
    offset->m_Reverse = reverse;
    offset->SetWidth(100.0f);
    offset->SetHeight(60.0f);
    offset->SetPivotInCenter(true);
    EXPECT_EQ(offset->GetPivot(), kFltStartPivot);
    return offset;
}

void FltEnter(const std::shared_ptr<zk::CHierarchy>& map) {
    map->EnterLocation();
    map->LeaveLocation();
}

void FltSetKey(const std::string& key, const std::string& value) {
    std::shared_ptr<zk::IJSONManager> json = zk::GetJSONManager();
    ASSERT_TRUE(json);
    json->InsertJsonData("{\"" + key + "\": \"" + value + "\"}");
}

::testing::AssertionResult FltAt(const std::shared_ptr<zk::CVarOffset>& offset, const zk::vec2& pivot, bool added) {
    if (!offset) return ::testing::AssertionFailure() << "no offset";
    const zk::vec2 now = offset->GetPivot();
    if (now != pivot || offset->m_OffsetAdded != added || offset->IsPivotInCenter())
        return ::testing::AssertionFailure() << "pivot (" << now.x << ", " << now.y << "), added "
                                             << offset->m_OffsetAdded << ", in centre " << offset->IsPivotInCenter();
    return ::testing::AssertionSuccess();
}

TEST(FltVarOffset, TheSwitchMovesThePivotOnceAndTheOffAgainMovesItBack) {
    GameContentWorld game(R"({"wide_layout": "1"})");
    game.Open();
    ASSERT_TRUE(game.content->LoadGame(false));
    std::shared_ptr<zk::CHierarchy> garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    auto plain = FltAddVarOffset(garden, "Plain", "wide_layout", false);
    auto reverse = FltAddVarOffset(garden, "Reverse", "wide_layout", true);
    ASSERT_TRUE(plain && reverse);
    EXPECT_FALSE(plain->m_OffsetAdded);

    FltEnter(garden);
    EXPECT_TRUE(FltAt(plain, kFltMovedPivot, true)) << "first enter with the switch on";
    EXPECT_TRUE(FltAt(reverse, kFltStartPivot, false)) << "turned round: off";
    FltEnter(garden);
    EXPECT_TRUE(FltAt(plain, kFltMovedPivot, true)) << "a second enter changes nothing";

    FltSetKey("wide_layout", "0");
    EXPECT_TRUE(FltAt(plain, kFltMovedPivot, true)) << "nothing before the next enter";
    FltEnter(garden);
    EXPECT_TRUE(FltAt(plain, kFltStartPivot, false)) << "taken back at the next enter";
    EXPECT_TRUE(FltAt(reverse, kFltMovedPivot, true));
    FltEnter(garden);
    EXPECT_TRUE(FltAt(plain, kFltStartPivot, false));
    EXPECT_TRUE(FltAt(reverse, kFltMovedPivot, true));
}

TEST(FltVarOffset, TheAppliedOffsetIsSavedAndNeverAppliedTwice) {
    GameContentWorld game(R"({"wide_layout": "TRUE"})");
    game.Open();
    ASSERT_TRUE(game.content->LoadGame(false));
    std::shared_ptr<zk::CHierarchy> garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    ASSERT_TRUE(FltAddVarOffset(garden, "Plain", "wide_layout", false));
    FltEnter(garden);
    EXPECT_TRUE(FltAt(FindAs<zk::CVarOffset>(garden, "Plain"), kFltMovedPivot, true));

    ASSERT_TRUE(game.SaveAndReload());
    garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    auto loaded = FindAs<zk::CVarOffset>(garden, "Plain");
    ASSERT_TRUE(loaded) << "the saved map holds the offset";
    EXPECT_TRUE(FltAt(loaded, kFltMovedPivot, true)) << "\"Offset Added\" and the pivot come back";
    EXPECT_EQ(loaded->m_Offset, kFltOffset);
    EXPECT_EQ(loaded->m_VarName, "wide_layout");
    FltEnter(garden);
    EXPECT_TRUE(FltAt(loaded, kFltMovedPivot, true)) << "not applied a second time";

    FltSetKey("wide_layout", "false");
    FltEnter(garden);
    EXPECT_TRUE(FltAt(loaded, kFltStartPivot, false));
}

TEST(FltVarOffset, WithoutAProjectNothingChanges) {
    GameContentWorld game(R"({"wide_layout": "1"})");
    FileBuilder loose;
    auto offset = loose.Add<zk::CVarOffset>("Loose");
    ASSERT_TRUE(offset);
    offset->m_VarName = "wide_layout";
    offset->m_Offset = kFltOffset;
    offset->SetWidth(100.0f);
    offset->SetHeight(60.0f);
    offset->SetPivotInCenter(true);
    offset->EnterLocation();
    EXPECT_TRUE(offset->IsPivotInCenter()) << "stopped before the pivot is freed";
    EXPECT_EQ(offset->GetPivot(), kFltStartPivot);
    EXPECT_FALSE(offset->m_OffsetAdded);
}

}  // namespace
}  // namespace projecttest
