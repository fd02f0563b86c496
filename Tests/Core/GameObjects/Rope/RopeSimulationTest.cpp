// The rope simulation as values: the clamps of its inputs, the constraint
// families and their rest lengths, a rope at rest that stays still, a time
// step of 0 that changes nothing, two joints on one point (no NaN), the
// strip edges, and the strip geometry a real custom drawable receives.

#include "Core/Source/GameObjects/Rope/RopeSimulation.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ropesimtest {
namespace {

using zk::CRopeSimulation;
using zk::vec2;

struct SClampCase {
    const char* name;
    float length, width;
    int joints, iterations, type;
    float wantSpacing, wantWidth;
    int wantJoints, wantIterations, wantType;
};

class RopeSimClamps : public ::testing::TestWithParam<SClampCase> {};

TEST_P(RopeSimClamps, OutOfRangeInputsAreClampedSilently) {
    const SClampCase& c = GetParam();
    CRopeSimulation rope(vec2{10, 20}, c.length, c.width, c.joints, c.iterations, c.type, 0, 0);
    EXPECT_EQ(rope.GetJointCount(), c.wantJoints);
    ASSERT_EQ(rope.GetJoints().size(), static_cast<size_t>(c.wantJoints));
    EXPECT_EQ(rope.GetIterations(), c.wantIterations);
    EXPECT_EQ(rope.GetConstraintType(), c.wantType);
    EXPECT_FLOAT_EQ(rope.GetWidth(), c.wantWidth);
    const auto& joints = rope.GetJoints();
    EXPECT_NEAR(joints[1].Position.x - joints[0].Position.x, c.wantSpacing, c.wantSpacing * 1e-3f);
    EXPECT_EQ(joints.front().Position, (vec2{10, 20}));
    EXPECT_FLOAT_EQ(joints.back().Position.y, 20.0f) << "a straight horizontal start";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RopeSimClamps,
    ::testing::Values(SClampCase{"InRange", 300, 20, 16, 8, 1, 20, 20, 16, 8, 1},
                      SClampCase{"TwoJointsGiveFour", 300, 20, 2, 8, 1, 100, 20, 4, 8, 1},
                      SClampCase{"ThreeJointsGiveFour", 300, 20, 3, 8, 1, 100, 20, 4, 8, 1},
                      SClampCase{"NegativeJointsGiveFour", 300, 20, -5, 8, 1, 100, 20, 4, 8, 1},
                      SClampCase{"ThousandJointsGiveFiveHundred", 4990, 20, 1000, 8, 1, 10, 20, 500, 8, 1},
                      SClampCase{"ZeroIterationsGiveThree", 300, 20, 4, 0, 1, 100, 20, 4, 3, 1},
                      SClampCase{"EightyIterationsGiveFifty", 300, 20, 4, 80, 1, 100, 20, 4, 50, 1},
                      SClampCase{"TypeZeroGivesOne", 300, 20, 4, 8, 0, 100, 20, 4, 8, 1},
                      SClampCase{"TypeNineGivesFour", 300, 20, 4, 8, 9, 100, 20, 4, 8, 4},
                      SClampCase{"LengthZeroGivesAHundredth", 0, 20, 4, 8, 1, 0.01f / 3, 20, 4, 8, 1},
                      SClampCase{"LengthNaNGivesAHundredth", NAN, 20, 4, 8, 1, 0.01f / 3, 20, 4, 8, 1},
                      SClampCase{"HugeLength", 1e9f, 20, 5, 8, 1, 2500, 20, 5, 8, 1},
                      SClampCase{"NegativeWidthGivesZero", 300, -4, 4, 8, 1, 100, 0, 4, 8, 1},
                      SClampCase{"HugeWidth", 300, 1e7f, 4, 8, 1, 100, 10000, 4, 8, 1}),
    [](const ::testing::TestParamInfo<SClampCase>& info) { return std::string(info.param.name); });

// The constraints as (first, second, rest length / spacing).
std::vector<std::vector<float>> Described(const CRopeSimulation& rope, float spacing) {
    std::vector<std::vector<float>> out;
    for (const zk::SRopeConstraint& c : rope.GetConstraints())
        out.push_back({static_cast<float>(c.First), static_cast<float>(c.Second), c.RestLength / spacing});
    return out;
}

TEST(RopeSimConstraints, EachTypeAddsItsFamilyFirstWithRestLengthsOfSixFourTwoAndOneSpacing) {
    // 8 joints 10 apart.
    CRopeSimulation four(vec2{0, 0}, 70, 10, 8, 3, 4, 0, 0);
    const std::vector<std::vector<float>> want = {
        {0, 6, 6}, {1, 7, 6},                                                             // 6 apart
        {0, 4, 4}, {1, 5, 4}, {2, 6, 4}, {3, 7, 4},                                       // 4 apart
        {0, 2, 2}, {1, 3, 2}, {2, 4, 2}, {3, 5, 2}, {4, 6, 2}, {5, 7, 2},                 // 2 apart
        {0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 6, 1}, {6, 7, 1}};    // neighbours
    const auto got = Described(four, 10);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i][0], want[i][0]);
        EXPECT_EQ(got[i][1], want[i][1]);
        EXPECT_NEAR(got[i][2], want[i][2], 1e-5);
    }
    struct SCount {
        int type;
        size_t count;
    };
    for (const SCount& c : {SCount{1, 7}, SCount{2, 13}, SCount{3, 17}, SCount{4, 19}}) {
        CRopeSimulation rope(vec2{0, 0}, 70, 10, 8, 3, c.type, 0, 0);
        EXPECT_EQ(rope.GetConstraints().size(), c.count) << "type " << c.type;
        EXPECT_EQ(rope.GetConstraints().back().First, 6) << "neighbours come last";
    }
    // Four joints of type 4: no 6- or 4-apart pairs.
    CRopeSimulation small(vec2{0, 0}, 30, 10, 4, 3, 4, 0, 0);
    EXPECT_EQ(Described(small, 10),
              (std::vector<std::vector<float>>{{0, 2, 2}, {1, 3, 2}, {0, 1, 1}, {1, 2, 1}, {2, 3, 1}}));
}

