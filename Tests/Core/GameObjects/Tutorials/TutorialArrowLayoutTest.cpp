// The arrow's layout between its two ends, read back from the null back
// end: the 100 x 40 texture cut at 0.3 and 0.7 (tail 30 and head 30
// pixels, the fixed length 60); the long case whose middle bridges the
// distance and the short case of tail and head alone; the gaps at the
// ends; "Pivot UV" placing the pivot on the texture; the rotation toward
// the target; the degenerate ends, sizes and lengths, all finite.

#include "Tests/Core/GameObjects/Tutorials/TutorialArrowWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tutorialarrowtest {
namespace {

constexpr float kTaEps = 1e-3f;

struct TaLayoutCase {
    const char* name;
    vec2 anchor;
    vec2 target;
    TaFields fields;
    float width;
    vec2 position;               // the arrow's global (pivot) position
    std::vector<float> columns;  // the x of vertices 0 to 7
};

TEST_F(TaWorld, TaLayoutLongAndShortArrows) {
    const TaLayoutCase cases[] = {
        {"300 apart: the middle stretches to 240",
         {100, 200},
         {400, 200},
         {},
         300,
         {250, 200},
         {0, 30, 30, 0, 270, 300, 300, 270}},
        {"50 apart: tail and head only, centred",
         {100, 200},
         {150, 200},
         {},
         60,
         {125, 200},
         {0, 30, 30, 0, 30, 60, 60, 30}},
        {"300 apart with gaps 20 and 40: middle 180, centred between the gaps",
         {100, 200},
         {400, 200},
         {{"Offsets.Anchor", "20"}, {"Offsets.Target", "40"}},
         240,
         {240, 200},
         {0, 30, 30, 0, 210, 240, 240, 210}},
        {"100 apart with gaps 20 and 40: too short, centred between the gaps",
         {100, 200},
         {200, 200},
         {{"Offsets.Anchor", "20"}, {"Offsets.Target", "40"}},
         60,
         {140, 200},
         {0, 30, 30, 0, 30, 60, 60, 30}},
        {"exactly the fixed length: the long case with an empty middle",
         {100, 200},
         {160, 200},
         {},
         60,
         {130, 200},
         {0, 30, 30, 0, 30, 60, 60, 30}},
    };
    for (const TaLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto arrow = LoadArrow(c.anchor, c.target, c.fields);
        ASSERT_TRUE(arrow);
        EXPECT_NEAR(arrow->GetWidth(), c.width, kTaEps);
        EXPECT_NEAR(arrow->GetHeight(), kTaTextureHeight, kTaEps);
        EXPECT_TRUE(arrow->IsPivotInCenter()) << "a negative Pivot UV keeps the pivot in the centre";
        EXPECT_NEAR(arrow->GetPositionAbsolute().x, c.position.x, kTaEps);
        EXPECT_NEAR(arrow->GetPositionAbsolute().y, c.position.y, kTaEps);
        EXPECT_NEAR(arrow->GetRotationAbsolute(), 0.0f, kTaEps);
        const TaMesh mesh = TaReadMesh(*arrow);
        ASSERT_TRUE(mesh.present);
        ASSERT_EQ(mesh.positions.size(), 8u);
        ASSERT_EQ(mesh.uvs.size(), 16u);
        const float rows[8] = {0, 0, 40, 40, 0, 0, 40, 40};
        const float us[8] = {0, 0.3f, 0.3f, 0, 0.7f, 1, 1, 0.7f};
        const float vs[8] = {0, 0, 1, 1, 0, 0, 1, 1};
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_NEAR(mesh.positions[i].x, c.columns[i], kTaEps) << "vertex " << i;
            EXPECT_NEAR(mesh.positions[i].y, rows[i], kTaEps) << "vertex " << i;
            EXPECT_NEAR(mesh.uvs[2 * i], us[i], kTaEps) << "vertex " << i;
            EXPECT_NEAR(mesh.uvs[2 * i + 1], vs[i], kTaEps) << "vertex " << i;
        }
        // The tail, the stretched middle and the head, two triangles each.
        EXPECT_EQ(mesh.indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 1, 4, 7, 1, 7, 2, 4, 5, 6, 4, 6, 7}));
        EXPECT_EQ(mesh.texture, kTaTexture);
        EXPECT_EQ(mesh.alphaMode, 1);
        EXPECT_TRUE(mesh.visible);
    }
}

TEST_F(TaWorld, TaLayoutTheLongArrowSpansItsEndsAtAnAngle) {
    // 300 apart along (0.6, 0.8).
    const vec2 anchor{100, 100};
    const vec2 target{280, 340};
    auto arrow = LoadArrow(anchor, target);
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->GetRotationAbsolute(), std::atan2(240.0f, 180.0f), kTaEps);
    EXPECT_NEAR(arrow->GetWidth(), 300.0f, kTaEps);
    // The middle of the tail's edge lies on the anchor, the head's tip on
    // the target.
    const vec2 tail = arrow->LocalToGlobal(vec2{0, 20}, true);
    const vec2 tip = arrow->LocalToGlobal(vec2{300, 20}, true);
    EXPECT_NEAR(tail.x, anchor.x, 0.01f);
    EXPECT_NEAR(tail.y, anchor.y, 0.01f);
    EXPECT_NEAR(tip.x, target.x, 0.01f);
    EXPECT_NEAR(tip.y, target.y, 0.01f);

    // The target moves: the arrow follows at the next update.
    auto to = Find<CWidget>(map, "Target");
    to->SetPosition(vec2{100, 400});
    map->Update(0.016f);
    EXPECT_NEAR(arrow->GetRotationAbsolute(), std::atan2(300.0f, 0.0f), kTaEps);
    EXPECT_NEAR(arrow->LocalToGlobal(vec2{300, 20}, true).y, 400.0f, 0.01f);
    EXPECT_NEAR(arrow->LocalToGlobal(vec2{0, 20}, true).y, 100.0f, 0.01f);
}

