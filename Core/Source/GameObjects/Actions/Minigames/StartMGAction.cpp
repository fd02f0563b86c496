#include "Core/Source/GameObjects/Actions/Minigames/StartMGAction.h"

#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CStartMGAction, CActionLogic, 0)

bool CStartMGAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CStartMGAction> fields(type);
    fields.Field("Minigame", &CStartMGAction::m_Minigame)
        .Description("Select a Minigame to be started by this action.");
    return true;
}

bool CStartMGAction::DoFireAction() {
    std::shared_ptr<CBaseMinigame> minigame = m_Minigame.lock();
    if (!minigame) return false;
    LogMessage(__FILE__, __LINE__, "zk::CStartMGAction::DoFireAction", 1, "CStartMGAction::DoFireAction - %s",
               minigame->GetName().c_str());
    minigame->LaunchGame();
    return true;
}

}  // namespace zk
