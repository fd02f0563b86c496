// The actions on the map's elements, on a travel map loaded from its file:
// a location forced to be the current one, locations and connectors locked
// and unlocked (other objects and lost references passed over, nothing
// shown until the map's next refresh, which the refresh action brings),
// and locations marked visited with their flags, visibility and texture.

#include "Core/Source/GameObjects/Actions/Map/MapActions.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Core/GameObjects/Actions/Map/MActMapFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace macttest {
namespace {

using Lines = std::vector<std::string>;
using zk::CGameMapLocation;

// A location of the map with its own textures ("<name>_normal.png", ...)
// and the flags given.
zk::HierarchyObjectPtr MActPlace(MActMapFile& file, const std::string& name, Fields flags) {
    for (const char* kind : {"Normal", "Grey", "Available", "Over", "Locked"})
        flags[std::string(kind) + " Texture"] = name + "_" + kind + ".png";
    return file.Add("CGameMapLocation", name, flags);
}

// Revealed, Reachable, Visited, Locked and own visibility as "RrVLv"
// letters ("-" for off).
std::string MActFlags(const CGameMapLocation& location) {
    std::string text;
    text += location.m_Revealed ? 'R' : '-';
    text += location.m_Reachable ? 'r' : '-';
    text += location.m_Visited ? 'V' : '-';
    text += location.m_Locked ? 'L' : '-';
    text += location.IsVisibleLocal() ? 'v' : '-';
    return text;
}

TEST(MActForceCurrent, TheLocationBecomesTheMapsCurrentOneAndTheOneBeforeLetsGo) {
    MActMapFile file(0.0f);
    auto harbour = MActPlace(file, "Harbour", {});
    auto market = MActPlace(file, "Market", {{"Revealed", "true"}});
    auto signpost = file.Add("CWidget", "Signpost");
    ASSERT_TRUE(file.Link(file.Action("CForceCurrentMapLocationAction", "ToHarbour"), "Location", harbour));
    ASSERT_TRUE(file.Link(file.Action("CForceCurrentMapLocationAction", "ToMarket"), "Location", market));
    ASSERT_TRUE(file.Link(file.Action("CForceCurrentMapLocationAction", "ToSignpost"), "Location", signpost));
    ASSERT_TRUE(file.Action("CForceCurrentMapLocationAction", "ToNowhere"));
    ASSERT_TRUE(file.Load());
    auto map = file.LoadedMap();
    auto harbourLoaded = file.Find<CGameMapLocation>("Harbour");
    auto marketLoaded = file.Find<CGameMapLocation>("Market");
    ASSERT_TRUE(map && harbourLoaded && marketLoaded);
    ASSERT_EQ(MActFlags(*harbourLoaded), "-----");

    EXPECT_TRUE(file.Fire("ToHarbour"));
    EXPECT_EQ(MActFlags(*harbourLoaded), "RrV-v");
    EXPECT_TRUE(harbourLoaded->IsCurrent());
    EXPECT_EQ(map->GetLastVisited(), harbourLoaded);
    EXPECT_EQ(harbourLoaded->GetTextureName(), "Harbour_Normal.png");

    EXPECT_TRUE(file.Fire("ToMarket"));
    EXPECT_TRUE(marketLoaded->IsCurrent());
    EXPECT_FALSE(harbourLoaded->IsCurrent());
    EXPECT_EQ(map->GetLastVisited(), marketLoaded);
    EXPECT_EQ(MActFlags(*marketLoaded), "RrV-v");

    // A reference to an object that is no location, or to nothing: the
    // current location stays.
    EXPECT_TRUE(file.Fire("ToSignpost"));
    EXPECT_TRUE(file.Fire("ToNowhere"));
    EXPECT_EQ(map->GetLastVisited(), marketLoaded);
    EXPECT_EQ(file.Heard(), (Lines{"OnClick_ToHarbour.OnFired", "OnClick_ToMarket.OnFired",
                                   "OnClick_ToSignpost.OnFired", "OnClick_ToNowhere.OnFired"}));
}

// Harbour and Market are visited and reachable, the Road between them
// open; the map travels freely (travel method 2) from Market.
struct MActLockFile {
    MActMapFile file{0.0f};
    zk::HierarchyObjectPtr harbour, market, road, signpost, lost;

