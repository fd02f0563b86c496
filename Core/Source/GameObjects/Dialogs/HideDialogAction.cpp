#include "Core/Source/GameObjects/Dialogs/HideDialogAction.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

// Placeholder until the class lands.

}  // namespace zk
namespace zk {
ZK_RTTI_IMPLEMENT_NO_FIELDS(CHideDialogAction, CActionLogic, 0)
bool CHideDialogAction::DoFireAction() { return false; }
}  // namespace zk
