#pragma once
// CShowDialogAction: shows its "Dialog" in the action's hierarchy (the
// dialog's show brings it into the current map) over the dialog transition
// time; not fired when the dialog does not resolve.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CDialog;

class CShowDialogAction : public CActionLogic {
    ZK_RTTI_CLASS(CShowDialogAction)

public:
    CShowDialogAction() = default;

    reference_ptr<CDialog> m_Dialog;  // "Dialog"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
