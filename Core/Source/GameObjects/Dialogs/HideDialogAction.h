#pragma once
// CHideDialogAction: closes its "Dialog" (and every dialog above it),
// accepted or, with "Is Cancel", cancelled; not fired when the dialog does
// not resolve.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CDialog;

class CHideDialogAction : public CActionLogic {
    ZK_RTTI_CLASS(CHideDialogAction)

public:
    CHideDialogAction() = default;

    reference_ptr<CDialog> m_Dialog;  // "Dialog"
    bool m_IsCancel = false;          // "Is Cancel"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
