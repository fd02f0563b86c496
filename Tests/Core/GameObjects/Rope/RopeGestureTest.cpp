// The rope's free end carried by the pointer through the real input queue:
// a drag released over the target attaches once and stays, released
// elsewhere it flies home in half a second, a cancel puts it home at once;
// a touch grab (mode 3) glows and pulses until it ends, a mouse grab (mode
// 0, made from a quick drag) does not glow and carries on when put down far
// from home, and a right-button drop sends the end home; the cursor type
// shows on its layer while the pointer is over the rope.

#include "Tests/Core/GameObjects/Rope/RopeGame.h"

#include "Tests/Support/Game/MapParts.h"
#include "Core/Source/GameObjects/Rope/RopeSimulation.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ropetest {
namespace {

using RopeLog = ::ZK_NS::TestSupport::LogCapture;
using Notes = std::vector<std::string>;
using zk::vec2;

// Where the pointer drags to put the end at the scene point: the end
// follows the pointer at the device's drag offset.
vec2 DragTo(const RopeGame& game, const vec2& inScene) {
    const vec2 offset = RopeGame::DragOffset();
    const vec2 at = game.Screen(inScene);
    return vec2{at.x - offset.x, at.y - offset.y};
}

TEST(RopeDrag, AReleaseOverTheTargetAttachesOnceAndTheEndStays) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    RopeLog log;
    game.Drag(game.Screen(kRopeGrip), DragTo(game, kSocketMiddle), false);
    ASSERT_TRUE(game.Strip());
    EXPECT_EQ(game.Strip()->GetRenderGroup(), 14u) << "held above the scene";
    EXPECT_EQ(game.GoldGlow()->GetRenderGroup(), 14u);
    EXPECT_EQ(game.At(), kSocketMiddle) << "the end follows the pointer at the device's offset";
    EXPECT_TRUE(projecttest::LogNotes(log).empty());
    game.Release(DragTo(game, kSocketMiddle));
    EXPECT_EQ(projecttest::LogNotes(log), (Notes{"rope attached"}));
    EXPECT_EQ(game.Strip()->GetRenderGroup(), 7u);
    game.Frames(20, kRopeFrame);
    EXPECT_EQ(game.At(), kSocketMiddle);
    EXPECT_FALSE(game.Rope()->IsFlying());
    EXPECT_EQ(projecttest::LogNotes(log), (Notes{"rope attached"})) << "once";
    // The rope hangs between the socket and its start.
    const auto& joints = game.Rope()->GetSimulation()->GetJoints();
    EXPECT_EQ(joints.front().Position, (vec2{kSocketMiddle.x - kStartAt.x, kSocketMiddle.y - kStartAt.y}));
    EXPECT_TRUE(game.Rope()->IsActive()) << "the player's attach leaves the input on";
}

TEST(RopeDrag, AReleaseElsewhereFliesHomeInHalfASecond) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    RopeLog log;
    const vec2 away{520, 330};
    game.Drag(game.Screen(kRopeGrip), DragTo(game, away));
    EXPECT_TRUE(game.Rope()->IsFlying());
    EXPECT_EQ(game.Strip()->GetRenderGroup(), 7u);
    game.Frames(4, kRopeFrame);
    const vec2 midway = game.At();
    EXPECT_LT(midway.x, away.x);
    EXPECT_GT(midway.x, kRopeHome.x) << "still under way after 0.25 s";
    game.Frames(6, kRopeFrame);
    EXPECT_EQ(game.At(), kRopeHome);
    EXPECT_FALSE(game.Rope()->IsFlying());
    EXPECT_TRUE(projecttest::LogNotes(log).empty());
}

TEST(RopeDrag, ACancelPutsTheEndHomeAtOnce) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    game.Drag(game.Screen(kRopeGrip), DragTo(game, {520, 330}), false);
    ASSERT_NE(game.At(), kRopeHome);
    std::shared_ptr<zk::IInput> input = zk::GetInput();
    ASSERT_TRUE(input && input->GetWidgetsInputManager());
    input->GetWidgetsInputManager()->ResetInput();
    EXPECT_EQ(game.At(), kRopeHome);
    EXPECT_FALSE(game.Rope()->IsFlying());
    EXPECT_EQ(game.Strip()->GetRenderGroup(), 7u);
}

