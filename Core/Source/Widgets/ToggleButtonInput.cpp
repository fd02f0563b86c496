// The toggle button's input: the left mouse button switches it on press,
// the Press gesture at its end, and the gamepad's Press always toggles it,
// even inside a radio group.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Widgets/RadioGroup.h"
#include "Core/Source/Widgets/ToggleButton.h"

namespace zk {

namespace {

constexpr int32_t kToggleLeftButton = 1;
constexpr int32_t kToggleGamepadPress = 3;

}  // namespace

void CToggleButton::SwitchByPlayer() {
    if (std::shared_ptr<CRadioGroup> group = m_RadioGroup.lock()) {
        if (!m_Toggled) group->SelectMember(rtti_pointer_cast<CToggleButton>(GetSelf()));
        return;
    }
    Toggle();
}

void CToggleButton::MouseButtonDown(int32_t button) {
    // The widget's handling: the button's would not toggle.
    CWidget::MouseButtonDown(button);
    if (button != kToggleLeftButton) return;
    if (m_PointerOver) {
        SetPressedFlag(true);
        m_LayoutPending = true;
        RefreshStateImage();
    }
    SwitchByPlayer();
}

void CToggleButton::GestureEnd(SGestureEventInfo* info) {
    CButton::GestureEnd(info);
    if (IsTouchPressGesture(info)) SwitchByPlayer();
}

bool CToggleButton::OnGamepadAction(int32_t action) {
    const bool handled = CButton::OnGamepadAction(action);
    if (action != kToggleGamepadPress) return handled;
    Toggle();
    return true;
}

}  // namespace zk
