// The back-switcher picker: finds the scene's way back out of a close-up,
// offers its action, and after the action was used looks for the next one.

#include "Core/Source/InputObjects/GamepadPicker.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/HierarchySwitcher.h"

namespace zk {

namespace {

constexpr float kBackSwitcherRetrySeconds = 0.5f;
constexpr float kBackSwitcherAfterUseSeconds = 2.0f;

std::shared_ptr<CHierarchySwitcher> FirstBackSwitcherUnder(CHierarchyObject* object) {
    if (!object) return nullptr;
    if (auto switcher = rtti_pointer_cast<CHierarchySwitcher>(object->GetSelf())) {
        // A switcher the player cannot use now is passed over.
        if (switcher->IsVisible() && switcher->IsInputEnabled() && switcher->IsBackSwitcher()) return switcher;
    }
    for (CHierarchyObject* child : std::vector<CHierarchyObject*>(object->GetChildren()))
        if (std::shared_ptr<CHierarchySwitcher> found = FirstBackSwitcherUnder(child)) return found;
    return nullptr;
}

}  // namespace

std::shared_ptr<CWidget> CBackSwitcherGamepadPicker::FindBackSwitcher() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy) return nullptr;
    return FirstBackSwitcherUnder(From(hierarchy->GetRoot()));
}

void CBackSwitcherGamepadPicker::RefreshBackSwitcher() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    if (std::shared_ptr<CWidget> switcher = FindBackSwitcher()) {
        SetTarget(switcher);
        if (Select(switcher)) return;
    }
    SetTimer(kFindingTimer, "RefreshBackSwitcher", kBackSwitcherRetrySeconds, false, false, false);
}

void CBackSwitcherGamepadPicker::ActivateGamepadInput() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadPicker::ActivateGamepadInput();
    RefreshBackSwitcher();
}

void CBackSwitcherGamepadPicker::DeactivateGamepadInput() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadPicker::DeactivateGamepadInput();
    m_Target.reset();
    KillTimer(kFindingTimer);
}

void CBackSwitcherGamepadPicker::OnActionInvoked(std::shared_ptr<CHierarchyObject> action) {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadPicker::OnActionInvoked(std::move(action));
    if (!GetTarget()) return;
    Select(nullptr);
    SetTarget(nullptr);
    SetTimer(kFindingTimer, "RefreshBackSwitcher", kBackSwitcherAfterUseSeconds, false, false, false);
}

}  // namespace zk