TEST(RopeSimJoints, OnlyTheEndsArePinnedAndGravityIsDividedByTheMass) {
    CRopeSimulation rope(vec2{5, 7}, 60, 10, 7, 3, 1, 30, -12);
    const auto& joints = rope.GetJoints();
    for (size_t i = 0; i < joints.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(joints[i].Pinned, i == 0 || i + 1 == joints.size());
        EXPECT_FLOAT_EQ(joints[i].Mass, 3.0f);
        EXPECT_FLOAT_EQ(joints[i].Acceleration.x, 10.0f);
        EXPECT_FLOAT_EQ(joints[i].Acceleration.y, -4.0f);
        EXPECT_EQ(joints[i].PreviousPosition, joints[i].Position);
        EXPECT_FLOAT_EQ(joints[i].Position.x, 5.0f + 10.0f * static_cast<float>(i));
    }
}

TEST(RopeSimStep, WithoutGravityARopeAtRestStaysWhereItIs) {
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        CRopeSimulation rope(vec2{100, 50}, 140, 8, 15, 8, type, 0, 0);
        const std::vector<zk::SRopeJoint> before = rope.GetJoints();
        for (int i = 0; i < 10; ++i) rope.Step(vec2{100, 50}, 240, 50, 0.35f);
        for (size_t j = 0; j < before.size(); ++j) {
            EXPECT_FLOAT_EQ(rope.GetJoints()[j].Position.x, before[j].Position.x) << j;
            EXPECT_FLOAT_EQ(rope.GetJoints()[j].Position.y, before[j].Position.y) << j;
        }
        // Straight along x: every edge is half the width above and below.
        EXPECT_EQ(rope.GetJoints()[3].EdgeA, (vec2{130, 46}));
        EXPECT_EQ(rope.GetJoints()[3].EdgeB, (vec2{130, 54}));
    }
}

TEST(RopeSimStep, ATimeStepOfZeroOrLessChangesNothingNotEvenTheEnds) {
    for (float dt : {0.0f, -1.0f, NAN}) {
        SCOPED_TRACE(dt);
        CRopeSimulation rope(vec2{0, 0}, 30, 8, 4, 3, 1, 30, 20);
        rope.Step(vec2{-50, -50}, 400, 400, dt);
        EXPECT_EQ(rope.GetJoints().front().Position, (vec2{0, 0}));
        EXPECT_EQ(rope.GetJoints().back().Position, (vec2{30, 0}));
        EXPECT_EQ(rope.GetJoints()[1].Position, (vec2{10, 0}));
        EXPECT_EQ(rope.GetJoints()[1].EdgeA, (vec2{0, 0})) << "no edges before the first step";
    }
}

