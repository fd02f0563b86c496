// The rope on a played map: built at load inside its start widget with a
// hint hook child, its strip as the null back end recorded it, the ends in
// the holder's space, the joint-count clamps and a rope without a start,
// visibility one frame late, and the glow's pulse.

#include "Tests/Core/GameObjects/Rope/RopeGame.h"

#include "Core/Source/GameObjects/Rope/RopeHintHook.h"
#include "Core/Source/GameObjects/Rope/RopeSimulation.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Support/Renderer/UploadedVertices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ropetest {
namespace {

using zk::CGfxCustom2D;
using zk::vec2;

TEST(RopeObjectLoad, BuildsTheRopeInsideItsStartWidgetAndGainsAHintHook) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    auto rope = game.Rope();
    ASSERT_TRUE(rope && rope->GetSimulation());
    EXPECT_TRUE(rope->AreDrawablesInStartWidget());
    EXPECT_EQ(rope->GetHomePosition(), kRopeHome);
    EXPECT_EQ(rope->GetSimulation()->GetJointCount(), 15);
    EXPECT_EQ(rope->GetSimulation()->GetIterations(), 8);
    EXPECT_EQ(rope->GetSimulation()->GetConstraintType(), 1);
    const auto& holderGfx = game.Start()->GetGfx();
    for (const auto& drawable : {rope->GetStripDrawable(), rope->GetWhiteGlowDrawable(), rope->GetGoldGlowDrawable()})
        EXPECT_NE(std::find(holderGfx.begin(), holderGfx.end(), drawable), holderGfx.end());
    CGfxCustom2D* strip = game.Strip();
    CGfxCustom2D* white = game.WhiteGlow();
    CGfxCustom2D* gold = game.GoldGlow();
    ASSERT_TRUE(strip && white && gold);
    EXPECT_TRUE(strip->IsVisible());
    EXPECT_FALSE(white->IsVisible());
    EXPECT_FALSE(gold->IsVisible());
    for (CGfxCustom2D* drawable : {strip, white, gold}) {
        EXPECT_EQ(drawable->GetTextureName(), "hose.png");
        EXPECT_TRUE(drawable->GetTextureEnabled());
        EXPECT_FALSE(drawable->GetTexture2Enabled());
        EXPECT_EQ(drawable->GetRenderGroup(), 7u);
    }
    EXPECT_EQ(white->GetAlphaMode(), 2);
    EXPECT_EQ(gold->GetAlphaMode(), 2);
    // A played map's rope gains "HintHook" aimed at it.
    auto hook = rope->GetHintHook();
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->GetName(), "HintHook");
    EXPECT_EQ(zk::CHierarchyObject::From(hook->GetParent()), rope.get());
    EXPECT_EQ(hook->GetTarget(), rope);
    EXPECT_EQ(hook->GetHookName(), "Hose");
    EXPECT_EQ(hook->GetHookPath(), rope->GetPath());
}

TEST(RopeObjectStrip, TheRecordedStripIsTheSimulationsEdgesAndTheUploadMatches) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    game.Frames(2, kRopeFrame);
    auto rope = game.Rope();
    CGfxCustom2D* strip = game.Strip();
    ASSERT_TRUE(rope && strip);
    const auto& joints = rope->GetSimulation()->GetJoints();
    ASSERT_EQ(strip->GetPositions().size(), 30u);
    EXPECT_EQ(strip->GetPrimitiveCount(), 28);
    EXPECT_EQ(strip->GetIndices().size(), 84u);
    const std::vector<CGfxCustom2D::SVertex> uploaded = ZarnelTest::UploadedVertices(*strip);
    ASSERT_EQ(uploaded.size(), 30u);
    for (size_t i = 0; i < joints.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(uploaded[2 * i].x, joints[i].EdgeA.x);
        EXPECT_FLOAT_EQ(uploaded[2 * i].y, joints[i].EdgeA.y);
        EXPECT_FLOAT_EQ(uploaded[2 * i + 1].x, joints[i].EdgeB.x);
        EXPECT_FLOAT_EQ(uploaded[2 * i + 1].y, joints[i].EdgeB.y);
        EXPECT_FLOAT_EQ(uploaded[2 * i].u, static_cast<float>(i) / 14.0f);
        EXPECT_FLOAT_EQ(uploaded[2 * i].v, 0.0f);
        EXPECT_FLOAT_EQ(uploaded[2 * i + 1].v, 1.0f);
        // Each joint's two edges lie the width apart, or less where the
        // averaged normal bends.
        const float across = std::hypot(joints[i].EdgeB.x - joints[i].EdgeA.x, joints[i].EdgeB.y - joints[i].EdgeA.y);
        EXPECT_LE(across, 20.0f + 1e-3f);
        EXPECT_GT(across, 10.0f);
    }
    // The ends in the start widget's space: the fixed end at its corner,
    // the free end at the rope's place relative to it.
    EXPECT_EQ(joints.back().Position, (vec2{0, 0}));
    EXPECT_EQ(joints.front().Position, (vec2{kRopeHome.x - kStartAt.x, kRopeHome.y - kStartAt.y}));
    // The rope swings from frame to frame; the strip follows in place.
    const std::vector<uint16_t> triangles = strip->GetIndices();
    const zk::vec3 before = strip->GetPositions()[14];
    game.Frames(1, kRopeFrame);
    EXPECT_EQ(strip->GetIndices(), triangles);
    EXPECT_NE(strip->GetPositions()[14], before);
}

