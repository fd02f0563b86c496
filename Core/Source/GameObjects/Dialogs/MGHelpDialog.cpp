#include "Core/Source/GameObjects/Dialogs/MGHelpDialog.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMGHelpDialog, CDialog, 0)

bool CMGHelpDialog::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CMGHelpDialog::ShowDialog(const std::shared_ptr<CHierarchy>& /*destination*/, float /*duration*/) {  }
bool CMGHelpDialog::GetLabelFontName(std::string& /*fontName*/) { return false; }

}  // namespace zk
