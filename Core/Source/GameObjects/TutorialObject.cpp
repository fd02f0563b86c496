#include "Core/Source/GameObjects/TutorialObject.h"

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

// Main thread only, like every widget.
std::weak_ptr<CTutorialObject>& ActiveTutorial() {
    static std::weak_ptr<CTutorialObject> active;
    return active;
}

}  // namespace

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

void CTutorialObject::CloseTutorial(bool markFinished) {
    LogMessage(__FILE__, __LINE__, "zk::CTutorialObject::CloseTutorial", 0, "%s: Closing tutorial", GetPath().c_str());
    if (IsVisible()) {
        SetVisible(false);
        DeactivateTutorial();
    }
    if (markFinished) m_TutorialFinished = true;
}

void CTutorialObject::LeaveLocation() {
    CWidget::LeaveLocation();
    if (IsVisible()) DeactivateTutorial();
}

bool CTutorialObject::IsAnyTutorialActive() { return !ActiveTutorial().expired(); }

}  // namespace zk
