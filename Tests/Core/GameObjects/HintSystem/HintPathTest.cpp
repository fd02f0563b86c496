// The hint path through switchers in a played game of real map files: the
// walk reports the switcher of the current scene that begins the way to the
// nearest scene with a hint, after that scene's own record; zooms, HO rooms
// and full-screen zooms of the current location come before other
// locations; travel-map switchers are left out on request; each scene is
// examined once, the excluded one never; an interactive HO scene waiting to
// be played ends the walk; a composite item's zoom is reached from its slot.

#include "Tests/Core/GameObjects/HintSystem/HintPathWorld.h"

#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Switchers/CompositeItemZoomSwitcher.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace hptest {
namespace {

using zk::SHintData;
using Names = std::vector<std::string>;

HpWay Way(const std::string& name, HpWayKind kind, const std::string& to) { return HpWay(name, kind, to); }

Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

size_t HpCount(const Names& names, const std::string& name) {
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

bool HpHasLine(const HpWalk& walk, const std::string& line) {
    return std::find(walk.lines.begin(), walk.lines.end(), line) != walk.lines.end();
}

size_t HpSwitcherLines(const HpWalk& walk) {
    return static_cast<size_t>(std::count_if(walk.lines.begin(), walk.lines.end(), [](const std::string& line) {
        return line.rfind("Found Hint on Location switcher: ", 0) == 0 ||
               line.rfind("Found Hint on Zoom switcher: ", 0) == 0;
    }));
}

std::string NodePath(const HpGame& game, const std::string& place) {
    std::shared_ptr<zk::CProject_Hierarchy> node = game.Node(place);
    return node ? node->GetPath() : std::string("(no node)");
}

// --- The record of a path hint ---

TEST(HpPathRecords, AHintBehindTwoLocationSwitchersIsReportedOnTheFirstSwitcher) {
    HpGame game({{
        {"Start", HpNodeKind::Location, false, {Way("ToA", HpWayKind::Location, "A")}},
        {"A",
         HpNodeKind::Location,
         false,
         {Way("AToB", HpWayKind::Location, "B"), Way("AToStart", HpWayKind::Location, "Start")}},
        {"B", HpNodeKind::Location, true},
    }});
    ASSERT_TRUE(game.Ready());
    auto toA = game.Get<zk::CHierarchySwitcher>("Start", "ToA");
    ASSERT_TRUE(toA);

    const HpWalk walk = game.Walk(false);
    ASSERT_TRUE(walk.found);
    ASSERT_EQ(walk.results.size(), 2u) << "the remote scene's record, then the switcher's";
    const SHintData& remote = *walk.results[0];
    EXPECT_EQ(remote.kind, SHintData::UseObject);
    EXPECT_EQ(NameOf(remote.target), "BLever");
    const SHintData& path = *walk.results[1];
    EXPECT_EQ(path.kind, SHintData::HierarchySwitcher);
    EXPECT_EQ(path.hierarchySwitcher, toA);
    EXPECT_FALSE(path.zoomSwitcher);
    EXPECT_EQ(path.target, toA);
    EXPECT_TRUE(HpHasLine(walk, "Found Hint on Location switcher: ToA, target: " + NodePath(game, "A")))
        << "the first switcher and its own target";
    EXPECT_EQ(HpSwitcherLines(walk), 1u);
    EXPECT_EQ(HpCount(walk.visits, "AProbe"), 1u);
    EXPECT_EQ(HpCount(walk.visits, "StartProbe"), 0u) << "the start scene is not searched again";
}

// A case shows as its label, in failure messages and (HpLabelName) in the
// test's name.
template <class Case>
requires requires(const Case& c) { c.label; }
void PrintTo(const Case& param, std::ostream* out) { *out << param.label; }

struct HpLabelName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.label;
    }
};

// Each kind of switcher of the start scene leading to a scene with a hint.
struct HpKindCase {
    const char* label;
    HpWay way;
    int32_t kind;
    bool zoom;  // the record names a zoom switcher (else a hierarchy switcher)
};

std::vector<HpPlace> HpKindPlaces(const HpWay& way) {
    HpPlace start{"Start", HpNodeKind::Location, false, {way}};
    start.zooms = {{"Drawer", true}};
    HpPlace room{"Room", HpNodeKind::HOGame, true};
    room.ihos = true;  // an HO game that may start: the HO switcher is active
    room.ihosEnabled = false;
    return {start, {"A", HpNodeKind::Location, true}, {"Puzzle", HpNodeKind::Minigame, true}, room};
}

