// CUnlockDiaryObjectiveAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Diary/UnlockDiaryObjectiveAction.h"

#include "Core/Source/GameObjects/Actions/Diary/DiaryActionLookups.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CUnlockDiaryObjectiveAction, CActionLogic, 0)

bool CUnlockDiaryObjectiveAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CUnlockDiaryObjectiveAction> fields(type);
    fields.Field("Target", &CUnlockDiaryObjectiveAction::m_Target)
        .Description("The DiaryObjective to be unlocked by this action.");
    return true;
}

void CUnlockDiaryObjectiveAction::FindPageGenerator() { DiaryActions::KeepPageGenerator(m_PageGenerator, m_Target.lock()); }

bool CUnlockDiaryObjectiveAction::DoFireAction() {
    std::shared_ptr<CDiaryObjective> objective = m_Target.lock();
    std::shared_ptr<CDiaryPageGenerator> generator = DiaryActions::KeepPageGenerator(m_PageGenerator, objective);
    if (!generator || !objective) return false;
    generator->AddObjective(objective);
    return true;
}

// The objective's title and description are drawn in the fonts of the
// generator's styles and of its "added" notice; the search does not keep
// the generator, gathering runs outside play.
void CUnlockDiaryObjectiveAction::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CActionLogic::GatherFontTexts(out);
    std::shared_ptr<CDiaryObjective> objective = m_Target.lock();
    if (!objective) return;
    std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock();
    if (!generator) generator = DiaryActions::FindPageGeneratorAbove(objective);
    if (!generator) return;
    using FontGetter = bool (CDiaryPageGenerator::*)(std::string&) const;
    const std::pair<FontGetter, const std::string*> pairs[] = {
        {&CDiaryPageGenerator::GetActiveTitleFont, &objective->m_Title},
        {&CDiaryPageGenerator::GetInactiveTitleFont, &objective->m_Title},
        {&CDiaryPageGenerator::GetAddedLabelFont, &objective->m_Title},
        {&CDiaryPageGenerator::GetActiveDescFont, &objective->m_Description},
        {&CDiaryPageGenerator::GetInactiveDescFont, &objective->m_Description}};
    for (const auto& [getter, text] : pairs) {
        std::string font;
        if ((generator.get()->*getter)(font)) out.emplace_back(font, *text);
    }
}

}  // namespace zk
