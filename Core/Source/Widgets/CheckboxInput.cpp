// The check box's input: pointer hover and presses light its highlight, the
// left click and the Press gesture toggle it, and the gamepad selects and
// checks it.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/Widgets/Checkbox.h"

namespace zk {

namespace {

// Gamepad actions the box performs.
constexpr int32_t kGamepadSelect = 1;
constexpr int32_t kGamepadDeselect = 2;
constexpr int32_t kGamepadCheck = 6;

}  // namespace

void CCheckbox::PlaySoundIfEnabled(const char* name) {
    if (PlaysMechanicsSounds()) PlayMechanicsSound(name);
}

void CCheckbox::MouseButtonDown(int32_t button) {
    CWidget::MouseButtonDown(button);
    m_Held = true;
    RefreshImages();
}

void CCheckbox::MouseButtonUp(int32_t button) {
    CWidget::MouseButtonUp(button);
    m_Held = false;
    RefreshImages();
}

void CCheckbox::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    if (kind != 0) return;
    Toggle();
    PlaySoundIfEnabled("Checkbox_Click");
}

void CCheckbox::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CWidget::MouseEnter(previous, position);
    m_PointerOver = true;
    RefreshImages();
    PlaySoundIfEnabled("Checkbox_Over");
    FireActions("OnMouseEnter");
}

void CCheckbox::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
    m_PointerOver = false;
    RefreshImages();
    FireActions("OnMouseLeave");
}

void CCheckbox::GestureStart(SGestureEventInfo* info) {
    if (!IsTouchPressGesture(info)) return;
    m_Held = true;
    RefreshImages();
}

void CCheckbox::GestureEnd(SGestureEventInfo* info) {
    if (!IsTouchPressGesture(info)) return;
    m_Held = false;
    Toggle();
    RefreshImages();
}

void CCheckbox::GestureCancel(SGestureEventInfo* info) {
    if (!IsTouchPressGesture(info)) return;
    m_Held = false;
    RefreshImages();
}

void CCheckbox::GetExpectedGestures(std::set<int>& kinds) { kinds.insert(EGestureType::Press); }

void CCheckbox::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(kGamepadSelect);
    actions.push_back(kGamepadDeselect);
    actions.push_back(kGamepadCheck);
}

bool CCheckbox::OnGamepadAction(int32_t action) {
    switch (action) {
        case kGamepadSelect:
        case kGamepadDeselect:
            m_PointerOver = action == kGamepadSelect;
            RefreshImages();
            FireActions(m_PointerOver ? "OnMouseEnter" : "OnMouseLeave");
            return true;
        case kGamepadCheck:
            Toggle();
            FireTriggerWith<void (*)(vec2)>(*this, "OnClick", GetPositionAbsolute());
            return true;
        default:
            return false;
    }
}

}  // namespace zk
