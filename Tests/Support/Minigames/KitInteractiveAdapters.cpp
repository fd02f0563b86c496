// The contract suite's adapter for the kit's test interactive object.

#include "Tests/Support/Minigames/KitInteractiveAdapters.h"

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Minigames/KitTestInteractive.h"

#include <utility>

namespace mgkit {

namespace {

std::string IkFlag(bool on) { return on ? "1" : "0"; }

}  // namespace

std::shared_ptr<CKitTestInteractive> TestInteractiveAdapter::Puzzle(World& world) {
    return world.Find<CKitTestInteractive>(kContractObject);
}

void TestInteractiveAdapter::Configure(WorldOptions& options) {
    std::function<void(projecttest::MapGameLayout&)> earlier = std::move(options.layout);
    options.layout = [earlier](projecttest::MapGameLayout& layout) {
        if (earlier) earlier(layout);
        ZarnelTest::WriteFileBytes(layout.folder + "/" + kTorchTexture, ZarnelTest::SolidPng(8, 8, 0xFF3080FFu));
    };
}

std::shared_ptr<zk::CBaseInteractiveObject> TestInteractiveAdapter::Build(World& world) {
    auto puzzle = AddTestInteractive(world.RoomScene(), kContractObject, m_Lamps, {112, 184}, kTorchTexture);
    if (puzzle) puzzle->m_FollowPointerHold = m_FollowPointer;
    return puzzle;
}

void TestInteractiveAdapter::Solve(World& world) {
    auto puzzle = Puzzle(world);
    if (!puzzle) return;
    const auto& pieces = puzzle->GetLampPieces();
    for (size_t lamp = 0; lamp < pieces.size(); ++lamp) {
        if (!puzzle->IsActive() || puzzle->IsFinished()) return;
        const std::vector<bool> lamps = puzzle->GetLamps();
        if (lamp < lamps.size() && !lamps[lamp]) world.Click(*pieces[lamp]);
    }
}

bool TestInteractiveAdapter::PlayAMove(World& world) {
    auto puzzle = Puzzle(world);
    if (!puzzle || !puzzle->IsActive() || puzzle->IsFinished()) return false;
    const std::vector<bool> lamps = puzzle->GetLamps();
    const auto& pieces = puzzle->GetLampPieces();
    size_t dark = 0;
    for (bool lit : lamps) dark += lit ? 0 : 1;
    for (size_t lamp = 0; lamp < lamps.size() && lamp < pieces.size(); ++lamp) {
        // A dark lamp may be lit while another stays dark; a lit one may
        // always go dark.
        if (!lamps[lamp] && dark < 2) continue;
        world.Click(*pieces[lamp]);
        return puzzle->GetLamps() != lamps && !puzzle->IsFinished();
    }
    return false;
}

bool TestInteractiveAdapter::TakeAPiece(World& world) {
    auto puzzle = Puzzle(world);
    if (!puzzle || !puzzle->GetTorch()) return false;
    world.Click(*puzzle->GetTorch());
    return puzzle->GetHoldObject() == puzzle->GetTorch();
}

std::string TestInteractiveAdapter::Snapshot(World& world) {
    auto puzzle = Puzzle(world);
    if (!puzzle) return "(no puzzle)";
    return puzzle->GetName() + " lamps=" + puzzle->m_Lamps + " moves=" + std::to_string(puzzle->m_Moves) +
           " active=" + IkFlag(puzzle->IsActive()) + " finished=" + IkFlag(puzzle->IsFinished());
}

bool TestInteractiveAdapter::IsSolved(World& world) {
    auto puzzle = Puzzle(world);
    return puzzle && puzzle->IsSolved();
}

std::vector<std::string> TestInteractiveAdapter::BrokenInvariants(World& world) {
    auto puzzle = Puzzle(world);
    if (!puzzle) return {"no puzzle"};
    std::vector<std::string> broken;
    if (puzzle->m_Lamps.size() != static_cast<size_t>(puzzle->m_LampCount) ||
        puzzle->m_Lamps.find_first_not_of("01") != std::string::npos)
        broken.push_back("the lamps read " + puzzle->m_Lamps);
    const std::shared_ptr<zk::CMinigameObject>& torch = puzzle->GetTorch();
    if (!torch) return broken;
    const bool onCursor = puzzle->GetHoldObject() == torch && !puzzle->IsFollowPointer();
    if (onCursor == !torch->IsTextureNameEmpty())
        broken.push_back("the torch shows its texture while on the cursor, or the reverse");
    const std::string cursor = world.CursorLayer(zk::CBaseInteractiveObject::kHoldCursorLayer).Name;
    if (onCursor != (cursor == kTorchTexture)) broken.push_back("cursor layer 8 shows \"" + cursor + "\"");
    return broken;
}

std::vector<std::shared_ptr<zk::CWidget>> TestInteractiveAdapter::InputTargets(World& world) {
    std::vector<std::shared_ptr<zk::CWidget>> targets;
    auto puzzle = Puzzle(world);
    if (!puzzle) return targets;
    for (const auto& lamp : puzzle->GetLampPieces()) targets.push_back(lamp);
    if (puzzle->GetTorch()) targets.push_back(puzzle->GetTorch());
    return targets;
}

std::vector<std::string> TestInteractiveAdapter::RegisteredClasses() const {
    return {"CKitTestInteractive", "CMinigameObject", "CBaseInteractiveObjectHintHook"};
}

std::vector<std::string> TestInteractiveAdapter::Calls(World& world) {
    std::vector<std::string> calls;
    if (auto puzzle = Puzzle(world))
        for (const CKitTestInteractive::SCall& call : puzzle->GetCalls())
            calls.push_back(call.name + (call.active ? " active" : " idle"));
    return calls;
}

InteractiveCase TestInteractiveCase() {
    return {"TestInteractive", [] { return std::make_unique<TestInteractiveAdapter>(false); }};
}

InteractiveCase TestInteractiveFollowCase() {
    return {"TestInteractiveFollow", [] { return std::make_unique<TestInteractiveAdapter>(true); }};
}

}  // namespace mgkit
