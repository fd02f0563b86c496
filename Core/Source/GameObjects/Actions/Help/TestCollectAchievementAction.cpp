// CTestCollectAchievementAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Help/TestCollectAchievementAction.h"

#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CTestCollectAchievementAction, CActionLogic, 0)

bool CTestCollectAchievementAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTestCollectAchievementAction;
    FieldTable<C> fields(type);
    fields.Field("Full Collect", &C::m_FullCollect)
        .Description("If set to false, achievement will be collected step by step.");
    fields.Field("Target", &C::m_Target);
    return true;
}

void CTestCollectAchievementAction::OnCreate(bool) {}

bool CTestCollectAchievementAction::DoFireAction() {
    bool resolved = false;
    for (const reference_ptr<CAchievement>& entry : m_Target) {
        std::shared_ptr<CAchievement> achievement = entry.lock();
        if (!achievement) continue;
        resolved = true;
        if (m_FullCollect)
            achievement->TestCollectFull();
        else
            achievement->TestCollectStep();
    }
    return resolved;
}

}  // namespace zk
