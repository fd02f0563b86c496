// CTutorialObject: its registration, the per-frame show, showing and
// closing, the validation of its group and its life-cycle steps.

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CTutorialObject, CWidget, 0)

namespace {

// "Targets", for the stored "Target1" to "Target8" FindLegacyField maps onto it.
CFieldRef g_TtTargetsField;

constexpr const char* kTtClickTargetEvent = "OnClickTarget";
constexpr const char* kTtActivateConditions = "Activate Conditions";
constexpr const char* kTtGroupField = "Tutorial Group";
// Bit 0 of a hierarchy's fast-forward mode: its tutorials stay as they are.
constexpr int kTtFastForwardSkipsTutorials = 1;
// The kinds of gamepad binding: switch on, off.
constexpr int32_t kTtGamepadActivate = 0;
constexpr int32_t kTtGamepadDeactivate = 1;

void DeclareTtEvent(FieldTableBase& fields, const char* name) {
    fields.Plain("Events", name, kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
}

void DeclareTtFields(FieldTable<CTutorialObject>& fields) {
    using C = CTutorialObject;
    if (CClassField* targets = fields.Field("Targets", &C::m_Targets).Get())
        g_TtTargetsField.Assign(targets->GetSelf());
    fields.Field(kTtGroupField, &C::m_TutorialGroup, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Compulsory", &C::m_Compulsory, kFieldEditorPresentation)
        .Description("This tutorial will be shown even if tutorials were skipped by the player.");
    fields.Field("Skip button", &C::m_SkipButton);
    fields.Field("All conditions must be true", &C::m_AllConditionsMustBeTrue);
    fields.Field("Fade Time", &C::m_FadeTime);
    fields.Field("HO labels are targets", &C::m_HOLabelsAreTargets);
    fields.Field("ZoomingRectangle for tutorial", &C::m_ZoomingRectangle);
    fields.Field("Tutorial finished", &C::m_TutorialFinished, kFieldFlag1);
}

}  // namespace

bool CTutorialObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTutorialObject;
    FieldTable<C> fields(type);
    for (int number = 1; number <= kClickTargetEvents; ++number)
        DeclareTtEvent(fields, (kTtClickTargetEvent + std::to_string(number)).c_str());
    DeclareTtFields(fields);
    for (const char* event :
         {"OnShow", "OnHide", "OnCommit", "OnRollBack", "OnSkip", "OnTutorialActivate", "OnTutorialDeactivate"})
        DeclareTtEvent(fields, event);
    fields.Plain("Events", kTtActivateConditions, kFieldDropDown)
        .Category("Events")
        .DropDown(&ConditionClassDropDownProvider);
    for (const char* trigger : {"OnTutorialShow", "OnTutorialHide", "OnTutorialActivate", "OnTutorialDeactivate"})
        DeclareTrigger<void (*)()>(type, trigger);
    DeclareFunction(type, "TargetClicked", &C::TargetClicked);
    DeclareFunction(type, "SkipTutorial", &C::SkipTutorial);
    DeclareFunction(type, "SkipTutorialConfirm", &C::SkipTutorialConfirm);
    DeclareFunction(type, "SetTutorialAsNotCompulsory", &C::SetTutorialAsNotCompulsory);
    DeclareFunction(type, "CloseTutorial", &C::CloseTutorial, kFunctionTextCallable);
    DeclareFunction(type, "ShowTutorial", &C::ShowTutorial, kFunctionTextCallable);
    DeclareFunction(type, "IsActive", &C::IsActive, kFunctionTextCallable);
    DeclareFunction(type, "IsFinished", &C::IsFinished, kFunctionTextCallable);
    return true;
}

CTutorialObject::~CTutorialObject() = default;

std::shared_ptr<CClassField> CTutorialObject::GetTargetsField() { return g_TtTargetsField.Get(); }

// --- Showing ---

void CTutorialObject::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (IsEditorMode() || m_TutorialFinished || IsVisible() || IsAnyTutorialActive()) return;
    if (!CheckConditions("Events." + std::string(kTtActivateConditions), m_AllConditionsMustBeTrue)) return;
    ShowTutorial();
}

