// The blend rules shared by key objects and key stores, over plain value
// lists (the three kernels at the ends of a list and of a segment), and the rotation blends (slerp and squad) of
// quaternion keys and actions.

#include "Core/Source/Objects/KeyInterpolation.h"
#include "Core/Source/Objects/QuaternionBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace elementstest {
namespace {

using namespace zk;

struct SBlendRuleCase {
    const char* what;
    std::vector<float> values;
    int32_t index;
    int32_t mode;
    float progress;
    bool produced;
    float expected;
};

TEST(KeyBlendRules, FloatValuesFollowTheFiveModes) {
    const SBlendRuleCase cases[] = {
        {"linear at a quarter", {0, 10}, 0, 1, 0.25f, true, 2.5f},
        {"linear from 2 to 4", {2, 4}, 0, 1, 0.25f, true, 2.5f},
        {"switch below half", {0, 10}, 0, 2, 0.4f, true, 0.0f},
        {"switch just below half", {2, 4}, 0, 2, 0.49f, true, 2.0f},
        {"switch at half", {0, 10}, 0, 2, 0.5f, true, 10.0f},
        {"hold 0", {0, 10}, 0, 0, 0.99f, true, 0.0f},
        {"hold 4", {0, 10}, 0, 4, 0.75f, true, 0.0f},
        {"negative mode holds", {0, 10}, 0, -1, 0.75f, true, 0.0f},
        {"mode 5 produces nothing", {0, 10}, 0, 5, 0.5f, false, -1.0f},
        {"mode 7 produces nothing", {0, 10}, 0, 7, 0.0f, false, -1.0f},
        {"index past the end", {0, 10}, 2, 1, 0.5f, false, -1.0f},
        {"negative index", {0, 10}, -1, 1, 0.5f, false, -1.0f},
        {"last key holds in linear mode", {0, 10}, 1, 1, 0.5f, true, 10.0f},
        {"spline through 0 0 1 1 at half", {0, 0, 1, 1}, 1, 3, 0.5f, true, 0.5f},
        {"spline at its start", {0, 0, 1, 1}, 1, 3, 0.0f, true, 0.0f},
        {"spline at its end", {0, 0, 1, 1}, 1, 3, 1.0f, true, 1.0f},
        // First segment: the first value serves again as the one before it
        // (a zero there would give 0.5625).
        {"spline on the first segment", {1, 0, 0}, 0, 3, 0.5f, true, 0.5f},
        // Last segment: the last value serves again as the one after it.
        {"spline on the last segment", {0, 0, 1}, 1, 3, 0.5f, true, 0.5f},
    };
    for (const SBlendRuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        float out = -1.0f;
        EXPECT_EQ(InterpolateKeyValues(c.values.data(), c.values.size(), c.index, c.mode, c.progress, out), c.produced);
        EXPECT_FLOAT_EQ(out, c.expected);
    }
}

TEST(KeyBlendRules, SplineWeightsMatchTheCubicForm) {
    // 0.5 * ((-t^3 + 2t^2 - t) P0 + (3t^3 - 5t^2 + 2) P1 + (-3t^3 + 4t^2 + t) P2 + (t^3 - t^2) P3)
    const float p[4] = {3.0f, -1.0f, 4.0f, 10.0f};
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
        const float cubic = 0.5f * ((-t * t * t + 2 * t * t - t) * p[0] + (3 * t * t * t - 5 * t * t + 2) * p[1] +
                                    (-3 * t * t * t + 4 * t * t + t) * p[2] + (t * t * t - t * t) * p[3]);
        EXPECT_NEAR(SplineKeyValue(p[0], p[1], p[2], p[3], SSplineWeights(t)), cubic, 1e-5f) << t;
    }
}

