// The map-control action on a travel map loaded from its file: show, hide
// and toggle through the map's own colour controller, at once or over its
// time, unknown control types, the map it remembers (weakly: a map destroyed
// and another placed is found again), no map at all, and the map lookup
// that prefers a map pointer to a map object.

#include "Core/Source/GameObjects/Actions/Map/MapActions.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Core/GameObjects/Actions/Map/MActMapFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace macttest {
namespace {

using Lines = std::vector<std::string>;

void ExpectShade(const zk::color& actual, const zk::color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

struct SMActControlRow {
    const char* name;
    const char* type;     // "Control Type" as text
    const char* instant;  // "Instant" as text
    bool shownBefore;     // the map shown (at once) before the firing
    bool shownAfter;      // "Map Visible" right after the firing
    Lines heard;          // after the firing
};

TEST(MActControlMap, ShowsHidesOrTogglesTheMapAtOnceOrThroughItsController) {
    const std::vector<SMActControlRow> rows = {
        {"show at once", "0", "true", false, true, {"Map.Show Start Action", "OnClick_Control.OnFired"}},
        {"show over the fade", "0", "false", false, true, {"Map.Show Start Action", "OnClick_Control.OnFired"}},
        {"show a shown map", "0", "true", true, true, {"OnClick_Control.OnFired"}},
        {"hide at once", "1", "true", true, false, {"Map.Hide Start Action", "OnClick_Control.OnFired"}},
        {"hide over the fade", "1", "false", true, false, {"Map.Hide Start Action", "OnClick_Control.OnFired"}},
        {"hide a hidden map", "1", "false", false, false, {"OnClick_Control.OnFired"}},
        {"toggle a hidden map", "2", "true", false, true, {"Map.Show Start Action", "OnClick_Control.OnFired"}},
        {"toggle a shown map", "2", "false", true, false, {"Map.Hide Start Action", "OnClick_Control.OnFired"}},
        {"an unknown type", "3", "true", false, false, {"OnClick_Control.OnFired"}},
        {"a negative type", "-1", "true", true, true, {"OnClick_Control.OnFired"}},
    };
    for (const SMActControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        MActMapFile file;
        ASSERT_TRUE(
            file.Action("CControlMapAction", "Control", {{"Control Type", row.type}, {"Instant", row.instant}}));
        ASSERT_TRUE(file.Load());
        auto map = file.LoadedMap();
        ASSERT_TRUE(map);
        if (row.shownBefore) map->ShowMap(true);
        ASSERT_EQ(map->IsMapVisible(), row.shownBefore);
        file.ClearHeard();

        EXPECT_TRUE(file.Fire("Control"));
        EXPECT_EQ(file.Heard(), row.heard);
        EXPECT_EQ(map->IsMapVisible(), row.shownAfter);
        const bool changed = row.shownBefore != row.shownAfter;
        const bool instant = row.instant == std::string("true");
        const zk::color before = row.shownBefore ? kShownShade : kHiddenShade;
        const zk::color after = row.shownAfter ? kShownShade : kHiddenShade;
        if (changed && !instant) {
            // Half of the controller's second: half way there.
            ExpectShade(file.Shade(), before);
            file.Frames(10);
            EXPECT_NEAR(map->GetProgress(), 0.5f, 0.01f);
            EXPECT_NEAR(file.Shade().a, 0.5f, 0.01f);
            file.Frames(12);
        }
        ExpectShade(file.Shade(), after);
        EXPECT_FLOAT_EQ(map->GetProgress(), row.shownAfter ? 1.0f : 0.0f);
    }
}

TEST(MActControlMap, TheDefaultToggleFiredTwiceShowsThenHides) {
    MActMapFile file(0.0f);
    ASSERT_TRUE(file.Action("CControlMapAction", "Control"));
    ASSERT_TRUE(file.Load());
    auto map = file.LoadedMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(file.Find<zk::CControlMapAction>("OnClick_Control")->m_ControlType, 2);

    EXPECT_TRUE(file.Fire("Control"));
    EXPECT_TRUE(map->IsMapVisible());
    ExpectShade(file.Shade(), kShownShade);
    EXPECT_TRUE(file.Fire("Control"));
    EXPECT_FALSE(map->IsMapVisible());
    ExpectShade(file.Shade(), kHiddenShade);
    EXPECT_EQ(file.Heard(), (Lines{"Map.Show Start Action", "OnClick_Control.OnFired", "Map.Hide Start Action",
                                   "OnClick_Control.OnFired"}));
}

TEST(MActControlMap, TheMapFoundFirstIsKeptWhileItLivesAndLookedUpAgainWhenItIsGone) {
    MActMapFile file(0.0f);
    ASSERT_TRUE(file.Action("CControlMapAction", "Control", {{"Control Type", "0"}}));
    ASSERT_TRUE(file.Load());
    auto loaded = file.World().Loaded();
    std::weak_ptr<zk::CGameMap> first = file.LoadedMap();
    ASSERT_FALSE(first.expired());
    EXPECT_TRUE(file.Fire("Control"));
    EXPECT_TRUE(first.lock()->IsMapVisible());
    first.lock()->HideMap(true);

    // A second map with a pointer to it: the lookup would now answer it, but
    // the action keeps the map it found while that one lives.
    auto scene = file.Find<zk::CHierarchyObject>("Scene");
    auto second = projecttest::HeldAs<zk::CGameMap>(
        loaded->CreateObject(zk::CGameMap::GetStaticTypeInfo(), "Second", scene->GetObjectSelf()));
    auto pointer = projecttest::HeldAs<zk::CGameMapPointer>(
        loaded->CreateObject(zk::CGameMapPointer::GetStaticTypeInfo(), "Pointer", scene->GetObjectSelf()));
    ASSERT_TRUE(second && pointer);
    pointer->m_GameMap = second;
    ASSERT_EQ(zk::CGameMap::FindInHierarchy(loaded), second);
    EXPECT_TRUE(file.Fire("Control"));
    EXPECT_TRUE(first.lock()->IsMapVisible());
    EXPECT_FALSE(second->IsMapVisible());

    // The first map goes: the next firing finds the second.
    loaded->DestroyObject(first.lock()->GetObjectSelf());
    file.Frames(1);
    ASSERT_TRUE(first.expired());
    EXPECT_TRUE(file.Fire("Control"));
    EXPECT_TRUE(second->IsMapVisible());
}

TEST(MActControlMap, WithoutAMapTheActionStillReportsSuccess) {
    actiontest::ActionWorld world;
    auto clicker = world.Add("CWidget", "Clicker");
    ASSERT_TRUE(world.Add("CControlMapAction", "OnClick_Control", clicker));
    ASSERT_TRUE(world.SaveAndLoad());
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(world.FindAs<zk::CHierarchyObject>("OnClick_Control"), {"OnFired"}));
    EXPECT_TRUE(zk::CHierarchyObject::From(world.Find("Clicker"))->FireActions("OnClick"));
    EXPECT_TRUE(zk::CHierarchyObject::From(world.Find("Clicker"))->FireActions("OnClick"));
    EXPECT_EQ(heard.Heard(), (Lines{"OnClick_Control.OnFired", "OnClick_Control.OnFired"}));
}

TEST(MActControlMap, AMapPointerWithoutItsMapHidesTheMapObjectFromTheLookup) {
    struct SMActLookupRow {
        const char* name;
        bool pointer;
        bool pointerNamesMap;
        bool mapFound;
    };
    const SMActLookupRow rows[] = {
        {"a map object alone", false, false, true},
        {"a pointer naming the map", true, true, true},
        {"a pointer with an empty map", true, false, false},
    };
    for (const SMActLookupRow& row : rows) {
        SCOPED_TRACE(row.name);
        MActMapFile file(0.0f);
        if (row.pointer) {
            auto pointer = file.Add("CGameMapPointer", "Pointer", {}, file.Scene());
            ASSERT_TRUE(pointer);
            if (row.pointerNamesMap) ASSERT_TRUE(file.Link(pointer, "Game Map", file.Map()));
        }
        ASSERT_TRUE(file.Action("CControlMapAction", "Control", {{"Control Type", "0"}}));
        ASSERT_TRUE(file.Load());
        auto map = file.LoadedMap();
        EXPECT_EQ(zk::CGameMap::FindInHierarchy(file.World().Loaded()), row.mapFound ? map : nullptr);
        EXPECT_TRUE(file.Fire("Control"));
        EXPECT_EQ(map->IsMapVisible(), row.mapFound);
        EXPECT_EQ(file.Heard().back(), "OnClick_Control.OnFired");
    }
    EXPECT_FALSE(zk::CGameMap::FindInHierarchy(nullptr));
}

}  // namespace
}  // namespace macttest