class HpPathKinds : public ::testing::TestWithParam<HpKindCase> {};

TEST_P(HpPathKinds, TheSwitchersKindGivesTheRecordsKind) {
    const HpKindCase& kindCase = GetParam();
    HpGame game(HpLayout{HpKindPlaces(kindCase.way)});
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CHierarchyObject>("Start", kindCase.way.name);
    ASSERT_TRUE(switcher);
    const HpWalk walk = game.Walk(false);
    ASSERT_TRUE(walk.found);
    ASSERT_EQ(walk.results.size(), 2u);
    const SHintData& path = *walk.results.back();
    EXPECT_EQ(path.kind, kindCase.kind);
    EXPECT_EQ(path.target, switcher);
    if (kindCase.zoom) {
        EXPECT_EQ(path.zoomSwitcher, switcher);
        EXPECT_FALSE(path.hierarchySwitcher);
        const std::string drawer = game.Get<zk::CZoomContent>("Start", "Drawer")->GetPath();
        EXPECT_TRUE(HpHasLine(walk, "Found Hint on Zoom switcher: " + kindCase.way.name + ", target: " + drawer));
    } else {
        EXPECT_EQ(path.hierarchySwitcher, switcher);
        EXPECT_FALSE(path.zoomSwitcher);
        EXPECT_TRUE(HpHasLine(walk, "Found Hint on Location switcher: " + kindCase.way.name +
                                        ", target: " + NodePath(game, kindCase.way.to)));
    }
    EXPECT_EQ(HpSwitcherLines(walk), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HpPathKinds,
    ::testing::Values(
        HpKindCase{"location", Way("Go", HpWayKind::Location, "A"), SHintData::HierarchySwitcher, false},
        HpKindCase{"plain", Way("Go", HpWayKind::Plain, "A"), SHintData::HierarchySwitcher, false},
        HpKindCase{"fullscreen", Way("Go", HpWayKind::Fullscreen, "A"), SHintData::HierarchySwitcher, false},
        HpKindCase{"ho", Way("Go", HpWayKind::HO, "Room"), SHintData::HierarchySwitcher, false},
        HpKindCase{"minigame", Way("Go", HpWayKind::Minigame, "Puzzle"), SHintData::MinigameSwitcher, false},
        HpKindCase{"zoom", Way("Go", HpWayKind::Zoom, "Drawer"), SHintData::ZoomSwitcher, true}),
    HpLabelName{});

TEST(HpPathRecords, AnHOSwitcherWithoutTargetLeadsIntoItsMiniHoZoomAndLogsAnEmptyTarget) {
    HpWay miniHo = Way("MiniHo", HpWayKind::HO, "Box");
    miniHo.miniHo = true;
    HpPlace start{"Start", HpNodeKind::Location, false, {miniHo}};
    start.zooms = {{"Box", true}};
    HpGame game({{start}});
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CHOSwitcher>("Start", "MiniHo");
    ASSERT_TRUE(switcher);
    ASSERT_FALSE(switcher->GetTarget());
    const HpWalk walk = game.Walk(false);
    ASSERT_TRUE(walk.found);
    const SHintData& path = *walk.results.back();
    EXPECT_EQ(path.kind, SHintData::HierarchySwitcher);
    EXPECT_EQ(path.hierarchySwitcher, switcher);
    EXPECT_TRUE(HpHasLine(walk, "Found Hint on Location switcher: MiniHo, target: "));
}

TEST(HpPathRecords, WithTheLogByteClearedTheRecordIsMadeWithoutItsLine) {
    HpGame game({{
        {"Start", HpNodeKind::Location, false, {Way("ToA", HpWayKind::Location, "A")}},
        {"A", HpNodeKind::Location, true},
    }});
    ASSERT_TRUE(game.Ready());
    const HpWalk walk = game.Walk(false, std::string(), false);
    ASSERT_TRUE(walk.found);
    EXPECT_EQ(walk.results.back()->kind, SHintData::HierarchySwitcher);
    EXPECT_EQ(HpSwitcherLines(walk), 0u);
}

TEST(HpPathRecords, NoSceneWithAHintLeavesTheResultsEmpty) {
    HpGame game({{
        {"Start",
         HpNodeKind::Location,
         false,
         {Way("ToA", HpWayKind::Location, "A"), Way("Nowhere", HpWayKind::Location, "")}},
        {"A", HpNodeKind::Location, false},
    }});
    ASSERT_TRUE(game.Ready());
    const HpWalk walk = game.Walk(false);
    EXPECT_FALSE(walk.found);
    EXPECT_TRUE(walk.results.empty());
    EXPECT_EQ(walk.visits, Names{"AProbe"});
    EXPECT_EQ(HpSwitcherLines(walk), 0u);
}

// --- Inside the whole search ---

TEST(HpPathInSearch, TheSearchFollowsTravelMapSwitchersOnlyWhenAskedAndKeepsBothRecords) {
    HpWay onMap = Way("ToA", HpWayKind::Location, "A");
    onMap.onDiaryMap = true;
    HpGame game({{{"Start", HpNodeKind::Location, false, {onMap}}, {"A", HpNodeKind::Location, true}}});
    ASSERT_TRUE(game.Ready());
    zk::CPAHintLogic::HintList results;
    ASSERT_TRUE(game.Search(true, false, results));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(NameOf(results[0]->target), "ALever");
    EXPECT_EQ(results[1]->kind, SHintData::HierarchySwitcher);
    EXPECT_EQ(NameOf(results[1]->hierarchySwitcher), "ToA");

    zk::CPAHintLogic::HintList untouched{std::make_shared<SHintData>(SHintData::GameMap)};
    EXPECT_FALSE(game.Search(false, false, untouched)) << "the travel-map switcher is left out";
    ASSERT_EQ(untouched.size(), 1u);
    EXPECT_EQ(untouched[0]->kind, SHintData::GameMap);
}

struct HpSceneOrderCase {
    const char* label;
    Names ways;
};

class HpPathUnshuffled : public ::testing::TestWithParam<HpSceneOrderCase> {};

TEST_P(HpPathUnshuffled, WithoutShufflingOtherLocationsAreTriedInSceneOrder) {
    HpPlace start{"Start"};
    for (const std::string& name : GetParam().ways)
        start.ways.push_back(Way(name, HpWayKind::Location, name.substr(2)));
    HpGame game({{start, {"A", HpNodeKind::Location, true}, {"B", HpNodeKind::Location, true}}});
    ASSERT_TRUE(game.Ready());
    for (int run = 0; run < 3; ++run) {
        zk::CPAHintLogic::HintList results;
        ASSERT_TRUE(game.Search(true, false, results));
        EXPECT_EQ(NameOf(results.back()->hierarchySwitcher), GetParam().ways.front()) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, HpPathUnshuffled,
                         ::testing::Values(HpSceneOrderCase{"a_first", {"ToA", "ToB"}},
                                           HpSceneOrderCase{"b_first", {"ToB", "ToA"}}),
                         HpLabelName{});

// --- Near places first ---

struct HpOrderCase {
    const char* label;
    bool zoomFirst;
};

class HpPathNearFirst : public ::testing::TestWithParam<HpOrderCase> {};

TEST_P(HpPathNearFirst, AZoomOfTheLocationWithAHintIsFoundBeforeAnyOtherLocation) {
    HpPlace start{"Start", HpNodeKind::Location};
    const HpWay toA = Way("ToA", HpWayKind::Location, "A");
    const HpWay toDrawer = Way("ToDrawer", HpWayKind::Zoom, "Drawer");
    start.ways = GetParam().zoomFirst ? std::vector<HpWay>{toDrawer, toA} : std::vector<HpWay>{toA, toDrawer};
    start.zooms = {{"Drawer", true}};
    HpGame game({{start, {"A", HpNodeKind::Location, true}}});
    ASSERT_TRUE(game.Ready());
    const HpWalk walk = game.Walk(false);
    ASSERT_TRUE(walk.found);
    const SHintData& path = *walk.results.back();
    EXPECT_EQ(path.kind, SHintData::ZoomSwitcher);
    EXPECT_EQ(NameOf(path.zoomSwitcher), "ToDrawer");
    EXPECT_EQ(HpCount(walk.visits, "AProbe"), 0u) << "the other location is never examined";
}

INSTANTIATE_TEST_SUITE_P(Orders, HpPathNearFirst,
                         ::testing::Values(HpOrderCase{"zoom_first", true}, HpOrderCase{"zoom_last", false}),
                         HpLabelName{});

// Start: Loc1, Zoom1, HO1, Loc2, Zoom2, Full1, Mg1, Plain1, then two
// deactivated switchers.
HpLayout HpMixedLayout() {
    HpPlace start{"Start", HpNodeKind::Location};
    HpWay sleepingZoom = Way("SleepingZoom", HpWayKind::Zoom, "Z1");
    sleepingZoom.active = false;
    HpWay sleepingWay = Way("SleepingWay", HpWayKind::Location, "A");
    sleepingWay.active = false;
    start.ways = {Way("Loc1", HpWayKind::Location, "A"),
                  Way("Zoom1", HpWayKind::Zoom, "Z1"),
                  Way("HO1", HpWayKind::HO, "Room"),
                  Way("Loc2", HpWayKind::Location, "A"),
                  Way("Zoom2", HpWayKind::Zoom, "Z2"),
                  Way("Full1", HpWayKind::Fullscreen, "A"),
                  Way("Mg1", HpWayKind::Minigame, "Puzzle"),
                  Way("Plain1", HpWayKind::Plain, "A"),
                  sleepingZoom,
                  sleepingWay};
    start.zooms = {{"Z1"}, {"Z2"}};
    HpPlace room{"Room", HpNodeKind::HOGame};
    room.ihos = true;
    room.ihosEnabled = false;
    return {{start, {"A", HpNodeKind::Location}, {"Puzzle", HpNodeKind::Minigame}, room}};
}

TEST(HpCollectSwitchers, NearPlacesComeFirstInReverseSceneOrderAndOnlyTheOthersAreShuffled) {
    HpGame game(HpMixedLayout());
    ASSERT_TRUE(game.Ready());
    const Names front{"Full1", "Zoom2", "HO1", "Zoom1"};
    const Names back{"Loc1", "Loc2", "Mg1", "Plain1"};
    std::vector<Names> backOrders;
    for (uint32_t seed : {1u, 2u, 3u, 17u, 99u, 1234u, 4242u, 31337u}) {
        zk::SRand(seed);
        const Names listed = game.Switchers("Start", false);
        ASSERT_EQ(listed.size(), 8u) << "the deactivated switchers are left out";
        EXPECT_EQ(Names(listed.begin(), listed.begin() + 4), front) << "seed " << seed;
        const Names tail(listed.begin() + 4, listed.end());
        EXPECT_EQ(Sorted(tail), back) << "seed " << seed;
        if (std::find(backOrders.begin(), backOrders.end(), tail) == backOrders.end()) backOrders.push_back(tail);
    }
    EXPECT_GT(backOrders.size(), 1u) << "the other locations' order is left to chance";
}

TEST(HpCollectSwitchers, EntriesAlreadyInTheListStayBetweenTheFrontAndTheBackPart) {
    HpGame game({{
        {"Start",
         HpNodeKind::Location,
         false,
         {Way("Loc1", HpWayKind::Location, "A"), Way("Zoom1", HpWayKind::Zoom, "Z1")},
         {{"Z1"}}},
        {"A", HpNodeKind::Location},
    }});
    ASSERT_TRUE(game.Ready());
    auto earlier = std::make_shared<zk::CSwitcherHolder>();
    earlier->first = game.SceneOf("A");
    std::vector<std::shared_ptr<zk::CSwitcherHolder>> entries{earlier};
    zk::CPAHintLogic logic;
    logic.CollectSwitchers(game.SceneOf("Start"), false, entries);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(NameOf(entries[0]->second), "Zoom1");
    EXPECT_FALSE(entries[0]->first);
    EXPECT_EQ(entries[1], earlier);
    EXPECT_EQ(NameOf(entries[2]->first), "Loc1");
    EXPECT_FALSE(entries[2]->second);
}

// --- Travel-map switchers ---

TEST(HpCollectSwitchers, FilteringLeavesOutTheSwitchersOnTheTravelMap) {
    HpPlace start{"Start", HpNodeKind::Location};
    HpWay onMap = Way("OnMap", HpWayKind::Location, "A");
    onMap.onDiaryMap = true;
    HpWay backOnMap = Way("BackOnMap", HpWayKind::Back, "A");
    backOnMap.onDiaryMap = true;
    start.ways = {onMap,
                  Way("OffMap", HpWayKind::Location, "A"),
                  backOnMap,
                  Way("BackOffMap", HpWayKind::Back, "A"),
                  Way("Plain1", HpWayKind::Plain, "A"),
                  Way("HO1", HpWayKind::HO, "Room"),
                  Way("Mg1", HpWayKind::Minigame, "Puzzle"),
                  Way("Full1", HpWayKind::Fullscreen, "A")};
    HpPlace room{"Room", HpNodeKind::HOGame};
    room.ihos = true;
    room.ihosEnabled = false;
    HpGame game({{start, {"A", HpNodeKind::Location}, {"Puzzle", HpNodeKind::Minigame}, room}});
    ASSERT_TRUE(game.Ready());
    // Location and back switchers answer their flag, plain ones always count
    // as on the map, HO, minigame and full-screen zoom switchers never.
    EXPECT_EQ(Sorted(game.Switchers("Start", true)), (Names{"BackOffMap", "Full1", "HO1", "Mg1", "OffMap"}));
    EXPECT_EQ(Sorted(game.Switchers("Start", false)),
              (Names{"BackOffMap", "BackOnMap", "Full1", "HO1", "Mg1", "OffMap", "OnMap", "Plain1"}));
}

TEST(HpPathFilter, ALocationSwitcherOnTheTravelMapIsNeverWalkedWhileAnHOSwitcherAlwaysIs) {
    HpWay onMap = Way("ToA", HpWayKind::Location, "A");
    onMap.onDiaryMap = true;
    HpPlace room{"Room", HpNodeKind::HOGame};
    room.ihos = true;
    room.ihosEnabled = false;
    HpGame game({{
        {"Start", HpNodeKind::Location, false, {onMap, Way("ToRoom", HpWayKind::HO, "Room")}},
        {"A", HpNodeKind::Location, true},
        room,
    }});
    ASSERT_TRUE(game.Ready());
    const HpWalk filtered = game.Walk(true);
    EXPECT_FALSE(filtered.found);
    EXPECT_EQ(filtered.visits, Names{"RoomProbe"}) << "the HO room is walked, A never";

    const HpWalk followed = game.Walk(false);
    ASSERT_TRUE(followed.found);
    EXPECT_EQ(NameOf(followed.results.back()->hierarchySwitcher), "ToA");
    ASSERT_FALSE(followed.visits.empty());
    EXPECT_EQ(followed.visits.front(), "RoomProbe") << "the HO room first, as a near place";
}

// --- Each scene once ---

TEST(HpPathVisits, ASceneReachableTwiceIsExaminedAndCollectedOnce) {
    HpGame game({{
        {"Start",
         HpNodeKind::Location,
         false,
         {Way("ToA", HpWayKind::Location, "A"), Way("ToB", HpWayKind::Location, "B")}},
        {"A", HpNodeKind::Location, false, {Way("AToC", HpWayKind::Location, "C")}},
        {"B", HpNodeKind::Location, false, {Way("BToC", HpWayKind::Location, "C")}},
        {"C", HpNodeKind::Location, false, {Way("CToD", HpWayKind::Location, "D")}},
        {"D", HpNodeKind::Location, true},
    }});
    ASSERT_TRUE(game.Ready());
    const HpWalk walk = game.Walk(false);
    ASSERT_TRUE(walk.found);
    ASSERT_GE(walk.visits.size(), 3u);
    EXPECT_EQ(Sorted(Names(walk.visits.begin(), walk.visits.begin() + 3)), (Names{"AProbe", "BProbe", "CProbe"}))
        << "A and B, then C once";
    EXPECT_EQ(HpCount(walk.visits, "CProbe"), 1u);
    EXPECT_LE(HpCount(walk.visits, "DProbe"), 1u);
    EXPECT_EQ(walk.collections, 5u) << "Start, A, B, C and D, each collected once";
    // C was reached first through the scene examined first.
    const std::string first = walk.visits.front() == "AProbe" ? "ToA" : "ToB";
    EXPECT_EQ(NameOf(walk.results.back()->hierarchySwitcher), first);
}

TEST(HpPathVisits, CyclicSwitchersVisitEachSceneOnceAndTheWalkEnds) {
    HpGame game({{
        {"Start", HpNodeKind::Location, false, {Way("ToA", HpWayKind::Location, "A")}},
        {"A",
         HpNodeKind::Location,
         false,
         {Way("AToB", HpWayKind::Location, "B"), Way("AToStart", HpWayKind::Location, "Start")}},
        {"B",
         HpNodeKind::Location,
         false,
         {Way("BToA", HpWayKind::Location, "A"), Way("BToStart", HpWayKind::Location, "Start"),
          Way("BToB", HpWayKind::Location, "B")}},
    }});
    ASSERT_TRUE(game.Ready());
    const HpWalk walk = game.Walk(false);
    EXPECT_FALSE(walk.found);
    EXPECT_EQ(walk.visits, (Names{"AProbe", "BProbe"}));
    EXPECT_EQ(walk.collections, 3u);
}

// --- The excluded scene ---

struct HpExcludedCase {
    const char* label;
    std::string excluded;
    bool found;
    Names examined;  // sorted, the scene with the hint left out
    Names never;
};

class HpPathExcluded : public ::testing::TestWithParam<HpExcludedCase> {};

TEST_P(HpPathExcluded, TheExcludedSceneIsNeverExaminedNorQueued) {
    const HpExcludedCase& excludedCase = GetParam();
    HpPlace start{"Start",
                  HpNodeKind::Location,
                  false,
                  {Way("ToA", HpWayKind::Location, "A"), Way("ToB", HpWayKind::Location, "B"),
                   Way("ToDrawer", HpWayKind::Zoom, "Drawer")}};
    start.zooms = {{"Drawer"}};
    HpGame game({{
        start,
        {"A", HpNodeKind::Location, false, {Way("AToD", HpWayKind::Location, "D")}},
        {"B", HpNodeKind::Location, false, {Way("BToA", HpWayKind::Location, "A")}},
        {"D", HpNodeKind::Location, true},
    }});
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.Resolve(excludedCase.excluded));
    const HpWalk walk = game.Walk(false, excludedCase.excluded);
    EXPECT_EQ(walk.found, excludedCase.found);
    Names examined;
    for (const std::string& visit : walk.visits)
        if (visit != "DProbe") examined.push_back(visit);
    EXPECT_EQ(Sorted(examined), excludedCase.examined);
    for (const std::string& probe : excludedCase.never) EXPECT_EQ(HpCount(walk.visits, probe), 0u) << probe;
}

INSTANTIATE_TEST_SUITE_P(
    Excluded, HpPathExcluded,
    ::testing::Values(
        // A is reached from Start and from B: never examined, so D behind it
        // is never reached.
        HpExcludedCase{"location_reached_twice", "A", false, {"BProbe", "DrawerProbe"}, {"AProbe", "DProbe"}},
        HpExcludedCase{"zoom", "Start/Drawer", true, {"AProbe", "BProbe"}, {"DrawerProbe"}},
        HpExcludedCase{"scene_with_the_hint", "D", false, {"AProbe", "BProbe", "DrawerProbe"}, {"DProbe"}}),
    HpLabelName{});

// --- Interactive HO scenes waiting to be played ---

struct HpIhosCase {
    const char* label;
    bool enabled;
    bool finished;
    bool endsWalk;
};

class HpPathIhos : public ::testing::TestWithParam<HpIhosCase> {};

TEST_P(HpPathIhos, AnEnabledUnfinishedIhosSceneEndsTheWalkWithASwitcherRecordOnly) {
    const HpIhosCase& ihosCase = GetParam();
    HpPlace room{"Room", HpNodeKind::HOGame};
    room.ihos = true;
    room.ihosEnabled = ihosCase.enabled;
    room.ihosFinished = ihosCase.finished;
    HpGame game({{
        {"Start",
         HpNodeKind::Location,
         false,
         {Way("ToA", HpWayKind::Location, "A"), Way("ToRoom", HpWayKind::HO, "Room")}},
        {"A", HpNodeKind::Location, true},
        room,
    }});
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.Get<zk::CHOSwitcher>("Start", "ToRoom")->IsActive()) << "its room offers a game";
    const HpWalk walk = game.Walk(false);
    ASSERT_TRUE(walk.found);
    if (ihosCase.endsWalk) {
        ASSERT_EQ(walk.results.size(), 1u) << "no record of the room itself";
        EXPECT_EQ(walk.results[0]->kind, SHintData::HierarchySwitcher);
        EXPECT_EQ(NameOf(walk.results[0]->hierarchySwitcher), "ToRoom");
        EXPECT_EQ(HpCount(walk.visits, "AProbe"), 0u);
    } else {
        EXPECT_EQ(walk.results.size(), 2u);
        EXPECT_EQ(NameOf(walk.results.back()->hierarchySwitcher), "ToA");
    }
}