TEST(KeyBlendRules, VectorAndColourValuesBlendEveryComponent) {
    const color colours[] = {{0.0f, 1.0f, 0.2f, 0.0f}, {1.0f, 0.0f, 0.6f, 1.0f}};
    color out;
    ASSERT_TRUE(InterpolateKeyValues(colours, 2, 0, 1, 0.25f, out));
    EXPECT_FLOAT_EQ(out.r, 0.25f);
    EXPECT_FLOAT_EQ(out.g, 0.75f);
    EXPECT_FLOAT_EQ(out.b, 0.3f);
    EXPECT_FLOAT_EQ(out.a, 0.25f);

    const vec3 points[] = {{0, 0, 0}, {0, 0, 0}, {2, 4, 8}, {2, 4, 8}};
    vec3 middle;
    ASSERT_TRUE(InterpolateKeyValues(points, 4, 1, 3, 0.5f, middle));
    EXPECT_EQ(middle, (vec3{1, 2, 4}));
    const vec2 pair[] = {{1, 1}, {3, -1}};
    vec2 switched;
    ASSERT_TRUE(InterpolateKeyValues(pair, 2, 0, 2, 0.5f, switched));
    EXPECT_EQ(switched, (vec2{3, -1}));
}

TEST(KeyBlendRules, HeldValuesSwitchOnlyInModeTwo) {
    struct SHeldCase {
        int32_t mode;
        float progress;
        bool produced;
        size_t chosen;
    };
    const SHeldCase cases[] = {{0, 0.9f, true, 0}, {1, 0.9f, true, 0}, {2, 0.49f, true, 0}, {2, 0.5f, true, 1},
                               {3, 0.9f, true, 0}, {4, 0.9f, true, 0}, {5, 0.9f, false, 7}};
    for (const SHeldCase& c : cases) {
        SCOPED_TRACE(c.mode);
        size_t chosen = 7;
        EXPECT_EQ(SelectHeldKeyValue(2, 0, c.mode, c.progress, chosen), c.produced);
        EXPECT_EQ(chosen, c.chosen);
    }
    size_t chosen = 7;
    EXPECT_TRUE(SelectHeldKeyValue(2, 1, 2, 0.9f, chosen));  // the last key has no next one
    EXPECT_EQ(chosen, 1u);
    EXPECT_FALSE(SelectHeldKeyValue(2, 2, 0, 0.0f, chosen));
}

TEST(KeyBlendRules, TheKernelsAtTheEndsOfTheListAndOfTheSegment) {
    const float values[] = {2.0f, 5.0f, 11.0f};
    for (float t : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(t);
        const SSplineWeights w(t);
        // The first segment takes value 0 as the point before it, the last
        // (i = count - 2) the last value as the point after it.
        EXPECT_EQ(InterpolateSmooth(values, 3, 0, t), SplineKeyValue(2.0f, 2.0f, 5.0f, 11.0f, w));
        EXPECT_NE(InterpolateSmooth(values, 3, 0, t), SplineKeyValue(0.0f, 2.0f, 5.0f, 11.0f, w));
        EXPECT_EQ(InterpolateSmooth(values, 3, 1, t), SplineKeyValue(2.0f, 5.0f, 11.0f, 11.0f, w));
        EXPECT_NE(InterpolateSmooth(values, 3, 1, t), SplineKeyValue(2.0f, 5.0f, 11.0f, 0.0f, w));
    }
    // The segment's ends are its keys, exactly.
    for (size_t i : {0u, 1u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(InterpolateSmooth(values, 3, i, 0.0f), values[i]);
        EXPECT_EQ(InterpolateSmooth(values, 3, i, 1.0f), values[i + 1]);
    }
    const color colours[] = {{0.1f, 0.2f, 0.3f, 0.4f}, {0.9f, 0.8f, 0.7f, 0.6f}};
    EXPECT_EQ(InterpolateSmooth(colours, 2, 0, 0.0f), colours[0]);
    EXPECT_EQ(InterpolateSmooth(colours, 2, 0, 1.0f), colours[1]);
    // With a single segment both ends repeat: alpha too follows the curve.
    EXPECT_FLOAT_EQ(InterpolateSmooth(colours, 2, 0, 0.5f).a, 0.5f);

    struct SNearestCase {
        float t;
        float expected;
    };
    const SNearestCase nearest[] = {
        {0.0f, 2.0f}, {0.4999f, 2.0f}, {0.5f, 5.0f}, {1.0f, 5.0f}, {std::numeric_limits<float>::quiet_NaN(), 2.0f}};
    for (const SNearestCase& c : nearest) EXPECT_EQ(InterpolateNearest(values, 0, c.t), c.expected) << c.t;
}

bool QuaternionsNear(const quaternion& a, const quaternion& b, float tolerance = 1e-6f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.z - b.z) <= tolerance && std::fabs(a.w - b.w) <= tolerance;
}

