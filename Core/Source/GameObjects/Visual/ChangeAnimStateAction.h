#pragma once
// CChangeAnimStateAction: asks an animation controller for the state with
// the given ID; the controller changes at once or after the current pass,
// as it is set up. An unresolved controller does nothing.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CAnimationController;

class CChangeAnimStateAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangeAnimStateAction)

public:
    CChangeAnimStateAction() = default;

    reference_ptr<CAnimationController> m_Controller;  // "Controller"
    std::string m_StateID;                             // "State ID"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
