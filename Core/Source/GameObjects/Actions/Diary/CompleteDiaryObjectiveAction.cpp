// CCompleteDiaryObjectiveAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Diary/CompleteDiaryObjectiveAction.h"

#include "Core/Source/GameObjects/Actions/Diary/DiaryActionLookups.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCompleteDiaryObjectiveAction, CActionLogic, 0)

bool CCompleteDiaryObjectiveAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCompleteDiaryObjectiveAction> fields(type);
    fields.Field("Target", &CCompleteDiaryObjectiveAction::m_Target)
        .Description("The DiaryObjective to be completed by this action.");
    return true;
}

void CCompleteDiaryObjectiveAction::FindPageGenerator() { DiaryActions::KeepPageGenerator(m_PageGenerator, m_Target.lock()); }

bool CCompleteDiaryObjectiveAction::DoFireAction() {
    std::shared_ptr<CDiaryObjective> objective = m_Target.lock();
    std::shared_ptr<CDiaryPageGenerator> generator = DiaryActions::KeepPageGenerator(m_PageGenerator, objective);
    if (!generator || !objective) return false;
    generator->CompleteObjective(objective);
    return true;
}

}  // namespace zk
