#include "Core/Source/GameObjects/Actions/Minigames/ResetMGAction.h"

#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CResetMGAction, CActionLogic, 0)

bool CResetMGAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CResetMGAction> fields(type);
    fields.Field("Minigame", &CResetMGAction::m_Minigame);
    return true;
}

bool CResetMGAction::DoFireAction() {
    std::shared_ptr<CBaseMinigame> minigame = GetOwnerMinigame(m_Minigame);
    if (!minigame) return false;
    minigame->ResetGame();
    return true;
}

}  // namespace zk