INSTANTIATE_TEST_SUITE_P(Ihos, HpPathIhos,
                         ::testing::Values(HpIhosCase{"enabled_open", true, false, true},
                                           HpIhosCase{"enabled_finished", true, true, false},
                                           HpIhosCase{"disabled", false, false, false}),
                         HpLabelName{});

TEST(HpPathIhosDeep, AnIhosSceneFurtherAwayEndsTheWalkOnTheFirstSwitcher) {
    HpPlace room{"Room", HpNodeKind::HOGame};
    room.ihos = true;
    HpGame game({{
        {"Start", HpNodeKind::Location, false, {Way("ToA", HpWayKind::Location, "A")}},
        {"A", HpNodeKind::Location, false, {Way("AToRoom", HpWayKind::HO, "Room")}},
        room,
    }});
    ASSERT_TRUE(game.Ready());
    const HpWalk walk = game.Walk(false);
    ASSERT_TRUE(walk.found);
    ASSERT_EQ(walk.results.size(), 1u);
    EXPECT_EQ(NameOf(walk.results[0]->hierarchySwitcher), "ToA");
    EXPECT_TRUE(HpHasLine(walk, "Found Hint on Location switcher: ToA, target: " + NodePath(game, "A")));
}

TEST(HpOpenIhos, OnlyTheObjectsAboveTheInstanceInItsHierarchyHoldIt) {
    HpPlace room{"Room", HpNodeKind::HOGame};
    room.ihos = true;
    room.zooms = {{"Side"}};
    HpGame game({{{"Start", HpNodeKind::Location}, room}});
    ASSERT_TRUE(game.Ready());
    auto instance = game.Get<zk::CIHOSInstance>("Room", "RoomIhos");
    ASSERT_TRUE(instance);
    zk::CPAHintLogic logic;
    EXPECT_TRUE(logic.HasOpenIhosInstanceIn(game.SceneOf("Room")));
    EXPECT_TRUE(logic.HasOpenIhosInstanceIn(game.Get<zk::CHierarchyObject>("Room", "RoomScene")));
    EXPECT_TRUE(logic.HasOpenIhosInstanceIn(instance)) << "the walk starts at the instance itself";
    EXPECT_FALSE(logic.HasOpenIhosInstanceIn(game.Get<zk::CZoomContent>("Room", "Side"))) << "a sibling";
    EXPECT_FALSE(logic.HasOpenIhosInstanceIn(game.SceneOf("Start"))) << "another hierarchy";
    EXPECT_FALSE(logic.HasOpenIhosInstanceIn(nullptr));
    instance->m_Finished = true;
    EXPECT_FALSE(logic.HasOpenIhosInstanceIn(game.SceneOf("Room")));
    instance->m_Finished = false;
    instance->m_IHOSEnabled = false;
    EXPECT_FALSE(logic.HasOpenIhosInstanceIn(game.SceneOf("Room")));
}