TEST(RopeSimStep, OneStepRelaxesThenIntegratesWithTheAccelerationTimesTheStepOnce) {
    // Four joints 10 apart, the ends where they were: relaxation moves
    // nothing, then each free joint falls by gravity / 3 × dt.
    CRopeSimulation rope(vec2{0, 0}, 30, 2, 4, 3, 1, 0, 30);
    rope.Step(vec2{0, 0}, 30, 0, 0.5f);
    EXPECT_EQ(rope.GetJoints()[1].Position, (vec2{10, 5}));
    EXPECT_EQ(rope.GetJoints()[2].Position, (vec2{20, 5}));
    EXPECT_EQ(rope.GetJoints()[1].PreviousPosition, (vec2{10, 0}));
    // The second step keeps 0.8 of the velocity 5 and relaxes the sag.
    rope.Step(vec2{0, 0}, 30, 0, 0.5f);
    const vec2 p = rope.GetJoints()[1].Position;
    EXPECT_GT(p.y, 5.0f);
    EXPECT_LT(p.y, 5.0f + 4.0f + 5.0f);
    EXPECT_NE(rope.GetJoints()[1].Position.y, rope.GetJoints()[2].Position.y)
        << "passes alternate their direction, so the two sides settle unevenly";
}

TEST(RopeSimStep, PinnedEndsFollowTheGivenPointsAndOthersHangBetween) {
    CRopeSimulation rope(vec2{0, 0}, 100, 10, 11, 8, 1, 30, 20);
    for (int i = 0; i < 200; ++i) rope.Step(vec2{0, 0}, 60, 0, 0.35f);
    const auto& joints = rope.GetJoints();
    EXPECT_EQ(joints.front().Position, (vec2{0, 0}));
    EXPECT_EQ(joints.back().Position, (vec2{60, 0}));
    EXPECT_GT(joints[5].Position.y, 5.0f) << "the slack rope sags under gravity";
    for (const zk::SRopeJoint& joint : joints) {
        EXPECT_TRUE(std::isfinite(joint.Position.x) && std::isfinite(joint.Position.y));
    }
}

// The first end put exactly on joint 1: the pair (0, 1) has length 0
// against a rest length of 10, which would divide by zero; it is skipped,
// the other pairs are at rest, and nothing moves. Segment 0 has no
// direction, so joint 0 gets a zero normal and its two edges coincide;
// joint 1 averages that zero with its own normal.
TEST(RopeSimStep, JointsOnOnePointAreSkippedAndGiveAZeroNormalInsteadOfNaN) {
    {
        CRopeSimulation rope(vec2{0, 0}, 30, 4, 4, 3, 1, 0, 0);
        for (int i = 0; i < 3; ++i) rope.Step(vec2{10, 0}, 30, 0, 0.35f);
        const auto& joints = rope.GetJoints();
        const std::vector<vec2> positions{{10, 0}, {10, 0}, {20, 0}, {30, 0}};
        const std::vector<vec2> edgeA{{10, 0}, {10, -1}, {20, -2}, {30, -2}};
        const std::vector<vec2> edgeB{{10, 0}, {10, 1}, {20, 2}, {30, 2}};
        for (size_t j = 0; j < joints.size(); ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(joints[j].Position, positions[j]);
            EXPECT_EQ(joints[j].EdgeA, edgeA[j]);
            EXPECT_EQ(joints[j].EdgeB, edgeB[j]);
        }
    }
    // A pulled chain whose end comes back onto its neighbour stays finite.
    CRopeSimulation pulled(vec2{0, 0}, 30, 4, 4, 8, 4, 30, 20);
    for (int i = 0; i < 50; ++i) pulled.Step(i % 2 ? vec2{0, 0} : pulled.GetJoints()[1].Position, 30, 0, 0.35f);
    for (const zk::SRopeJoint& joint : pulled.GetJoints()) {
        EXPECT_TRUE(std::isfinite(joint.Position.x) && std::isfinite(joint.Position.y));
        EXPECT_TRUE(std::isfinite(joint.EdgeA.x) && std::isfinite(joint.EdgeB.y));
    }
}

// The step written out plainly, to hold the simulation against: the ends
// set, the passes alternating forwards and backwards with half the
// correction to each free joint (a pinned partner does not take the other
// half), then the free joints moved by 0.8 of their velocity plus the
// acceleration times the step once. The variants are the slips the
// comparison must tell apart from it.
enum ERefVariant { kPlain = 0, kForwardsOnly = 1, kPinnedGivesAll = 2, kStepSquared = 4 };
struct SRefJoint {
    float x, y, px, py;
    bool pinned;
};

