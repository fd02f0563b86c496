// The animator list as its owner serves it in real hierarchy updates: the
// start delay counted down with only the overshoot passed on, finished
// animators removed in the same frame while the others keep their order,
// animators appended during a walk starting at the next frame, and
// fast-forward (the owner's own and the hierarchy's) finishing last to first
// and emptying the list.

#include "Tests/Core/Minigames/MinigameStage.h"

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/LinePath.h"
#include "Core/Source/Minigames/Core/PathWalker.h"
#include "Core/Source/Minigames/Core/SimpleFader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace minigametest {
namespace {

using Journal = std::vector<std::string>;

template <class Owner>
class AnimatorList : public ::testing::Test {
protected:
    std::shared_ptr<ProbeAnimator> Probe(const std::string& name, float delay, int updatesToFinish = 0) {
        auto probe = std::make_shared<ProbeAnimator>(name, journal, updatesToFinish);
        probe->SetDelay(delay);
        stage.Animators().Append(probe);
        return probe;
    }

    MinigameStage<Owner> stage;
    Journal journal;
};

using Owners = ::testing::Types<zk::CBaseMinigame, zk::CBaseInteractiveObject>;
TYPED_TEST_SUITE(AnimatorList, Owners);

TYPED_TEST(AnimatorList, TheStartDelayIsWaitedOutAndOnlyTheOvershootPassedOn) {
    const struct {
        const char* name;
        float delay;
        std::vector<float> frames;
        Journal expected;
    } rows[] = {
        {"no delay", 0.0f, {0.3f, 0.3f}, {"A 0.300", "A 0.300"}},
        {"a negative delay", -0.5f, {0.3f}, {"A 0.300"}},
        {"0.3 s in frames of 0.2 s", 0.3f, {0.2f, 0.2f, 0.2f}, {"A 0.100", "A 0.200"}},
        {"0.5 s in frames of 0.3 s", 0.5f, {0.3f, 0.3f, 0.3f}, {"A 0.100", "A 0.300"}},
        {"ending with a frame", 0.25f, {0.25f, 0.25f}, {"A 0.250", "A 0.250"}},
        {"longer than a frame", 2.0f, {0.5f, 0.5f, 0.5f}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        this->journal.clear();
        auto probe = this->Probe("A", row.delay);
        for (float frame : row.frames) this->stage.Step(frame);
        EXPECT_EQ(this->journal, row.expected);
        this->stage.Animators().FinishAll();
    }
}

TYPED_TEST(AnimatorList, FinishedAnimatorsLeaveInTheirFrameAndTheOthersKeepTheirOrder) {
    this->Probe("A", 0.0f, 3);
    this->Probe("B", 0.0f, 1);
    this->Probe("C", 0.0f, 1);
    this->Probe("D", 0.0f, 2);
    this->stage.Step(0.1f);
    EXPECT_EQ(this->journal, (Journal{"A 0.100", "B 0.100", "C 0.100", "D 0.100"}))
        << "the animator after a removed one is still ticked in that frame";
    ASSERT_EQ(this->stage.Animators().GetCount(), 2u);
    this->journal.clear();
    this->stage.Step(0.1f);
    EXPECT_EQ(this->journal, (Journal{"A 0.100", "D 0.100"}));
    this->journal.clear();
    this->stage.Step(0.1f);
    EXPECT_EQ(this->journal, (Journal{"A 0.100"}));
    EXPECT_TRUE(this->stage.Animators().IsEmpty());
}

TYPED_TEST(AnimatorList, AnAnimatorStillWaitingIsNotRemoved) {
    // A fade of duration 0 counts as finished before it ever acted; it must
    // still wait out its delay and then set its end state.
    auto piece = this->stage.Piece("Piece");
    this->stage.owner->FadeObject(piece, false, 0.0f, 0.5f);
    this->stage.Step(0.25f);
    EXPECT_EQ(this->stage.Animators().GetCount(), 1u);
    EXPECT_FLOAT_EQ(piece->GetColor().a, 1.0f);
    this->stage.Step(0.5f);
    EXPECT_TRUE(this->stage.Animators().IsEmpty());
    EXPECT_FLOAT_EQ(piece->GetColor().a, 0.0f);
    EXPECT_FALSE(piece->IsVisibleLocal());
}

TYPED_TEST(AnimatorList, AnimatorsAppendedDuringAWalkStartAtTheNextFrame) {
    auto first = this->Probe("A", 0.0f);
    bool appended = false;
    first->onUpdate = [&] {
        if (appended) return;
        appended = true;
        this->Probe("Late", 0.0f);
    };
    this->Probe("B", 0.0f);
    this->stage.Step(0.1f);
    EXPECT_EQ(this->journal, (Journal{"A 0.100", "B 0.100"}));
    this->journal.clear();
    this->stage.Step(0.1f);
    EXPECT_EQ(this->journal, (Journal{"A 0.100", "B 0.100", "Late 0.100"}));
}

TYPED_TEST(AnimatorList, AFastForwardFromInsideAWalkEndsIt) {
    auto first = this->Probe("A", 0.0f);
    first->onUpdate = [&] { this->stage.owner->FastForward(); };
    this->Probe("B", 0.0f);
    this->Probe("C", 0.0f);
    this->stage.Step(0.1f);
    EXPECT_EQ(this->journal, (Journal{"A 0.100", "C finish", "B finish", "A finish"}));
    EXPECT_TRUE(this->stage.Animators().IsEmpty());
}

TYPED_TEST(AnimatorList, FastForwardFinishesLastToFirstAndEmptiesTheList) {
    this->Probe("First", 0.0f);
    this->Probe("Waiting", 5.0f);
    this->Probe("Third", 0.0f);
    this->stage.Step(0.1f);
    this->journal.clear();
    float remaining = -1.0f;
    EXPECT_TRUE(this->stage.owner->IsBusy(remaining)) << "busy while an animator is pending";
    this->stage.owner->FastForward();
    EXPECT_EQ(this->journal, (Journal{"Third finish", "Waiting finish", "First finish"}));
    EXPECT_TRUE(this->stage.Animators().IsEmpty());
    EXPECT_FALSE(this->stage.owner->IsBusy(remaining));
    this->journal.clear();
    this->stage.Step(0.1f);
    EXPECT_TRUE(this->journal.empty()) << "a finished animator is never updated again";
}

TYPED_TEST(AnimatorList, TheHierarchysFastForwardReachesTheAnimators) {
    auto faded = this->stage.Piece("Faded");
    auto moved = this->stage.Piece("Moved");
    auto turned = this->stage.Piece("Turned");
    this->stage.owner->FadeObject(faded, true, 3.0f, 0.0f);
    this->stage.owner->MoveObjectAlongPath(moved, zk::CLinePath(2.0f, zk::vec2{30, 40}), 1.0f);
    this->stage.owner->RotateObject(turned, -1.5f, 2.0f, 10.0f);
    this->stage.Step(0.5f);
    this->stage.map->FastForward(1);
    EXPECT_TRUE(this->stage.Animators().IsEmpty());
    EXPECT_FLOAT_EQ(faded->GetColor().a, 1.0f);
    EXPECT_NEAR(moved->GetPosition().x, 30.0f, 1e-3f);
    EXPECT_NEAR(moved->GetPosition().y, 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(turned->GetRotation(), -1.5f);
}

}  // namespace
}  // namespace minigametest
