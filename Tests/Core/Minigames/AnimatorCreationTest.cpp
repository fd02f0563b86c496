// The three creating operations of the minigame and interactive-object
// bases, on real 2D pieces in a real hierarchy: each animator is appended in
// call order, is the object the caller gets back, holds its target weakly,
// and waits out its start delay before it acts.

#include "Tests/Core/Minigames/MinigameStage.h"

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/LinePath.h"
#include "Core/Source/Minigames/Core/PathWalker.h"
#include "Core/Source/Minigames/Core/Rotator.h"
#include "Core/Source/Minigames/Core/SimpleFader.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace minigametest {
namespace {

using zk::vec2;

template <class Owner>
class AnimatorCreation : public ::testing::Test {
protected:
    MinigameStage<Owner> stage;
};

using Owners = ::testing::Types<zk::CBaseMinigame, zk::CBaseInteractiveObject>;
TYPED_TEST_SUITE(AnimatorCreation, Owners);

TYPED_TEST(AnimatorCreation, AnimatorsAreAppendedInCallOrderAndReturned) {
    auto& stage = this->stage;
    auto piece = stage.Piece("Piece");
    ASSERT_TRUE(stage.owner && piece);
    EXPECT_TRUE(stage.Animators().IsEmpty());

    auto fader = stage.owner->FadeObject(piece, false, 1.0f, 0.0f);
    auto walker = stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(1.0f, vec2{10, 0}), 0.0f);
    auto rotator = stage.owner->RotateObject(piece, 1.0f, 1.0f, 0.0f);
    auto second = stage.owner->FadeObject(piece, true, 2.0f, 0.0f);

    const std::vector<std::shared_ptr<zk::CForwarder>> expected{fader, walker, rotator, second};
    EXPECT_EQ(stage.Animators().GetAnimators(), expected);
    EXPECT_NE(fader, second) << "two calls with one target make two animators";
    for (const auto& animator : expected) EXPECT_EQ(animator->GetTarget(), piece);
}

TYPED_TEST(AnimatorCreation, EachAnimatorCarriesItsOwnArguments) {
    auto& stage = this->stage;
    auto piece = stage.Piece("Piece");
    piece->SetRotation(0.5f);
    auto fader = stage.owner->FadeObject(piece, true, 2.5f, 0.25f);
    EXPECT_TRUE(fader->IsFadeIn());
    EXPECT_FLOAT_EQ(fader->GetDuration(), 2.5f);
    EXPECT_FLOAT_EQ(fader->GetDelay(), 0.25f);

    auto walker = stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(2.0f, vec2{30, 40}), 0.5f);
    EXPECT_EQ(walker->GetPathCount(), 1u);
    EXPECT_FLOAT_EQ(walker->GetDelay(), 0.5f);

    auto rotator = stage.owner->RotateObject(piece, 2.0f, 4.0f, 0.75f);
    EXPECT_FLOAT_EQ(rotator->GetSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(rotator->GetTargetAngle(), 2.5f) << "from the absolute rotation when it was made";
    EXPECT_FLOAT_EQ(rotator->GetDelay(), 0.75f);
}

TYPED_TEST(AnimatorCreation, AnimatorsHoldTheirTargetWeakly) {
    auto& stage = this->stage;
    auto piece = stage.Piece("Piece");
    stage.owner->FadeObject(piece, false, 1.0f, 0.0f);
    stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(1.0f, vec2{10, 0}), 0.0f);
    auto rotator = stage.owner->RotateObject(piece, 1.0f, 1.0f, 0.0f);
    stage.Step(0.25f);
    ASSERT_EQ(stage.Animators().GetCount(), 3u);

    std::weak_ptr<zk::CHierarchyObject2D> watch = piece;
    stage.Destroy(piece);
    EXPECT_TRUE(watch.expired()) << "three animators do not keep it alive";
    EXPECT_EQ(rotator->GetTarget(), nullptr);

    // The fader and rotator are finished without a target; the walker
    // spends its path's remaining time, moving nothing.
    stage.Step(0.25f);
    ASSERT_EQ(stage.Animators().GetCount(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<zk::CPathWalker>(stage.Animators().GetAnimators()[0]));
    stage.Step(0.5f);
    EXPECT_TRUE(stage.Animators().IsEmpty());
}