    MActLockFile() {
        const Fields open{{"Revealed", "true"}, {"Reachable", "true"}, {"Visited", "true"}};
        harbour = MActPlace(file, "Harbour", open);
        market = MActPlace(file, "Market", open);
        lost = MActPlace(file, "Lost", open);
        road = file.Add("CGameMapConnector", "Road");
        file.Link(road, "Start Location", harbour);
        file.Link(road, "End Location", market);
        signpost = file.Add("CWidget", "Signpost");
        file.World().Set(file.Map(), "Travel Method", "2");
        file.Link(file.Map(), "Last Visited", market);
        auto refresh = file.Action("CRefreshMapAction", "Refresh");
        file.Link(refresh, "Map", file.Map());
        file.Link(file.Action("CRefreshMapAction", "RefreshNothing"), "Map", signpost);
    }
    // A lock action of the clicker over the targets, with "Lock" as given.
    bool Lock(const std::string& clicker, bool lock, const std::vector<zk::HierarchyObjectPtr>& targets) {
        auto action = file.Action("CLockMapElementsAction", clicker, {{"Lock", lock ? "true" : "false"}});
        if (!action || !file.Link(action, "Game Map", signpost)) return false;
        for (const auto& target : targets)
            if (!file.Append(action, "Targets", target)) return false;
        return true;
    }
};

TEST(MActLockMapElements, LocksLocationsAndConnectorsAndTheMapShowsItAtItsNextRefresh) {
    MActLockFile world;
    ASSERT_TRUE(world.Lock("Lock", true, {world.harbour, world.signpost, world.lost, world.road}));
    ASSERT_TRUE(world.Lock("Unlock", false, {world.road, world.harbour}));
    actiontest::LogLines log;
    ASSERT_TRUE(world.file.Load());
    auto& file = world.file;
    auto harbour = file.Find<CGameMapLocation>("Harbour");
    auto road = file.Find<zk::CGameMapConnector>("Road");
    auto signpost = file.Find<zk::CWidget>("Signpost");
    ASSERT_TRUE(harbour && road && signpost);
    // "Lost" goes before the firing: its reference finds nothing.
    file.World().Loaded()->DestroyObject(file.World().Find("Lost"));
    file.Frames(1);
    ASSERT_FALSE(file.World().Find("Lost"));
    const std::string harbourBefore = MActFlags(*harbour);
    ASSERT_EQ(harbourBefore, "RrV-v");
    ASSERT_TRUE(road->CanTravelForward());

    EXPECT_TRUE(file.Fire("Lock"));
    EXPECT_TRUE(harbour->IsLocked());
    EXPECT_TRUE(road->IsLocked());
    EXPECT_FALSE(road->CanTravelForward());
    EXPECT_FALSE(road->CanTravelBackward());
    EXPECT_TRUE(signpost->IsVisibleLocal());
    // Nothing else changed yet: the state texture and reachability wait
    // for the refresh.
    EXPECT_EQ(MActFlags(*harbour), "RrVLv");
    EXPECT_EQ(harbour->GetTextureName(), "Harbour_Normal.png");

    // A refresh action naming no map refreshes nothing.
    EXPECT_TRUE(file.Fire("RefreshNothing"));
    EXPECT_EQ(harbour->GetTextureName(), "Harbour_Normal.png");
    EXPECT_TRUE(file.Fire("Refresh"));
    EXPECT_EQ(MActFlags(*harbour), "R-VLv");
    EXPECT_EQ(harbour->GetTextureName(), "Harbour_Locked.png");

    EXPECT_TRUE(file.Fire("Unlock"));
    EXPECT_FALSE(harbour->IsLocked());
    EXPECT_FALSE(road->IsLocked());
    EXPECT_EQ(file.Heard(), (Lines{"OnClick_Lock.OnFired", "OnClick_RefreshNothing.OnFired", "OnClick_Refresh.OnFired",
                                   "OnClick_Unlock.OnFired"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST(MActLockMapElements, TheGameMapFieldIsKeptButNotUsed) {
    MActLockFile world;
    ASSERT_TRUE(world.Lock("Lock", true, {world.market}));
    ASSERT_TRUE(world.file.Load());
    auto action = world.file.Find<zk::CLockMapElementsAction>("OnClick_Lock");
    ASSERT_TRUE(action);
    // Written naming the signpost, which is no map: read back as written,
    // locked to nothing, and the market is locked all the same.
    EXPECT_EQ(zk::MORL_GUID::ToString(action->m_GameMap.GetGuid()),
              zk::MORL_GUID::ToString(*world.file.Find<zk::CWidget>("Signpost")->GetGuid()));
    EXPECT_FALSE(action->m_GameMap.lock());
    ASSERT_EQ(action->m_Targets.size(), 1u);
    EXPECT_TRUE(world.file.Fire("Lock"));
    EXPECT_TRUE(world.file.Find<CGameMapLocation>("Market")->IsLocked());
}

TEST(MActMarkAsVisited, MarksEachTargetLocationVisitedReachableRevealedAndShowsIt) {
    MActMapFile file(0.0f);
    auto hidden = MActPlace(file, "Hidden", {});
    auto locked = MActPlace(file, "Locked", {{"Locked", "true"}});
    auto visited = MActPlace(file, "Visited", {{"Revealed", "true"}, {"Reachable", "true"}, {"Visited", "true"}});
    auto untouched = MActPlace(file, "Untouched", {});
    auto road = file.Add("CGameMapConnector", "Road");
    auto signpost = file.Add("CWidget", "Signpost", {{"Visible", "false"}});
    auto mark = file.Action("CMarkAsVisitedAction", "Mark");
    for (const auto& target : {hidden, signpost, road, locked, visited})
        ASSERT_TRUE(file.Append(mark, "Targets", target));
    ASSERT_TRUE(file.Load());
    auto find = [&](const char* name) { return file.Find<CGameMapLocation>(name); };
    ASSERT_EQ(MActFlags(*find("Hidden")), "-----");
    ASSERT_EQ(MActFlags(*find("Locked")), "---L-");

    EXPECT_TRUE(file.Fire("Mark"));
    EXPECT_EQ(MActFlags(*find("Hidden")), "RrV-v");
    EXPECT_EQ(find("Hidden")->GetTextureName(), "Hidden_Normal.png");
    // Visited but locked: shown with the locked texture.
    EXPECT_EQ(MActFlags(*find("Locked")), "RrVLv");
    EXPECT_EQ(find("Locked")->GetTextureName(), "Locked_Locked.png");
    EXPECT_EQ(MActFlags(*find("Visited")), "RrV-v");
    EXPECT_EQ(MActFlags(*find("Untouched")), "-----");
    EXPECT_FALSE(file.Find<zk::CWidget>("Signpost")->IsVisibleLocal());
    EXPECT_EQ(file.Heard(), (Lines{"OnClick_Mark.OnFired"}));
}

}  // namespace
}  // namespace macttest
