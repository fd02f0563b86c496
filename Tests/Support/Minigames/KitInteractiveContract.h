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

#include "Tests/Support/Minigames/KitContractParts.h"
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

// The interactive-object suite's adapter: the common questions, the build
// and the object in the running game. Its moves (Solve, PlayAMove,
// TakeAPiece) go through real input: clicks and drags through the world's
// low-level queue, frames between them; TakeAPiece gives the base's held
// piece (SetHoldObject). The calls read "Initialize idle", "Start active".
class InteractiveAdapter : public PuzzleAdapter {
public:
    // Lays the object under test, named kContractObject, and its pieces
    // into the room being written; answers the written object.
    virtual std::shared_ptr<zk::CBaseInteractiveObject> Build(World& world) = 0;
    // The object under test in the running game.
    virtual std::shared_ptr<zk::CBaseInteractiveObject> Object(World& world);
    // Whether the object itself offers a hint while running (the lock pick
    // answers through its stages' hooks instead).
    virtual bool OffersOwnHint() const { return true; }
};

using InteractiveCase = AdapterCase<InteractiveAdapter>;
std::string InteractiveCaseName(const ::testing::TestParamInfo<InteractiveCase>& info);

class KitInteractiveContract : public AdapterFixture<InteractiveAdapter> {
protected:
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
};

}  // namespace mgkit
