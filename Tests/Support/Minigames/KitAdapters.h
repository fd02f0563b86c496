#pragma once
// The contract suite's adapters for the framework's own minigames: the
// kit's test minigame, and the two composites (the multi minigame with two
// test minigames in its slots, the stage minigame with two as its stages).
// The composites are made by their registered names, so a program runs
// their contract without their headers. They also show how a minigame
// class writes its adapter: build, solve by input, snapshot, invariants.

#include "Tests/Support/Minigames/KitContract.h"

#include <memory>
#include <string>
#include <vector>

namespace mgkit {

class CKitTestMinigame;

// Plays a test minigame by presses on its tiles.
class TestMinigamePlayer {
public:
    // Orders the board by swaps (the last one ends the game).
    static void Solve(World& world, CKitTestMinigame& minigame);
    // A swap that leaves the board out of order; false when there is none.
    static bool PlayAMove(World& world, CKitTestMinigame& minigame);
    // The board, the flags and the moves, as one line.
    static std::string Snapshot(CKitTestMinigame& minigame);
    // The board is a permutation; an ended game is solved and not running.
    static std::vector<std::string> BrokenInvariants(CKitTestMinigame& minigame);
};

class TestMinigameAdapter : public MinigameAdapter {
public:
    explicit TestMinigameAdapter(int tiles = 4) : m_Tiles(tiles) {}
    std::shared_ptr<zk::CBaseMinigame> Build(World& world) override;
    void Solve(World& world) override;
    bool PlayAMove(World& world) override;
    bool TakeAPiece(World& world) override;
    std::string Snapshot(World& world) override;
    bool IsSolved(World& world) override;
    std::vector<std::string> BrokenInvariants(World& world) override;
    bool KnowsCalls() const override { return true; }
    std::vector<std::string> Calls(World& world) override;
    std::vector<std::string> RegisteredClasses() const override;

private:
    std::shared_ptr<CKitTestMinigame> Game(World& world);
    int m_Tiles;
};

// A composite ("CMultiMinigame" or "CStageMinigame") over the test
// minigames "Part1" and "Part2" of three tiles each.
class CompositeAdapter : public MinigameAdapter {
public:
    explicit CompositeAdapter(std::string className) : m_ClassName(std::move(className)) {}
    std::shared_ptr<zk::CBaseMinigame> Build(World& world) override;
    // Solves each running part in turn until the composite has ended.
    void Solve(World& world) override;
    bool PlayAMove(World& world) override;
    std::string Snapshot(World& world) override;
    bool IsSolved(World& world) override;
    std::vector<std::string> BrokenInvariants(World& world) override;
    std::vector<std::shared_ptr<zk::CWidget>> InputTargets(World& world) override;
    bool HasSubMinigames() const override { return true; }
    std::vector<std::string> RegisteredClasses() const override;

    static constexpr const char* kParts[] = {"Part1", "Part2"};

private:
    std::vector<std::shared_ptr<CKitTestMinigame>> Parts(World& world);
    std::string m_ClassName;
};

// The three cases, for INSTANTIATE_TEST_SUITE_P.
ContractCase TestMinigameCase();
ContractCase MultiMinigameCase();
ContractCase StageMinigameCase();

}  // namespace mgkit
