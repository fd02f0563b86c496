#include "Core/Source/GameObjects/Actions/Minigames/FinishMinigameAction.h"

#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFinishMinigameAction, CActionLogic, 0)

bool CFinishMinigameAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFinishMinigameAction> fields(type);
    fields.Field("Target", &CFinishMinigameAction::m_Target);
    return true;
}

bool CFinishMinigameAction::IsGameProgressionAction() { return m_Target.lock() != nullptr; }

bool CFinishMinigameAction::DoFireAction() {
    if (std::shared_ptr<CBaseMinigame> minigame = m_Target.lock()) minigame->FinishGame();
    return true;
}

}  // namespace zk
