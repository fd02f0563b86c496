#pragma once
// CToggleButton: a button that stays in or out. The left mouse button (on
// press, not release), a Press gesture or the gamepad's Press switches it;
// inside a radio group pressing a button that is out selects it and puts
// the group's other members out, and pressing one that is in does nothing.
// While in it shows its down image.
//
// Files: ToggleButton.cpp (class definition, state changes, look),
// ToggleButtonInput.cpp (mouse, gesture and gamepad input).

#include "Core/Source/Widgets/Button.h"

#include <memory>

namespace zk {

class CRadioGroup;

class CToggleButton : public CButton {
    ZK_RTTI_CLASS(CToggleButton)

public:
    CToggleButton() noexcept = default;
    ~CToggleButton() override;

    // --- Operations added by the class, in their order ---
    virtual void SetRadioGroup(const std::weak_ptr<CRadioGroup>& group);
    // False without doing anything when already in; otherwise sets
    // "Pressed" and "Toggled", refreshes the look, then fires
    // "OnButtonToggled", "OnCheckboxToggled"(true) and the "OnPressedIn"
    // actions.
    virtual bool ToggleIn();
    // The mirror of ToggleIn ("OnCheckboxToggled"(false), "OnPressedOut").
    virtual bool ToggleOut();
    virtual bool IsToggled() { return m_Toggled; }
    virtual void SetToggled(bool toggled);
    virtual void Toggle();
    // The silent forms change the state and the look without events.
    virtual void SetToggledSilently(bool toggled);
    virtual void ToggleSilently();
    virtual void ToggleInSilently();
    virtual void ToggleOutSilently();

    std::shared_ptr<CRadioGroup> GetRadioGroup() const { return m_RadioGroup.lock(); }

    // --- Inherited operations ---
    // The down image while in; the button's fall-backs between images and
    // its press countdown do not apply.
    void RefreshStateImage() override;
    void MouseButtonDown(int32_t button) override;
    void GestureEnd(SGestureEventInfo* info) override;
    bool OnGamepadAction(int32_t action) override;
    // In editor mode a change of "Toggled" shows at once.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    static std::shared_ptr<CClassField> GetToggledField();

private:
    // Selects the button through its live group unless it is already in;
    // without a group, Toggle.
    void SwitchByPlayer();
    // Sets or clears "Pressed" and "Toggled" and refreshes the look.
    void ApplyToggleState(bool toggled);

    bool m_Toggled = false;  // "Toggled"
    std::weak_ptr<CRadioGroup> m_RadioGroup;
};

}  // namespace zk
