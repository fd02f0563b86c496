// The markers of the map's locations as the null renderer would draw them:
// the current-location marker keeps the map's size and sits on its offsets
// whatever the location's scale, and hides while a scale component is 0;
// the location-locked marker takes the map's size, (0, 0) unless set; a
// marker without a texture is never in "Render queue" and is hidden at every
// pre-render; a macro-location shows its sub-location marker while one of
// its locations can be reached but has not been visited, drawn after its
// other pictures.

#include "Tests/Core/GameObjects/Map/MDrawWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace mdrawtest {
namespace {

using zk::vec2;

constexpr float kMDrawTolerance = 1e-3f;

// The drawn rectangle has the size and is centred on the point.
void ExpectCentredSquare(const zk::IGfxImage2D& image, const vec2& centre, float side) {
    const MDrawRect rect = DrawnRect(image);
    EXPECT_NEAR(rect.right - rect.left, side, kMDrawTolerance);
    EXPECT_NEAR(rect.bottom - rect.top, side, kMDrawTolerance);
    EXPECT_NEAR((rect.left + rect.right) * 0.5f, centre.x, kMDrawTolerance);
    EXPECT_NEAR((rect.top + rect.bottom) * 0.5f, centre.y, kMDrawTolerance);
}

TEST(MDrawMarkers, TheCurrentMarkerKeepsTheMapsSizeOnItsOffsetsWhateverTheLocationsScale) {
    for (const vec2 scale : {vec2{1.0f, 1.0f}, vec2{2.0f, 2.0f}, vec2{0.5f, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale.x << " x " << scale.y);
        MDrawGame game([&](MDrawAtlas& atlas) {
            atlas.home->SetScale(scale);
            atlas.home->m_YouAreHereOffset = vec2{5.0f, 0.0f};
        });
        ASSERT_TRUE(game.Ready());
        auto home = game.Home();
        ASSERT_TRUE(home->IsCurrent()) << "Home stands for the location the player is in";
        auto marker = home->GetCurrentMarker();
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->GetTextureName(), "here.png");
        EXPECT_TRUE(marker->IsVisible());
        EXPECT_TRUE(IsDrawn(*marker));
        // The map's offset (0, -40) plus the location's (5, 0), from the
        // location's centre, at the map's 20 x 20.
        ExpectCentredSquare(*marker, ScenePosition(*home) + vec2{5.0f, -40.0f}, 20.0f);
        // The location's own picture does scale.
        const MDrawRect picture = DrawnRect(*home->GetImage());
        EXPECT_NEAR(picture.right - picture.left, 100.0f * scale.x, kMDrawTolerance);
    }
}

TEST(MDrawMarkers, AScaleOfZeroHidesTheMarkersUntilTheScaleComesBack) {
    for (const vec2 scale : {vec2{0.0f, 2.0f}, vec2{2.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale.x << " x " << scale.y);
        MDrawGame game([&](MDrawAtlas& atlas) { atlas.home->SetScale(scale); });
        ASSERT_TRUE(game.Ready());
        auto home = game.Home();
        ASSERT_TRUE(home->IsCurrent());
        auto marker = home->GetCurrentMarker();
        ASSERT_TRUE(marker);
        EXPECT_FALSE(marker->IsVisible());
        // A visibility update does not bring it back while the scale is 0.
        home->SetVisible(false);
        home->SetVisible(true);
        game.Frames(1, kMDrawFrame);
        EXPECT_FALSE(marker->IsVisible());
        EXPECT_FALSE(IsDrawn(*marker));
        // Nor does leaving the location, which brings only that marker up
        // to date: the next pre-render hides it again.
        home->OnLeaveLocation();
        game.Frames(1, kMDrawFrame);
        EXPECT_FALSE(marker->IsVisible());

        home->SetScale(vec2{1.0f, 1.0f});
        game.Frames(1, kMDrawFrame);
        EXPECT_TRUE(marker->IsVisible());
        EXPECT_TRUE(IsDrawn(*marker));
        ExpectCentredSquare(*marker, ScenePosition(*home) + vec2{0.0f, -40.0f}, 20.0f);
    }
}

// Names from data: a marker picture named just outside the game folder,
// where a file lies, is never read.
TEST(MDrawMarkers, AMarkerNameClimbingOutOfTheGameFolderIsRefusedByTheFileLayer) {
    MDrawGame game([](MDrawAtlas& atlas) {
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(atlas.layout.folder + "/../outside.png",
                                               ZarnelTest::SolidPng(20, 20, 0xFF0000FFu)));
        atlas.map->m_YouAreHereTexture = "../outside.png";
    });
    ASSERT_TRUE(game.Ready());
    auto marker = game.Home()->GetCurrentMarker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetTextureName(), "../outside.png") << "the marker keeps what it was given";
    EXPECT_EQ(marker->GetImageWidth(), 0.0f) << "nothing was read";
    EXPECT_TRUE(game.log.Has('e', "Renderer: File '../outside.png' does not exists!"));
    // The map's other markers load from the game folder.
    EXPECT_EQ(game.Home()->GetActionMarker()->GetImageWidth(), 16.0f);
}

// "Ruin" has been visited but cannot be reached now: its location-locked
// marker is due.
void LayOutRuin(MDrawAtlas& atlas) {
    auto ruin = atlas.AddLocation("Ruin", vec2{500.0f, 300.0f});
    ruin->m_Visited = true;
    ruin->m_OverTexture = "glow.png";
    ruin->m_LocationLockedOffset = vec2{0.0f, 30.0f};
}

