#pragma once
// CAnimationController: a small state machine for idle and reaction
// animations of scene props. Its states (CAnimationControllerState) are the
// objects listed under "States"; the controller remembers the current and
// the requested state and the panel it showed last. This is the stored
// form; the playing of states comes with the animation objects.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CAnimationControllerState;
class CPanel;

class CAnimationController : public CHierarchyObject {
    ZK_RTTI_CLASS(CAnimationController)

public:
    CAnimationController() = default;

    bool m_ChangeImmediately = false;                      // "Change Immediately"
    std::string m_DefaultStateID;                          // "Default State ID"
    reference_ptr<CAnimationControllerState> m_CurState;   // "Cur State"
    reference_ptr<CAnimationControllerState> m_NextState;  // "Next State"
    reference_ptr<CPanel> m_CurDisplayedPanel;             // "Cur Displayed Panel"
};

}  // namespace zk