std::vector<SRefJoint> ReferenceSteps(const CRopeSimulation& start, const vec2& first, const vec2& last, float dt,
                                      int steps, int variant = kPlain) {
    std::vector<SRefJoint> j;
    for (const zk::SRopeJoint& joint : start.GetJoints())
        j.push_back({joint.Position.x, joint.Position.y, joint.PreviousPosition.x, joint.PreviousPosition.y,
                     joint.Pinned});
    const std::vector<zk::SRopeConstraint>& cs = start.GetConstraints();
    const float ax = start.GetGravity().x / 3.0f;
    const float ay = start.GetGravity().y / 3.0f;
    const float kick = (variant & kStepSquared) ? dt * dt : dt;
    for (int s = 0; s < steps; ++s) {
        j.front().x = first.x;
        j.front().y = first.y;
        j.back().x = last.x;
        j.back().y = last.y;
        for (int pass = 0; pass < start.GetIterations(); ++pass) {
            const bool backwards = !(variant & kForwardsOnly) && pass % 2 == 1;
            for (size_t k = 0; k < cs.size(); ++k) {
                const zk::SRopeConstraint& c = cs[backwards ? cs.size() - 1 - k : k];
                SRefJoint& a = j[static_cast<size_t>(c.First)];
                SRefJoint& b = j[static_cast<size_t>(c.Second)];
                const float dx = b.x - a.x;
                const float dy = b.y - a.y;
                const float len = std::sqrt(dx * dx + dy * dy);
                if (len == 0.0f) continue;
                const float g = 1.0f - c.RestLength / len;
                const bool whole = (variant & kPinnedGivesAll) && (a.pinned || b.pinned);
                const float share = whole ? 1.0f : 0.5f;
                if (!a.pinned) {
                    a.x += dx * g * share;
                    a.y += dy * g * share;
                }
                if (!b.pinned) {
                    b.x -= dx * g * share;
                    b.y -= dy * g * share;
                }
            }
        }
        for (SRefJoint& r : j) {
            if (r.pinned) continue;
            const float nx = r.x + (r.x - r.px) * 0.8f + ax * kick;
            const float ny = r.y + (r.y - r.py) * 0.8f + ay * kick;
            r.px = r.x;
            r.py = r.y;
            r.x = nx;
            r.y = ny;
        }
    }
    return j;
}

float FarthestApart(const CRopeSimulation& rope, const std::vector<SRefJoint>& ref) {
    float worst = 0.0f;
    for (size_t i = 0; i < ref.size(); ++i) {
        const zk::SRopeJoint& joint = rope.GetJoints()[i];
        worst = std::max({worst, std::fabs(joint.Position.x - ref[i].x), std::fabs(joint.Position.y - ref[i].y),
                          std::fabs(joint.PreviousPosition.x - ref[i].px),
                          std::fabs(joint.PreviousPosition.y - ref[i].py)});
    }
    return worst;
}

struct SStepCase {
    const char* name;
    int joints, iterations, type;
    float gravityX, gravityY;
    vec2 first, last;
    float dt;
    int steps;
    int tellsApart;  // the variants this case must disagree with
};

void PrintTo(const SStepCase& c, std::ostream* os) { *os << c.name; }

class RopeSimAgainstPlainStep : public ::testing::TestWithParam<SStepCase> {};

TEST_P(RopeSimAgainstPlainStep, StepsMatchThePlainArithmetic) {
    const SStepCase& c = GetParam();
    CRopeSimulation rope(vec2{0, 0}, 100, 10, c.joints, c.iterations, c.type, c.gravityX, c.gravityY);
    const std::vector<SRefJoint> ref = ReferenceSteps(rope, c.first, c.last, c.dt, c.steps);
    CRopeSimulation built = rope;
    for (int s = 0; s < c.steps; ++s) rope.Step(c.first, c.last.x, c.last.y, c.dt);
    EXPECT_LT(FarthestApart(rope, ref), 1e-3f);
    for (int variant : {kForwardsOnly, kPinnedGivesAll, kStepSquared}) {
        if (!(c.tellsApart & variant)) continue;
        EXPECT_GT(FarthestApart(rope, ReferenceSteps(built, c.first, c.last, c.dt, c.steps, variant)), 1e-2f)
            << "variant " << variant;
    }
    EXPECT_EQ(rope.GetJoints().front().PreviousPosition, (vec2{0, 0})) << "a pinned end keeps its previous position";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RopeSimAgainstPlainStep,
    ::testing::Values(SStepCase{"PulledAdjacentOnly", 6, 3, 1, 0, 0, {-40, 10}, {100, 0}, 0.35f, 1,
                                kForwardsOnly | kPinnedGivesAll},
                      SStepCase{"SaggingTypeTwo", 9, 4, 2, 30, 20, {0, 0}, {70, 0}, 0.35f, 5,
                                kStepSquared | kForwardsOnly},
                      SStepCase{"SwungTypeThree", 12, 5, 3, 0, 60, {-20, 30}, {90, -10}, 0.5f, 8,
                                kForwardsOnly | kPinnedGivesAll | kStepSquared},
                      SStepCase{"AllFamilies", 15, 8, 4, 30, 20, {10, 0}, {80, 20}, 0.35f, 12,
                                kForwardsOnly | kPinnedGivesAll | kStepSquared}),
    [](const ::testing::TestParamInfo<SStepCase>& info) { return std::string(info.param.name); });

