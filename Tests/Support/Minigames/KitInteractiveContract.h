#pragma once
// The interactive-object contract suite: the checks every puzzle placed
// directly in a scene (a CBaseInteractiveObject) must pass, run on each
// class through a small adapter, as the minigame contract suite does for
// minigames. A test program instantiates it with its cases:
//
//     INSTANTIATE_TEST_SUITE_P(Rings, KitInteractiveContract,
//                              ::testing::Values(mgkit::InteractiveCase{"Rings", [] {
//                                  return std::make_unique<RingsAdapter>(); }}),
//                              mgkit::InteractiveCaseName);
//
// The checks: the launch through a real activation (Initialize once and
// before the first Start, "Minigame started" then "OnStart"), the pause by
// a real deactivation and the resume without a second Initialize, repeated
// calls harmless; the hint through the "__HintHook" child (shown when the
// object offers one, none once finished), the skip through the hook's
// ExecuteHint (the state validation: solved arrangement, "Minigame
// finished" and "OnFinished" once); save and load mid-puzzle into fresh
// objects keeping the snapshot, one hook and a puzzle still solvable; the
// fast-forward leaving no animator; the solve by real input through the
// low-level queue; input ignored while the object does not run; the right
// button dropping a held piece; a seeded storm of random input that
// neither crashes nor breaks an invariant; and the registration round trip.
// Files: KitInteractiveContractSuite.cpp (fixture, life cycle),
// KitInteractiveContractHints.cpp (hint, skip), KitInteractiveContractState.cpp
// (saves, fast-forward, input, storm, registration).

#include "Tests/Support/Minigames/KitWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zk {
class CBaseInteractiveObject;
class CBaseInteractiveObjectHintHook;
class CWidget;
}  // namespace zk

namespace mgkit {

// The name the adapter gives the object under test.
inline constexpr const char* kContractObject = "Puzzle";

// The action lists of an interactive object, in the order the base declares
// them. (The pause fires "OnPause" too, but no class declares that list, so
// it runs no actions.)
const std::vector<std::string>& InteractiveEvents();
// The four life-cycle triggers of an interactive object.
const std::vector<std::string>& InteractiveTriggers();

class InteractiveAdapter {
public:
    virtual ~InteractiveAdapter() = default;

    // Options the game needs on top of the suite's.
    virtual void Configure(WorldOptions& /*options*/) {}
    // Lays the object under test, named kContractObject, and its pieces
    // into the room being written; answers the written object.
    virtual std::shared_ptr<zk::CBaseInteractiveObject> Build(World& world) = 0;
    // The object under test in the running game.
    virtual std::shared_ptr<zk::CBaseInteractiveObject> Object(World& world);
    // Plays a launched object to its solution through real input (clicks and
    // drags through the world's low-level queue, frames between them); its
    // own win test ends it.
    virtual void Solve(World& world) = 0;
    // One move through real input that leaves the puzzle running and changes
    // the snapshot; false when the puzzle has no such move.
    virtual bool PlayAMove(World& /*world*/) { return false; }
    // Takes a piece into the hand through real input (the base's held
    // piece, SetHoldObject); false when the puzzle holds no pieces that way.
    virtual bool TakeAPiece(World& /*world*/) { return false; }
    // The state a save, a load, a pause and a resume must keep.
    virtual std::string Snapshot(World& world) = 0;
    // The pieces stand in their solved arrangement.
    virtual bool IsSolved(World& world) = 0;
    // A line for each invariant that does not hold; empty when all do.
    virtual std::vector<std::string> BrokenInvariants(World& /*world*/) { return {}; }
    // The widgets the input checks and the storm aim at.
    virtual std::vector<std::shared_ptr<zk::CWidget>> InputTargets(World& world) = 0;
    // Whether the object itself offers a hint while running (the lock pick
    // answers through its stages' hooks instead).
    virtual bool OffersOwnHint() const { return true; }
    // The registered classes the puzzle is made of (the object first).
    virtual std::vector<std::string> RegisteredClasses() const = 0;
    // The calls the base made of the object under test, each with the
    // "Active" flag at the call ("Initialize idle", "Start active");
    // KnowsCalls false when the adapter cannot tell.
    virtual bool KnowsCalls() const { return false; }
    virtual std::vector<std::string> Calls(World& /*world*/) { return {}; }
};

struct InteractiveCase {
    std::string name;
    std::function<std::unique_ptr<InteractiveAdapter>()> make;
};
void PrintTo(const InteractiveCase& interactiveCase, std::ostream* out);
std::string InteractiveCaseName(const ::testing::TestParamInfo<InteractiveCase>& info);

class KitInteractiveContract : public ::testing::TestWithParam<InteractiveCase> {
protected:
    void SetUp() override;

    // The suite's options, then the adapter's.
    WorldOptions Options() const;
    // A world with the adapter's puzzle (recording actions under each of the
    // object's events), started in the location, the object's triggers
    // heard.
    std::unique_ptr<World> Play(const WorldOptions& options, const std::string& location = kRoom);
    std::unique_ptr<World> Play() { return Play(Options()); }
    std::shared_ptr<zk::CBaseInteractiveObject> Object(World& world);
    // The object under test, launched through a real activation; empty when
    // the game has none.
    std::shared_ptr<zk::CBaseInteractiveObject> Launched(World& world);
    // The object's "__HintHook" child; empty (and a test failure) when the
    // object has none or more than one.
    std::shared_ptr<zk::CBaseInteractiveObjectHintHook> HintHook(zk::CBaseInteractiveObject& object);
    // The triggers and actions of the object under test, in order.
    static std::vector<std::string> EventsOfObject();
    // The adapter's invariants and the base's own: never running and
    // finished at once, finished only when solved, a piece held only while
    // running.
    void ExpectInvariants(World& world, const std::string& when);

    std::unique_ptr<InteractiveAdapter> m_Adapter;
};

}  // namespace mgkit
