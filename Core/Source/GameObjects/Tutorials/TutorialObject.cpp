// Stand-in bodies until the tutorial object is built whole: the old least
// form's behaviour under the new declaration.

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>

namespace zk {

ZK_RTTI_IMPLEMENT(CTutorialObject, CWidget, 0)

bool CTutorialObject::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTutorialObject> fields(type);
    fields.Field("Tutorial finished", &CTutorialObject::m_TutorialFinished, kFieldFlag1);
    fields.Field("Compulsory", &CTutorialObject::m_Compulsory)
        .Description("This tutorial will be shown even if tutorials were skipped by the player.");
    DeclareFunction(type, "IsFinished", &CTutorialObject::IsFinished, kFunctionTextCallable);
    DeclareFunction(type, "SetTutorialAsNotCompulsory", &CTutorialObject::SetTutorialAsNotCompulsory);
    DeclareTrigger<void (*)()>(type, "OnTutorialActivate");
    DeclareTrigger<void (*)()>(type, "OnTutorialDeactivate");
    return true;
}

namespace {

std::weak_ptr<CTutorialObject>& ActiveTutorial() {
    static std::weak_ptr<CTutorialObject> active;
    return active;
}

}  // namespace

CTutorialObject::~CTutorialObject() = default;

void CTutorialObject::Update(float timeStep) { CWidget::Update(timeStep); }
bool CTutorialObject::Validate(const HierarchyObjectPtr& object) { return CWidget::Validate(object); }
std::shared_ptr<CClassField> CTutorialObject::FindLegacyField(const std::string& name, const std::string& group,
                                                              bool& wholeValue) {
    return CWidget::FindLegacyField(name, group, wholeValue);
}
void CTutorialObject::EnterLocation() { CWidget::EnterLocation(); }
void CTutorialObject::LeaveLocation() {
    CWidget::LeaveLocation();
    if (IsVisible()) DeactivateTutorial();
}
void CTutorialObject::OnCreate(bool loading) { CWidget::OnCreate(loading); }
void CTutorialObject::OnLoad() { CWidget::OnLoad(); }
int32_t CTutorialObject::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers,
                                                 int32_t type) {
    return CWidget::GetGamepadInputTriggers(triggers, type);
}
void CTutorialObject::OnFadeOutFinished() {}

void CTutorialObject::ActivateTutorial() {
    ActiveTutorial() = rtti_pointer_cast<CTutorialObject>(GetSelf());
    FireTrigger("OnTutorialActivate");
    FireActions("OnTutorialActivate");
}

void CTutorialObject::DeactivateTutorial() {
    ActiveTutorial().reset();
    FireTrigger("OnTutorialDeactivate");
    FireActions("OnTutorialDeactivate");
}

void CTutorialObject::ConnectEventsToTargets(const std::shared_ptr<CWidget>&) {}
void CTutorialObject::ShowTutorial() {}

void CTutorialObject::CloseTutorial(bool markFinished) {
    LogMessage(__FILE__, __LINE__, "zk::CTutorialObject::CloseTutorial", 0, "%s: Closing tutorial", GetPath().c_str());
    if (IsVisible()) {
        SetVisible(false);
        DeactivateTutorial();
    }
    if (markFinished) m_TutorialFinished = true;
}

void CTutorialObject::TargetClicked(const SEventCallInfo&) {}
void CTutorialObject::SkipTutorial(const SEventCallInfo&) {}
void CTutorialObject::SkipTutorialConfirm(const SEventCallInfo&) {}

bool CTutorialObject::IsAnyTutorialActive() { return !ActiveTutorial().expired(); }
std::shared_ptr<CTutorialObject> CTutorialObject::GetActiveTutorial() { return ActiveTutorial().lock(); }
std::vector<std::shared_ptr<CWidget>> CTutorialObject::CollectTargets() { return {}; }
bool CTutorialObject::IsTarget(const HierarchyObjectPtr&) { return false; }
bool CTutorialObject::CanBeShown() { return true; }
void CTutorialObject::DisconnectFromTargets() {}

}  // namespace zk
