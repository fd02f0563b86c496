// Map connectors drawn: the available-location marker shows while the link
// leads from a visited location to a reachable one not yet visited (the one
// way of a one-way link counts alone), and only with "Show Available
// Location", whose absence also stops the recomputing; the marker takes the
// map's texture and size and is centred on its offset from the connector's
// pivot; the first load in the game hides a connector, later loads keep
// what was saved; the tools draw a red line between the two ends, the game
// never.

#include "Tests/Core/GameObjects/Map/MDrawWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <memory>

namespace mdrawtest {
namespace {

using zk::vec2;

// "West" and "East", linked by "Link" (centre (450, 400), 40 x 40, its
// marker's offset (10, -20)).
void LayOutLink(MDrawAtlas& atlas) {
    auto west = atlas.AddLocation("West", vec2{300.0f, 500.0f});
    auto east = atlas.AddLocation("East", vec2{600.0f, 500.0f});
    auto link = atlas.AddConnector("Link", vec2{450.0f, 400.0f}, west, east);
    link->m_LocationAvailableOffset = vec2{10.0f, -20.0f};
}

struct MDrawLinkGame {
    MDrawGame game;
    std::shared_ptr<zk::CGameMapLocation> west, east;
    std::shared_ptr<zk::CGameMapConnector> link;

