#include "Tests/Core/HierarchyAndObjects/ServiceTestClasses.h"

#include "Core/Source/Morl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace servicetest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CServiceLamp, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CServiceButton, CWidget, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CServiceDialog, CDialog, 0)

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CServiceLamp::IsBusy(float& remainingTime) {
    if (!busyForever && busyFor < 0.0f) return false;
    remainingTime = busyForever ? 1.0f : busyFor;
    return true;
}

void CServiceLamp::FastForward() {
    ++fastForwards;
    Journal().push_back("ff " + GetName());
    busyFor = -1.0f;
    if (onFastForward) onFastForward();
}

void CServiceLamp::Update(float timeStep) {
    if (journalUpdates) Journal().push_back("update " + std::to_string(timeStep));
    CHierarchyObject::Update(timeStep);
}

bool CServiceLamp::KeyboardKeyDown(int32_t key) {
    Journal().push_back("key " + GetName());
    return key == handledKey;
}

bool CServiceButton::KeyboardChar(const SKeyboardChar& character) {
    Journal().push_back("char " + GetName());
    return character.character == handledChar;
}

std::shared_ptr<CServiceButton> MakeButton(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name,
                                           const HierarchyObjectPtr& parent, float x, float y, float width,
                                           float height) {
    auto button = Make<CServiceButton>(hierarchy, name, parent);
    button->SetPosition(vec2{x, y});
    button->SetWidth(width);
    button->SetHeight(height);
    return button;
}

}  // namespace servicetest
