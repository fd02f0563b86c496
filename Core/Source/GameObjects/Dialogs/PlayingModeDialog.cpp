#include "Core/Source/GameObjects/Dialogs/PlayingModeDialog.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/DialogButton.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPlayingModeDialog, CDialog, 0)

CPlayingModeDialog::~CPlayingModeDialog() = default;

bool CPlayingModeDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPlayingModeDialog> fields(type);
    fields.Field("OK Widget", &CPlayingModeDialog::m_OKWidget);
    fields.Field("Cancel Widget", &CPlayingModeDialog::m_CancelWidget);
    DeclareFunction(type, "OnCancelClick", &CPlayingModeDialog::OnCancelClick);
    DeclareFunction(type, "OnOKClick", &CPlayingModeDialog::OnOKClick);
    return true;
}

void CPlayingModeDialog::OnCancelClick() {
    PlayClickSound();
    HideDialog(true, kTransitionTime);
}

void CPlayingModeDialog::OnOKClick() {
    PlayClickSound();
    HideDialog(false, kTransitionTime);
}

void CPlayingModeDialog::ReverseButtons() { SwapButtonPositions(m_OKWidget.lock(), m_CancelWidget.lock()); }

void CPlayingModeDialog::OnLoad() {
    CDialog::OnLoad();
    if (IsInToolHierarchy()) return;
    ConnectDialogButton(m_OKWidget.lock(), GetSelf(), "OnOKClick");
    ConnectDialogButton(m_CancelWidget.lock(), GetSelf(), "OnCancelClick");
}

}  // namespace zk
