#pragma once
// CKitTestInteractive: the kit's own interactive object, registered only in
// test programs. A row of lamps ("Lamp0", "Lamp1", ...) is toggled by
// presses while the object runs (each toggle turns the lamp once, an
// animator of the base); it is solved when every lamp is lit, and the
// toggle that lights the last one finishes it. A "Torch" piece is taken into
// the hand by a press, carried as the cursor's texture (or following the
// pointer with "Follow pointer") and put back by a second press, so the
// base's handling of a held piece can be played. It records the calls the
// base makes of it, per object instance, with the "Active" flag at each
// call, so the kit's contract suite can check the calling order.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CMinigameObject;
}  // namespace zk

namespace mgkit {

class CKitTestInteractive : public zk::CBaseInteractiveObject {
    ZK_RTTI_CLASS(CKitTestInteractive)
public:
    // The pieces' names: "Lamp0", "Lamp1", ..., and the torch.
    static constexpr const char* kLampPrefix = "Lamp";
    static constexpr const char* kTorchName = "Torch";
    static constexpr float kToggleTurnTime = 0.3f;

    CKitTestInteractive() noexcept = default;

    // --- The lamps ---
    // One flag a lamp, "Lamp Count" of them.
    std::vector<bool> GetLamps() const;
    void SetLamps(const std::vector<bool>& lamps);
    bool IsSolved() const;
    // Toggles the lamp, counts the move, turns it and finishes the object
    // when every lamp is then lit. False (nothing done) unless running.
    bool Toggle(int32_t lamp);
    // The lamp a piece stands for; -1 when it is none of this object's.
    int32_t LampOf(const std::shared_ptr<zk::CMinigameObject>& piece) const;
    const std::vector<std::shared_ptr<zk::CMinigameObject>>& GetLampPieces() const { return m_LampPieces; }
    const std::shared_ptr<zk::CMinigameObject>& GetTorch() const { return m_Torch; }
    // Takes the torch into the hand; false unless running or when held.
    bool TakeTorch();

    // Reflected "OnPieceDown": a piece's left button went down.
    void OnPieceDown(const zk::SEventCallInfo& info);

    // --- What the base called, per object instance ---
    struct SCall {
        std::string name;     // "Initialize", "Start", "Skip", "Reset"
        bool active = false;  // "Active" at the call
        bool finished = false;
    };
    const std::vector<SCall>& GetCalls() const { return m_Calls; }
    int CountCalls(const std::string& name) const;
    // Presses that came while the object did not run.
    int GetIgnoredPresses() const { return m_IgnoredPresses; }
    int GetShownHints() const { return m_ShownHints; }

    // --- Inherited operations ---
    // While a lamp is still dark.
    bool HasHintToShow() override;
    // The base's "OnShowHint" actions, counted.
    void RefreshHintState() override;

    // --- Fields ---
    int32_t m_LampCount = 4;           // "Lamp Count"
    bool m_FollowPointerHold = false;  // "Follow pointer"
    bool m_AnimateMoves = true;        // "Animate moves"
    std::string m_Lamps;               // "Lamps" (state): '1' lit, '0' dark, one a lamp
    int32_t m_Moves = 0;               // "Moves" (state)

    // --- The base's calls, recorded ---
    // Connects the pieces' presses; lamps never set start dark.
    void Initialize() override;
    void Start() override;
    // Every lamp lit.
    void Skip() override;
    // Every lamp dark again while the object runs.
    void Reset() override;

private:
    void Record(const char* name);

    std::vector<std::shared_ptr<zk::CMinigameObject>> m_LampPieces;
    std::shared_ptr<zk::CMinigameObject> m_Torch;
    std::vector<SCall> m_Calls;
    int m_IgnoredPresses = 0;
    int m_ShownHints = 0;
};

// The kit's test interactive object with its row of lamps (100 x 100 each,
// 150 apart) and, below them, its torch, in a container 800 x 400 at the
// position; the torch shows the texture when one is given.
std::shared_ptr<CKitTestInteractive> AddTestInteractive(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                                        int lamps = 4, const zk::vec2& position = {112, 184},
                                                        const std::string& torchTexture = std::string());

}  // namespace mgkit