// --- Targets ---

TEST(HpSwitcherTarget, EachEntryLeadsToItsSwitchersTarget) {
    HpWay miniHo = Way("MiniHo", HpWayKind::HO, "Box");
    miniHo.miniHo = true;
    HpPlace start{"Start",
                  HpNodeKind::Location,
                  false,
                  {Way("ToA", HpWayKind::Location, "A"), Way("Nowhere", HpWayKind::Location, ""),
                   Way("ToBox", HpWayKind::Zoom, "Box"), miniHo}};
    start.zooms = {{"Box"}};
    HpGame game({{start, {"A", HpNodeKind::Location}}});
    ASSERT_TRUE(game.Ready());
    zk::CPAHintLogic logic;
    auto entry = [&](const std::string& name, bool zoom) {
        zk::CSwitcherHolder holder;
        (zoom ? holder.second : holder.first) = game.Get<zk::CHierarchyObject>("Start", name);
        EXPECT_TRUE(zoom ? holder.second : holder.first) << name;
        return holder;
    };
    const std::shared_ptr<zk::CHierarchyObject> box = game.Get<zk::CZoomContent>("Start", "Box");
    EXPECT_EQ(logic.GetSwitcherTarget(entry("ToA", false)), game.SceneOf("A")) << "the root of the target's map";
    EXPECT_FALSE(logic.GetSwitcherTarget(entry("Nowhere", false)));
    EXPECT_EQ(logic.GetSwitcherTarget(entry("ToBox", true)), box);
    EXPECT_EQ(logic.GetSwitcherTarget(entry("MiniHo", false)), box) << "no target: the mini-HO zoom";
    EXPECT_FALSE(logic.GetSwitcherTarget(zk::CSwitcherHolder{}));
    auto toBox = game.Get<zk::CZoomSwitcher>("Start", "ToBox");
    toBox->m_Target = zk::reference_ptr<zk::CZoomContent>();
    EXPECT_FALSE(logic.GetSwitcherTarget(entry("ToBox", true))) << "a zoom switcher without content";
}

