// The draw order of a map location's pictures: the location's own picture
// first, each overlay by its texture's place in the map's "Render queue",
// and whatever the map draws next above them all; swapping two textures in
// the queue swaps their drawn order.

#include "Tests/Core/GameObjects/Map/MDrawWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace mdrawtest {
namespace {

TEST(MDrawOrder, EachOverlayLiesAboveThePictureByItsPlaceInTheQueueAndTheNextObjectAboveAll) {
    MDrawGame game([](MDrawAtlas& atlas) { atlas.map->m_RenderQueue = {"unused.png", "glow.png", "here.png"}; });
    ASSERT_TRUE(game.Ready());
    auto map = game.Map();
    auto home = game.Home();
    auto after = game.Get<zk::CPanel>("After");
    ASSERT_TRUE(after && home->GetImage());
    // The queue the map completed: the designer's names first.
    ASSERT_GE(map->m_RenderQueue.size(), 3u);
    EXPECT_EQ(map->GetRenderQueueIndex("glow.png"), 1);
    EXPECT_EQ(map->GetRenderQueueIndex("here.png"), 2);
    const int32_t action = map->GetRenderQueueIndex("action.png");
    EXPECT_GT(action, 2) << "the map's marker textures are added after the designer's";
    game.Frames(1, kMDrawFrame);

    // The overlays start one above the picture, each by its place.
    const uint32_t first = home->GetImage()->GetOrder() + 1;
    EXPECT_EQ(home->GetHoverImage()->GetOrder(), first + 1);
    EXPECT_EQ(home->GetCurrentMarker()->GetOrder(), first + 2);
    EXPECT_EQ(home->GetActionMarker()->GetOrder(), first + static_cast<uint32_t>(action));
    // What comes next lies above the highest place used.
    const uint32_t next = first + static_cast<uint32_t>(action) + 1;
    EXPECT_EQ(static_cast<uint32_t>(after->GetRenderOrder()), next);
    EXPECT_EQ(after->GetImage()->GetOrder(), next + 1);
}

TEST(MDrawOrder, SwappingTwoTexturesInTheQueueSwapsTheirDrawnOrder) {
    const struct {
        std::vector<std::string> queue;
        std::vector<std::string> drawn;
    } rows[] = {
        {{"glow.png", "here.png"}, {"hover", "current"}},
        {{"here.png", "glow.png"}, {"current", "hover"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.queue.front());
        MDrawGame game([&](MDrawAtlas& atlas) {
            atlas.map->m_RenderQueue = row.queue;
            atlas.map->m_MouseOverFadeTime = 0.0f;
        });
        ASSERT_TRUE(game.Ready());
        game.PointAt(kMDrawHomeAt);
        game.Frames(1, kMDrawFrame);
        std::vector<std::string> drawn = DrawnOverlays(*game.Home());
        ASSERT_FALSE(drawn.empty());
        std::vector<std::string> expected = row.drawn;
        expected.insert(expected.begin(), "picture");
        EXPECT_EQ(drawn, expected) << "the location's own picture lies below";
    }
}

TEST(MDrawOrder, ATextureOutsideTheQueueHidesItsOverlayAndLeavesTheCounter) {
    // An over texture that the map does not order: only the designer's queue
    // and the map's own marker textures are listed.
    MDrawGame game([](MDrawAtlas& atlas) {
        atlas.home->m_OverTexture = "glow.png";
        atlas.map->m_YouAreHereTexture.clear();
        atlas.map->m_ActionAvailableTexture.clear();
        atlas.map->m_SubLocationAvailableTexture.clear();
    });
    ASSERT_TRUE(game.Ready());
    auto home = game.Home();
    auto map = game.Map();
    ASSERT_GE(map->GetRenderQueueIndex("glow.png"), 0) << "gathered from the location at load";
    // Taken out of the queue at run time: the hover image now has no place.
    map->m_RenderQueue.clear();
    game.Frames(1, kMDrawFrame);
    EXPECT_FALSE(home->GetHoverImage()->IsVisible());
    EXPECT_FALSE(home->GetCurrentMarker()->IsVisible());
    auto after = game.Get<zk::CPanel>("After");
    ASSERT_TRUE(after);
    // No overlay advanced the counter: the next object follows the picture.
    EXPECT_EQ(static_cast<uint32_t>(after->GetRenderOrder()), home->GetImage()->GetOrder() + 1);
}

}  // namespace
}  // namespace mdrawtest
