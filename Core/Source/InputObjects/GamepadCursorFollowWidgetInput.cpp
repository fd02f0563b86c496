#include "Core/Source/InputObjects/GamepadCursor.h"

#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CGamepadCursorFollowWidgetInput, CGamepadSelector, 0)

void CGamepadSelector::SelectActiveElement() {
    std::shared_ptr<CProject_GamepadInput> project = CProject_GamepadInput::GetInstance();
    std::shared_ptr<CHierarchyObject> element = project ? project->GetActiveElement() : nullptr;
    if (!element) return;
    // Only widgets can be selected; another active element changes nothing.
    if (std::shared_ptr<CWidget> widget = CWidget::Cast(element->GetObjectSelf())) Select(widget);
}

void CGamepadCursorFollowWidgetInput::ActivateGamepadInput() {
    CGamepadInput::ActivateGamepadInput();
    RefreshCursorVisibility();
    SelectActiveElement();
}

void CGamepadCursorFollowWidgetInput::OnActionInvoked(std::shared_ptr<CHierarchyObject> action) {
    CGamepadSelector::OnActionInvoked(std::move(action));
    SelectActiveElement();
}

void CGamepadCursorFollowWidgetInput::OnActiveElementChanged() { SelectActiveElement(); }

}  // namespace zk
