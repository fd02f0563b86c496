#pragma once
// CSendValueAction: hands "Value" to the reflected "ReceiveCustomValue" of
// "Target" (one text argument, the action as the sender); it succeeds also
// when there is no target or no such method.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CSendValueAction : public CActionLogic {
    ZK_RTTI_CLASS(CSendValueAction)

public:
    CSendValueAction() = default;

protected:
    bool DoFireAction() override;

private:
    std::string m_Value;
    reference_ptr<CHierarchyObject> m_Target;
};

}  // namespace zk
