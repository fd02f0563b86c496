// The rings' hints: the query over the hint rotations (whole turns within
// the tolerance need none), the simple wobble (three swings of five degrees
// in a second, the rings highlighted meanwhile), the full hint through a
// real hint system (two points from a wrong ring's grab point) and the same
// request without a hint system.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintEffects.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/Rings/RingsWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace irtest {

namespace {

struct IrHintQueryCase {
    const char* name;
    std::vector<float> hintRotations;
    bool hint;
    friend void PrintTo(const IrHintQueryCase& shown, std::ostream* out) { *out << shown.name; }
};

class IrHintQuery : public ::testing::TestWithParam<IrHintQueryCase> {};

TEST_P(IrHintQuery, AsksForARingBeyondTheTolerance) {
    const IrHintQueryCase& query = GetParam();
    IrWorld world({.rings = 3});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    container->m_HintRotation = query.hintRotations;
    EXPECT_EQ(container->HasHintToShow(), query.hint);
    std::shared_ptr<zk::CHintLogicObjectHook> hook = container->GetHintHook();
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->CheckUseHint(), query.hint) << "the hook answers the hint system the same";
}

// Tolerance 10 degrees = 0.1745 rad.
INSTANTIATE_TEST_SUITE_P(
    IrHints, IrHintQuery,
    ::testing::Values(IrHintQueryCase{"AllZero", {0.0f, 0.0f, 0.0f}, false},
                      IrHintQueryCase{"WholeTurns", {kIrTwoPi, -2.0f * kIrTwoPi, 5.0f * kIrTwoPi}, false},
                      IrHintQueryCase{"WholeTurnsWithinTolerance",
                                      {kIrTwoPi + 0.17f, -kIrTwoPi - 0.17f, 3.0f * kIrTwoPi - 0.17f},
                                      false},
                      IrHintQueryCase{"JustBeyondForward", {0.0f, 0.18f, 0.0f}, true},
                      IrHintQueryCase{"JustBeyondBackward", {0.0f, 0.0f, -0.18f}, true},
                      IrHintQueryCase{"HalfTurnAfterTurns", {-3.0f * kIrTwoPi - kIrPi, 0.0f, 0.0f}, true},
                      IrHintQueryCase{"MissingEntriesNeedNone", {}, false}),
    [](const ::testing::TestParamInfo<IrHintQueryCase>& info) { return std::string(info.param.name); });

// The simple hint through the hook: the base's "OnShowHint", then every
// ring wobbles by five degrees, three swings over a second, and its
// highlighter runs until the wobble ends, with the rings back where they
// were.
TEST(IrWobble, ThreeSwingsOfFiveDegreesWithTheRingsHighlighted) {
    IrWorld world({.rings = 2, .simpleHints = true});
    ASSERT_TRUE(world.Start());
    mgkit::AddRecordActions(*world.Container(), {"OnShowHint"});
    world.LaunchAndSettle();
    auto container = world.Container();
    world.SetRotations({1.0f, 2.0f});
    mgkit::Journal::Clear();
    ASSERT_TRUE(container->GetHintHook()->ShowUseHint());
    EXPECT_EQ(mgkit::Journal::Count("action OnShowHint Puzzle"), 1u) << "the base's actions first";
    EXPECT_TRUE(container->IsWobbling());
    EXPECT_TRUE(world.Ring(0)->HasHighlighter());
    EXPECT_TRUE(world.Ring(1)->HasHighlighter());

    float largest = 0.0f;
    int crossings = 0;
    float previous = 0.0f;
    int frames = 0;
    for (; container->IsWobbling() && frames < 120; ++frames) {
        world.kit.Frame();
        const float offset = world.Ring(0)->GetRotation() - 1.0f;
        EXPECT_NEAR(world.Ring(1)->GetRotation() - 2.0f, offset, 1e-5f) << "every ring alike";
        largest = std::max(largest, std::fabs(offset));
        if (frames > 0 && (offset > 0.0f) != (previous > 0.0f) && std::fabs(offset) > 1e-4f) ++crossings;
        if (std::fabs(offset) > 1e-4f) previous = offset;
    }
    EXPECT_NEAR(frames, 60, 1) << "one second";
    EXPECT_NEAR(largest, 0.0872665f, 0.002f) << "five degrees";
    EXPECT_EQ(crossings, 5) << "three whole swings";
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 1.0f, 1e-4f) << "back in place";
    EXPECT_NEAR(world.Ring(1)->GetRotation(), 2.0f, 1e-4f);
    world.kit.Advance(1.0f);
    EXPECT_FALSE(world.Ring(0)->HasHighlighter()) << "the highlighters ended with the wobble";
    EXPECT_FALSE(world.Ring(1)->HasHighlighter());
}

// The multi-flight clones the hint system made for points.
std::vector<std::shared_ptr<zk::CMultiFlight>> IrFlights() {
    std::vector<std::shared_ptr<zk::CMultiFlight>> flights;
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    zk::CHierarchyObject* host = hud ? zk::CHierarchyObject::From(hud->GetParent()) : nullptr;
    if (!host) host = hud.get();
    zk::CHierarchyObject* parent =
        host ? zk::CHierarchyObject::From(host->FindChild(zk::CHintEffects::kTempObjectsParentName)) : nullptr;
    if (parent) flights = projecttest::ChildrenAs<zk::CMultiFlight>(*parent);
    return flights;
}

