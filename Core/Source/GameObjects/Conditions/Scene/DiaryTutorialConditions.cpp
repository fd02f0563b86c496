// Classes: CIsDiaryOpenCondition, CIsDiaryTabOpenCondition, CObjectiveStateCondition, CIsTutorialActiveCondition,
// CIsTutorialFinishedCondition, CIsTutorialGroupSkippedCondition, CIsCollectibleCollectedCondition The diary, tutorial
// and collectible conditions' fields, tests and the tutorial group's validation.

#include "Core/Source/GameObjects/Conditions/Scene/DiaryTutorialConditions.h"

#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsDiaryOpenCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CIsDiaryTabOpenCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CObjectiveStateCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CIsTutorialActiveCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CIsTutorialFinishedCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CIsTutorialGroupSkippedCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CIsCollectibleCollectedCondition, CCondition, kClassCondition)

bool CIsDiaryOpenCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsDiaryOpenCondition> fields(type);
    fields.Field("Diary", &CIsDiaryOpenCondition::m_Diary);
    return true;
}

bool CIsDiaryTabOpenCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsDiaryTabOpenCondition> fields(type);
    fields.Field("Diary Tab", &CIsDiaryTabOpenCondition::m_DiaryTab);
    return true;
}

bool CObjectiveStateCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CObjectiveStateCondition> fields(type);
    fields.Field("Target", &CObjectiveStateCondition::m_Target)
        .Description("A DiaryObjective object to be checked by this condition.");
    // The editor offers the three states by name.
    fields.Field("Objective state", &CObjectiveStateCondition::m_ObjectiveState, kFieldNamedValues)
        .Description("Objective state");
    return true;
}

bool CIsTutorialActiveCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsTutorialActiveCondition> fields(type);
    fields.Field("Tutorial", &CIsTutorialActiveCondition::m_Tutorial);
    return true;
}

bool CIsTutorialFinishedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsTutorialFinishedCondition> fields(type);
    fields.Field("Tutorial", &CIsTutorialFinishedCondition::m_Tutorial);
    return true;
}

bool CIsTutorialGroupSkippedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsTutorialGroupSkippedCondition> fields(type);
    // The editor offers the project's tutorial groups by name.
    fields.Field("Tutorial Group", &CIsTutorialGroupSkippedCondition::m_TutorialGroup, kFieldNamedValues);
    return true;
}

bool CIsCollectibleCollectedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsCollectibleCollectedCondition> fields(type);
    fields.Field("Target Collectible", &CIsCollectibleCollectedCondition::m_TargetCollectible).Description("");
    return true;
}

bool CIsDiaryOpenCondition::CheckCondition() {
    std::shared_ptr<CDiary> diary = m_Diary.lock();
    return diary && diary->IsShown();
}

bool CIsDiaryTabOpenCondition::CheckCondition() {
    std::shared_ptr<CDiaryTab> tab = m_DiaryTab.lock();
    if (!tab) return false;
    // A tab belongs to the diary it sits directly under.
    CHierarchyObject* parent = CHierarchyObject::From(tab->GetParent());
    std::shared_ptr<CDiary> diary = parent ? rtti_pointer_cast<CDiary>(parent->GetSelf()) : nullptr;
    if (!diary) return false;
    return diary->IsShown() && tab->IsVisible();
}

bool CObjectiveStateCondition::CheckCondition() {
    std::shared_ptr<CDiaryObjective> objective = m_Target.lock();
    if (!objective) return IsReversed();
    return objective->GetState() == m_ObjectiveState;
}

bool CIsTutorialActiveCondition::CheckCondition() {
    std::shared_ptr<CTutorialObject> tutorial = m_Tutorial.lock();
    return tutorial && tutorial->IsActive();
}

bool CIsTutorialFinishedCondition::CheckCondition() {
    std::shared_ptr<CTutorialObject> tutorial = m_Tutorial.lock();
    return tutorial && tutorial->IsFinished();
}

bool CIsTutorialGroupSkippedCondition::CheckCondition() {
    std::shared_ptr<IProfileManager> profiles = GetProfileManager();
    if (!profiles) return false;
    std::shared_ptr<IProfile> profile = profiles->GetActiveProfile();
    if (!profile) return false;
    return profile->IsTutorialGroupSkipped(m_TutorialGroup);
}

std::string CIsTutorialGroupSkippedCondition::FindTutorialGroupProblem() const {
    std::shared_ptr<IProfileManager> profiles = GetProfileManager();
    if (!profiles) return {};
    std::shared_ptr<CProject> project = profiles->GetProject();
    std::shared_ptr<CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr;
    if (settings) return settings->FindTutorialGroup(m_TutorialGroup) ? std::string() : "Undefined Tutorial Group!";
    if (!m_TutorialGroup.empty() && m_TutorialGroup != CProject_DifficultySettings::kDefaultTutorialGroup)
        return "Undefined Tutorial Group - Project is not using Tutorial Groups!";
    return {};
}

bool CIsTutorialGroupSkippedCondition::Validate(const HierarchyObjectPtr& object) {
    const std::string problem = FindTutorialGroupProblem();
    if (!problem.empty()) {
        const std::string reason = GetPath() + " reason: In property Tutorial Group";
        ZK_LOG_ERROR(0, "%s: %s (%s)", problem.c_str(), reason.c_str(), MORL_GUID::ToString(*GetGuid()).c_str());
    }
    const bool base = CCondition::Validate(object);
    return base && problem.empty();
}

bool CIsCollectibleCollectedCondition::CheckCondition() {
    std::shared_ptr<CCollectible> collectible = m_TargetCollectible.lock();
    return collectible && collectible->IsCompleted();
}

}  // namespace zk