TEST(RopeSimGeometry, FifteenJointsGiveThirtyVerticesAndTwentyEightTriangles) {
    CRopeSimulation rope(vec2{100, 200}, 140, 10, 15, 8, 1, 30, 20);
    rope.Step(vec2{100, 200}, 240, 200, 0.35f);
    auto drawable = std::make_shared<zk::CGfxCustom2D>();
    rope.WriteGeometry(drawable, true);
    EXPECT_FALSE(drawable->IsBuilding());
    EXPECT_EQ(drawable->GetPrimitiveType(), 1);
    ASSERT_EQ(drawable->GetPositions().size(), 30u);
    EXPECT_EQ(drawable->GetPrimitiveCount(), 28);
    ASSERT_EQ(drawable->GetIndices().size(), 84u);
    EXPECT_EQ(std::vector<uint16_t>(drawable->GetIndices().begin(), drawable->GetIndices().begin() + 6),
              (std::vector<uint16_t>{1, 0, 2, 1, 2, 3}));
    EXPECT_EQ(std::vector<uint16_t>(drawable->GetIndices().end() - 3, drawable->GetIndices().end()),
              (std::vector<uint16_t>{27, 28, 29}));
    const auto& joints = rope.GetJoints();
    const std::vector<float>& uv = drawable->GetUVs();
    ASSERT_EQ(uv.size(), 60u);
    for (size_t i = 0; i < joints.size(); ++i) {
        SCOPED_TRACE(i);
        const zk::vec3& a = drawable->GetPositions()[2 * i];
        const zk::vec3& b = drawable->GetPositions()[2 * i + 1];
        EXPECT_EQ((vec2{a.x, a.y}), joints[i].EdgeA);
        EXPECT_EQ((vec2{b.x, b.y}), joints[i].EdgeB);
        EXPECT_FLOAT_EQ(uv[4 * i], static_cast<float>(i) / 14.0f);
        EXPECT_FLOAT_EQ(uv[4 * i + 1], 0.0f);
        EXPECT_FLOAT_EQ(uv[4 * i + 2], static_cast<float>(i) / 14.0f);
        EXPECT_FLOAT_EQ(uv[4 * i + 3], 1.0f);
    }
}

TEST(RopeSimGeometry, AnUpdateRewritesTheVerticesInPlaceAndKeepsTheTriangles) {
    CRopeSimulation rope(vec2{0, 0}, 60, 10, 7, 8, 1, 0, 30);
    rope.Step(vec2{0, 0}, 60, 0, 0.35f);
    auto drawable = std::make_shared<zk::CGfxCustom2D>();
    rope.WriteGeometry(drawable, true);
    const std::vector<uint16_t> triangles = drawable->GetIndices();
    const zk::vec3 before = drawable->GetPositions()[6];
    rope.Step(vec2{0, 0}, 60, 0, 0.35f);
    rope.WriteGeometry(drawable, false);
    EXPECT_EQ(drawable->GetPositions().size(), 14u);
    EXPECT_EQ(drawable->GetIndices(), triangles);
    EXPECT_NE(drawable->GetPositions()[6], before) << "the sagging joint moved";
    EXPECT_EQ((vec2{drawable->GetPositions()[6].x, drawable->GetPositions()[6].y}), rope.GetJoints()[3].EdgeA);
    rope.WriteGeometry(nullptr, true);  // no drawable: nothing to write
}

}  // namespace
}  // namespace ropesimtest
