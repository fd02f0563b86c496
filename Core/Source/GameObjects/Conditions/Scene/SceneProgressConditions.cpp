// Classes: CHOPassedCondition, CIsHoItemCollectedCondition, CIsHoItemOnTheListCondition, CMinigamePassedCondition,
// CZoomCurrentlyOpenCondition, CZoomFinishedCondition, CZoomShownCondition, CIsLocationVisitedCondition,
// CCutscenePlayedCondition The scene-progress conditions' fields and tests. A missing target makes the test answer
// "Reverse" (never fulfilled), except the two hidden-object item tests, which answer plain false.

#include "Core/Source/GameObjects/Conditions/Scene/SceneProgressConditions.h"

#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

constexpr const char* kHoItemConditionTargetText = "Select a target to be checked by this condition.";
constexpr const char* kZoomConditionTargetText = "A ZoomContent object to be checked by this condition.";

std::shared_ptr<CHOInstance> RunningHoInstance() {
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    return inventory ? inventory->GetCurrentHoInstance() : nullptr;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CHOPassedCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CIsHoItemCollectedCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CIsHoItemOnTheListCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CMinigamePassedCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CZoomCurrentlyOpenCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CZoomFinishedCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CZoomShownCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CIsLocationVisitedCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CCutscenePlayedCondition, CCondition, kClassCondition)

bool CHOPassedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHOPassedCondition> fields(type);
    fields.Field("Ho instance", &CHOPassedCondition::m_HoInstance)
        .Description("Select a HOInstance object to be checked by this condition.");
    return true;
}

bool CIsHoItemCollectedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsHoItemCollectedCondition> fields(type);
    fields.Field("Target", &CIsHoItemCollectedCondition::m_Target).Description(kHoItemConditionTargetText);
    return true;
}

bool CIsHoItemOnTheListCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsHoItemOnTheListCondition> fields(type);
    fields.Field("Target", &CIsHoItemOnTheListCondition::m_Target).Description(kHoItemConditionTargetText);
    return true;
}

bool CMinigamePassedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CMinigamePassedCondition> fields(type);
    fields.Field("Minigame", &CMinigamePassedCondition::m_Minigame)
        .Description("A Minigame object to be checked by this condition.");
    return true;
}

bool CZoomCurrentlyOpenCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CZoomCurrentlyOpenCondition> fields(type);
    fields.Field("Zoom", &CZoomCurrentlyOpenCondition::m_Zoom).Description(kZoomConditionTargetText);
    return true;
}

bool CZoomFinishedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CZoomFinishedCondition> fields(type);
    fields.Field("Zoom", &CZoomFinishedCondition::m_Zoom).Description(kZoomConditionTargetText);
    return true;
}

bool CZoomShownCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CZoomShownCondition> fields(type);
    fields.Field("Zoom", &CZoomShownCondition::m_Zoom).Description(kZoomConditionTargetText);
    return true;
}

bool CIsLocationVisitedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsLocationVisitedCondition> fields(type);
    fields.Field("Location", &CIsLocationVisitedCondition::m_Location)
        .Description("A Project_Location target to be checked by this condition.");
    return true;
}

bool CCutscenePlayedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCutscenePlayedCondition> fields(type);
    fields.Field("Cutscene", &CCutscenePlayedCondition::m_Cutscene)
        .Description("Select a CutsceneInvoker object to be checked by this condition.");
    return true;
}

bool CHOPassedCondition::CheckCondition() {
    std::shared_ptr<CHOInstance> instance = m_HoInstance.lock();
    if (!instance) {
        LogError(__FILE__, __LINE__, "zk::CHOPassedCondition::CheckCondition", 0,
                 "Target not set in HOPassedCondition!");
        return IsReversed();
    }
    // A scene being played is never passed, whatever it has found.
    if (RunningHoInstance() == instance) return false;
    return instance->IsFinished(false);
}

bool CIsHoItemCollectedCondition::CheckCondition() {
    std::shared_ptr<CHOItemBase> item = m_Target.lock();
    if (!item) return false;
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    if (!inventory) {
        LogWarning(__FILE__, __LINE__, "zk::CIsHoItemCollectedCondition::CheckCondition", 0,
                   "CIsHoItemCollectedCondition used when there is no active HO Instance.");
        return false;
    }
    if (!inventory->GetCurrentHoInstance()) return false;
    return item->IsItemFound();
}

bool CIsHoItemOnTheListCondition::CheckCondition() {
    std::shared_ptr<CHOItemBase> item = m_Target.lock();
    if (!item) return false;
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    if (!inventory) {
        LogWarning(__FILE__, __LINE__, "zk::CIsHoItemOnTheListCondition::CheckCondition", 0,
                   "CIsHoItemOnTheListCondition used when there is no active HO Instance.");
        return false;
    }
    std::shared_ptr<CHOInstance> running = inventory->GetCurrentHoInstance();
    if (!running) return false;
    return item->GetInstanceOwner() == running;
}

bool CMinigamePassedCondition::CheckCondition() {
    std::shared_ptr<CBaseMinigame> minigame = m_Minigame.lock();
    if (!minigame) return IsReversed();
    return minigame->IsFinished();
}

bool CZoomConditionBase::CheckCondition() {
    std::shared_ptr<CZoomContent> zoom = m_Zoom.lock();
    if (!zoom) return IsReversed();
    return Ask(*zoom);
}

bool CZoomCurrentlyOpenCondition::Ask(CZoomContent& zoom) const { return zoom.IsVisible(); }

bool CZoomFinishedCondition::Ask(CZoomContent& zoom) const { return zoom.IsExpired(); }

bool CZoomShownCondition::Ask(CZoomContent& zoom) const { return zoom.IsShown(); }

bool CIsLocationVisitedCondition::CheckCondition() {
    std::shared_ptr<CProject_Location> location = m_Location.lock();
    if (!location) return IsReversed();
    std::shared_ptr<CProject> project = FindOwningProject(*location);
    if (!project) return IsReversed();
    std::shared_ptr<CHierarchy> loaded = project->GetHierarchyForNode(location.get());
    if (!loaded) return IsReversed();
    return loaded->IsVisited();
}

bool CCutscenePlayedCondition::CheckCondition() {
    std::shared_ptr<CCutsceneInvoker> invoker = m_Cutscene.lock();
    if (!invoker) return IsReversed();
    return invoker->IsAlreadyPlayed();
}

}  // namespace zk
