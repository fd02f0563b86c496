// What a map location offers the gamepad's navigation and does for it:
// select and deselect always, switch only on an open location; the prompt
// texts; select hovers quietly, deselect ends the hover and switch clicks.

#include "Tests/Core/GameObjects/Map/MLocWorld.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mloctest {
namespace {

using projecttest::LogCapture;
using projecttest::LogNotes;
using Actions = std::vector<int32_t>;

constexpr int32_t kSelect = 1;
constexpr int32_t kDeselect = 2;
constexpr int32_t kPress = 3;
constexpr int32_t kSwitch = 7;

struct SMLocPadRow {
    bool locked, reachable, visited;
    Actions offered;
};

TEST(MLocGamepad, SwitchIsOfferedOnlyOnAnOpenLocation) {
    MLocWorld game;
    auto b = game.Location("LocB");
    ASSERT_TRUE(b);
    const SMLocPadRow rows[] = {
        {false, true, true, {kSelect, kDeselect, kSwitch}}, {true, true, true, {kSelect, kDeselect}},
        {false, false, true, {kSelect, kDeselect}},         {false, true, false, {kSelect, kDeselect}},
        {false, false, false, {kSelect, kDeselect}},
    };
    for (const SMLocPadRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.locked) + std::to_string(row.reachable) + std::to_string(row.visited));
        b->m_Locked = row.locked;
        b->m_Reachable = row.reachable;
        b->m_Visited = row.visited;
        Actions offered;
        b->GetSupportedGamepadActions(offered);
        EXPECT_EQ(offered, row.offered);
    }
}

TEST(MLocGamepad, ThePromptsShowTheContextTextAndTheCursorsImage) {
    MLocWorld game;
    ASSERT_TRUE(game.Visit("B"));
    auto b = game.Location("LocB");
    ASSERT_TRUE(b);
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    zk::SGamepadActionTexts select, change, other;
    change.icon = "kept";
    b->GetGamepadActionTexts(kSelect, select);
    b->GetGamepadActionTexts(kSwitch, change);
    b->GetGamepadActionTexts(kDeselect, other);
    EXPECT_EQ(select.text, "To B");
    EXPECT_EQ(select.icon, "");
    EXPECT_EQ(change.text, "To B");
    EXPECT_EQ(change.icon, cursor->GetCursorImageName(zk::GetCursorTypeName(2), false)) << "the map's cursor";
    EXPECT_EQ(other.text, "");
    // Without a hover (unreachable, no effect on locked locations) there is
    // no cursor to show.
    b->m_Reachable = false;
    zk::SGamepadActionTexts locked;
    locked.icon = "kept";
    b->GetGamepadActionTexts(kSwitch, locked);
    EXPECT_EQ(locked.icon, "kept");
    EXPECT_EQ(locked.text, "To B");
}

TEST(MLocGamepad, SelectHoversQuietlyDeselectEndsItSwitchClicks) {
    MLocWorld game;
    // A visited, B current: a switch on A asks the map's click handling.
    ASSERT_TRUE(game.Visit("A"));
    ASSERT_TRUE(game.Visit("B"));
    auto a = game.Location("LocA");
    auto hud = game.Hud();
    ASSERT_TRUE(a && hud);
    ASSERT_TRUE(a->m_Visited && !a->IsCurrent());
    game.Map()->ShowMap(true);
    LogCapture log;
    EXPECT_TRUE(a->OnGamepadAction(kSelect));
    EXPECT_GT(a->GetHoverSpeed(), 0.0f);
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->GetLayerCursor(zk::CGameMapLocationBase::kHoverCursorLayer), "") << "no cursor";
    EXPECT_FALSE(hud->IsCursorContextTextShown()) << "no context text: the prompt shows it";
    EXPECT_TRUE(a->OnGamepadAction(kDeselect));
    EXPECT_LT(a->GetHoverSpeed(), 0.0f);
    EXPECT_FALSE(a->OnGamepadAction(kPress));
    a->m_Locked = true;
    EXPECT_TRUE(a->OnGamepadAction(kSwitch)) << "handled, though nothing happens";
    a->m_Locked = false;
    EXPECT_TRUE(a->OnGamepadAction(kSwitch));
    EXPECT_EQ(LogNotes(log), (std::vector<std::string>{"LocA OnLocationZoomed", "LocA OnLocationUnzoomed",
                                                       "LocA OnLocationClickedEx", "LocA OnLocationClicked"}));
}

}  // namespace
}  // namespace mloctest