struct SJointCountCase {
    const char* text;
    int joints;
};

class RopeObjectJoints : public ::testing::TestWithParam<SJointCountCase> {};

TEST_P(RopeObjectJoints, TheJointCountIsClampedIntoFourToFiveHundred) {
    RopeGame game(SRopeLayout{{{"Rope Joints Count", GetParam().text}}});
    ASSERT_TRUE(game.entered);
    auto rope = game.Rope();
    ASSERT_TRUE(rope && rope->GetSimulation());
    EXPECT_EQ(rope->GetSimulation()->GetJointCount(), GetParam().joints);
    game.Frames(1, kRopeFrame);
    ASSERT_TRUE(game.Strip());
    EXPECT_EQ(game.Strip()->GetPositions().size(), 2u * static_cast<size_t>(GetParam().joints));
    for (const zk::SRopeJoint& joint : rope->GetSimulation()->GetJoints())
        EXPECT_TRUE(std::isfinite(joint.Position.x) && std::isfinite(joint.Position.y));
}

INSTANTIATE_TEST_SUITE_P(Counts, RopeObjectJoints,
                         ::testing::Values(SJointCountCase{"2", 4}, SJointCountCase{"1000", 500},
                                           SJointCountCase{"4294967295", 500}, SJointCountCase{"15", 15}),
                         [](const ::testing::TestParamInfo<SJointCountCase>& info) {
                             return std::string("Requested") + info.param.text;
                         });

TEST(RopeObjectLoad, WithoutAStartWidgetTheRopeHoldsItsDrawablesAndHangsFromTheOrigin) {
    SRopeLayout layout;
    layout.withStart = false;
    RopeGame game(layout);
    ASSERT_TRUE(game.entered);
    auto rope = game.Rope();
    ASSERT_TRUE(rope && rope->GetSimulation());
    EXPECT_FALSE(rope->AreDrawablesInStartWidget());
    EXPECT_FALSE(rope->GetStartWidget());
    const auto& gfx = rope->GetGfx();
    EXPECT_NE(std::find(gfx.begin(), gfx.end(), rope->GetStripDrawable()), gfx.end());
    game.Frames(1, kRopeFrame);
    const auto& joints = rope->GetSimulation()->GetJoints();
    // The global origin in the rope's space (its pivot is 0).
    EXPECT_EQ(joints.back().Position, (vec2{-kRopeHome.x, -kRopeHome.y}));
    EXPECT_EQ(joints.front().Position, (vec2{0, 0}));
    // Dragging still moves the end and the rope swings along.
    game.Drag(game.Screen(kRopeGrip), game.Screen({500, 300}));
    EXPECT_TRUE(rope->IsFlying());
    game.Frames(12, kRopeFrame);
    EXPECT_EQ(game.At(), kRopeHome);
}

TEST(RopeObjectVisibility, APlayedRopeHidesItsStripOneFrameLater) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    auto rope = game.Rope();
    CGfxCustom2D* strip = game.Strip();
    ASSERT_TRUE(rope && strip);
    rope->SetVisible(false);
    EXPECT_TRUE(strip->IsVisible()) << "waits for the next update";
    game.Frames(1, kRopeFrame);
    EXPECT_FALSE(strip->IsVisible());
    rope->SetVisible(true);
    game.Frames(1, kRopeFrame);
    EXPECT_TRUE(strip->IsVisible());
    EXPECT_FALSE(game.GoldGlow()->IsVisible()) << "no glow without a grab";
}

// The joints after five frames of the given time, with the multiplier.
std::vector<zk::SRopeJoint> JointsAfterFrames(const std::string& multiplier, double frame) {
    RopeGame game(SRopeLayout{{{"Update Time Multiplier", multiplier}}});
    EXPECT_TRUE(game.entered);
    if (!game.entered) return {};
    EXPECT_FLOAT_EQ(game.Rope()->m_UpdateTimeMultiplier, std::stof(multiplier));
    game.Frames(5, frame);
    return game.Rope()->GetSimulation()->GetJoints();
}

TEST(RopeObjectTime, NeitherTheMultiplierNorTheFrameTimeChangesTheMotion) {
    const std::vector<zk::SRopeJoint> a = JointsAfterFrames("7", 0.01);
    const std::vector<zk::SRopeJoint> b = JointsAfterFrames("70", 0.2);
    ASSERT_EQ(a.size(), 15u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].Position, b[i].Position) << i;
}

}  // namespace
}  // namespace ropetest
