#pragma once
// CFinishIHOSInstanceAction: finishes an interactive hidden-object scene:
// "Instance" names the instance itself or the IHOS inventory whose current
// instance ends.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CFinishIHOSInstanceAction : public CActionLogic {
    ZK_RTTI_CLASS(CFinishIHOSInstanceAction)

public:
    CFinishIHOSInstanceAction() = default;

    reference_ptr<CHierarchyObject> m_Instance;  // "Instance"

protected:
    // True for an instance or an inventory (even one running nothing);
    // false for anything else or nothing.
    bool DoFireAction() override;
};

}  // namespace zk
