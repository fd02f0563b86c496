#pragma once
// The minigame contract suite: the checks every minigame class must pass,
// written once against the framework's behaviour and run on each
// class through a small adapter. A test program instantiates it with its
// cases:
//
//     INSTANTIATE_TEST_SUITE_P(Gears, KitContract,
//                              ::testing::Values(mgkit::ContractCase{"Gears", [] {
//                                  return std::make_unique<GearsAdapter>(); }}),
//                              mgkit::ContractCaseName);
//
// The checks: the life cycle (a launch on another map starts on entering,
// InitializeGame once per loaded object and before the first StartGame,
// pause and resume keep the board, leaving and coming back, repeated calls
// harmless), the solve and the skips with their events and reports in
// order (the HUD's skip button blocked until its progress ends, the cheat
// keys, the skip question, the fast-forward's silent skip), save and load
// into fresh objects mid-game, fast-forward with no animator left, input
// ignored while the game does not run, the right button dropping a held
// piece, a seeded storm of random input, the same seed giving the same game,
// and the registration round trip. Files: KitContractSuite.cpp (life
// cycle), KitContractEnds.cpp (solve, skips), KitContractState.cpp (saves,
// fast-forward, input, determinism, registration).

#include "Tests/Support/Minigames/KitContractParts.h"
#include "Tests/Support/Minigames/KitWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zk {
class CBaseMinigame;
class CWidget;
}  // namespace zk

namespace mgkit {

// The name the adapter gives the minigame under test.
inline constexpr const char* kContractMinigame = "Puzzle";

// The minigame suite's adapter: the common questions, the build and the
// minigame in the running game; the calls read "InitializeGame active",
// "StartGame idle".
class MinigameAdapter : public PuzzleAdapter {
public:
    // Lays the minigame under test, named kContractMinigame, and what it
    // needs into the room being written; answers the written minigame.
    virtual std::shared_ptr<zk::CBaseMinigame> Build(World& world) = 0;
    // The minigame under test in the running game.
    virtual std::shared_ptr<zk::CBaseMinigame> Minigame(World& world);
    // The minigame's pieces by default.
    std::vector<std::shared_ptr<zk::CWidget>> InputTargets(World& world) override;
    // Whether minigames of their own play inside the one under test: their
    // custom events and feature-pack reports then come before its own.
    virtual bool HasSubMinigames() const { return false; }
};

using ContractCase = AdapterCase<MinigameAdapter>;
std::string ContractCaseName(const ::testing::TestParamInfo<ContractCase>& info);

class KitContract : public AdapterFixture<MinigameAdapter> {
protected:
    // The suite's options: a short skip recharge, then the adapter's.
    WorldOptions Options() const;
    // A world with the adapter's game (recording actions under each of the
    // minigame's events), started in the location, the minigame's triggers
    // heard.
    std::unique_ptr<World> Play(const WorldOptions& options, const std::string& location = kRoom);
    std::unique_ptr<World> Play() { return Play(Options()); }
    std::shared_ptr<zk::CBaseMinigame> Minigame(World& world);
    // The minigame under test, launched; empty when the game has none.
    std::shared_ptr<zk::CBaseMinigame> Launched(World& world);
    // The triggers and actions of the minigame under test, in order.
    static std::vector<std::string> EventsOfMinigame();
    // The achievement events the minigame under test sent, in order.
    static std::vector<std::string> AchievementsOfMinigame();
    // The journal's lines of the kind.
    static std::vector<std::string> Lines(const std::string& kind);
    // The custom events end with these (are these alone, without
    // sub-minigames).
    void ExpectCustomEvents(const std::vector<std::string>& expected);
    void ExpectInvariants(World& world, const std::string& when);
    // What a solve (and a silent skip, which ends as one) tells: the
    // achievement events, the custom event and the start and finish
    // reports.
    void ExpectSolveReports(zk::CBaseMinigame& minigame);
};

}  // namespace mgkit
