// The contract suite's adapters for the test minigame and the composites.

#include "Tests/Support/Minigames/KitAdapters.h"

#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Tests/Support/Minigames/KitBuilders.h"
#include "Tests/Support/Minigames/KitTestMinigame.h"

#include <algorithm>

namespace mgkit {

namespace {

std::string Flag(bool on) { return on ? "1" : "0"; }

void ClickCell(World& world, CKitTestMinigame& minigame, size_t cell) {
    const auto& tiles = minigame.GetTiles();
    if (cell < tiles.size()) world.Click(*tiles[cell]);
}

}  // namespace

// --- Playing a test minigame ---

void TestMinigamePlayer::Solve(World& world, CKitTestMinigame& minigame) {
    for (int32_t target = 0; target < minigame.m_BoardSize; ++target) {
        if (!minigame.IsActive() || minigame.IsFinished()) return;
        const std::vector<int32_t> board = minigame.GetBoard();
        const auto at = std::find(board.begin(), board.end(), target);
        if (at == board.end()) return;
        const auto from = static_cast<size_t>(at - board.begin());
        if (from == static_cast<size_t>(target)) continue;
        ClickCell(world, minigame, from);
        ClickCell(world, minigame, static_cast<size_t>(target));
    }
}

bool TestMinigamePlayer::PlayAMove(World& world, CKitTestMinigame& minigame) {
    const std::vector<int32_t> board = minigame.GetBoard();
    for (size_t a = 0; a < board.size(); ++a)
        for (size_t b = a + 1; b < board.size(); ++b) {
            std::vector<int32_t> after = board;
            std::swap(after[a], after[b]);
            if (after == minigame.SolvedBoard()) continue;
            ClickCell(world, minigame, a);
            ClickCell(world, minigame, b);
            return minigame.GetBoard() == after;
        }
    return false;
}

std::string TestMinigamePlayer::Snapshot(CKitTestMinigame& minigame) {
    return minigame.GetName() + " board=" + minigame.m_Board + " moves=" + std::to_string(minigame.m_Moves) +
           " active=" + Flag(minigame.IsActive()) + " finished=" + Flag(minigame.IsFinished()) +
           " firstTimeStarted=" + Flag(minigame.IsFirstTimeStarted());
}

std::vector<std::string> TestMinigamePlayer::BrokenInvariants(CKitTestMinigame& minigame) {
    std::vector<std::string> broken;
    std::vector<int32_t> sorted = minigame.GetBoard();
    std::sort(sorted.begin(), sorted.end());
    if (sorted != minigame.SolvedBoard())
        broken.push_back(minigame.GetName() + ": the board " + minigame.m_Board + " lost or doubled a tile");
    if (minigame.IsFinished() && minigame.IsActive()) broken.push_back(minigame.GetName() + ": ended and running");
    if (minigame.IsFinished() && !minigame.IsSolved())
        broken.push_back(minigame.GetName() + ": ended with the board " + minigame.m_Board);
    return broken;
}

// --- The test minigame's adapter ---

std::shared_ptr<CKitTestMinigame> TestMinigameAdapter::Game(World& world) {
    return world.Find<CKitTestMinigame>(kContractMinigame);
}

std::shared_ptr<zk::CBaseMinigame> TestMinigameAdapter::Build(World& world) {
    return AddTestMinigame(world.RoomScene(), kContractMinigame, m_Tiles);
}

void TestMinigameAdapter::Solve(World& world) {
    if (auto game = Game(world)) TestMinigamePlayer::Solve(world, *game);
}

bool TestMinigameAdapter::PlayAMove(World& world) {
    auto game = Game(world);
    return game && TestMinigamePlayer::PlayAMove(world, *game);
}

bool TestMinigameAdapter::TakeAPiece(World& world) {
    auto game = Game(world);
    if (!game || game->GetTiles().empty()) return false;
    world.Click(*game->GetTiles().front());
    return game->GetHoldObject() != nullptr;
}

std::string TestMinigameAdapter::Snapshot(World& world) {
    auto game = Game(world);
    return game ? TestMinigamePlayer::Snapshot(*game) : std::string("(no game)");
}

bool TestMinigameAdapter::IsSolved(World& world) {
    auto game = Game(world);
    return game && game->IsSolved();
}

std::vector<std::string> TestMinigameAdapter::BrokenInvariants(World& world) {
    auto game = Game(world);
    return game ? TestMinigamePlayer::BrokenInvariants(*game) : std::vector<std::string>{"no game"};
}

std::vector<std::string> TestMinigameAdapter::Calls(World& world) {
    std::vector<std::string> calls;
    if (auto game = Game(world))
        for (const CKitTestMinigame::SCall& call : game->GetCalls())
            calls.push_back(call.name + (call.active ? " active" : " idle"));
    return calls;
}

std::vector<std::string> TestMinigameAdapter::RegisteredClasses() const {
    return {"CKitTestMinigame", "CMinigameObject"};
}

// --- The composites' adapter ---

std::shared_ptr<zk::CBaseMinigame> CompositeAdapter::Build(World& world) {
    std::shared_ptr<zk::CBaseMinigame> composite =
        As<zk::CBaseMinigame>(AddWidget(world.RoomScene(), m_ClassName, kContractMinigame, {0, 0}, {1024, 768}));
    if (!composite) return nullptr;
    int slot = 0;
    for (const char* name : kParts) {
        auto part = AddTestMinigame(composite->GetObjectSelf(), name, 3, {112.0f, 20.0f + 380.0f * slot++});
        if (!part) return nullptr;
        if (m_ClassName == "CMultiMinigame")
            SetReference(*composite, ("Minigame " + std::to_string(slot)).c_str(), *part);
        else
            AddReference(*composite, "Minigames", *part);
    }
    return composite;
}

std::vector<std::shared_ptr<CKitTestMinigame>> CompositeAdapter::Parts(World& world) {
    std::vector<std::shared_ptr<CKitTestMinigame>> parts;
    for (const char* name : kParts)
        if (auto part = world.Find<CKitTestMinigame>(name)) parts.push_back(part);
    return parts;
}

void CompositeAdapter::Solve(World& world) {
    std::shared_ptr<zk::CBaseMinigame> composite = Minigame(world);
    for (int round = 0; composite && round < 4 && !composite->IsFinished(); ++round) {
        for (const auto& part : Parts(world))
            if (part->IsActive() && !part->IsFinished()) TestMinigamePlayer::Solve(world, *part);
        world.Frame();
    }
}

bool CompositeAdapter::PlayAMove(World& world) {
    for (const auto& part : Parts(world))
        if (part->IsActive() && !part->IsFinished()) return TestMinigamePlayer::PlayAMove(world, *part);
    return false;
}

std::string CompositeAdapter::Snapshot(World& world) {
    std::shared_ptr<zk::CBaseMinigame> composite = Minigame(world);
    if (!composite) return "(no game)";
    std::string text = std::string(kContractMinigame) + " active=" + Flag(composite->IsActive()) +
                       " finished=" + Flag(composite->IsFinished());
    for (const auto& part : Parts(world)) text += "; " + TestMinigamePlayer::Snapshot(*part);
    return text;
}

bool CompositeAdapter::IsSolved(World& world) {
    const auto parts = Parts(world);
    return parts.size() == std::size(kParts) &&
           std::all_of(parts.begin(), parts.end(), [](const auto& part) { return part->IsSolved(); });
}

std::vector<std::string> CompositeAdapter::BrokenInvariants(World& world) {
    std::shared_ptr<zk::CBaseMinigame> composite = Minigame(world);
    const auto parts = Parts(world);
    if (!composite || parts.size() != std::size(kParts)) return {"the composite or a part is missing"};
    std::vector<std::string> broken;
    if (composite->IsFinished() && composite->IsActive()) broken.push_back("the composite ended and runs");
    for (const auto& part : parts) {
        for (const std::string& line : TestMinigamePlayer::BrokenInvariants(*part)) broken.push_back(line);
        if (composite->IsFinished() && part->IsActive()) broken.push_back(part->GetName() + " runs after the end");
        if (!composite->IsFirstTimeInitialized() && !part->IsDontTouchHUD())
            broken.push_back(part->GetName() + " may take the HUD");
    }
    return broken;
}

std::vector<std::shared_ptr<zk::CWidget>> CompositeAdapter::InputTargets(World& world) {
    std::vector<std::shared_ptr<zk::CWidget>> targets;
    for (const auto& part : Parts(world))
        for (const auto& tile : part->GetTiles()) targets.push_back(tile);
    return targets;
}

std::vector<std::string> CompositeAdapter::RegisteredClasses() const {
    return {m_ClassName, "CKitTestMinigame", "CMinigameObject"};
}

ContractCase TestMinigameCase() {
    return {"TestMinigame", [] { return std::make_unique<TestMinigameAdapter>(); }};
}

ContractCase MultiMinigameCase() {
    return {"MultiMinigame", [] { return std::make_unique<CompositeAdapter>("CMultiMinigame"); }};
}

ContractCase StageMinigameCase() {
    return {"StageMinigame", [] { return std::make_unique<CompositeAdapter>("CStageMinigame"); }};
}

}  // namespace mgkit
