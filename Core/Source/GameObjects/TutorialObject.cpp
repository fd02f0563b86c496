#include "Core/Source/GameObjects/TutorialObject.h"

#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

#include <memory>

namespace zk {

ZK_RTTI_IMPLEMENT(CTutorialObject, CWidget, 0)

bool CTutorialObject::DeclareFields(const ClassTypeInfoPtr& type) {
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

void CTutorialObject::LeaveLocation() {
    CWidget::LeaveLocation();
    if (IsVisible()) DeactivateTutorial();
}

bool CTutorialObject::IsAnyTutorialActive() { return !ActiveTutorial().expired(); }

}  // namespace zk
