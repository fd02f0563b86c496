// The animators as their owners serve them, one table of cases run on both
// owners (a minigame and an interactive object) with real 2D pieces in a
// real hierarchy stepped frame by frame: start delays, removal of finished
// animators within their frame, fast-forward order, rotations, path walks
// and their end position, fades, targets destroyed halfway, the element
// walks in parent and absolute coordinates, and line paths that go nowhere.

#include "Tests/Core/Minigames/MinigameStage.h"

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/LinePath.h"
#include "Core/Source/Minigames/Core/PathWalker.h"
#include "Core/Source/Minigames/Core/Rotator.h"
#include "Core/Source/Minigames/Core/SimpleFader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace minigametest {
namespace {

using zk::vec2;
using CompJournal = std::vector<std::string>;

template <class Owner>
void CompDelayHandsOverOnlyTheTimePastIt(MinigameStage<Owner>& stage) {
    auto piece = stage.Piece("Piece");
    stage.owner->RotateObject(piece, 10.0f, 10.0f, 0.5f);  // 1 per second after 0.5 s
    const float expected[] = {0.0f, 0.1f, 0.4f};
    for (float rotation : expected) {
        stage.Step(0.3f);
        EXPECT_NEAR(piece->GetRotation(), rotation, 1e-5f);
    }
    // A delay that ends exactly with a frame hands over the whole frame.
    auto exact = stage.Piece("Exact");
    stage.owner->RotateObject(exact, 10.0f, 10.0f, 0.25f);
    stage.Step(0.25f);
    EXPECT_NEAR(exact->GetRotation(), 0.25f, 1e-6f);
}

template <class Owner>
void CompTwoFinishingInOneFrameLeaveAndTheNextIsTicked(MinigameStage<Owner>& stage) {
    auto first = stage.Piece("First");
    auto second = stage.Piece("Second");
    auto third = stage.Piece("Third");
    stage.owner->RotateObject(first, 0.1f, 0.1f, 0.0f);
    stage.owner->RotateObject(second, 0.2f, 0.2f, 0.0f);
    auto slow = stage.owner->RotateObject(third, 1.0f, 1.0f, 0.0f);
    stage.Step(0.1f);  // the first ends; the second is not yet done
    stage.Step(0.15f);
    EXPECT_FLOAT_EQ(second->GetRotation(), 0.2f);
    ASSERT_EQ(stage.Animators().GetCount(), 1u);
    EXPECT_EQ(stage.Animators().GetAnimators()[0], slow);
    EXPECT_NEAR(third->GetRotation(), 0.25f, 1e-5f) << "ticked in the frame its neighbours left in";

    // Two that end in the same frame both leave it; the one after them is
    // ticked in that frame and keeps its place.
    auto a = stage.Piece("A");
    auto b = stage.Piece("B");
    stage.owner->RotateObject(a, 0.5f, 0.5f, 0.0f);
    stage.owner->RotateObject(b, -0.5f, 0.5f, 0.0f);
    auto tail = stage.owner->FadeObject(stage.Piece("Tail"), false, 10.0f, 0.0f);
    stage.Step(0.6f);
    EXPECT_FLOAT_EQ(a->GetRotation(), 0.5f);
    EXPECT_FLOAT_EQ(b->GetRotation(), -0.5f);
    EXPECT_EQ(stage.Animators().GetAnimators(), (std::vector<std::shared_ptr<zk::CForwarder>>{slow, tail}));
    EXPECT_NEAR(tail->GetElapsed(), 0.6f, 1e-6f);
}

template <class Owner>
void CompAThousandFinishingInOneFrameAllLeave(MinigameStage<Owner>& stage) {
    auto quick = stage.Piece("Quick");
    auto slow = stage.Piece("Slow");
    auto early = stage.owner->RotateObject(slow, 5.0f, 5.0f, 0.0f);
    for (int i = 0; i < 500; ++i) stage.owner->FadeObject(quick, true, 0.05f, 0.0f);
    auto middle = stage.owner->MoveObjectAlongPath(slow, zk::CLinePath(5.0f, vec2{50, 0}), 0.0f);
    for (int i = 0; i < 500; ++i) stage.owner->FadeObject(quick, true, 0.05f, 0.0f);
    auto late = stage.owner->FadeObject(slow, false, 5.0f, 0.0f);
    ASSERT_EQ(stage.Animators().GetCount(), 1003u);
    stage.Step(0.1f);
    EXPECT_EQ(stage.Animators().GetAnimators(), (std::vector<std::shared_ptr<zk::CForwarder>>{early, middle, late}));
    EXPECT_NEAR(slow->GetRotation(), 0.1f, 1e-5f);
    EXPECT_NEAR(slow->GetPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(slow->GetColor().a, 0.98f, 1e-5f);
}

template <class Owner>
void CompFastForwardFinishesTheLastMadeFirst(MinigameStage<Owner>& stage) {
    CompJournal journal;
    for (const char* name : {"first", "second", "third"}) {
        auto probe = std::make_shared<ProbeAnimator>(name, journal);
        probe->SetDelay(name[0] == 's' ? 5.0f : 0.0f);
        stage.Animators().Append(probe);
    }
    float remaining = 0.0f;
    EXPECT_TRUE(stage.owner->IsBusy(remaining));
    EXPECT_FALSE(stage.owner->AreTimedTasksDone());
    stage.owner->FastForward();
    EXPECT_EQ(journal, (CompJournal{"third finish", "second finish", "first finish"}));
    EXPECT_TRUE(stage.Animators().IsEmpty());
    EXPECT_TRUE(stage.owner->AreTimedTasksDone());
    EXPECT_FALSE(stage.owner->IsBusy(remaining));
}

template <class Owner>
void CompARotatorWithoutTimeTurnsAHundredTimesItsAngleASecond(MinigameStage<Owner>& stage) {
    auto piece = stage.Piece("Piece");
    auto rotator = stage.owner->RotateObject(piece, 1.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(rotator->GetSpeed(), 100.0f);
    stage.Step(0.004f);
    EXPECT_NEAR(piece->GetRotation(), 0.4f, 1e-4f);
    stage.Step(0.01f);
    EXPECT_FLOAT_EQ(piece->GetRotation(), 1.0f) << "stops on its end angle";
    EXPECT_TRUE(stage.Animators().IsEmpty());
}

template <class Owner>
void CompANegativeAngleTurnsBackwardsToItsEnd(MinigameStage<Owner>& stage) {
    auto piece = stage.Piece("Piece");
    piece->SetRotation(0.5f);
    auto rotator = stage.owner->RotateObject(piece, -1.0f, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(rotator->GetSpeed(), -2.0f);
    EXPECT_FLOAT_EQ(rotator->GetTargetAngle(), -0.5f);
    stage.Step(0.25f);
    EXPECT_NEAR(piece->GetRotation(), 0.0f, 1e-5f);
    EXPECT_FALSE(rotator->IsFinished());
    stage.Step(0.3f);
    EXPECT_FLOAT_EQ(piece->GetRotation(), -0.5f);
    EXPECT_TRUE(rotator->IsFinished());
    EXPECT_TRUE(stage.Animators().IsEmpty());
    // A time too long to turn at all gives no speed: done at once.
    auto still = stage.owner->RotateObject(piece, 1.0f, std::numeric_limits<float>::infinity(), 0.0f);
    EXPECT_TRUE(still->IsFinished());
    stage.Step(0.1f);
    EXPECT_TRUE(stage.Animators().IsEmpty());
}

template <class Owner>
void CompAWalkerGoesOnToItsNextPathWithinAFrame(MinigameStage<Owner>& stage) {
    auto piece = stage.Piece("Piece", vec2{1, 1});
    auto walker = stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(0.5f, vec2{10, 0}), 0.0f);
    walker->AddPath(zk::CLinePath(1.0f, vec2{0, 20}));
    stage.Step(0.75f);
    EXPECT_NEAR(piece->GetPosition().x, 11.0f, 1e-4f);
    EXPECT_NEAR(piece->GetPosition().y, 6.0f, 1e-4f);
    EXPECT_EQ(walker->GetPathCount(), 1u);
    EXPECT_NEAR(walker->GetWalked(), 0.25f, 1e-5f);
}

template <class Owner>
void CompTheEndPositionIsWhereTheRemainingPathsLead(MinigameStage<Owner>& stage) {
    stage.owner->SetPosition(vec2{100, 50});
    auto piece = stage.Piece("Piece", vec2{1, 1});
    auto walker = stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(0.5f, vec2{10, 0}), 0.0f);
    walker->AddPath(zk::CLinePath(1.0f, vec2{0, 20}));
    const vec2 start = piece->GetPositionAbsolute();
    EXPECT_NEAR(start.x, 101.0f, 1e-4f);
    for (float frame : {0.0f, 0.25f, 0.5f}) {
        stage.Step(frame);
        const vec2 end = walker->GetEndPosition();
        EXPECT_NEAR(end.x, 111.0f, 1e-3f) << frame;
        EXPECT_NEAR(end.y, 71.0f, 1e-3f) << frame;
    }
    stage.Step(5.0f);
    EXPECT_NEAR(piece->GetPositionAbsolute().x, 111.0f, 1e-3f);
    EXPECT_NEAR(piece->GetPositionAbsolute().y, 71.0f, 1e-3f);
    const vec2 done = walker->GetEndPosition();
    EXPECT_NEAR(done.x, 111.0f, 1e-3f) << "no path left: where the target stands";
    stage.Destroy(piece);
    EXPECT_EQ(walker->GetEndPosition(), (vec2{0, 0})) << "no target";
}

template <class Owner>
void CompAFadeOutHidesAndAFadeInShowsNothing(MinigameStage<Owner>& stage) {
    auto out = stage.Piece("Out");
    stage.owner->FadeObject(out, false, 0.5f, 0.0f);
    auto in = stage.Piece("In");
    in->SetAlpha(0.0f);
    in->Hide();
    stage.owner->FadeObject(in, true, 0.5f, 0.0f);
    stage.Step(0.25f);
    EXPECT_NEAR(out->GetColor().a, 0.5f, 1e-5f);
    EXPECT_TRUE(out->IsVisibleLocal()) << "hidden only at alpha 0";
    EXPECT_NEAR(in->GetColor().a, 0.5f, 1e-5f);
    stage.Step(0.3f);
    EXPECT_FLOAT_EQ(out->GetColor().a, 0.0f);
    EXPECT_FALSE(out->IsVisibleLocal());
    EXPECT_FLOAT_EQ(in->GetColor().a, 1.0f);
    EXPECT_FALSE(in->IsVisibleLocal()) << "a fade-in does not show";
    EXPECT_TRUE(stage.Animators().IsEmpty());
}

template <class Owner>
void CompATargetDestroyedHalfwayEndsItsAnimator(MinigameStage<Owner>& stage) {
    auto turned = stage.Piece("Turned");
    auto faded = stage.Piece("Faded");
    auto moved = stage.Piece("Moved");
    auto keeper = stage.Piece("Keeper");
    stage.owner->RotateObject(turned, 1.0f, 1.0f, 0.0f);
    stage.owner->FadeObject(faded, false, 1.0f, 0.0f);
    auto walker = stage.owner->MoveObjectAlongPath(moved, zk::CLinePath(1.0f, vec2{10, 0}), 0.0f);
    auto kept = stage.owner->RotateObject(keeper, 2.0f, 2.0f, 0.0f);
    stage.Step(0.5f);
    stage.Destroy(turned);
    stage.Destroy(faded);
    stage.Destroy(moved);
    stage.Step(0.1f);
    EXPECT_EQ(stage.Animators().GetAnimators(), (std::vector<std::shared_ptr<zk::CForwarder>>{walker, kept}))
        << "the rotator and fader leave at the next frame";
    stage.Step(0.35f);
    EXPECT_EQ(stage.Animators().GetCount(), 2u) << "the walker spends the rest of its time";
    stage.Step(0.1f);
    EXPECT_EQ(stage.Animators().GetAnimators(), (std::vector<std::shared_ptr<zk::CForwarder>>{kept}));
    EXPECT_NEAR(keeper->GetRotation(), 1.05f, 1e-4f);
}

template <class Owner>
void CompAnElementWalkWithoutTimeIsAPlacement(MinigameStage<Owner>& stage) {
    auto piece = stage.Piece("Piece", vec2{5, 5});
    EXPECT_EQ(stage.owner->MoveElementOnLinePath(piece, vec2{40, 30}, 0.0f), nullptr);
    EXPECT_EQ(piece->GetPosition(), (vec2{40, 30}));
    EXPECT_EQ(stage.owner->MoveElementOnLinePathAbsolute(piece, vec2{70, 80}, -1.0f), nullptr);
    EXPECT_NEAR(piece->GetPositionAbsolute().x, 70.0f, 1e-4f);
    EXPECT_NEAR(piece->GetPositionAbsolute().y, 80.0f, 1e-4f);
    EXPECT_EQ(stage.owner->MoveElementOnLinePath(nullptr, vec2{1, 1}, 1.0f), nullptr);
    EXPECT_TRUE(stage.Animators().IsEmpty()) << "nothing was added";

    auto walker = stage.owner->MoveElementOnLinePath(piece, vec2{0, 0}, 0.5f);
    ASSERT_TRUE(walker);
    EXPECT_EQ(stage.Animators().GetAnimators(), (std::vector<std::shared_ptr<zk::CForwarder>>{walker}));
    stage.Step(0.25f);
    EXPECT_NEAR(piece->GetPosition().x, 35.0f, 1e-3f);
    EXPECT_NEAR(piece->GetPosition().y, 40.0f, 1e-3f);
    stage.Step(0.5f);
    EXPECT_NEAR(piece->GetPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(piece->GetPosition().y, 0.0f, 1e-3f);
}

template <class Owner>
void CompAnAbsoluteWalkCrossesATurnedAndScaledOwner(MinigameStage<Owner>& stage) {
    stage.owner->SetPosition(vec2{200, 100});
    stage.owner->SetRotation(std::numbers::pi_v<float> / 2);
    stage.owner->SetScale(vec2{2, 2});
    auto piece = stage.Piece("Piece", vec2{10, 0});
    const vec2 start = piece->GetPositionAbsolute();
    EXPECT_NEAR(start.x, 200.0f, 1e-3f) << "turned a quarter and doubled";
    EXPECT_NEAR(start.y, 120.0f, 1e-3f);
    const vec2 target{300, 400};
    auto walker = stage.owner->MoveElementOnLinePathAbsolute(piece, target, 1.0f);
    ASSERT_TRUE(walker);
    stage.Step(0.5f);
    EXPECT_NEAR(piece->GetPositionAbsolute().x, 250.0f, 1e-2f);
    EXPECT_NEAR(piece->GetPositionAbsolute().y, 260.0f, 1e-2f);
    stage.Step(0.6f);
    EXPECT_NEAR(piece->GetPositionAbsolute().x, target.x, 1e-2f);
    EXPECT_NEAR(piece->GetPositionAbsolute().y, target.y, 1e-2f);
    EXPECT_TRUE(stage.Animators().IsEmpty());
}

template <class Owner>
void CompALinePathWithoutDurationAddsNothing(MinigameStage<Owner>& stage) {
    const zk::CLinePath nowhere(0.0f, vec2{5, 0});
    EXPECT_FLOAT_EQ(nowhere.GetDuration(), 0.0f);
    EXPECT_EQ(nowhere.GetPoint(1.0f), (vec2{0, 0}));
    auto piece = stage.Piece("Piece", vec2{3, 4});
    auto walker = stage.owner->MoveObjectAlongPath(piece, nowhere, 0.0f);
    EXPECT_EQ(walker->GetPathCount(), 0u);
    auto moving = stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(1.0f, vec2{0, 10}), 0.0f);
    moving->AddPath(nowhere);
    moving->AddPath(zk::CLinePath(1.0f, vec2{0, 0}));
    EXPECT_EQ(moving->GetPathCount(), 1u);
    stage.Step(2.0f);
    EXPECT_EQ(piece->GetPosition(), (vec2{3, 14}));
    EXPECT_TRUE(stage.Animators().IsEmpty());
}

using CompCaseRun = void (*)(MinigameStage<zk::CBaseMinigame>&);
using CompCaseRunInteractive = void (*)(MinigameStage<zk::CBaseInteractiveObject>&);

struct SCompAnimatorCase {
    const char* name;
    CompCaseRun onMinigame;
    CompCaseRunInteractive onInteractiveObject;
};

// Failure messages name the case.
void PrintTo(const SCompAnimatorCase& row, std::ostream* out) { *out << row.name; }

// The case's name without its "Comp" prefix.
#define COMP_ANIMATOR_CASE(function) \
    SCompAnimatorCase { &#function[4], &function<zk::CBaseMinigame>, &function<zk::CBaseInteractiveObject> }

const SCompAnimatorCase kCompAnimatorCases[] = {
    COMP_ANIMATOR_CASE(CompDelayHandsOverOnlyTheTimePastIt),
    COMP_ANIMATOR_CASE(CompTwoFinishingInOneFrameLeaveAndTheNextIsTicked),
    COMP_ANIMATOR_CASE(CompAThousandFinishingInOneFrameAllLeave),
    COMP_ANIMATOR_CASE(CompFastForwardFinishesTheLastMadeFirst),
    COMP_ANIMATOR_CASE(CompARotatorWithoutTimeTurnsAHundredTimesItsAngleASecond),
    COMP_ANIMATOR_CASE(CompANegativeAngleTurnsBackwardsToItsEnd),
    COMP_ANIMATOR_CASE(CompAWalkerGoesOnToItsNextPathWithinAFrame),
    COMP_ANIMATOR_CASE(CompTheEndPositionIsWhereTheRemainingPathsLead),
    COMP_ANIMATOR_CASE(CompAFadeOutHidesAndAFadeInShowsNothing),
    COMP_ANIMATOR_CASE(CompATargetDestroyedHalfwayEndsItsAnimator),
    COMP_ANIMATOR_CASE(CompAnElementWalkWithoutTimeIsAPlacement),
    COMP_ANIMATOR_CASE(CompAnAbsoluteWalkCrossesATurnedAndScaledOwner),
    COMP_ANIMATOR_CASE(CompALinePathWithoutDurationAddsNothing),
};

#undef COMP_ANIMATOR_CASE

class CompAnimators : public ::testing::TestWithParam<std::tuple<SCompAnimatorCase, bool>> {};

TEST_P(CompAnimators, OnTheirOwner) {
    const auto& [row, interactive] = GetParam();
    if (interactive) {
        MinigameStage<zk::CBaseInteractiveObject> stage;
        ASSERT_TRUE(stage.owner);
        row.onInteractiveObject(stage);
    } else {
        MinigameStage<zk::CBaseMinigame> stage;
        ASSERT_TRUE(stage.owner);
        row.onMinigame(stage);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CompAnimators,
                         ::testing::Combine(::testing::ValuesIn(kCompAnimatorCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<CompAnimators::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_InteractiveObject" : "_Minigame");
                         });

}  // namespace
}  // namespace minigametest
