// The hover effect of a map location under the real pointer, read back from
// the drawables: with a fade of 0.5 s and the end scale (1.2, 1.2) the hover
// image is half faded in and the location a tenth larger, grown about its
// centre, a quarter of a second after the pointer came; leaving fades back
// as fast; a fade time of 0 completes within a frame. The hover image takes
// the location's colour times the hover alpha, draws additively from the
// first load when "Additive Over" says so, and is not drawn while no hover
// runs.

#include "Tests/Core/GameObjects/Map/MDrawWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <memory>

namespace mdrawtest {
namespace {

using zk::vec2;

constexpr float kMDrawHoverTolerance = 1e-3f;

// The growth about the 100 x 100 location's centre by the factor.
void ExpectGrowth(const zk::IGfxImage2D& image, float factor) {
    const zk::matrix4& m = *image.GetTransform();
    EXPECT_NEAR(m.m[0], factor, kMDrawHoverTolerance);
    EXPECT_NEAR(m.m[5], factor, kMDrawHoverTolerance);
    EXPECT_NEAR(m.m[12], 50.0f - 50.0f * factor, kMDrawHoverTolerance);
    EXPECT_NEAR(m.m[13], 50.0f - 50.0f * factor, kMDrawHoverTolerance);
}

TEST(MDrawHover, AQuarterSecondOfAHalfSecondFadeGivesHalfTheAlphaAndHalfTheGrowth) {
    MDrawGame game;
    ASSERT_TRUE(game.Ready());
    auto home = game.Home();
    auto hover = home->GetHoverImage();
    ASSERT_TRUE(hover && home->GetImage());
    EXPECT_EQ(hover->GetTextureName(), "glow.png");
    EXPECT_EQ(hover->GetWidth(), 100.0f);
    EXPECT_EQ(hover->GetHeight(), 100.0f);

    game.PointAt(kMDrawHomeAt);
    EXPECT_FLOAT_EQ(home->GetHoverSpeed(), 2.0f);
    game.Advance(0.25);
    EXPECT_NEAR(home->GetHoverAlpha(), 0.5f, kMDrawHoverTolerance);
    EXPECT_NEAR(hover->GetColor()->a, 0.5f, kMDrawHoverTolerance);
    ExpectGrowth(*hover, 1.1f);
    ExpectGrowth(*home->GetImage(), 1.1f);
    EXPECT_TRUE(IsDrawn(*hover));

    game.PointAt(kMDrawNowhere);
    EXPECT_FLOAT_EQ(home->GetHoverSpeed(), -2.0f);
    game.Advance(0.25);
    EXPECT_NEAR(home->GetHoverAlpha(), 0.0f, kMDrawHoverTolerance);
    ExpectGrowth(*hover, 1.0f);
    ExpectGrowth(*home->GetImage(), 1.0f);
    EXPECT_FALSE(IsDrawn(*hover)) << "faded out";
    // The frame that reaches 0 ends the fade there.
    game.Frames(1, kMDrawFrame);
    EXPECT_EQ(home->GetHoverAlpha(), 0.0f);
    EXPECT_EQ(home->GetHoverSpeed(), 0.0f);
}

TEST(MDrawHover, AFadeTimeOfZeroCompletesWithinAFrame) {
    MDrawGame game([](MDrawAtlas& atlas) { atlas.map->m_MouseOverFadeTime = 0.0f; });
    ASSERT_TRUE(game.Ready());
    auto home = game.Home();
    auto hover = home->GetHoverImage();
    ASSERT_TRUE(hover);
    game.PointAt(kMDrawHomeAt);
    game.Frames(1, kMDrawFrame);
    EXPECT_EQ(home->GetHoverAlpha(), 1.0f);
    EXPECT_EQ(home->GetHoverSpeed(), 0.0f);
    ExpectGrowth(*hover, 1.2f);
    game.PointAt(kMDrawNowhere);
    game.Frames(1, kMDrawFrame);
    EXPECT_EQ(home->GetHoverAlpha(), 0.0f);
    ExpectGrowth(*hover, 1.0f);
}

TEST(MDrawHover, TheEndScaleOfTheMapSetsTheGrowthPerAxis) {
    MDrawGame game([](MDrawAtlas& atlas) {
        atlas.map->m_MouseOverFadeTime = 0.0f;
        atlas.map->m_MouseOverEndScale = vec2{1.5f, 0.8f};
    });
    ASSERT_TRUE(game.Ready());
    auto home = game.Home();
    game.PointAt(kMDrawHomeAt);
    game.Frames(1, kMDrawFrame);
    const zk::matrix4& m = *home->GetHoverImage()->GetTransform();
    EXPECT_NEAR(m.m[0], 1.5f, kMDrawHoverTolerance);
    EXPECT_NEAR(m.m[5], 0.8f, kMDrawHoverTolerance);
    EXPECT_NEAR(m.m[12], -25.0f, kMDrawHoverTolerance);
    EXPECT_NEAR(m.m[13], 10.0f, kMDrawHoverTolerance);
}

void ExpectColour(const zk::IGfxImage2D& image, const zk::color& expected) {
    const zk::color tint = *image.GetColor();
    EXPECT_NEAR(tint.r, expected.r, kMDrawHoverTolerance);
    EXPECT_NEAR(tint.g, expected.g, kMDrawHoverTolerance);
    EXPECT_NEAR(tint.b, expected.b, kMDrawHoverTolerance);
    EXPECT_NEAR(tint.a, expected.a, kMDrawHoverTolerance);
}

TEST(MDrawHover, AtRestTheHoverImageTakesTheLocationsColourTimesTheHoverAlpha) {
    MDrawGame game;
    ASSERT_TRUE(game.Ready());
    auto home = game.Home();
    auto hover = home->GetHoverImage();
    ASSERT_TRUE(hover);
    const zk::color tint{1.0f, 0.5f, 0.25f, 0.8f};
    // No hover since the load: nothing of it is drawn.
    ExpectColour(*hover, zk::color{1.0f, 1.0f, 1.0f, 0.0f});
    EXPECT_FALSE(IsDrawn(*hover));
    home->SetColor(tint);
    game.Frames(1, kMDrawFrame);
    ExpectColour(*hover, zk::color{1.0f, 0.5f, 0.25f, 0.0f});

    // While the fade runs the hover image is white at the hover alpha.
    game.PointAt(kMDrawHomeAt);
    game.Advance(0.25);
    ExpectColour(*hover, zk::color{1.0f, 1.0f, 1.0f, 0.5f});
    // Faded in, a change of the location's colour reaches it.
    game.Advance(0.5);
    ASSERT_EQ(home->GetHoverSpeed(), 0.0f);
    home->SetColor(zk::color{0.5f, 1.0f, 1.0f, 0.6f});
    game.Frames(1, kMDrawFrame);
    ExpectColour(*hover, zk::color{0.5f, 1.0f, 1.0f, 0.6f});
}

TEST(MDrawHover, AdditiveOverDrawsTheHoverImageAdditivelyFromTheFirstLoad) {
    for (const bool additive : {true, false}) {
        SCOPED_TRACE(additive ? "additive" : "plain");
        MDrawGame game([&](MDrawAtlas& atlas) {
            atlas.home->m_AdditiveOver = additive;
            atlas.map->m_MouseOverFadeTime = 0.0f;
        });
        ASSERT_TRUE(game.Ready());
        auto hover = game.Home()->GetHoverImage();
        ASSERT_TRUE(hover);
        const int expected = additive ? zk::kAlphaAdditive : zk::kAlphaBlended;
        EXPECT_EQ(hover->GetAlphaMode(), expected);
        game.PointAt(kMDrawHomeAt);
        game.Frames(1, kMDrawFrame);
        EXPECT_TRUE(IsDrawn(*hover));
        EXPECT_EQ(hover->GetAlphaMode(), expected);
    }
}

}  // namespace
}  // namespace mdrawtest