// --- Zooms judged as open ---

TEST(HpPathZooms, TheSwitchersOfAClosedZoomAreWalkedAsIfItWereOpen) {
    HpPlace start{"Start", HpNodeKind::Location, false, {Way("ToDrawer", HpWayKind::Zoom, "Drawer")}};
    start.zooms = {{"Drawer", false, {Way("ToBox", HpWayKind::Zoom, "Box")}}, {"Box", true}};
    HpGame game({{start}});
    ASSERT_TRUE(game.Ready());
    auto drawer = game.Get<zk::CZoomContent>("Start", "Drawer");
    ASSERT_TRUE(drawer);
    ASSERT_FALSE(drawer->IsVisible());
    EXPECT_EQ(game.Switchers("Start", false, "Drawer"), Names{"ToBox"});
    EXPECT_FALSE(drawer->IsAssumedOpen()) << "the bracket is closed again";

    const HpWalk walk = game.Walk(false);
    ASSERT_TRUE(walk.found);
    EXPECT_EQ(walk.results.back()->kind, SHintData::ZoomSwitcher);
    EXPECT_EQ(NameOf(walk.results.back()->zoomSwitcher), "ToDrawer") << "the way starts at the drawer";
    EXPECT_FALSE(drawer->IsAssumedOpen());
}

