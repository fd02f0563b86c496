#pragma once
// The interactive-object contract suite's adapter for the kit's test
// interactive object (a row of lamps and a torch), with the torch carried
// as the cursor's texture or following the pointer. It also shows how a
// puzzle class writes its adapter: build, solve by input, snapshot,
// invariants, the held piece and the calls.

#include "Tests/Support/Minigames/KitInteractiveContract.h"

#include <memory>
#include <string>
#include <vector>

namespace mgkit {

class CKitTestInteractive;

class TestInteractiveAdapter : public InteractiveAdapter {
public:
    // The torch's texture, written into the game folder.
    static constexpr const char* kTorchTexture = "kit-torch.png";

    explicit TestInteractiveAdapter(bool followPointer = false, int lamps = 4)
        : m_FollowPointer(followPointer), m_Lamps(lamps) {}
    void Configure(WorldOptions& options) override;
    std::shared_ptr<zk::CBaseInteractiveObject> Build(World& world) override;
    // Presses every dark lamp.
    void Solve(World& world) override;
    // Lights a lamp (or darkens a lit one) while another stays dark.
    bool PlayAMove(World& world) override;
    // Presses the torch.
    bool TakeAPiece(World& world) override;
    std::string Snapshot(World& world) override;
    bool IsSolved(World& world) override;
    // The lamps are one flag each; the torch shows its texture unless it
    // hangs on the cursor, where the cursor shows it.
    std::vector<std::string> BrokenInvariants(World& world) override;
    std::vector<std::shared_ptr<zk::CWidget>> InputTargets(World& world) override;
    std::vector<std::string> RegisteredClasses() const override;
    bool KnowsCalls() const override { return true; }
    std::vector<std::string> Calls(World& world) override;

private:
    std::shared_ptr<CKitTestInteractive> Puzzle(World& world);
    bool m_FollowPointer;
    int m_Lamps;
};

// The two cases, for INSTANTIATE_TEST_SUITE_P: the torch on the cursor, and
// the torch following the pointer.
InteractiveCase TestInteractiveCase();
InteractiveCase TestInteractiveFollowCase();

}  // namespace mgkit
