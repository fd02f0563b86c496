#pragma once
// CGamepadInputAction: binds one pad input (a button, a trigger, or a stick
// pushed one way) to game behaviour. While its controller has activated it,
// it listens to the pad: its input going down invokes it ("OnTrigger"),
// optionally only after a hold and repeating while held; its input going up
// releases it ("OnReleased"). It presents itself through its own widgets or
// a row of the project's global actions list.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBaseProgressBar;
class CGamepadInput;
class CPanel;
class CWidget;

// Stick direction codes of GetStickDirection.
namespace EStickDirection {
enum : int32_t { Left = 0, Right = 1, Up = 2, Down = 3, None = 4 };
}

class CGamepadInputAction : public CHierarchyObject {
    ZK_RTTI_CLASS(CGamepadInputAction)

public:
    CGamepadInputAction() = default;

    virtual bool IsWidgetAction() { return false; }
    virtual bool CanActivate() { return true; }
    virtual bool PerformsAction() { return true; }
    virtual std::string GetDebugDescription();
    virtual bool OnOwnerAccepted() { return true; }
    virtual void OnOwnerCancelled() {}
    virtual void OnWidgetSelected(std::shared_ptr<CHierarchyObject>) {}
    virtual void OnWidgetDeselected(std::shared_ptr<CHierarchyObject>) {}
    virtual bool IsHiddenInGlobalList() { return m_HideInGlobalList; }
    virtual void RefreshEditorFields() {}
    virtual void Invoke();
    virtual void OnButtonPressed() {}
    virtual void OnButtonReleased() { Release(); }
    virtual void OnTriggerPressed();
    virtual void OnTriggerReleased() { Release(); }
    virtual void OnStickEngaged() {}
    virtual void OnStickReleased();
    virtual void OnActivated() {}
    virtual void OnDeactivated() { Release(); }
    virtual void Release();

    void OnLoad() override;
    void OnGamepadButtonDown(int32_t pad, int32_t button) override;
    void OnGamepadButtonUp(int32_t pad, int32_t button) override;
    void OnGamepadTrigger(int32_t pad, int32_t index, float value) override;
    void OnGamepadStick(int32_t pad, int32_t index, const vec2& value) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

    std::shared_ptr<CGamepadInput> GetOwnerController();
    bool AcceptsInput(int32_t pad);
    void SetActivated(bool on);
    void DoCheckActivity();
    void CheckActivity();
    void SetHighlighted(bool on);
    void RefreshPresentation();
    void StartHold();
    void CancelHold();
    void Invoking(float progress);
    // The hold timer's per-frame step: hands its progress to Invoking, with
    // exactly 1 once, when the time is up.
    void InvokingStep(float progress);
    // The re-invoke timer's callback.
    void OnActionInvoked() { Invoke(); }
    static int32_t GetStickDirection(float x, float y);

    std::shared_ptr<CWidget> GetPresentationWidget();
    void ClearPresentation();

    // The button that stands for the action's input: its button, else its
    // trigger's or stick's button value, else 0.
    int32_t GetButtonKey() const;

    int32_t GetButton() const { return m_Button; }
    int32_t GetTrigger() const { return m_Trigger; }
    // The reflected object's trigger lookup stays callable beside this one.
    using CHierarchyObject::GetTrigger;
    int32_t GetThumbstick() const { return m_Thumbstick; }
    const std::string& GetActionDescription() const { return m_Description; }
    bool IsActivated() const { return m_Activated; }
    bool IsBlocked() const { return m_Blocked; }
    bool IsHighlighted() const { return m_Highlighted; }
    bool HasInvoked() const { return m_Invoked; }
    void SetActivatedFlag(bool on) { m_Activated = on; }
    // Sets the blocked flag; a new block stops the repetition.
    void SetBlockedFlag(bool blocked);
    void SetDisplay(const std::string& text, const std::string& icon) {
        m_DisplayText = text;
        m_IconTextureName = icon;
    }
    const std::string& GetDisplayText() const { return m_DisplayText; }
    const std::string& GetIconTextureName() const { return m_IconTextureName; }

    // Set-up from code (tests and tools); data sets the same through fields.
    void SetInput(int32_t button, int32_t trigger, int32_t thumbstick, int32_t direction = EStickDirection::None) {
        m_Button = button;
        m_Trigger = trigger;
        m_Thumbstick = thumbstick;
        m_ThumbstickDirection = direction;
    }
    void SetAdditionalButtons(const std::vector<int32_t>& buttons) { m_AdditionalButtons = buttons; }
    void SetHoldToInvoke(bool on, float seconds) {
        m_HoldToInvoke = on;
        m_HoldTime = seconds;
    }
    void SetReinvoke(bool on, float first, float next) {
        m_Reinvoke = on;
        m_FirstReinvokeTime = first;
        m_ReinvokeTime = next;
    }
    void SetDescription(const std::string& text) { m_Description = text; }
    void SetHideInGlobalList(bool on) { m_HideInGlobalList = on; }
    void SetPresentationWidget(const std::shared_ptr<CRttiClass>& w) { m_PresentationWidget = w; }
    void SetProgressBar(const std::shared_ptr<CRttiClass>& w) { m_ProgressBar = w; }
    void SetActionIcon(const std::shared_ptr<CRttiClass>& w) { m_ActionIcon = w; }
    void SetHoldIcon(const std::shared_ptr<CRttiClass>& w) { m_HoldIcon = w; }
    void SetHighlightWidget(const std::shared_ptr<CRttiClass>& w) { m_HighlightWidget = w; }

    static constexpr const char* kReinvokingTimer = "reinvoking_timer";
    static constexpr const char* kInvokingTimer = "invoking_timer";

protected:
    int32_t m_Button = 0;                                   // "Button"
    std::vector<int32_t> m_AdditionalButtons;               // "Additional Buttons"
    int32_t m_Trigger = 0;                                  // "Trigger"
    int32_t m_Thumbstick = 0;                               // "Thumbstick"
    int32_t m_ThumbstickDirection = EStickDirection::None;  // "Thumbstick Direction"
    float m_HoldTime = 0.5f;                                // "Time"
    std::string m_Description;                              // "Description"
    reference_ptr<CWidget> m_PresentationWidget;            // "Presentation Widget"
    reference_ptr<CWidget> m_PresentationLabel;             // "Presentation Label"
    reference_ptr<CBaseProgressBar> m_ProgressBar;          // "Progress Bar"
    reference_ptr<CPanel> m_ActionIcon;                     // "Action Icon"
    reference_ptr<CPanel> m_HoldIcon;                       // "Icon"
    reference_ptr<CWidget> m_HighlightWidget;               // "Highlight Widget"
    bool m_HoldToInvoke = false;                            // "Enabled" (hold to invoke)
    bool m_Activated = false;
    bool m_Blocked = false;
    bool m_Highlighted = false;
    bool m_StickEngaged = false;
    bool m_TriggerPressed = false;
    std::string m_DisplayText;
    std::string m_IconTextureName;
    bool m_HideInGlobalList = false;  // "Hide In Global Action List"
    bool m_Invoked = false;
    bool m_FirstReinvokePending = true;
    float m_FirstReinvokeTime = 0.5f;  // "First reinvoke time"
    float m_ReinvokeTime = 0.5f;       // "Reinvoke time"
    bool m_Reinvoke = false;           // "Enabled" (re-invoke)
    bool m_ReinvokeOnReturn = false;
};

}  // namespace zk