// --- The composite item's zoom ---

class HpPathComposite : public ::testing::Test {
protected:
    void SetUp() override {
        HpLayout layout({HpPlace("Start")}, true);
        game = std::make_unique<HpGame>(layout);
        ASSERT_TRUE(game->Ready());
        vase = game->Get<zk::CItem>("Start", "Vase");
        auto slot = game->Get<zk::CInventorySlot>("Start", "Slot1");
        bar = game->Get<zk::CInventory>("Start", "Inventory");
        ASSERT_TRUE(vase && slot && bar);
        // The first arrival in the slot makes the item's zoom switcher.
        ASSERT_TRUE(slot->PutItem(vase));
        vase->OnFlightStart();
        vase->OnFlightEnd();
        switcher = vase->GetZoomSwitcher();
        ASSERT_TRUE(switcher);
        switcher->Deactivate();
        ASSERT_FALSE(switcher->IsActive());
    }

    std::unique_ptr<HpGame> game;
    std::shared_ptr<zk::CItem> vase;
    std::shared_ptr<zk::CInventory> bar;
    std::shared_ptr<zk::CCompositeItemZoomSwitcher> switcher;
};

TEST_F(HpPathComposite, AnInactiveSwitcherOfACompositeItemIsWalkedAndTheBarShowsTheItem) {
    ASSERT_NE(bar->GetKeepOpenTime(), 4.5f);
    const HpWalk walk = game->Walk(false);
    ASSERT_TRUE(walk.found);
    const SHintData& path = *walk.results.back();
    EXPECT_EQ(path.kind, SHintData::ZoomSwitcher);
    EXPECT_EQ(path.zoomSwitcher, switcher);
    EXPECT_EQ(path.target, switcher);
    EXPECT_FALSE(path.hierarchySwitcher);
    EXPECT_EQ(bar->GetKeepOpenTime(), 4.5f) << "the bar scrolled to the item's slot for the hint's time";
    EXPECT_TRUE(HpHasLine(walk, "Found Hint on Zoom switcher: " + switcher->GetName() +
                                    ", target: " + game->Get<zk::CZoomContent>("Start", "VaseZoom")->GetPath()));
}

TEST_F(HpPathComposite, AnInactiveSwitcherIsLeftOutWhenItsItemIsNoCompositeItem) {
    vase->SetType(zk::EItemType::Parts);
    const HpWalk walk = game->Walk(false);
    EXPECT_FALSE(walk.found);
    EXPECT_EQ(HpCount(walk.visits, "VaseZoomProbe"), 0u);
    EXPECT_NE(bar->GetKeepOpenTime(), 4.5f);
}

TEST_F(HpPathComposite, AnInactiveSwitcherIsLeftOutWhenItsSlotIsEmpty) {
    auto slot = game->Get<zk::CInventorySlot>("Start", "Slot1");
    ASSERT_TRUE(slot);
    slot->RemoveItem(false);
    ASSERT_EQ(switcher->GetParentRaw(), slot.get()) << "the switcher stays in the slot";
    EXPECT_TRUE(game->Switchers("Start", false).empty());
}

}  // namespace
}  // namespace hptest