void CTutorialObject::ShowTutorial() {
    LogMessage(__FILE__, __LINE__, "zk::CTutorialObject::ShowTutorial", 0, "%s: Show tutorial", GetPath().c_str());
    if (IsVisible()) return;
    if (CHierarchy* hierarchy = GetHierarchyRaw())
        if (hierarchy->IsFastForwarding() && (hierarchy->GetFastForwardMode() & kTtFastForwardSkipsTutorials) != 0)
            return;
    if (!CanBeShown()) {
        // Done without being seen.
        m_TutorialFinished = true;
        return;
    }
    FadeIn(m_FadeTime);
    ActivateTutorial();
    FireActions("OnShow");
    FireTrigger("OnTutorialShow");
}

bool CTutorialObject::CanBeShown() {
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        if (project->IsFastForwarding()) return false;
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile) return true;
    profile->SyncTutorialGroups();
    return !profile->IsTutorialGroupSkipped(m_TutorialGroup);
}

// --- Closing ---

void CTutorialObject::CloseTutorial(bool markFinished) {
    LogMessage(__FILE__, __LINE__, "zk::CTutorialObject::CloseTutorial", 0, "%s: Closing tutorial", GetPath().c_str());
    DisconnectFromTargets();
    if (IsVisible()) {
        std::shared_ptr<CProject> project = FindOwningProject(*this);
        std::shared_ptr<IHierarchy> current = project ? project->GetCurrentHierarchy() : nullptr;
        if (current && current.get() == GetHierarchyRaw()) {
            // The rest follows in OnFadeOutFinished.
            FadeOut(m_FadeTime);
        } else {
            Hide();
            DeactivateTutorial();
        }
    }
    if (markFinished) m_TutorialFinished = true;
}

void CTutorialObject::OnFadeOutFinished() {
    LogMessage(__FILE__, __LINE__, "zk::CTutorialObject::OnFadeOutFinished", 0, "%s: Closed and hidden tutorial",
               GetPath().c_str());
    DeactivateTutorial();
    FireActions("OnHide");
    FireTrigger("OnTutorialHide");
    FireActions(m_TutorialFinished ? "OnCommit" : "OnRollBack");
}

// --- Validation and loading ---

std::string CTutorialObject::FindTutorialGroupProblem() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return {};
    if (project->GetDifficultySettings())
        return project->FindTutorialGroup(m_TutorialGroup) ? std::string() : "Undefined Tutorial Group!";
    if (!m_TutorialGroup.empty() && m_TutorialGroup != CProject_DifficultySettings::kDefaultTutorialGroup)
        return "Undefined Tutorial Group - Project is not using Tutorial Groups!";
    return {};
}

bool CTutorialObject::Validate(const HierarchyObjectPtr& object) {
    const bool base = CWidget::Validate(object);
    const std::string problem = FindTutorialGroupProblem();
    if (!problem.empty()) {
        const std::string reason = GetPath() + " reason: In property " + kTtGroupField;
        LogError(__FILE__, __LINE__, "zk::CTutorialObject::Validate", 0, "%s: %s (%s)", problem.c_str(), reason.c_str(),
                 MORL_GUID::ToString(*GetGuid()).c_str());
    }
    return base && problem.empty();
}

std::shared_ptr<CClassField> CTutorialObject::FindLegacyField(const std::string& name, const std::string& group,
                                                              bool& wholeValue) {
    if (group.empty())
        for (int number = 1; number <= kClickTargetEvents; ++number)
            if (name == "Target" + std::to_string(number)) return g_TtTargetsField.Get();
    return CWidget::FindLegacyField(name, group, wholeValue);
}

// --- Life cycle ---

void CTutorialObject::EnterLocation() {
    CWidget::EnterLocation();
    if (IsVisible()) ActivateTutorial();
}

void CTutorialObject::LeaveLocation() {
    CWidget::LeaveLocation();
    if (IsVisible()) DeactivateTutorial();
}

void CTutorialObject::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) SetNoInput(true);
}

void CTutorialObject::OnLoad() {
    CWidget::OnLoad();
    SetNoInput(true);
}

int32_t CTutorialObject::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers,
                                                 int32_t /*type*/) {
    triggers.emplace_back(kTtGamepadActivate, "OnTutorialActivate");
    triggers.emplace_back(kTtGamepadDeactivate, "OnTutorialDeactivate");
    return kGamepadContext;
}

}  // namespace zk