TEST(MDrawMarkers, TheLockedMarkerTakesTheMapsSizeWhichIsNothingUnlessSet) {
    MDrawGame game([](MDrawAtlas& atlas) {
        LayOutRuin(atlas);
        atlas.map->m_LocationLockedTexture = "locked.png";
    });
    ASSERT_TRUE(game.Ready());
    EXPECT_EQ(game.Map()->m_LocationLockedSize, (vec2{0.0f, 0.0f}));
    auto ruin = game.Get<zk::CGameMapLocation>("Ruin");
    ASSERT_TRUE(ruin);
    ASSERT_TRUE(ruin->IsBlocked());
    auto marker = ruin->GetLockedMarker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetTextureName(), "locked.png");
    EXPECT_TRUE(marker->IsVisible());
    EXPECT_EQ(marker->GetWidth(), 0.0f);
    EXPECT_EQ(marker->GetHeight(), 0.0f);
    ExpectCentredSquare(*marker, ScenePosition(*ruin) + vec2{0.0f, 30.0f}, 0.0f);
}

TEST(MDrawMarkers, AMarkerWithoutTextureIsNeverQueuedAndEveryPreRenderHidesIt) {
    MDrawGame game(LayOutRuin);
    ASSERT_TRUE(game.Ready());
    auto map = game.Map();
    const auto& queue = map->m_RenderQueue;
    EXPECT_TRUE(std::find(queue.begin(), queue.end(), std::string()) == queue.end());
    EXPECT_EQ(map->GetRenderQueueIndex(""), -1);
    auto ruin = game.Get<zk::CGameMapLocation>("Ruin");
    ASSERT_TRUE(ruin && ruin->IsBlocked());
    auto marker = ruin->GetLockedMarker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetTextureName(), "");
    EXPECT_FALSE(marker->IsVisible());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The visibility update follows the flag; the next pre-render hides
        // the marker again.
        ruin->SetVisible(false);
        ruin->SetVisible(true);
        EXPECT_TRUE(marker->IsVisible());
        game.Frames(1, kMDrawFrame);
        EXPECT_FALSE(marker->IsVisible());
        EXPECT_FALSE(IsDrawn(*marker));
    }
    // The textured markers of the same location keep their places.
    EXPECT_TRUE(ruin->GetHoverImage()->IsVisible());
}

// The macro-location "District" (at (700, 300), its own offset (0, 10))
// groups Home and "Lane", which can be reached but has not been visited.
void LayOutDistrict(MDrawAtlas& atlas) {
    auto district = atlas.AddMacroLocation("District", vec2{700.0f, 300.0f});
    district->m_SubLocationAvailableOffset = vec2{0.0f, 10.0f};
    auto lane = atlas.AddLocation("Lane", vec2{700.0f, 500.0f});
    lane->m_Reachable = true;
    lane->m_MacroLocation = district;
    atlas.home->m_MacroLocation = district;
}

TEST(MDrawMacroLocation, TheSubLocationMarkerShowsWhileALocationWaitsToBeVisitedDrawnLast) {
    MDrawGame game(LayOutDistrict);
    ASSERT_TRUE(game.Ready());
    auto district = game.Get<zk::CGameMapMacroLocation>("District");
    auto lane = game.Get<zk::CGameMapLocation>("Lane");
    ASSERT_TRUE(district && lane);
    ASSERT_TRUE(district->m_SubLocationAvailableVisible);
    auto marker = district->GetSubLocationMarker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetTextureName(), "sub.png");
    EXPECT_TRUE(marker->IsVisible());
    EXPECT_TRUE(IsDrawn(*marker));
    // The map's offset (-30, 0) plus the macro-location's (0, 10), at the
    // map's 24 x 24.
    ExpectCentredSquare(*marker, ScenePosition(*district) + vec2{-30.0f, 10.0f}, 24.0f);
    const std::vector<std::string> drawn = DrawnOverlays(*district);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), "sub");
    EXPECT_GT(marker->GetOrder(), district->GetImage()->GetOrder());
    EXPECT_GT(marker->GetOrder(), district->GetHoverImage()->GetOrder());

    lane->MarkVisited();
    game.Frames(1, kMDrawFrame);
    EXPECT_FALSE(district->m_SubLocationAvailableVisible);
    EXPECT_FALSE(marker->IsVisible());
    EXPECT_FALSE(IsDrawn(*marker));
}

TEST(MDrawMacroLocation, TheSubLocationMarkerFollowsTheMacroLocationsVisibility) {
    MDrawGame game(LayOutDistrict);
    ASSERT_TRUE(game.Ready());
    auto district = game.Get<zk::CGameMapMacroLocation>("District");
    ASSERT_TRUE(district && district->GetSubLocationMarker());
    auto marker = district->GetSubLocationMarker();
    ASSERT_TRUE(marker->IsVisible());
    district->SetVisible(false);
    EXPECT_FALSE(marker->IsVisible());
    district->SetVisible(true);
    EXPECT_TRUE(marker->IsVisible());
    district->SetScale(vec2{0.0f, 1.0f});
    game.Frames(1, kMDrawFrame);
    EXPECT_FALSE(marker->IsVisible()) << "a scale of 0 hides it";
    district->SetScale(vec2{1.0f, 1.0f});
    game.Frames(1, kMDrawFrame);
    EXPECT_TRUE(marker->IsVisible());
}

}  // namespace
}  // namespace mdrawtest