TEST(RopeGrab, ATouchGrabGlowsAndPulsesUntilItEnds) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    auto rope = game.Rope();
    RopeLog log;
    game.Tap(game.Screen(kRopeGrip), kRopeFrame);
    ASSERT_TRUE(rope->IsGlowing()) << "a mode-3 grab of an active rope";
    EXPECT_TRUE(rope->IsPointerOver());
    EXPECT_EQ(game.Strip()->GetRenderGroup(), 14u);
    game.Frames(1, kRopeFrame);
    EXPECT_TRUE(game.GoldGlow()->IsVisible());
    EXPECT_TRUE(game.WhiteGlow()->IsVisible());
    // The pulse: phase 0.25 gives (sin(pi / 4) x 0.6 + 0.4) x 0.9.
    rope->SetGlowPhase(0.0f);
    rope->UpdateHighlightPulse(0.25f);
    const float want = (std::sin(3.14159265f / 4.0f) * 0.6f + 0.4f) * 0.9f;
    EXPECT_NEAR(want, 0.74f, 0.005f);
    EXPECT_NEAR(game.GoldGlow()->GetColor()->a, want, 1e-5);
    EXPECT_NEAR(game.WhiteGlow()->GetColor()->a, want, 1e-5);
    EXPECT_FLOAT_EQ(game.GoldGlow()->GetColor()->r, 0.75f);
    EXPECT_FLOAT_EQ(game.WhiteGlow()->GetColor()->g, 1.0f);
    rope->UpdateHighlightPulse(0.75f);
    EXPECT_FLOAT_EQ(rope->GetGlowPhase(), 0.0f) << "one second wraps the phase";
    EXPECT_NEAR(game.GoldGlow()->GetColor()->a, 0.36f, 1e-5);
    // The second tap, on the target, puts the end down there.
    game.Tap(game.Screen(kSocketMiddle), kRopeFrame);
    EXPECT_FALSE(rope->IsGlowing());
    EXPECT_EQ(projecttest::LogNotes(log), (Notes{"rope attached"}));
    game.Frames(1, kRopeFrame);
    EXPECT_FALSE(game.GoldGlow()->IsVisible());
    EXPECT_FALSE(game.WhiteGlow()->IsVisible());
    EXPECT_EQ(game.Strip()->GetRenderGroup(), 7u);
    // A new glow keeps the phase where the last one left it.
    rope->SetGlowPhase(0.5f);
    game.Tap(game.Screen(kRopeGrip), kRopeFrame);
    ASSERT_TRUE(rope->IsGlowing());
    EXPECT_GT(rope->GetGlowPhase(), 0.5f);
}

// A touch grab (mode 3) put down away from the target: far from home (more
// than half the rope's 40 x 40 diagonal) the end stays where it was put,
// near home it flies back; the glow ends either way. A touch grab gets no
// moves between its two taps, so the test carries the end itself.
struct STouchDropCase {
    const char* name;
    vec2 dropAt;
    bool fliesHome;
};

class RopeTouchDrop : public ::testing::TestWithParam<STouchDropCase> {};

