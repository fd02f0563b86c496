#pragma once
// CAnimationControllerState: one state of an animation controller, requested
// by its "State ID": the panels it plays one after another and how (looped,
// shuffled, only the first). This is the stored form; the controller's
// playing of states comes with the animation objects.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>
#include <vector>

namespace zk {

class CAnimationController;
class CPanel;

class CAnimationControllerState : public CHierarchyObject {
    ZK_RTTI_CLASS(CAnimationControllerState)

public:
    CAnimationControllerState() = default;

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
};

}  // namespace zk
