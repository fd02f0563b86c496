#pragma once
// CAnimationControllerState: one state of an animation controller,
// requested by its "State ID": the panels it plays one after another, in
// list order or shuffled, only the first or all, once or in a loop. Each
// panel's first end or wrap counts as its end. Its run-time state (queue,
// running, finished, requests, current panel, controller) is saved with the
// hierarchy. Only its controller steps it: the state has no update of its
// own.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CAnimationController;
class CPanel;
struct SEventCallInfo;

class CAnimationControllerState : public CHierarchyObject {
    ZK_RTTI_CLASS(CAnimationControllerState)

public:
    CAnimationControllerState() = default;

    // --- Operations added by the class, in their order ---
    // Starts a start that was put off by a fast-forward; nothing in the
    // editor.
    virtual void Step(float timeStep);
    // A panel plays, or a start waits for the end of a fast-forward.
    virtual bool IsActive() { return m_Running || m_StartRequest; }
    virtual bool IsFinished() { return m_Finished; }
    virtual bool AllowsAutoChange() { return !m_NoAutoChange; }
    virtual std::string GetStateID() { return m_StateID; }
    // DoStart, then the "OnStateStarted" actions when a panel plays.
    virtual void Start();
    virtual void StopNow();
    // The next panel of the queue; at its end a new pass or the finish.
    virtual void PlayNext();
    // Finish after the panels still queued instead of looping.
    virtual void RequestEnd() { m_EndRequest = true; }
    virtual void SetController(const std::shared_ptr<CAnimationController>& controller);
    // The playing panel ended or wrapped (the sender fired "OnEnd" or
    // "OnLoop").
    virtual void OnAnimEnded(const SEventCallInfo& info);
    virtual void DoStart();
    // Lets go of the playing panel and stops it.
    virtual void EndState();

    // The panel-ended step for a known sender (what the reflected function
    // does with the object that fired); an empty sender only plays on.
    void HandleAnimEnded(const std::shared_ptr<CRttiClass>& sender);

    std::string m_StateID;                                 // "State ID"
    std::vector<reference_ptr<CPanel>> m_AnimatedObjects;  // "Animated Objects"
    bool m_Loop = false;                                   // "Loop"
    bool m_RandomOrder = false;                            // "Random Order"
    bool m_FinishAfterFirst = false;                       // "Finish After First"
    bool m_NoAutoChange = false;                           // "No Auto Change"
    bool m_ControlVisibility = true;                       // "Control Visibility"
    std::vector<reference_ptr<CPanel>> m_Queue;            // "Queue": still to play in this pass
    bool m_Running = false;                                // "Running"
    bool m_Finished = false;                               // "Finished"
    reference_ptr<CPanel> m_CurObject;                     // "Cur Object"
    bool m_EndRequest = false;                             // "End Request"
    bool m_StartRequest = false;                           // "Start Request"
    reference_ptr<CAnimationController> m_Controller;      // "Controller", set by the controller at load

private:
    // Whether the owning hierarchy runs a fast-forward pass.
    bool IsHierarchyFastForwarding() const;
    // Connects or disconnects the panel's "OnEnd" and "OnLoop".
    void ListenTo(const std::shared_ptr<CRttiClass>& panel, bool on);
    // A Fisher-Yates shuffle of the queue over the engine's random source.
    void ShuffleQueue();
};

}  // namespace zk