TEST(QuaternionBlending, SlerpFollowsTheArc) {
    const quaternion identity{0, 0, 0, 1};
    const float half = std::sqrt(0.5f);
    const quaternion quarterTurn{0, 0, half, half};  // 90 degrees about z
    EXPECT_TRUE(QuaternionsNear(Slerp(identity, quarterTurn, 0.0f), identity));
    EXPECT_TRUE(QuaternionsNear(Slerp(identity, quarterTurn, 1.0f), quarterTurn));
    // Half way: 45 degrees about z.
    EXPECT_TRUE(QuaternionsNear(Slerp(identity, quarterTurn, 0.5f), quaternion{0, 0, 0.38268343f, 0.92387953f}));
    // The same turn from the other hemisphere: the shorter way, so the blend
    // is the one towards quarterTurn.
    const quaternion flipped{0, 0, -half, -half};
    EXPECT_TRUE(QuaternionsNear(Slerp(identity, flipped, 0.5f), quaternion{0, 0, 0.38268343f, 0.92387953f}));
    // The same rotation with the sign flipped: linear weights, second one
    // negated, so every t gives the start.
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f})
        EXPECT_TRUE(QuaternionsNear(Slerp(identity, quaternion{0, 0, 0, -1}, t), identity)) << t;
    // Not normalised: equal inputs of length 2 stay length 2.
    EXPECT_TRUE(QuaternionsNear(Slerp({0, 0, 0, 2}, {0, 0, 0, 2}, 0.5f), quaternion{0, 0, 0, 2}));
}

TEST(QuaternionBlending, SquadBlendsTheEndsAndTheControlPair) {
    const float half = std::sqrt(0.5f);
    const quaternion a{0, 0, 0, 1};
    const quaternion b{0, 0, 0.38268343f, 0.92387953f};
    const quaternion c{0, 0, half, half};
    const quaternion d{0, 0, 0.92387953f, 0.38268343f};
    // At the ends the control pair has no weight.
    EXPECT_TRUE(QuaternionsNear(Squad(a, b, c, d, 0.0f), a));
    EXPECT_TRUE(QuaternionsNear(Squad(a, b, c, d, 1.0f), d));
    // Half way both inner blends meet at 67.5 degrees, so does the result.
    const quaternion expected = Slerp(Slerp(a, d, 0.5f), Slerp(b, c, 0.5f), 0.5f);
    EXPECT_TRUE(QuaternionsNear(Squad(a, b, c, d, 0.5f), expected));
    EXPECT_TRUE(QuaternionsNear(Squad(a, b, c, d, 0.5f), quaternion{0, 0, 0.55557023f, 0.83146961f}, 1e-5f));
    // At a quarter: weight 2 * 0.25 * 0.75 = 0.375 on the control blend.
    EXPECT_TRUE(QuaternionsNear(Squad(a, b, c, d, 0.25f), Slerp(Slerp(a, d, 0.25f), Slerp(b, c, 0.25f), 0.375f)));
}

}  // namespace
}  // namespace elementstest
