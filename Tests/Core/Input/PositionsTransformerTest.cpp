#include "Core/Source/Input/InputPositionsTransformer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zk {
namespace {

struct TransformCase {
    const char* name;
    vec2 offset, scale, clampMin, clampMax, validMin, validMax;
    vec2 in;
    vec2 expected;
    bool inside;
};

constexpr float kBig = 100000.0f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

const TransformCase kCases[] = {
    {"identity",
     {0, 0},
     {1, 1},
     {-kBig, -kBig},
     {kBig, kBig},
     {-kBig, -kBig},
     {kBig, kBig},
     {123.5f, -99999.0f},
     {123.5f, -99999.0f},
     true},
    {"offsetAndScale",
     {10, 20},
     {2, 2},
     {-kBig, -kBig},
     {kBig, kBig},
     {-kBig, -kBig},
     {kBig, kBig},
     {15, 25},
     {10, 10},
     true},
    {"validMaxEdgeIsOutside",
     {0, 0},
     {1, 1},
     {-kBig, -kBig},
     {kBig, kBig},
     {0, 0},
     {800, 600},
     {800, 300},
     {800, 300},
     false},
    {"validMinEdgeIsInside", {0, 0}, {1, 1}, {-kBig, -kBig}, {kBig, kBig}, {0, 0}, {800, 600}, {0, 0}, {0, 0}, true},
    {"clampBothAxes", {0, 0}, {1, 1}, {0, 0}, {800, 600}, {-kBig, -kBig}, {kBig, kBig}, {-5, 700}, {0, 600}, true},
    {"insideTestedBeforeClamp", {0, 0}, {1, 1}, {0, 0}, {800, 600}, {0, 0}, {800, 600}, {900, 10}, {800, 10}, false},
    {"minimumWinsWhenAboveMaximum",
     {0, 0},
     {1, 1},
     {50, 50},
     {10, 10},
     {-kBig, -kBig},
     {kBig, kBig},
     {0, 100},
     {50, 50},
     true},
    {"hugePositionClamped",
     {0, 0},
     {1, 1},
     {-kBig, -kBig},
     {kBig, kBig},
     {-kBig, -kBig},
     {kBig, kBig},
     {kInf, -1e30f},
     {kBig, -kBig},
     false},
    {"nanBecomesClampMinimumAndOutside",
     {0, 0},
     {1, 1},
     {-kBig, -kBig},
     {kBig, kBig},
     {-kBig, -kBig},
     {kBig, kBig},
     {kNaN, 5},
     {-kBig, 5},
     false},
};

TEST(PositionsTransformerTest, DefaultsMatchTheDocumentedStart) {
    CInputPositionsTransformer t;
    EXPECT_EQ(t.GetOffset(), (vec2{0, 0}));
    EXPECT_EQ(t.GetScale(), (vec2{1, 1}));
    EXPECT_EQ(t.GetClampMin(), (vec2{-kBig, -kBig}));
    EXPECT_EQ(t.GetClampMax(), (vec2{kBig, kBig}));
    EXPECT_EQ(t.GetValidMin(), (vec2{-kBig, -kBig}));
    EXPECT_EQ(t.GetValidMax(), (vec2{kBig, kBig}));
    EXPECT_FALSE(t.WasLastInside());
}

TEST(PositionsTransformerTest, TableOfTransforms) {
    for (const TransformCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CInputPositionsTransformer t;
        IInputPositionsTransformer& i = t;
        i.SetOffset(c.offset);
        i.SetScale(c.scale);
        i.SetClampRect(c.clampMin, c.clampMax);
        i.SetValidRect(c.validMin, c.validMax);
        EXPECT_EQ(i.GetClampMin(), c.clampMin);
        EXPECT_EQ(i.GetValidMax(), c.validMax);
        const vec2 out = i.Transform(c.in);
        EXPECT_FALSE(std::isnan(out.x) || std::isnan(out.y));
        EXPECT_FLOAT_EQ(out.x, c.expected.x);
        EXPECT_FLOAT_EQ(out.y, c.expected.y);
        EXPECT_EQ(i.WasLastInside(), c.inside);
    }
}

}  // namespace
}  // namespace zk
