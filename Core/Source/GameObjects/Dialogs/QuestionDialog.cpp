#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

// Placeholder until the class lands.

}  // namespace zk
namespace zk {
ZK_RTTI_IMPLEMENT_NO_FIELDS(CQuestionDialog, CDialog, 0)
void CQuestionDialog::OnOKClick() { HideDialog(false, kTransitionTime); }
void CQuestionDialog::OnCancelClick() { HideDialog(true, kTransitionTime); }
void CQuestionDialog::ReverseButtons() {}
void CQuestionDialog::OnLoad() { CDialog::OnLoad(); }
}  // namespace zk
