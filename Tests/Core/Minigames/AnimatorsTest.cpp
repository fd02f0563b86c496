// The three animators and the line path on real 2D pieces, stepped by a
// minigame's real hierarchy updates: fades with their end states, rotations
// that stop exactly on their end angle, path walks that go on to the next
// path within a frame, the walker's own copy of a path, and arguments that
// are not usable numbers.

#include "Tests/Core/Minigames/MinigameStage.h"

#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/LinePath.h"
#include "Core/Source/Minigames/Core/PathWalker.h"
#include "Core/Source/Minigames/Core/Rotator.h"
#include "Core/Source/Minigames/Core/SimpleFader.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace minigametest {
namespace {

using zk::vec2;
using Stage = MinigameStage<zk::CBaseMinigame>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(LinePath, IsMadeFromADurationAndAnOffset) {
    const struct {
        const char* name;
        float duration;
        vec2 offset;
        float velocityX, velocityY, length, pathDuration;
    } rows[] = {
        {"3-4-5 in 2 s", 2.0f, {30, 40}, 15.0f, 20.0f, 50.0f, 2.0f},
        {"backwards", 0.5f, {-10, 0}, -20.0f, 0.0f, 10.0f, 0.5f},
        {"zero offset", 1.0f, {0, 0}, 0.0f, 0.0f, 0.0f, 0.0f},
        {"zero duration", 0.0f, {0, 5}, 0.0f, 0.0f, 5.0f, 0.0f},
        {"negative duration", -1.0f, {5, 0}, 0.0f, 0.0f, 5.0f, 0.0f},
        {"NaN duration", kNaN, {5, 0}, 0.0f, 0.0f, 5.0f, 0.0f},
        {"infinite duration", kInfinity, {5, 0}, 0.0f, 0.0f, 5.0f, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        zk::CLinePath path(row.duration, row.offset);
        EXPECT_FLOAT_EQ(path.GetVelocityX(), row.velocityX);
        EXPECT_FLOAT_EQ(path.GetVelocityY(), row.velocityY);
        EXPECT_FLOAT_EQ(path.GetLength(), row.length);
        EXPECT_FLOAT_EQ(path.GetDuration(), row.pathDuration);
        const vec2 half = path.GetPoint(0.5f);
        EXPECT_FLOAT_EQ(half.x, row.velocityX * 0.5f);
        EXPECT_FLOAT_EQ(half.y, row.velocityY * 0.5f);
    }
}

TEST(SimpleFader, FadesTheAlphaAndEndsInItsEndState) {
    for (bool fadeIn : {true, false}) {
        SCOPED_TRACE(fadeIn ? "in" : "out");
        Stage stage;
        auto piece = stage.Piece("Piece");
        piece->SetColor(zk::color{0.2f, 0.4f, 0.6f, 0.5f});
        auto fader = stage.owner->FadeObject(piece, fadeIn, 2.0f, 0.0f);
        stage.Step(0.5f);
        EXPECT_NEAR(piece->GetColor().a, fadeIn ? 0.25f : 0.75f, 1e-5f);
        EXPECT_FLOAT_EQ(piece->GetColor().g, 0.4f) << "the other channels are kept";
        stage.Step(2.0f);
        EXPECT_FLOAT_EQ(piece->GetColor().a, fadeIn ? 1.0f : 0.0f);
        EXPECT_EQ(piece->IsVisibleLocal(), fadeIn) << "a fade-out ends hidden";
        EXPECT_TRUE(stage.Animators().IsEmpty());
    }
}

TEST(SimpleFader, AFadeInDoesNotShowAHiddenObject) {
    Stage stage;
    auto piece = stage.Piece("Piece");
    piece->Hide();
    stage.owner->FadeObject(piece, true, 1.0f, 0.0f);
    stage.owner->FastForward();
    EXPECT_FLOAT_EQ(piece->GetColor().a, 1.0f);
    EXPECT_FALSE(piece->IsVisibleLocal());
}

TEST(SimpleFader, ADurationOfZeroOrLessOrNotANumberEndsAtTheFirstUpdate) {
    for (float duration : {0.0f, -1.0f, kNaN}) {
        SCOPED_TRACE(duration);
        Stage stage;
        auto piece = stage.Piece("Piece");
        stage.owner->FadeObject(piece, false, duration, 0.0f);
        stage.Step(0.1f);
        EXPECT_FLOAT_EQ(piece->GetColor().a, 0.0f);
        EXPECT_TRUE(stage.Animators().IsEmpty());
    }
}

TEST(Rotator, TurnsAtConstantSpeedAndStopsExactlyOnItsEndAngle) {
    const struct {
        const char* name;
        float start, angle, duration, frame;
        float afterOneFrame;
    } rows[] = {
        {"+90 in 0.5 s", 10.0f, 90.0f, 0.5f, 0.2f, 46.0f},
        {"-90 in 0.5 s", 10.0f, -90.0f, 0.5f, 0.2f, -26.0f},
        {"a time of 0 turns 100 x angle per second", 0.0f, 1.0f, 0.0f, 0.004f, 0.4f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Stage stage;
        auto piece = stage.Piece("Piece");
        piece->SetRotation(row.start);
        stage.owner->RotateObject(piece, row.angle, row.duration, 0.0f);
        stage.Step(row.frame);
        EXPECT_NEAR(piece->GetRotation(), row.afterOneFrame, 1e-3f);
        for (int frame = 0; frame < 10 && !stage.Animators().IsEmpty(); ++frame) stage.Step(row.frame);
        EXPECT_TRUE(stage.Animators().IsEmpty());
        EXPECT_FLOAT_EQ(piece->GetRotation(), row.start + row.angle) << "the overshooting frame stops on it";
    }
}

TEST(Rotator, AnAngleOfZeroIsFinishedAtOnce) {
    Stage stage;
    auto piece = stage.Piece("Piece");
    auto rotator = stage.owner->RotateObject(piece, 0.0f, 1.0f, 0.0f);
    EXPECT_TRUE(rotator->IsFinished());
    stage.Step(0.1f);
    EXPECT_TRUE(stage.Animators().IsEmpty());
    EXPECT_FLOAT_EQ(piece->GetRotation(), 0.0f);
}

TEST(Rotator, AnAngleThatIsNotANumberTurnsNothing) {
    for (float angle : {kNaN, kInfinity}) {
        SCOPED_TRACE(angle);
        Stage stage;
        auto piece = stage.Piece("Piece");
        piece->SetRotation(0.25f);
        zk::TestSupport::LogCapture log;
        auto rotator = stage.owner->RotateObject(piece, angle, 1.0f, 0.0f);
        EXPECT_TRUE(log.Contains("non-finite angle")) << "warned";
        EXPECT_TRUE(rotator->IsFinished());
        stage.owner->FastForward();
        EXPECT_FLOAT_EQ(piece->GetRotation(), 0.25f);
    }
}

TEST(PathWalker, GoesOnToTheNextPathWithinAFrame) {
    Stage stage;
    auto piece = stage.Piece("Piece", vec2{1, 1});
    auto walker = stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(0.5f, vec2{10, 0}), 0.0f);
    walker->AddPath(zk::CLinePath(1.0f, vec2{0, 20}));
    walker->AddPath(zk::CLinePath(0.0f, vec2{0, 99}));  // goes nowhere: not added
    EXPECT_EQ(walker->GetPathCount(), 2u);
    stage.Step(0.75f);
    EXPECT_EQ(walker->GetPathCount(), 1u);
    EXPECT_NEAR(piece->GetPosition().x, 11.0f, 1e-4f);
    EXPECT_NEAR(piece->GetPosition().y, 6.0f, 1e-4f);
    EXPECT_NEAR(walker->GetWalked(), 0.25f, 1e-5f);
    stage.Step(5.0f);
    EXPECT_TRUE(stage.Animators().IsEmpty());
    EXPECT_NEAR(piece->GetPosition().x, 11.0f, 1e-4f);
    EXPECT_NEAR(piece->GetPosition().y, 21.0f, 1e-4f);
}

TEST(PathWalker, KeepsItsOwnCopyOfThePath) {
    Stage stage;
    auto piece = stage.Piece("Piece");
    std::shared_ptr<zk::CPathWalker> walker;
    {
        std::optional<zk::CLinePath> path(std::in_place, 1.0f, vec2{10, 0});
        walker = stage.owner->MoveObjectAlongPath(piece, *path, 0.0f);
        *path = zk::CLinePath(1.0f, vec2{0, -500});
        path.reset();
    }
    stage.Step(1.0f);
    EXPECT_NEAR(piece->GetPosition().x, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(piece->GetPosition().y, 0.0f);
}

TEST(PathWalker, ATinyOvershootOfItsDelayStillWalksTheWholePath) {
    // The delay runs out a hair before the frame's end: the first step is
    // far shorter than the minimum a path is cut at.
    Stage stage;
    auto piece = stage.Piece("Piece");
    stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(1.0f, vec2{10, 0}), 1.0f);
    stage.Step(1.00001f);
    ASSERT_EQ(stage.Animators().GetCount(), 1u) << "the path is not thrown away";
    stage.Step(0.5f);
    EXPECT_NEAR(piece->GetPosition().x, 5.0f, 1e-3f);
    stage.Step(0.5f);
    EXPECT_NEAR(piece->GetPosition().x, 10.0f, 1e-4f);
    EXPECT_TRUE(stage.Animators().IsEmpty());
}

TEST(PathWalker, ATargetGoneHalfwaySpendsTheRestOfThePathMovingNothing) {
    Stage stage;
    auto piece = stage.Piece("Piece");
    auto other = stage.Piece("Other");
    stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(1.0f, vec2{10, 0}), 0.0f);
    stage.owner->MoveObjectAlongPath(other, zk::CLinePath(1.0f, vec2{0, 10}), 0.0f);
    stage.Step(0.5f);
    stage.Destroy(piece);
    stage.Step(0.25f);
    EXPECT_EQ(stage.Animators().GetCount(), 2u);
    stage.Step(0.25f);
    EXPECT_TRUE(stage.Animators().IsEmpty());
    EXPECT_NEAR(other->GetPosition().y, 10.0f, 1e-4f) << "the other walk is untouched";
}

TEST(PathWalker, APathWhoseDurationIsNotANumberIsNotAdded) {
    // Such a path could never be walked off, and each step would move the
    // target to a position that is not a number.
    for (const vec2& offset : {vec2{kNaN, 0}, vec2{kInfinity, 1}}) {
        Stage stage;
        auto piece = stage.Piece("Piece", vec2{2, 2});
        auto walker = stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(1.0f, offset), 0.0f);
        EXPECT_EQ(walker->GetPathCount(), 0u);
        stage.Step(0.5f);
        EXPECT_TRUE(stage.Animators().IsEmpty());
        EXPECT_EQ(piece->GetPosition(), (vec2{2, 2}));
    }
}

TEST(PathWalker, AFrameTimeThatIsNotANumberMovesNothing) {
    Stage stage;
    auto piece = stage.Piece("Piece");
    auto walker = stage.owner->MoveObjectAlongPath(piece, zk::CLinePath(1.0f, vec2{10, 0}), 0.0f);
    walker->Update(kNaN);
    EXPECT_EQ(piece->GetPosition(), (vec2{0, 0}));
    EXPECT_EQ(walker->GetPathCount(), 1u);
    walker->Finish();
    EXPECT_NEAR(piece->GetPosition().x, 10.0f, 1e-4f);
    EXPECT_TRUE(walker->IsFinished());
}

}  // namespace
}  // namespace minigametest
