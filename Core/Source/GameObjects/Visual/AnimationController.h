#pragma once
// CAnimationController: a small state machine for idle and reaction
// animations of scene props and characters drawn as panel animations. Its
// states (CAnimationControllerState) are the objects listed under "States".
// At most one state is current; a change is requested by ID (by
// CChangeAnimStateAction or through "Default State ID") and happens at once
// ("Change Immediately") or when the current state has played out its pass.
// The controller keeps one panel displayed: starting a panel hides the one
// shown before. Current, next state and displayed panel are saved with the
// hierarchy so that a saved game resumes in the same state.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CAnimationControllerState;
class CPanel;

class CAnimationController : public CHierarchyObject {
    ZK_RTTI_CLASS(CAnimationController)

public:
    CAnimationController() = default;

    // --- Operations added by the class, in their order ---
    // One frame of the state machine; nothing in the editor.
    virtual void Step(float timeStep);
    // The first listed state with exactly this ID becomes the next state;
    // an ID no state has clears a pending request.
    virtual void ChangeState(const std::string& id);
    // Hides the panel shown before and shows this one (when not empty).
    virtual void SetDisplayedPanel(const std::shared_ptr<CPanel>& panel);

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void OnLoad() override;

    std::shared_ptr<CAnimationControllerState> GetCurrentState() const;
    std::shared_ptr<CAnimationControllerState> GetNextState() const;
    std::shared_ptr<CPanel> GetDisplayedPanel() const;

    bool m_ChangeImmediately = false;                      // "Change Immediately"
    std::string m_DefaultStateID;                          // "Default State ID"
    reference_ptr<CAnimationControllerState> m_CurState;   // "Cur State"
    reference_ptr<CAnimationControllerState> m_NextState;  // "Next State"
    reference_ptr<CPanel> m_CurDisplayedPanel;             // "Cur Displayed Panel"

private:
    // The objects listed under "States" that are states, in list order.
    template <class F>
    void ForEachState(F&& visit);
};

}  // namespace zk