    explicit MDrawLinkGame(const MDrawLayout& extra = {})
        : game([&](MDrawAtlas& atlas) {
              LayOutLink(atlas);
              if (extra) extra(atlas);
          }) {
        west = game.Get<zk::CGameMapLocation>("West");
        east = game.Get<zk::CGameMapLocation>("East");
        link = game.Get<zk::CGameMapConnector>("Link");
    }
    bool Ready() const { return game.Ready() && west && east && link && link->GetMarker(); }
    void SetEnds(bool westVisited, bool westReachable, bool eastVisited, bool eastReachable) {
        west->m_Visited = westVisited;
        west->m_Reachable = westReachable;
        east->m_Visited = eastVisited;
        east->m_Reachable = eastReachable;
    }
};

TEST(MDrawConnector, TheMarkerShowsWhileTheLinkLeadsFromAVisitedPlaceToAReachableNewOne) {
    const struct {
        const char* name;
        bool oneWay;
        bool westVisited, westReachable, eastVisited, eastReachable;
        bool available;
    } rows[] = {
        {"from the start to a new end", false, true, true, false, true, true},
        {"from the end to a new start", false, false, true, true, true, true},
        {"both visited", false, true, true, true, true, false},
        {"neither visited", false, false, true, false, true, false},
        {"the other end out of reach", false, true, true, false, false, false},
        {"one way, the start unvisited", true, false, false, false, true, true},
        {"one way, the start visited", true, true, true, false, true, true},
        {"one way, the end visited", true, true, true, true, true, false},
        {"one way, only the start new", true, false, true, true, true, false},
        {"one way, the end out of reach", true, true, true, false, false, false},
    };
    MDrawLinkGame world;
    ASSERT_TRUE(world.Ready());
    world.link->SetVisible(true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        world.link->m_OneWayConnection = row.oneWay;
        world.SetEnds(row.westVisited, row.westReachable, row.eastVisited, row.eastReachable);
        world.game.Frames(1, kMDrawFrame);
        EXPECT_EQ(world.link->IsAvailable(), row.available);
        EXPECT_EQ(world.link->GetMarker()->IsVisible(), row.available);
        EXPECT_EQ(IsDrawn(*world.link->GetMarker()), row.available);
    }
    // A hidden connector hides its marker.
    world.SetEnds(true, true, false, true);
    world.link->m_OneWayConnection = false;
    world.game.Frames(1, kMDrawFrame);
    ASSERT_TRUE(world.link->GetMarker()->IsVisible());
    world.link->SetVisible(false);
    EXPECT_FALSE(world.link->GetMarker()->IsVisible());
    EXPECT_TRUE(world.link->IsAvailable());
}

TEST(MDrawConnector, AConnectorMissingAnEndIsNeverAvailable) {
    MDrawLinkGame world([](MDrawAtlas& atlas) {
        auto west = projecttest::FindAs<zk::CGameMapLocation>(atlas.file.Get(), "West");
        atlas.AddConnector("Loose", vec2{300.0f, 300.0f}, west, nullptr);
        atlas.AddConnector("Dangling", vec2{300.0f, 200.0f}, nullptr, west)->m_OneWayConnection = true;
    });
    ASSERT_TRUE(world.Ready());
    world.SetEnds(false, true, false, true);
    for (const char* name : {"Loose", "Dangling"}) {
        SCOPED_TRACE(name);
        auto connector = world.game.Get<zk::CGameMapConnector>(name);
        ASSERT_TRUE(connector && connector->GetMarker());
        connector->SetVisible(true);
        world.west->m_Visited = true;
        world.game.Frames(1, kMDrawFrame);
        EXPECT_FALSE(connector->IsAvailable());
        EXPECT_FALSE(connector->GetMarker()->IsVisible());
    }
}

TEST(MDrawConnector, WithoutShowAvailableLocationTheMarkerNeverShowsAndTheAnswerStays) {
    MDrawLinkGame world([](MDrawAtlas& atlas) {
        projecttest::FindAs<zk::CGameMapConnector>(atlas.file.Get(), "Link")->m_ShowAvailableLocation = false;
    });
    ASSERT_TRUE(world.Ready());
    world.link->SetVisible(true);
    world.SetEnds(true, true, false, true);
    world.game.Frames(2, kMDrawFrame);
    EXPECT_FALSE(world.link->IsAvailable()) << "never worked out";
    EXPECT_FALSE(world.link->GetMarker()->IsVisible());

    world.link->m_ShowAvailableLocation = true;
    world.game.Frames(1, kMDrawFrame);
    ASSERT_TRUE(world.link->IsAvailable());
    ASSERT_TRUE(world.link->GetMarker()->IsVisible());
    // Switched off again: the last answer stays although East is visited
    // now, and the next visibility update hides the marker.
    world.link->m_ShowAvailableLocation = false;
    world.east->m_Visited = true;
    world.game.Frames(1, kMDrawFrame);
    EXPECT_TRUE(world.link->IsAvailable());
    world.link->SetVisible(false);
    world.link->SetVisible(true);
    EXPECT_FALSE(world.link->GetMarker()->IsVisible());
}

TEST(MDrawConnector, TheMarkerTakesTheMapsTextureAndSizeCentredOnItsOffsetFromThePivot) {
    MDrawLinkGame world;
    ASSERT_TRUE(world.Ready());
    auto marker = world.link->GetMarker();
    EXPECT_EQ(marker->GetTextureName(), "sub.png");
    EXPECT_EQ(marker->GetWidth(), 24.0f);
    EXPECT_EQ(marker->GetHeight(), 24.0f);
    EXPECT_TRUE(marker->IsLoaded());
    ASSERT_EQ(marker->GetImageWidth(), 32.0f);
    // The offset (10, -20) less half the texture's 32 x 32, from the pivot
    // (20, 20) in the middle of the connector.
    const zk::matrix4& local = *marker->GetTransform();
    EXPECT_FLOAT_EQ(local.m[12], 10.0f - 16.0f + 20.0f);
    EXPECT_FLOAT_EQ(local.m[13], -20.0f - 16.0f + 20.0f);
    const MDrawRect drawn = DrawnRect(*marker);
    EXPECT_FLOAT_EQ(drawn.left, 450.0f + 10.0f - 16.0f);
    EXPECT_FLOAT_EQ(drawn.top, 400.0f - 20.0f - 16.0f);
    EXPECT_FLOAT_EQ(drawn.right - drawn.left, 24.0f);
}

TEST(MDrawConnector, TheFirstLoadInTheGameHidesAConnectorLaterLoadsKeepWhatWasSaved) {
    const struct {
        const char* name;
        bool firstLoad;
        bool visible;
        bool visibleAfter;
    } rows[] = {
        {"New", true, true, false},
        {"SavedShown", false, true, true},
        {"SavedHidden", false, false, false},
    };
    MDrawLinkGame world([&](MDrawAtlas& atlas) {
        float y = 100.0f;
        for (const auto& row : rows) {
            auto connector = atlas.AddConnector(row.name, vec2{800.0f, y += 60.0f}, nullptr, nullptr);
            connector->m_FirstLoad = row.firstLoad;
            connector->SetVisible(row.visible);
        }
    });
    ASSERT_TRUE(world.Ready());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto connector = world.game.Get<zk::CGameMapConnector>(row.name);
        ASSERT_TRUE(connector);
        EXPECT_FALSE(connector->m_FirstLoad);
        EXPECT_EQ(connector->IsVisible(), row.visibleAfter);
        EXPECT_EQ(connector->GetMap(), world.game.Map());
    }
}

TEST(MDrawConnector, TheToolsDrawARedLineBetweenBothEndsAndTheGameNever) {
    const MDrawLayout layout = [](MDrawAtlas& atlas) {
        LayOutLink(atlas);
        auto west = projecttest::FindAs<zk::CGameMapLocation>(atlas.file.Get(), "West");
        atlas.AddConnector("Loose", vec2{300.0f, 300.0f}, west, nullptr);
    };
    for (const bool tools : {true, false}) {
        SCOPED_TRACE(tools ? "tools" : "game");
        MDrawToolGame game(tools, layout);
        ASSERT_TRUE(game.Opened());
        ASSERT_EQ(game.Current()->IsToolHierarchy(), tools);
        auto west = game.Get<zk::CGameMapLocation>("West");
        auto east = game.Get<zk::CGameMapLocation>("East");
        auto link = game.Get<zk::CGameMapConnector>("Link");
        ASSERT_TRUE(west && east && link);
        const auto lines = game.LinesOfOneFrame();
        if (!tools) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << "the loose connector has one end only";
        EXPECT_EQ(lines[0].from, west->GetPositionAbsolute());
        EXPECT_EQ(lines[0].to, east->GetPositionAbsolute());
        EXPECT_EQ(lines[0].lineColor, (zk::color{1.0f, 0.0f, 0.0f, 1.0f}));
        // The tools set up nothing of the game.
        EXPECT_TRUE(link->m_FirstLoad);
        EXPECT_TRUE(link->IsVisible());
        EXPECT_FALSE(link->GetMap());
        EXPECT_EQ(link->GetMarker()->GetTextureName(), "");
    }
}

}  // namespace
}  // namespace mdrawtest