zk::vec2 IrTurn(const zk::vec2& v, float angle) {
    return zk::vec2{v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle)};
}

void IrExpectNear(const zk::vec2& got, const zk::vec2& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.05f) << what;
    EXPECT_NEAR(got.y, want.y, 0.05f) << what;
}

// The full hint: the one ring still wrong gets the hint system's effect
// from its grab point (its offset turned with the ring, from the pivot) to
// where that point stands once the ring has made its remaining turn.
TEST(IrFullHint, TheHintSystemReceivesTheGrabPointAndItsDestination) {
    IrWorld world({.rings = 3, .offsets = {"0:0", "0:60", "0:0"}, .hintSystem = true});
    ASSERT_TRUE(world.Start());
    mgkit::AddRecordActions(*world.Container(), {"OnShowHint"});
    world.LaunchAndSettle();
    auto container = world.Container();
    world.SetRotations({0.0f, 0.7f, 0.0f});
    container->m_HintRotation = {0.0f, 1.2f, kIrTwoPi};
    mgkit::Journal::Clear();
    ASSERT_TRUE(container->GetHintHook()->ShowUseHint());
    EXPECT_EQ(mgkit::Journal::Count("action OnShowHint Puzzle"), 1u);
    const std::vector<std::shared_ptr<zk::CMultiFlight>> flights = IrFlights();
    ASSERT_EQ(flights.size(), 1u) << "one effect through the points";
    const std::vector<zk::vec2>& points = flights[0]->GetReferencePoints();
    ASSERT_EQ(points.size(), 2u) << "two points";
    const zk::vec2 pivot = world.Pivot(1);
    const zk::vec2 grab = IrTurn(zk::vec2{0.0f, 60.0f}, 0.7f);
    IrExpectNear(points[0], zk::vec2{pivot.x + grab.x, pivot.y + grab.y}, "the grab point turns with the ring");
    const zk::vec2 ahead = IrTurn(grab, 1.2f);
    IrExpectNear(points[1], zk::vec2{pivot.x + ahead.x, pivot.y + ahead.y}, "the point after the remaining turn");
    EXPECT_FALSE(container->IsWobbling());
    EXPECT_NEAR(world.Ring(1)->GetRotation(), 0.7f, 1e-6f) << "the full hint turns nothing";
}

// The ring is drawn at random among those still wrong: over many hints
// every wrong ring is chosen and no ring in place ever is.
TEST(IrFullHint, ChoosesAmongTheWrongRingsOnly) {
    IrWorld world({.rings = 3, .offsets = {"0:40"}, .hintSystem = true});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    world.SetRotations({0.0f, 0.0f, 0.0f});
    container->m_HintRotation = {1.0f, 0.0f, -1.0f};
    bool chose[3] = {false, false, false};
    for (int i = 0; i < 12; ++i) {
        container->RefreshHintState();
        const auto flights = IrFlights();
        ASSERT_FALSE(flights.empty());
        const zk::vec2 first = flights.back()->GetReferencePoints().front();
        for (int ring = 0; ring < 3; ++ring)
            if (std::fabs(first.x - world.Pivot(ring).x) < 1.0f) chose[ring] = true;
    }
    EXPECT_TRUE(chose[0]);
    EXPECT_FALSE(chose[1]) << "ring 2 needs no turn";
    EXPECT_TRUE(chose[2]);
}

TEST(IrFullHint, WithoutAHintSystemOnlyTheActionsRun) {
    IrWorld world({.rings = 2});
    ASSERT_TRUE(world.Start());
    mgkit::AddRecordActions(*world.Container(), {"OnShowHint"});
    world.LaunchAndSettle();
    auto container = world.Container();
    ASSERT_FALSE(zk::CHintSystem::GetInstance());
    world.SetRotations({1.0f, 2.0f});
    mgkit::Journal::Clear();
    ASSERT_TRUE(container->GetHintHook()->ShowUseHint());
    EXPECT_EQ(mgkit::Journal::Count("action OnShowHint Puzzle"), 1u);
    world.kit.Advance(0.5f);
    EXPECT_TRUE(IrFlights().empty());
    EXPECT_FALSE(container->IsWobbling());
    EXPECT_EQ(world.Rotations(), (std::vector<float>{1.0f, 2.0f}));
    EXPECT_TRUE(container->IsActive());
}

// Once finished, the hook offers no hint.
TEST(IrFullHint, NoHintOnceFinished) {
    IrWorld world({.rings = 2, .hintSystem = true});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    container->m_HintRotation = {1.0f, 1.0f};
    EXPECT_TRUE(container->GetHintHook()->CheckUseHint());
    container->OnStateValidated(true);
    EXPECT_TRUE(container->IsFinished());
    EXPECT_FALSE(container->GetHintHook()->CheckUseHint());
}

}  // namespace

}  // namespace irtest