TYPED_TEST(AnimatorCreation, AnimatorsWaitOutTheirStartDelay) {
    auto& stage = this->stage;
    auto faded = stage.Piece("Faded");
    auto moved = stage.Piece("Moved", vec2{100, 100});
    auto turned = stage.Piece("Turned");
    stage.owner->FadeObject(faded, false, 1.0f, 0.3f);
    stage.owner->MoveObjectAlongPath(moved, zk::CLinePath(1.0f, vec2{10, 0}), 0.3f);
    stage.owner->RotateObject(turned, 1.0f, 1.0f, 0.3f);

    stage.Step(0.2f);  // all of it spent waiting
    EXPECT_FLOAT_EQ(faded->GetColor().a, 1.0f);
    EXPECT_EQ(moved->GetPosition(), (vec2{100, 100}));
    EXPECT_FLOAT_EQ(turned->GetRotation(), 0.0f);

    stage.Step(0.2f);  // the delay runs out after 0.1 s: 0.1 s of acting
    EXPECT_NEAR(faded->GetColor().a, 0.9f, 1e-4f);
    EXPECT_NEAR(moved->GetPosition().x, 101.0f, 1e-3f);
    EXPECT_NEAR(turned->GetRotation(), 0.1f, 1e-5f);
    EXPECT_EQ(stage.Animators().GetCount(), 3u);
}

TYPED_TEST(AnimatorCreation, ADelayOfZeroOrLessActsAtTheNextUpdateOnly) {
    for (float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        auto& stage = this->stage;
        auto piece = stage.Piece("Piece");
        stage.owner->RotateObject(piece, 1.0f, 1.0f, delay);
        EXPECT_FLOAT_EQ(piece->GetRotation(), 0.0f) << "nothing acts before the owner's update";
        stage.Step(0.25f);
        EXPECT_NEAR(piece->GetRotation(), 0.25f, 1e-5f) << "the whole frame";
        stage.owner->FastForward();
    }
}

TYPED_TEST(AnimatorCreation, TheListKeepsAnAnimatorTheCallerDropped) {
    auto& stage = this->stage;
    auto piece = stage.Piece("Piece");
    std::weak_ptr<zk::CRotator> watch = stage.owner->RotateObject(piece, 1.0f, 1.0f, 0.0f);
    EXPECT_FALSE(watch.expired());
    stage.Step(0.5f);
    EXPECT_NEAR(piece->GetRotation(), 0.5f, 1e-5f);
    stage.Step(0.75f);
    EXPECT_FLOAT_EQ(piece->GetRotation(), 1.0f);
    EXPECT_TRUE(watch.expired()) << "released once finished";
}

TYPED_TEST(AnimatorCreation, TwoAnimatorsOnOneTargetBothAct) {
    auto& stage = this->stage;
    auto piece = stage.Piece("Piece");
    stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(1.0f, vec2{10, 0}), 0.0f);
    stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(1.0f, vec2{0, 20}), 0.0f);
    stage.Step(0.5f);
    EXPECT_NEAR(piece->GetPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(piece->GetPosition().y, 10.0f, 1e-4f);
}

TYPED_TEST(AnimatorCreation, AnEmptyTargetMakesAnAnimatorThatActsOnNothing) {
    auto& stage = this->stage;
    auto fader = stage.owner->FadeObject(nullptr, true, 1.0f, 0.0f);
    auto walker = stage.owner->MoveObjectAlongPath(nullptr, zk::CLinePath(0.5f, vec2{10, 0}), 0.0f);
    auto rotator = stage.owner->RotateObject(nullptr, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(stage.Animators().GetCount(), 3u);
    EXPECT_TRUE(fader->IsFinished());
    EXPECT_TRUE(rotator->IsFinished());
    EXPECT_FALSE(walker->IsFinished()) << "it still spends its path's time";
    stage.Step(0.25f);
    EXPECT_EQ(stage.Animators().GetCount(), 1u);
    stage.Step(0.25f);
    EXPECT_TRUE(stage.Animators().IsEmpty());
}

TYPED_TEST(AnimatorCreation, APathThatGoesNowhereGivesAWalkerWithoutAPath) {
    auto& stage = this->stage;
    auto piece = stage.Piece("Piece", vec2{7, 7});
    auto walker = stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(1.0f, vec2{0, 0}), 0.0f);
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->GetPathCount(), 0u);
    EXPECT_TRUE(walker->IsFinished());
    EXPECT_EQ(stage.Animators().GetCount(), 1u) << "appended all the same";
    stage.Step(0.1f);
    EXPECT_TRUE(stage.Animators().IsEmpty()) << "removed at the next update";
    EXPECT_EQ(piece->GetPosition(), (vec2{7, 7}));
}

}  // namespace
}  // namespace minigametest
