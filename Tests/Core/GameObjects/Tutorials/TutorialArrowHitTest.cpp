// The arrow's hit test against a real one-bit mask of its 100 x 40 texture:
// a point on the 300-wide arrow is asked of the mask at the texture part
// drawn there (the tail and head at their own scale, the middle stretched),
// edges included; outside the arrow, without a mask or without a texture,
// nothing is hit.

#include "Tests/Core/GameObjects/Tutorials/TutorialArrowWorld.h"

#include <gtest/gtest.h>

namespace tutorialarrowtest {
namespace {

struct TaHitCase {
    const char* what;
    vec2 local;  // from the arrow's top-left corner
    bool hit;
};

// The arrow runs from (100, 200) to (400, 200): 300 x 40, its corner at
// (100, 180). Tail x 0-30 (u 0-0.3), middle 30-270 (u 0.3-0.7), head
// 270-300 (u 0.7-1).
TEST_F(TaWorld, TaHitThroughTheTexturePartUnderThePoint) {
    const TaHitCase cases[] = {
        {"tail, top half: set", {15, 10}, true},
        {"tail, bottom half: clear", {15, 30}, false},
        {"tail's corner, inclusive", {0, 0}, true},
        {"start of the middle: u 0.317, clear (u 0.13 unstretched would hit the tail)", {40, 10}, false},
        {"middle at u 0.5: clear", {150, 10}, false},
        {"middle at u 0.667: the set quarter", {250, 10}, true},
        {"middle at u 0.667, bottom: still set", {250, 35}, true},
        {"head, bottom half: set", {285, 30}, true},
        {"head, top half: clear", {285, 10}, false},
        {"the tip's corner, inclusive", {300, 40}, true},
        {"left of the arrow", {-1, 10}, false},
        {"right of the arrow", {301, 30}, false},
        {"below the arrow", {285, 41}, false},
    };
    auto arrow = LoadArrow({100, 200}, {400, 200}, {{"Hitmap file", kTaMask}});
    ASSERT_TRUE(arrow);
    ASSERT_NEAR(arrow->GetWidth(), 300.0f, 1e-3f);
    for (const TaHitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const vec2 global{100.0f + c.local.x, 180.0f + c.local.y};
        EXPECT_EQ(arrow->HitTest(global), c.hit);
    }
    EXPECT_TRUE(arrow->GetHitmap()) << "loaded on the first test";
}

TEST_F(TaWorld, TaHitFollowsTheTurnedArrow) {
    // Pointing down from (200, 100) to (200, 400): the arrow's x runs down
    // the screen and its y to the left.
    auto arrow = LoadArrow({200, 100}, {200, 400}, {{"Hitmap file", kTaMask}});
    ASSERT_TRUE(arrow);
    const vec2 tailTop = arrow->LocalToGlobal(vec2{15, 10}, true);
    const vec2 tailBottom = arrow->LocalToGlobal(vec2{15, 30}, true);
    const vec2 headBottom = arrow->LocalToGlobal(vec2{285, 30}, true);
    EXPECT_NEAR(tailTop.x, 210.0f, 0.01f);
    EXPECT_NEAR(tailTop.y, 115.0f, 0.01f);
    EXPECT_TRUE(arrow->HitTest(tailTop));
    EXPECT_FALSE(arrow->HitTest(tailBottom));
    EXPECT_TRUE(arrow->HitTest(headBottom));
}

TEST_F(TaWorld, TaHitNeedsAMaskAndATexture) {
    const struct {
        const char* what;
        TaFields fields;
    } cases[] = {
        {"no hit-map setting", {}},
        {"a hit-map file that is missing", {{"Hitmap file", "absent_mask.bmp"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto arrow = LoadArrow({100, 200}, {400, 200}, c.fields);
        ASSERT_TRUE(arrow);
        EXPECT_FALSE(arrow->HitTest(vec2{115, 190})) << "not even a set pixel's place";
    }
    auto arrow = LoadArrow({100, 200}, {400, 200}, {{"Hitmap file", kTaMask}});
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(arrow->HitTest(vec2{115, 190}));
    TaSetField(*arrow, "Texture", "");
    EXPECT_FALSE(arrow->HitTest(vec2{115, 190}));
}

}  // namespace
}  // namespace tutorialarrowtest
