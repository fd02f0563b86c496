#pragma once
// CInvokeRotorStartingAnimAction: starts a rotor's starting animation, in
// which the cards wait gathered in the middle for "Delay Time" and then fly
// out to their places over "Move Time". Firing answers whether the target
// rotor was found.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CRotor;

class CInvokeRotorStartingAnimAction : public CActionLogic {
    ZK_RTTI_CLASS(CInvokeRotorStartingAnimAction)

public:
    CInvokeRotorStartingAnimAction() noexcept;
    ~CInvokeRotorStartingAnimAction() override;

    float GetMoveTime() const { return m_MoveTime; }
    float GetDelayTime() const { return m_DelayTime; }

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CRotor> m_TargetRotor;  // "Target Rotor"
    float m_MoveTime = 0.5f;              // "Move Time"
    float m_DelayTime = 0.1f;             // "Delay Time"
};

}  // namespace zk
