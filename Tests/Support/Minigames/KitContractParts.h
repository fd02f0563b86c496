#pragma once
// Pieces both contract suites (the minigames' and the interactive objects')
// share on their different base classes: the adapter's common questions,
// the case and the fixture that makes the adapter, the journal's events of
// the object under test, the invariant lines, the fast-forward check, the
// seeded storm of random input, the determinism check and the registration
// round trip.

#include "Tests/Support/Minigames/KitWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zk {
class CWidget;
}  // namespace zk

namespace mgkit {

// What both suites ask of the adapter of the class under test; each suite's
// adapter adds the building and the finding of its own base class.
class PuzzleAdapter {
public:
    virtual ~PuzzleAdapter() = default;

    // Options the game needs on top of the suite's.
    virtual void Configure(WorldOptions& /*options*/) {}
    // Plays a launched game to its solution; its own win test ends it.
    virtual void Solve(World& world) = 0;
    // One move that leaves the game running and changes the snapshot;
    // false when the game has no such move.
    virtual bool PlayAMove(World& /*world*/) { return false; }
    // Takes a piece into the hand; false when the game holds no pieces that
    // way.
    virtual bool TakeAPiece(World& /*world*/) { return false; }
    // The state a save, a load, a pause and a resume must keep.
    virtual std::string Snapshot(World& world) = 0;
    // The pieces stand in their solved arrangement.
    virtual bool IsSolved(World& world) = 0;
    // A line for each invariant that does not hold; empty when all do.
    virtual std::vector<std::string> BrokenInvariants(World& /*world*/) { return {}; }
    // The widgets the input checks and the storm aim at.
    virtual std::vector<std::shared_ptr<zk::CWidget>> InputTargets(World& world) = 0;
    // The registered classes the game is made of (the class under test
    // first).
    virtual std::vector<std::string> RegisteredClasses() const = 0;
    // The calls the base made of the class under test, each with the
    // "Active" flag at the call ("Initialize idle", "StartGame active");
    // KnowsCalls false when the adapter cannot tell.
    virtual bool KnowsCalls() const { return false; }
    virtual std::vector<std::string> Calls(World& /*world*/) { return {}; }
};

// A case of a contract suite: its name and the maker of its adapter.
template <class TAdapter>
struct AdapterCase {
    std::string name;
    std::function<std::unique_ptr<TAdapter>()> make;
};
template <class TAdapter>
void PrintTo(const AdapterCase<TAdapter>& adapterCase, std::ostream* out) {
    *out << adapterCase.name;
}

// The fixture's part both suites share: the case's adapter, made before each
// check.
template <class TAdapter>
class AdapterFixture : public ::testing::TestWithParam<AdapterCase<TAdapter>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(this->GetParam().make) << this->GetParam().name;
        m_Adapter = this->GetParam().make();
        ASSERT_TRUE(m_Adapter) << this->GetParam().name;
    }

    std::unique_ptr<TAdapter> m_Adapter;
};

// The journal's triggers and actions of the object named `who`, in order
// ("trigger Minigame started", "action OnStart").
std::vector<std::string> TriggersAndActionsOf(const std::string& who);
// How often the event stands in the list.
size_t CountOfEvent(const std::vector<std::string>& events, const std::string& event);
// A failure for each broken invariant, prefixed with when it was seen.
void FailBrokenInvariants(const std::vector<std::string>& broken, const std::string& when);

// After a move and a fast-forward the object has no animator left, is not
// busy and still runs; `expectInvariants` runs right after and three frames
// later. `object` is the base of either suite.
template <class TObject>
void ExpectFastForwardSettles(World& world, TObject& object, const std::string& what,
                              const std::function<void(const std::string&)>& expectInvariants) {
    world.FastForward();
    EXPECT_TRUE(object.AreTimedTasksDone());
    float remaining = 0.0f;
    EXPECT_FALSE(object.IsBusy(remaining));
    EXPECT_TRUE(object.IsActive()) << "a fast-forward does not end the " << what;
    expectInvariants("after the fast-forward");
    world.Frames(3);
    expectInvariants("after the frames that follow");
}

// The moves of a storm of random input.
enum class StormMove {
    ClickTarget,         // a click on a target
    ClickBeside,         // a click just outside a target
    ClickAnywhere,       // a click on a random point of the screen
    RightClick,          // the right button
    CheatKey,            // the hint or the skip key
    DragBetweenTargets,  // a drag from one target to another
    DragToAnywhere,      // a drag from a target to a random point
    Frame,               // a frame without input
};
// Ten slots, one drawn at random each step.
using StormTable = std::array<StormMove, 10>;

// Plays 2000 seeded steps of the table's moves on the targets (not empty),
// running `expectInvariants` every hundred steps; false when a failure
// stopped it early.
bool RunInputStorm(World& world, const std::vector<std::shared_ptr<zk::CWidget>>& targets, uint32_t seed,
                   const StormTable& moves, const std::function<void(const std::string&)>& expectInvariants);

// Runs the game twice with the same seed; `snapshotOfRun` starts it with the
// options and answers its snapshot (empty, with a failure, when it cannot).
void ExpectSameSeedSameSnapshot(WorldOptions options,
                                const std::function<std::string(const WorldOptions&)>& snapshotOfRun);

// Each class is registered, its constructor defaults match its fields', and
// it is made by name.
void ExpectClassesMadeByName(const std::vector<std::string>& classes);
// The world's room as written (the adapter's build) reads back from its XML,
// written under `fileName`, and from its binary twin with every object of
// the same class and every field the same.
void ExpectRoomRoundTrips(World& world, const std::string& fileName);

}  // namespace mgkit
