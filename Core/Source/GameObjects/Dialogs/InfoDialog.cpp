#include "Core/Source/GameObjects/Dialogs/InfoDialog.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

// Placeholder until the class lands.

}  // namespace zk
namespace zk {
ZK_RTTI_IMPLEMENT_NO_FIELDS(CInfoDialog, CDialog, 0)
void CInfoDialog::OnOKClick() { HideDialog(false, kTransitionTime); }
void CInfoDialog::OnLoad() { CDialog::OnLoad(); }
}  // namespace zk
