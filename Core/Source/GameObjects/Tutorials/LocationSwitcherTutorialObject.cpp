// CLocationSwitcherTutorialObject: its registration, the listener while it
// is active and the miss tap.

#include "Core/Source/GameObjects/Tutorials/LocationSwitcherTutorialObject.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

#include <set>

namespace zk {

ZK_RTTI_IMPLEMENT(CLocationSwitcherTutorialObject, CTutorialObject, 0)

namespace {

constexpr const char* kTtMissTapEvent = "On Miss Tap";

}  // namespace

bool CLocationSwitcherTutorialObject::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CLocationSwitcherTutorialObject> fields(type);
    fields.Plain("Events", kTtMissTapEvent, kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    return true;
}

void CLocationSwitcherTutorialObject::ActivateTutorial() {
    CTutorialObject::ActivateTutorial();
    ListenToInput(std::set<int>());
}

void CLocationSwitcherTutorialObject::DeactivateTutorial() {
    CTutorialObject::DeactivateTutorial();
    StopListeningToInput();
}

void CLocationSwitcherTutorialObject::OnTap(const std::shared_ptr<CWidget>& object, const vec2& /*position*/) {
    JudgeMissTap(object);
}

void CLocationSwitcherTutorialObject::OnGestureStart(const std::shared_ptr<CWidget>& object,
                                                     SGestureEventInfo* /*info*/) {
    JudgeMissTap(object);
}

void CLocationSwitcherTutorialObject::OnGesturePerformed(const std::shared_ptr<CWidget>& object,
                                                         SGestureEventInfo* /*info*/) {
    JudgeMissTap(object);
}

void CLocationSwitcherTutorialObject::JudgeMissTap(const std::shared_ptr<CWidget>& object) {
    if (!IsTarget(object ? object->GetObjectSelf() : nullptr)) FireActions(kTtMissTapEvent);
}

}  // namespace zk
