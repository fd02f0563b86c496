#pragma once
// CInvokeRotor2StartingAnimAction: starts a carousel's opening animation, in
// which every card grows out of a stack in the centre into its place.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CRotor2;

class CInvokeRotor2StartingAnimAction : public CActionLogic {
    ZK_RTTI_CLASS(CInvokeRotor2StartingAnimAction)

public:
    CInvokeRotor2StartingAnimAction() noexcept;
    ~CInvokeRotor2StartingAnimAction() override;

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CRotor2> m_TargetRotor;  // "Target Rotor"
    float m_MoveTime = 0.5f;               // "Move Time"
    float m_DelayTime = 0.1f;              // "Delay Time"
};

}  // namespace zk
