// CCollectAchievementAction: its field and its firing.

#include "Core/Source/GameObjects/Actions/Help/CollectAchievementAction.h"

#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCollectAchievementAction, CActionLogic, 0)

bool CCollectAchievementAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCollectAchievementAction> fields(type);
    fields.Field("Achievement", &CCollectAchievementAction::m_Achievement)
        .Description("Select EventAchievement object which should be collected while this action is fired.");
    return true;
}

bool CCollectAchievementAction::DoFireAction() {
    std::shared_ptr<CEventAchievement> achievement = m_Achievement.lock();
    if (!achievement) {
        LogError(__FILE__, __LINE__, "zk::CCollectAchievementAction::DoFireAction", 0,
                 "Failed to collect event achievement. Target is not set.");
        return false;
    }
    achievement->Collect(GetObjectSelf());
    return true;
}

}  // namespace zk
