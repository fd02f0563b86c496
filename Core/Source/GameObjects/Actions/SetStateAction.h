#pragma once
// CSetStateAction: switches an active element to the state named by
// "State", resizing it when "Resize after change" is on.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CActiveElement;

class CSetStateAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetStateAction)

public:
    CSetStateAction() = default;

    // Whether "Target" resolves.
    bool IsGameProgressionAction() override;
    // Switches "Resize after change" off through the property interface,
    // only on objects of exactly this class (derived classes keep theirs).
    virtual void DisableResizeAfterChange();

    reference_ptr<CActiveElement> m_Target;  // "Target"
    bool m_ResizeAfterChange = true;         // "Resize after change"
    std::string m_State = "Default";         // "State"

protected:
    // The element's own answer; false when "Target" does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk
