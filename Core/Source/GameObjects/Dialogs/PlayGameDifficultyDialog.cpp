#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CPlayGameDifficultyDialog, CDialog, 0)

}  // namespace zk