struct TaPivotCase {
    const char* name;
    vec2 target;  // the anchor stands at (100, 200)
    const char* pivot;
    float pivotX;  // the pivot's x on the arrow
    float along;   // the pivot's distance from the anchor
};

TEST_F(TaWorld, TaLayoutPivotUVPlacesThePivotOnTheTexture) {
    // Long case: O 60, M 240, width 300; short case (50 apart): width 60.
    const TaPivotCase cases[] = {
        {"on the tail: c = P O", {400, 200}, "0.2", 12, 12},
        {"on the middle: c = S O + (E - P) / (E - S) M", {400, 200}, "0.5", 138, 138},
        {"P = S: the far end of the middle", {400, 200}, "0.3", 258, 258},
        {"on the head: c = S O + M + (P - E) O", {400, 200}, "0.9", 270, 270},
        {"short case: between the ends by P, c = P O", {150, 200}, "0.25", 15, 12.5f},
        {"above 1: kept at 1", {150, 200}, "1.5", 60, 50},
    };
    for (const TaPivotCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto arrow = LoadArrow({100, 200}, c.target, {{"Pivot UV", c.pivot}});
        ASSERT_TRUE(arrow);
        EXPECT_FALSE(arrow->IsPivotInCenter()) << "Pivot UV above 0 leaves the centre";
        EXPECT_LE(arrow->GetPivotUV(), 1.0f);
        EXPECT_NEAR(arrow->GetPivot().x, c.pivotX, kTaEps);
        EXPECT_NEAR(arrow->GetPivot().y, 20.0f, kTaEps);
        EXPECT_NEAR(arrow->GetPositionAbsolute().x, 100.0f + c.along, kTaEps);
        EXPECT_NEAR(arrow->GetPositionAbsolute().y, 200.0f, kTaEps);
        // The pivot is where the arrow stands: the tail still starts at the
        // anchor in the long case.
        if (c.target.x == 400.0f) EXPECT_NEAR(arrow->LocalToGlobal(vec2{0, 20}, true).x, 100.0f, 0.01f);
    }
}

TEST_F(TaWorld, TaLayoutDegenerateArrowsStayFinite) {
    struct {
        const char* name;
        vec2 anchor;
        vec2 target;
        TaFields fields;
        float width;
        float height;
        vec2 position;
    } cases[] = {
        {"anchor on target: no length, the short case's midpoint", {200, 200}, {200, 200}, {}, 60, 40, {200, 200}},
        {"anchor on target with Pivot UV", {200, 200}, {200, 200}, {{"Pivot UV", "0.5"}}, 60, 40, {200, 200}},
        {"a texture of width 0: the middle is all",
         {100, 200},
         {400, 200},
         {{"Texture", kTaMissingTexture}},
         300,
         0,
         {250, 200}},
        {"width 0 on one spot",
         {200, 200},
         {200, 200},
         {{"Texture", kTaMissingTexture}, {"Pivot UV", "0.5"}},
         0,
         0,
         {200, 200}},
        {"zero offsets and UVs",
         {100, 200},
         {400, 200},
         {{"Texture stretch.Start UV", "0"}, {"Texture stretch.End UV", "0"}},
         300,
         40,
         {250, 200}},
        // The waver's width output takes the whole length away: M + O = 0,
        // so the pivot stands on the anchor end.
        {"an arrow of width 0 in the long case",
         {100, 200},
         {400, 200},
         {{"Texture", kTaMissingTexture},
          {"Pivot UV", "0.5"},
          {"Waver Settings.Active", "1"},
          {"Waver Settings.Frequency", "1"},
          {"Waver Settings.Amplitude Offset", "-300"},
          {"Waver Affected Fields.Width", "1"}},
         0,
         0,
         {100, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto arrow = LoadArrow(c.anchor, c.target, c.fields);
        ASSERT_TRUE(arrow);
        Frames(map, 3);
        EXPECT_TRUE(TaAllFinite(*arrow));
        EXPECT_NEAR(arrow->GetWidth(), c.width, kTaEps);
        EXPECT_NEAR(arrow->GetHeight(), c.height, kTaEps);
        EXPECT_NEAR(arrow->GetPositionAbsolute().x, c.position.x, kTaEps);
        EXPECT_NEAR(arrow->GetPositionAbsolute().y, c.position.y, kTaEps);
        EXPECT_TRUE(TaReadMesh(*arrow).present);
    }
}

}  // namespace
}  // namespace tutorialarrowtest
