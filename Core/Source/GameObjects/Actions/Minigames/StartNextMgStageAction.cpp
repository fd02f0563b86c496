#include "Core/Source/GameObjects/Actions/Minigames/StartNextMgStageAction.h"

#include "Core/Source/Minigames/Core/StageMinigame.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CStartNextMgStageAction, CActionLogic, 0)

bool CStartNextMgStageAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CStartNextMgStageAction> fields(type);
    fields.Field("Stage minigame", &CStartNextMgStageAction::m_StageMinigame);
    return true;
}

bool CStartNextMgStageAction::IsGameProgressionAction() { return m_StageMinigame.lock() != nullptr; }

bool CStartNextMgStageAction::DoFireAction() {
    std::shared_ptr<CStageMinigame> minigame = m_StageMinigame.lock();
    if (!minigame) return false;
    const bool started = minigame->StartNextStage();
    if (!started)
        LogError(__FILE__, __LINE__, "zk::CStartNextMgStageAction::DoFireAction", 1,
                 "Failed to launch another minigame stage: %s", minigame->GetPath().c_str());
    return started;
}

}  // namespace zk
