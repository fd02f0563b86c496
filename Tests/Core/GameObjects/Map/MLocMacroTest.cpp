// A macro-location's state is the union of its connected locations' states:
// revealed as soon as one of them is reachable, locked only while all are,
// current and action-available only while it is open, and its markers are
// redrawn only when that state changes. Its hover texture, context text and
// cursor follow the state; the locations that name it join it when they load.

#include "Tests/Core/GameObjects/Map/MLocWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/GameObjects/Map/GameSubMap.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mloctest {
namespace {

using zk::CGameMapLocation;
using zk::CGameMapMacroLocation;

struct SMLocMember {
    bool reachable = false, visited = false, locked = false, current = false, hint = false;
};

struct SMLocMacroState {
    bool revealed, reachable, visited, locked, current, action, blocked, subVisible;
};

struct SMLocMacroRow {
    const char* name;
    SMLocMember b, c;
    bool showActions;  // the profile's "Show Avaliable Actions"
    SMLocMacroState expected;
};

void Apply(MLocWorld& game, CGameMapLocation& location, const SMLocMember& member, MLocProbeScope& scope) {
    location.m_Reachable = member.reachable;
    location.m_Visited = member.visited;
    location.m_Locked = member.locked;
    location.SetCurrent(member.current);
    const std::string hierarchy = location.GetName() == "LocB" ? "b" : "c";
    if (member.hint) scope.probes.withHint.push_back(hierarchy);
    // The hint answer, then the location's appearance, which refreshes the
    // macro-location it belongs to.
    location.UpdateHintState();
    (void)game;
}

SMLocMacroState StateOf(const CGameMapMacroLocation& macro) {
    return {macro.m_Revealed,  macro.m_Reachable,         macro.m_Visited,   macro.m_Locked,
            macro.IsCurrent(), macro.IsActionAvailable(), macro.IsBlocked(), macro.m_SubLocationAvailableVisible};
}

std::string Describe(const SMLocMacroState& s) {
    std::string text;
    for (bool bit : {s.revealed, s.reachable, s.visited, s.locked, s.current, s.action, s.blocked, s.subVisible})
        text += bit ? '1' : '0';
    return text;
}

TEST(MLocMacro, TheStateIsTheUnionOfTheConnectedLocations) {
    //                                   rev rch vis lck cur act blk sub
    const SMLocMacroRow rows[] = {
        {"nothing known", {}, {}, true, {false, false, false, false, false, false, false, false}},
        {"one reachable, unrevealed and unvisited",
         {true},
         {},
         true,
         {true, true, false, false, false, false, false, false}},
        {"current with a reachable unvisited neighbour",
         {true, true, false, true},
         {true},
         true,
         {true, true, true, false, true, false, false, true}},
        {"visited but unreachable", {false, true}, {}, true, {false, false, true, false, false, false, true, false}},
        {"all locked",
         {true, true, true, true},
         {false, false, true},
         true,
         {true, true, true, true, false, false, true, false}},
        {"one of two locked",
         {true, true, true},
         {true, true},
         true,
         {true, true, true, false, false, false, true, false}},
        {"a visited location with a hint",
         {true, true, false, false, true},
         {},
         true,
         {true, true, true, false, false, true, false, false}},
        {"a hint, actions not shown",
         {true, true, false, false, true},
         {},
         false,
         {true, true, true, false, false, false, false, false}},
        {"a hint on an unvisited location",
         {true, false, false, false, true},
         {},
         true,
         {true, true, false, false, false, false, false, false}},
    };
    for (const SMLocMacroRow& row : rows) {
        SCOPED_TRACE(row.name);
        MLocOptions options;
        options.hintSystem = true;
        MLocWorld game(options);
        MLocProbeScope scope;
        MLocWorld::UseRealProfile()->GetDifficultyParameters().ShowAvailableActions = row.showActions;
        auto macro = game.Macro();
        auto b = game.Location("LocB");
        auto c = game.Location("LocC");
        ASSERT_TRUE(macro && b && c);
        Apply(game, *b, row.b, scope);
        Apply(game, *c, row.c, scope);
        macro->RefreshAppearance();
        EXPECT_EQ(Describe(StateOf(*macro)), Describe(row.expected));
        EXPECT_TRUE(macro->IsVisibleLocal()) << "a macro-location is always shown";
    }
}

TEST(MLocMacro, TheLocationsThatNameItJoinItOnceWhenTheyLoad) {
    MLocWorld game;
    auto macro = game.Macro();
    auto b = game.Location("LocB");
    auto c = game.Location("LocC");
    ASSERT_TRUE(macro && b && c);
    ASSERT_EQ(macro->m_ConnectedLocations.size(), 2u);
    EXPECT_EQ(macro->m_ConnectedLocations[0].lock(), b);
    EXPECT_EQ(macro->m_ConnectedLocations[1].lock(), c);
    macro->AddConnectedLocation(b);
    macro->AddConnectedLocation(nullptr);
    EXPECT_EQ(macro->m_ConnectedLocations.size(), 2u) << "listed once";
    EXPECT_EQ(macro->GetMainLocation(), b);
    EXPECT_EQ(b->GetMacroLocation(), macro);
    EXPECT_FALSE(game.Location("LocA")->GetMacroLocation());
    EXPECT_FALSE(game.Macro("Lonely")->GetMainLocation()) << "no main location";
}

TEST(MLocMacro, WithoutAConnectedLocationItIsShownLockedAndUnrevealed) {
    MLocWorld game;
    auto lonely = game.Macro("Lonely");
    ASSERT_TRUE(lonely);
    lonely->RefreshAppearance();
    EXPECT_TRUE(lonely->IsVisibleLocal());
    EXPECT_FALSE(lonely->m_Revealed);
    EXPECT_TRUE(lonely->m_Locked);
    EXPECT_EQ(lonely->GetCursorType(game.Map()), 10) << "the map's locked macro-location cursor";
    EXPECT_EQ(lonely->GetCursorType(nullptr), 0);
    // A connected location that is gone counts as none.
    auto macro = game.Macro();
    ASSERT_TRUE(macro);
    macro->m_ConnectedLocations.clear();
    macro->m_ConnectedLocations.emplace_back(game.Map());
    macro->RefreshAppearance();
    EXPECT_TRUE(macro->m_Locked);
    EXPECT_FALSE(macro->m_Revealed);
}

struct SMLocPickRow {
    const char* name;
    bool reachable, visited, locked;
    const char* over;
    const char* context;
    int cursor;
};

TEST(MLocMacro, TheStatePicksTheHoverTextureTheTextAndTheCursor) {
    MLocWorld game;
    auto macro = game.Macro();
    ASSERT_TRUE(macro);
    const SMLocPickRow rows[] = {
        {"open", true, true, false, "macro_over_Normal.png", "District", 2},
        {"visited, locked", true, true, true, "macro_over_Locked.png", "District", 2},
        {"visited, unreachable", false, true, false, "macro_over_Locked.png", "Closed district", 10},
        {"reachable, unvisited", true, false, false, "macro_over_Available.png", "District", 0},
        {"locked, unvisited", true, false, true, "macro_over_Locked.png", "District", 0},
        {"nothing", false, false, false, "macro_over_Grey.png", "Closed district", 10},
    };
    for (const SMLocPickRow& row : rows) {
        SCOPED_TRACE(row.name);
        macro->m_Reachable = row.reachable;
        macro->m_Visited = row.visited;
        macro->m_Locked = row.locked;
        EXPECT_EQ(macro->GetOverTexture(), row.over);
        EXPECT_EQ(macro->GetContextString(), row.context);
        EXPECT_EQ(macro->GetCursorType(game.Map()), row.cursor);
    }
    EXPECT_TRUE(macro->CanShowHover());
    EXPECT_TRUE(macro->UsesContextOwner(1));
    EXPECT_FALSE(macro->UsesContextOwner(0)) << "only a touch hover places the text at the macro-location";
    std::vector<std::string> names;
    macro->GatherMapTextures(names);
    EXPECT_EQ(names, (std::vector<std::string>{"macro.png", "macro_over_Normal.png", "macro_over_Grey.png",
                                               "macro_over_Available.png", "macro_over_Locked.png"}));
}

TEST(MLocMacro, ItsMarkersAreRedrawnOnlyWhenItsStateChanges) {
    MLocWorld game;
    auto macro = game.Macro();
    auto c = game.Location("LocC");
    ASSERT_TRUE(macro && c);
    std::shared_ptr<zk::IGfxImage2D> marker = macro->GetSubLocationMarker();
    ASSERT_TRUE(marker);
    macro->RefreshAppearance();
    ASSERT_FALSE(marker->IsVisible());
    // A stale picture: only a redraw of the markers would put it right.
    marker->SetVisible(true);
    macro->RefreshAppearance();
    EXPECT_TRUE(marker->IsVisible()) << "nothing changed: no redraw";
    c->m_Reachable = true;
    c->RefreshAppearance();  // refreshes the macro-location too
    EXPECT_TRUE(macro->m_Revealed);
    EXPECT_FALSE(marker->IsVisible()) << "redrawn: nothing visited, no sub-location marker";
    auto b = game.Location("LocB");
    b->m_Reachable = true;
    b->m_Visited = true;
    b->RefreshAppearance();
    EXPECT_TRUE(macro->m_SubLocationAvailableVisible);
    EXPECT_TRUE(marker->IsVisible()) << "B visited, C reachable and not yet visited";
}

TEST(MLocMacro, ASubMapKnowsWhetherItHoldsTheCurrentLocation) {
    MLocWorld game;
    auto subMap = game.SubMap();
    ASSERT_TRUE(subMap);
    ASSERT_EQ(subMap->GetLocations().size(), 1u);
    EXPECT_EQ(subMap->GetLocations()[0], game.Location("LocC"));
    EXPECT_FALSE(subMap->HasCurrentLocation());
    ASSERT_TRUE(game.Visit("C"));
    EXPECT_TRUE(subMap->HasCurrentLocation());
    ASSERT_TRUE(game.Visit("A"));
    EXPECT_FALSE(subMap->HasCurrentLocation());
}

}  // namespace
}  // namespace mloctest