TEST_P(RopeTouchDrop, FarFromHomeTheEndStaysNearHomeItFliesBack) {
    const STouchDropCase& c = GetParam();
    RopeGame game;
    ASSERT_TRUE(game.entered);
    auto rope = game.Rope();
    RopeLog log;
    game.Tap(game.Screen(kRopeGrip), kRopeFrame);
    ASSERT_TRUE(rope->IsGlowing());
    rope->SetPosition(c.dropAt);
    game.Tap(game.Screen(c.dropAt), kRopeFrame);
    EXPECT_FALSE(rope->IsGlowing());
    EXPECT_TRUE(projecttest::LogNotes(log).empty()) << "not over the target";
    EXPECT_EQ(rope->IsFlying(), c.fliesHome);
    EXPECT_EQ(game.Strip()->GetRenderGroup(), 7u);
    game.Frames(12, kRopeFrame);
    EXPECT_EQ(game.At(), c.fliesHome ? kRopeHome : c.dropAt);
    EXPECT_FALSE(rope->IsFlying());
    game.Frames(1, kRopeFrame);
    EXPECT_FALSE(game.GoldGlow()->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Drops, RopeTouchDrop,
                         ::testing::Values(STouchDropCase{"FarFromHome", {600, 420}, false},
                                           STouchDropCase{"NearHome", {kRopeHome.x + 10, kRopeHome.y + 10}, true}),
                         [](const ::testing::TestParamInfo<STouchDropCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RopeGrab, ACancelledTouchGrabPutsTheEndHomeAtOnceAndEndsTheGlow) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    auto rope = game.Rope();
    game.Tap(game.Screen(kRopeGrip), kRopeFrame);
    ASSERT_TRUE(rope->IsGlowing());
    const vec2 away{600, 420};
    game.source->cursor = game.Screen(away);
    game.Low().MouseMove(game.Screen(away), 0);
    game.Frames(1, kRopeFrame);
    std::shared_ptr<zk::IInput> input = zk::GetInput();
    ASSERT_TRUE(input && input->GetWidgetsInputManager());
    input->GetWidgetsInputManager()->ResetInput();
    EXPECT_FALSE(rope->IsGlowing());
    EXPECT_EQ(game.At(), kRopeHome);
    EXPECT_FALSE(rope->IsFlying());
    EXPECT_EQ(game.Strip()->GetRenderGroup(), 7u);
    game.Frames(1, kRopeFrame);
    EXPECT_FALSE(game.GoldGlow()->IsVisible());
    EXPECT_FALSE(game.WhiteGlow()->IsVisible());
}

TEST(RopeGrab, AMouseGrabDoesNotGlowAndCarriesOnWhenPutDownFarFromHome) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    auto rope = game.Rope();
    RopeLog log;
    game.QuickDrag(game.Screen(kRopeGrip), game.Screen({kRopeGrip.x + 30, kRopeGrip.y}));
    EXPECT_FALSE(rope->IsGlowing()) << "mode 0";
    EXPECT_EQ(game.Strip()->GetRenderGroup(), 14u);
    const vec2 far{600, 420};
    game.source->cursor = game.Screen(far);
    game.Low().MouseMove(game.Screen(far), 0);
    game.Frames(1, kRopeFrame);
    EXPECT_EQ(game.At(), far) << "a grab carries the end with no offset";
    // Put down far from home: the grab goes on.
    game.MouseClick(game.Screen(far));
    EXPECT_EQ(game.Strip()->GetRenderGroup(), 14u);
    EXPECT_FALSE(rope->IsFlying());
    // Near home (within half the rope's 40 x 40 diagonal) it flies home.
    const vec2 nearHome{kRopeHome.x + 10, kRopeHome.y + 10};
    game.MouseClick(game.Screen(nearHome));
    EXPECT_TRUE(rope->IsFlying());
    EXPECT_EQ(game.Strip()->GetRenderGroup(), 7u);
    game.Frames(11, kRopeFrame);
    EXPECT_EQ(game.At(), kRopeHome);
    EXPECT_TRUE(projecttest::LogNotes(log).empty());
}

TEST(RopeGrab, ARightButtonDropSendsTheEndHomeEvenOverTheTarget) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    auto rope = game.Rope();
    RopeLog log;
    game.QuickDrag(game.Screen(kRopeGrip), game.Screen({kRopeGrip.x + 30, kRopeGrip.y}));
    const vec2 socket = game.Screen(kSocketMiddle);
    game.source->cursor = socket;
    game.Low().MouseMove(socket, 0);
    game.Frames(1, kRopeFrame);
    ASSERT_EQ(game.At(), kSocketMiddle);
    game.Low().MouseDown(socket, 1, 0);
    game.Frames(1, kRopeFrame);
    game.Low().MouseUp(socket, 1, 0);
    game.Frames(1, kRopeFrame);
    EXPECT_TRUE(projecttest::LogNotes(log).empty()) << "mode 1 never attaches";
    EXPECT_TRUE(rope->IsFlying());
    game.Frames(11, kRopeFrame);
    EXPECT_EQ(game.At(), kRopeHome);
}

// The cursor layer 5 name while the pointer is over the rope.
std::string RopeCursorName() {
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    return cursor ? cursor->GetCursor(zk::CRopeObject::kCursorLayer).Name : "(no cursor)";
}

TEST(RopeCursor, TheCursorTypeShowsOnLayerFiveWhileThePointerIsOverTheRope) {
    struct SCursorCase {
        const char* cursorType;
        const char* over;
    };
    for (const SCursorCase& c : {SCursorCase{"Use", "Use"}, SCursorCase{"Take", "Take"}, SCursorCase{"", ""}}) {
        SCOPED_TRACE(c.cursorType);
        RopeGame game(SRopeLayout{{{"CursorType", c.cursorType}}});
        ASSERT_TRUE(game.entered);
        const vec2 away = game.Screen({900, 700});
        const vec2 over = game.Screen(kRopeGrip);
        game.source->cursor = away;
        game.Low().MouseMove(away, 0);
        game.Frames(1, kRopeFrame);
        EXPECT_FALSE(game.Rope()->IsPointerOver());
        game.source->cursor = over;
        game.Low().MouseMove(over, 0);
        game.Frames(1, kRopeFrame);
        EXPECT_TRUE(game.Rope()->IsPointerOver());
        EXPECT_EQ(RopeCursorName(), c.over);
        game.source->cursor = away;
        game.Low().MouseMove(away, 0);
        game.Frames(1, kRopeFrame);
        EXPECT_FALSE(game.Rope()->IsPointerOver());
        EXPECT_EQ(RopeCursorName(), "");
    }
}

}  // namespace
}  // namespace ropetest
