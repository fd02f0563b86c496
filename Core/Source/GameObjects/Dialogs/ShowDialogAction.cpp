#include "Core/Source/GameObjects/Dialogs/ShowDialogAction.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

// Placeholder until the class lands.

}  // namespace zk
namespace zk {
ZK_RTTI_IMPLEMENT_NO_FIELDS(CShowDialogAction, CActionLogic, 0)
bool CShowDialogAction::DoFireAction() { return false; }
}  // namespace zk
