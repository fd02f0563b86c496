// The travel map's own bookkeeping on a played map of ten locations: the
// per-frame hint refresh within the budget (one location per frame by
// default, the cursor cycling through the list), the render queue completed
// at load, the lists rebuilt by a second load, and the profile monitor that
// refreshes the locations on a difficulty change and does nothing once its
// map is gone.

#include "Tests/Core/GameObjects/Map/TravelMapWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/GameObjects/Map/GameMapPMWraper.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace travelmap {
namespace {

using projecttest::FileBuilder;

// Puts the process-wide rate back for the other tests.
struct MMapRateRestorer {
    ~MMapRateRestorer() { zk::CGameMap::SetHintPerFrame(1.0f); }
};

// A map file of the folder: the scene "RoomScene" with the map "Map" (the
// designer's queue {"designer.png", "shared.png"}), the ten locations L0..L9
// ("Over Texture" of L0 and L1 "shared.png", of L2 "own.png", the others
// none), the macro-location "District" and three of the map's markers.
void MMapWriteRoom(const std::string& folder, const std::string& fileName) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, "RoomScene");
    auto map = file.Add<zk::CGameMap>("Map", scene);
    ASSERT_TRUE(map);
    map->m_RenderQueue = {"designer.png", "shared.png"};
    map->m_ActionAvailableTexture = "action.png";
    map->m_YouAreHereTexture = "shared.png";
    map->m_LocationLockedTexture = "locked.png";
    for (int i = 0; i < 10; ++i) {
        auto location = file.Add<zk::CGameMapLocation>("L" + std::to_string(i), map->GetObjectSelf());
        ASSERT_TRUE(location);
        if (i < 2) location->m_OverTexture = "shared.png";
        if (i == 2) location->m_OverTexture = "own.png";
    }
    auto district = file.Add<zk::CGameMapMacroLocation>("District", map->GetObjectSelf());
    ASSERT_TRUE(district);
    district->m_OverTexture = "district.png";
    district->m_OverNormalTexture = "own.png";
    district->m_OverLockedTexture = "district_locked.png";
    file.Save(folder, fileName);
}

// The content's one location "Room" on room.morlmap.
void MMapLayOutRoom(projecttest::MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Room", "room.morlmap");
    MMapWriteRoom(layout.folder, "room.morlmap");
}

// The names of the dirty locations.
std::string MMapDirty(const zk::CGameMap& map) {
    std::string names;
    for (const auto& location : map.GetLocations())
        if (location->IsHintStateDirty()) names += location->GetName().substr(1);
    return names;
}

void MMapMarkAllDirty(const zk::CGameMap& map) {
    for (const auto& location : map.GetLocations()) location->MarkHintStateDirty();
}

TEST(MMapRoom, EachFrameRefreshesOneDirtyLocationAndTheCursorCyclesThroughTheList) {
    MMapRateRestorer restore;
    projecttest::MapGame game(MMapLayOutRoom);
    ASSERT_TRUE(game.Enter("Room"));
    std::shared_ptr<zk::CGameMap> map = game.In<zk::CGameMap>("Map");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->GetLocations().size(), 10u);
    game.Frames(10);
    EXPECT_EQ(MMapDirty(*map), "") << "ten frames refreshed the ten, one each";
    MMapMarkAllDirty(*map);
    // The cursor carries on from where the earlier frames left it.
    const size_t start = map->GetHintRefreshCursor() % 10;
    for (size_t frame = 0; frame < 10; ++frame) {
        SCOPED_TRACE(frame);
        map->Update(0.05f);
        const size_t refreshed = (start + frame) % 10;
        EXPECT_FALSE(map->GetLocations()[refreshed]->IsHintStateDirty());
        EXPECT_EQ(MMapDirty(*map).size(), 9u - frame) << "one location a frame";
        EXPECT_FLOAT_EQ(map->GetHintRefreshBudget(), 1.0f);
    }
    // Nothing dirty: a frame visits each location once and refreshes none.
    const size_t cursor = map->GetHintRefreshCursor();
    map->Update(0.05f);
    EXPECT_EQ(map->GetHintRefreshCursor() % 10, cursor % 10);
    EXPECT_FLOAT_EQ(map->GetHintRefreshBudget(), 1.0f);
    // A location made dirty is reached within a frame wherever the cursor is.
    map->GetLocations()[(cursor + 7) % 10]->MarkHintStateDirty();
    map->Update(0.05f);
    EXPECT_EQ(MMapDirty(*map), "");
}

