#pragma once
// CStopAnimAction: stops a scenario or an animated panel, optionally after
// bringing it to its end so that its end events fire and its tracks or
// frames stand where a finished run leaves them.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CStopAnimAction : public CActionLogic {
    ZK_RTTI_CLASS(CStopAnimAction)

public:
    CStopAnimAction() = default;

    reference_ptr<CHierarchyObject> m_Scenario;  // "Scenario"
    bool m_JumpToEnd = false;                    // "Jump To End"

protected:
    // A scenario: with "Jump To End" fast-forwarded to its end with looping
    // held off (and then as it was), then stopped. A panel: stopped and,
    // with "Jump To End", put on its last frame with its end events.
    bool DoFireAction() override;
};

}  // namespace zk
