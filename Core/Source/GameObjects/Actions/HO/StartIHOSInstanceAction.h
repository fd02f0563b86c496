#pragma once
// CStartIHOSInstanceAction: starts its interactive hidden-object "Instance"
// when the instance may start.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CIHOSInstance;

class CStartIHOSInstanceAction : public CActionLogic {
    ZK_RTTI_CLASS(CStartIHOSInstanceAction)

public:
    CStartIHOSInstanceAction() = default;

    reference_ptr<CIHOSInstance> m_Instance;  // "Instance"

protected:
    // False when "Instance" does not resolve; otherwise the instance's answer.
    bool DoFireAction() override;
};

}  // namespace zk