TEST(MMapRoom, TheHintRateSetsHowManyLocationsAFrameRefreshes) {
    const struct {
        float rate;
        std::vector<size_t> perFrame;  // refreshed in each frame
    } rows[] = {
        {1.0f, {1, 1, 1, 1}},
        {3.0f, {1, 3, 3, 3}},
        {30.0f, {1, 9, 0}},  // never more than the dirty locations, each once
        {0.05f, {1, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rate);
        MMapRateRestorer restore;
        projecttest::MapGame game(MMapLayOutRoom);
        ASSERT_TRUE(game.Enter("Room"));
        std::shared_ptr<zk::CGameMap> map = game.In<zk::CGameMap>("Map");
        ASSERT_TRUE(map);
        zk::CGameMap::SetHintPerFrame(row.rate);
        MMapMarkAllDirty(*map);
        size_t dirty = 10;
        for (size_t frame = 0; frame < row.perFrame.size(); ++frame) {
            map->Update(0.05f);
            const size_t now = MMapDirty(*map).size();
            EXPECT_EQ(dirty - now, row.perFrame[frame]) << "frame " << frame;
            dirty = now;
        }
    }
}

TEST(MMapRoom, ALowRateRefreshesADirtyLocationAboutEveryTwentiethFrame) {
    MMapRateRestorer restore;
    projecttest::MapGame game(MMapLayOutRoom);
    ASSERT_TRUE(game.Enter("Room"));
    std::shared_ptr<zk::CGameMap> map = game.In<zk::CGameMap>("Map");
    ASSERT_TRUE(map);
    zk::CGameMap::SetHintPerFrame(0.0f);
    EXPECT_FLOAT_EQ(zk::CGameMap::GetHintPerFrame(), 0.05f);
    MMapMarkAllDirty(*map);
    std::vector<int> refreshedAt;
    size_t dirty = 10;
    for (int frame = 1; frame <= 61; ++frame) {
        map->Update(0.05f);
        const size_t now = MMapDirty(*map).size();
        if (now < dirty) refreshedAt.push_back(frame);
        dirty = now;
    }
    ASSERT_GE(refreshedAt.size(), 3u);
    ASSERT_LE(refreshedAt.size(), 4u);
    EXPECT_EQ(refreshedAt[0], 1);
    for (size_t i = 1; i < refreshedAt.size(); ++i) {
        EXPECT_GE(refreshedAt[i] - refreshedAt[i - 1], 20);
        EXPECT_LE(refreshedAt[i] - refreshedAt[i - 1], 21);
    }
}

TEST(MMapRoom, TheRenderQueueListsEachNameOnceAfterTheDesignersAndTheMarkersLast) {
    projecttest::MapGame game(MMapLayOutRoom);
    ASSERT_TRUE(game.Enter("Room"));
    std::shared_ptr<zk::CGameMap> map = game.In<zk::CGameMap>("Map");
    ASSERT_TRUE(map);
    const std::vector<std::string> expected = {"designer.png",        "shared.png", "own.png",   "district.png",
                                               "district_locked.png", "action.png", "locked.png"};
    EXPECT_EQ(map->m_RenderQueue, expected);
    EXPECT_EQ(map->GetRenderQueueIndex("own.png"), 2);
    EXPECT_EQ(map->GetRenderQueueIndex("locked.png"), 6);
    EXPECT_EQ(map->GetRenderQueueIndex(""), -1);
    EXPECT_EQ(map->GetRenderQueueIndex("unknown.png"), -1);

    // A second load of the same objects lists each object once and adds no
    // name again.
    map->OnLoad();
    EXPECT_EQ(map->GetLocations().size(), 10u);
    EXPECT_EQ(map->GetMacroLocations().size(), 1u);
    EXPECT_TRUE(map->GetConnectors().empty());
    EXPECT_TRUE(map->GetSubMaps().empty());
    EXPECT_EQ(map->m_RenderQueue, expected);
}

// The same room opened as the tools open a project's maps.
class MMapToolRoom : public projecttest::ProjectGame {
public:
    MMapToolRoom() {
        projecttest::MapGame::WriteFiles(
            world.Game(), [](projecttest::MapGameLayout& layout) { MMapWriteRoom(layout.folder, "menu.morlmap"); });
        world.Start();
        opened = EnterStartUp(true);
    }
    ~MMapToolRoom() { Close(); }
    bool opened = false;
};

TEST(MMapRoom, InTheToolsTheMapGathersNothingAndShowsItsTransitionOnItself) {
    MMapToolRoom tools;
    ASSERT_TRUE(tools.opened);
    ASSERT_TRUE(tools.Current() && tools.Current()->IsToolHierarchy());
    std::shared_ptr<zk::CGameMap> map = projecttest::FindAs<zk::CGameMap>(tools.Current(), "Map");
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->GetLocations().empty());
    EXPECT_TRUE(map->GetMacroLocations().empty());
    EXPECT_EQ(map->m_RenderQueue, (std::vector<std::string>{"designer.png", "shared.png"}));
    EXPECT_EQ(map->m_ProgressTarget.lock(), map) << "the map is its own progress target";
    // The frame refreshes no hint state in the tools.
    std::shared_ptr<zk::CGameMapLocation> first = projecttest::FindAs<zk::CGameMapLocation>(tools.Current(), "L0");
    ASSERT_TRUE(first);
    map->Update(0.05f);
    EXPECT_TRUE(first->IsHintStateDirty());
}

TEST(MMapRoom, ADifficultyChangeRefreshesTheLocationsAndAGoneMapIsLeftAlone) {
    TravelMapGame game;
    ASSERT_TRUE(game.Go("A"));
    std::shared_ptr<zk::CGameMapMacroLocation> harbour = game.Macro("MacroHarbour");
    ASSERT_TRUE(harbour);
    EXPECT_FALSE(harbour->m_Reachable);
    // Changed without a refresh: only the monitor's refresh shows it.
    game.Location("C")->m_Reachable = true;
    EXPECT_FALSE(harbour->m_Reachable);
    std::shared_ptr<zk::IProfile> profile = projecttest::MapGame::UseRealProfile();
    ASSERT_TRUE(profile);
    profile->SetDifficulty(profile->GetDifficulty() + 1);
    EXPECT_TRUE(harbour->m_Reachable) << "the macro-location gathered its locations again";

    auto monitor = std::make_shared<zk::CGameMapPMWraper>();
    {
        FileBuilder file;
        auto map = file.Add<zk::CGameMap>("Gone", file.Add<zk::CNonWideScene2D>("Scene"));
        monitor->SetMap(map);
        EXPECT_EQ(monitor->GetMap(), map);
        monitor->OnDifficultyChanged(profile, 1);
    }
    EXPECT_FALSE(monitor->GetMap()) << "the monitor holds its map weakly";
    monitor->OnDifficultyChanged(profile, 2);
}

}  // namespace
}  // namespace travelmap
