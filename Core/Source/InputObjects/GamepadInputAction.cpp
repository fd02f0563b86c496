#include "Core/Source/InputObjects/GamepadInputAction.h"

#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Widgets/BaseProgressBar.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

ZK_RTTI_IMPLEMENT(CGamepadInputAction, CHierarchyObject, 8)

namespace {}  // namespace

bool CGamepadInputAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGamepadInputAction;
    FieldTable<C> fields(type);
    fields.Field("Button", &C::m_Button, 64);
    fields.Field("Additional Buttons", &C::m_AdditionalButtons, 64);
    fields.Field("Trigger", &C::m_Trigger, 64);
    fields.Field("Thumbstick", &C::m_Thumbstick, 64);
    fields.Field("Thumbstick Direction", &C::m_ThumbstickDirection, 64);
    fields.Field("Hold To Invoke", "Enabled", &C::m_HoldToInvoke);
    fields.Field("Hold To Invoke", "Time", &C::m_HoldTime);
    fields.Field("Hold To Invoke", "Progress Bar", &C::m_ProgressBar);
    fields.Field("Hold To Invoke", "Icon", &C::m_HoldIcon);
    fields.Field("Hold To ReInvoke", "Enabled", &C::m_Reinvoke);
    fields.Field("Hold To ReInvoke", "First reinvoke time", &C::m_FirstReinvokeTime);
    fields.Field("Hold To ReInvoke", "Reinvoke time", &C::m_ReinvokeTime);
    fields.Field("Action Icon", &C::m_ActionIcon);
    fields.Field("Description", &C::m_Description);
    fields.Field("Presentation Widget", &C::m_PresentationWidget);
    fields.Field("Presentation Label", &C::m_PresentationLabel);
    fields.Field("Highlight Widget", &C::m_HighlightWidget);
    fields.Field("Hide In Global Action List", &C::m_HideInGlobalList);
    fields.Plain("Events", "OnTrigger", kFieldDropDown).DropDown(&ActionLogicClasses);
    fields.Plain("Events", "OnReleased", kFieldDropDown).DropDown(&ActionLogicClasses);
    DeclareFunction(type, "Invoking", &C::Invoking, kFunctionTextCallable);
    DeclareFunction(type, "OnActionInvoked", static_cast<void (C::*)()>(&C::OnActionInvoked), kFunctionTextCallable);
    DeclareFunction(type, "InvokingStep", &C::InvokingStep);
    DeclareFunction(type, "CheckActivity", &C::CheckActivity);
    DeclareFunction(type, "DoCheckActivity", &C::DoCheckActivity);
    return true;
}

namespace {

std::shared_ptr<CGamepadInputAction> SelfOf(CGamepadInputAction* action) {
    return rtti_pointer_cast<CGamepadInputAction>(action->GetSelf());
}

template <class T>
std::shared_ptr<T> Resolve(const reference_ptr<T>& reference) {
    return reference.lock();
}

}  // namespace

std::string CGamepadInputAction::GetDebugDescription() {
    if (m_Button != 0) return "action on " + GamepadButtonToString(m_Button);
    if (m_Trigger != 0) return "action on " + GamepadTriggerToString(m_Trigger);
    return "action on " + GamepadStickToString(m_Thumbstick);
}

int32_t CGamepadInputAction::GetButtonKey() const {
    if (m_Button != 0) return m_Button;
    if (m_Trigger != 0) return TriggerToButton(m_Trigger);
    if (m_Thumbstick != 0) return ThumbstickToButton(m_Thumbstick);
    return 0;
}

std::shared_ptr<CGamepadInput> CGamepadInputAction::GetOwnerController() {
    CHierarchyObject* found = From(FindAncestor(CGamepadInput::GetStaticTypeInfo()));
    return found ? rtti_pointer_cast<CGamepadInput>(found->GetSelf()) : nullptr;
}

bool CGamepadInputAction::AcceptsInput(int32_t pad) {
    std::shared_ptr<CGamepadInput> owner = GetOwnerController();
    return owner && owner->AcceptsGamepad(pad);
}

void CGamepadInputAction::SetActivated(bool on) {
    if (m_Activated == on) return;
    m_Activated = on;
    if (on) {
        OnActivated();
    } else {
        OnDeactivated();
        KillTimer(kReinvokingTimer);
    }
}

void CGamepadInputAction::SetBlockedFlag(bool blocked) {
    const bool newBlock = blocked && !m_Blocked;
    m_Blocked = blocked;
    if (newBlock) KillTimer(kReinvokingTimer);
}

void CGamepadInputAction::DoCheckActivity() {
    std::shared_ptr<CGamepadInput> owner = GetOwnerController();
    if (!owner || !owner->IsActive()) return;
    SetActivated(CanActivate());
    owner->RefreshActionPresentation();
}

void CGamepadInputAction::CheckActivity() {
    if (!CanActivate())
        DoCheckActivity();
    else
        SetTimer("check_activity", "DoCheckActivity", 0.01f, true, false, false);
}

int32_t CGamepadInputAction::GetStickDirection(float x, float y) {
    const float a = std::atan2(-y, x) * 180.0f / std::numbers::pi_v<float>;
    // NaN compares false everywhere and falls through to no direction.
    if (a < -150.0f || a > 150.0f) return EStickDirection::Left;
    if (a > -30.0f && a < 30.0f) return EStickDirection::Right;
    if (a > 60.0f && a < 120.0f) return EStickDirection::Up;
    if (a > -120.0f && a < -60.0f) return EStickDirection::Down;
    return EStickDirection::None;
}

void CGamepadInputAction::OnGamepadButtonDown(int32_t pad, int32_t button) {
    if (!m_Activated || !AcceptsInput(pad) || m_Blocked) return;
    const bool additional =
        m_Button != 0 && !m_HoldToInvoke &&
        std::find(m_AdditionalButtons.begin(), m_AdditionalButtons.end(), button) != m_AdditionalButtons.end();
    if (button != m_Button && !additional) return;
    if (button == 0) return;
    std::shared_ptr<CGamepadInputAction> keep = SelfOf(this);
    if (m_HoldToInvoke)
        StartHold();
    else
        Invoke();
    OnButtonPressed();
}

void CGamepadInputAction::OnGamepadButtonUp(int32_t pad, int32_t button) {
    if (!m_Activated || !AcceptsInput(pad)) return;
    if (button == 0 || button != m_Button) return;
    std::shared_ptr<CGamepadInputAction> keep = SelfOf(this);
    OnButtonReleased();
}

void CGamepadInputAction::OnGamepadTrigger(int32_t pad, int32_t index, float value) {
    if (!m_Activated || !AcceptsInput(pad)) return;
    if (index == 0 || index != m_Trigger) return;
    std::shared_ptr<CGamepadInputAction> keep = SelfOf(this);
    if (!m_Blocked && !m_TriggerPressed && value > 0.8f) {
        m_TriggerPressed = true;
        OnTriggerPressed();
    } else if (m_TriggerPressed && value < 0.5f) {
        m_TriggerPressed = false;
        OnTriggerReleased();
    }
}

void CGamepadInputAction::OnTriggerPressed() {
    if (m_HoldToInvoke)
        StartHold();
    else
        Invoke();
}

void CGamepadInputAction::OnStickReleased() {
    m_StickEngaged = false;
    Release();
}

void CGamepadInputAction::OnGamepadStick(int32_t pad, int32_t index, const vec2& value) {
    if (!m_Activated || !AcceptsInput(pad)) return;
    if (index == 0 || index != m_Thumbstick) return;
    std::shared_ptr<CGamepadInputAction> keep = SelfOf(this);
    const float length = std::sqrt(value.x * value.x + value.y * value.y);
    // A vector that is not a number neither presses nor releases.
    if (std::isnan(length)) return;
    const int32_t direction = GetStickDirection(value.x, value.y);
    if (!m_Blocked && !m_StickEngaged && length > 0.8f) {
        if (direction == m_ThumbstickDirection) {
            m_StickEngaged = true;
            if (m_HoldToInvoke)
                StartHold();
            else if (!m_Reinvoke || m_FirstReinvokePending)
                Invoke();
            OnStickEngaged();
        } else if (m_Reinvoke) {
            KillTimer(kReinvokingTimer);
            m_FirstReinvokePending = true;
        }
        return;
    }
    if (m_StickEngaged && length < 0.5f) {
        OnStickReleased();
        return;
    }
    if (m_Blocked || !m_StickEngaged || !m_Reinvoke) return;
    if (direction == m_ThumbstickDirection) {
        if (m_ReinvokeOnReturn) Invoke();
    } else {
        KillTimer(kReinvokingTimer);
        m_FirstReinvokePending = true;
        m_ReinvokeOnReturn = true;
    }
}

void CGamepadInputAction::Invoke() {
    std::shared_ptr<CGamepadInput> owner = GetOwnerController();
    if (!owner || !owner->IsActive() || owner->IsBlocked() || owner->IsPaused()) return;
    std::shared_ptr<CGamepadInputAction> self = SelfOf(this);
    if (PerformsAction()) owner->OnActionInvoked(self);
    FireActions("OnTrigger");
    m_Invoked = true;
    if (m_Reinvoke) {
        m_ReinvokeOnReturn = false;
        SetTimer(kReinvokingTimer, "OnActionInvoked", m_FirstReinvokePending ? m_FirstReinvokeTime : m_ReinvokeTime,
                 false, false, false);
        m_FirstReinvokePending = false;
    }
}

void CGamepadInputAction::Release() {
    std::shared_ptr<CGamepadInputAction> keep = SelfOf(this);
    if (m_HoldToInvoke) CancelHold();
    if (m_Reinvoke) {
        KillTimer(kReinvokingTimer);
        m_FirstReinvokePending = true;
    }
    FireActions("OnReleased");
    m_Invoked = false;
}

void CGamepadInputAction::StartHold() {
    SetTimer(kInvokingTimer, "InvokingStep", m_HoldTime, true, true, false);
    if (!m_IconTextureName.empty()) {
        if (std::shared_ptr<CPanel> icon = Resolve(m_HoldIcon)) {
            icon->SetTextureName(m_IconTextureName);
            icon->RefreshImage();
            icon->SetVisible(true);
        }
    }
}

void CGamepadInputAction::InvokingStep(float progress) {
    // Killed timers wait for destruction beside the running one; only the
    // running hold timer reports.
    const std::string name = std::string("Timers_") + kInvokingTimer;
    for (CHierarchyObject* child : std::vector<CHierarchyObject*>(GetChildren())) {
        if (child->GetName().compare(0, name.size(), name) != 0) continue;
        std::shared_ptr<CTimer> timer = rtti_pointer_cast<CTimer>(child->GetSelf());
        if (!timer || !timer->IsActive()) continue;
        if (progress < 1.0f) {
            Invoking(progress);
            return;
        }
        // The time is up (or fast-forwarded). The timer reports its end once
        // more as it fires; stopped now, it is not heard again, so the hold
        // invokes once.
        timer->StopTimer();
        Invoking(1.0f);
        return;
    }
}

void CGamepadInputAction::Invoking(float progress) {
    if (std::shared_ptr<CBaseProgressBar> bar = Resolve(m_ProgressBar)) {
        bar->SetVisible(progress < 1.0f);
        bar->SetValue(progress == 1.0f ? 0.0f : progress + 0.017f / m_HoldTime);
    }
    std::shared_ptr<CGamepadInputAction> self = SelfOf(this);
    if (std::shared_ptr<CProject_GamepadInput> project = CProject_GamepadInput::GetInstance())
        project->SetGlobalActionProgress(self, progress);
    if (progress == 1.0f) {
        if (!m_IconTextureName.empty())
            if (std::shared_ptr<CPanel> icon = Resolve(m_HoldIcon)) icon->SetVisible(false);
        if (m_Activated && !m_Blocked) Invoke();
    }
}

void CGamepadInputAction::CancelHold() {
    KillTimer(kInvokingTimer);
    if (std::shared_ptr<CBaseProgressBar> bar = Resolve(m_ProgressBar)) {
        bar->SetVisible(false);
        bar->SetValue(0.0f);
    }
    if (std::shared_ptr<CProject_GamepadInput> project = CProject_GamepadInput::GetInstance())
        project->SetGlobalActionProgress(SelfOf(this), 0.0f);
    if (!m_IconTextureName.empty())
        if (std::shared_ptr<CPanel> icon = Resolve(m_HoldIcon)) icon->SetVisible(false);
}

std::shared_ptr<CWidget> CGamepadInputAction::GetPresentationWidget() { return m_PresentationWidget.lock(); }

void CGamepadInputAction::ClearPresentation() {
    m_PresentationWidget.reset();
    m_PresentationLabel.reset();
}

void CGamepadInputAction::RefreshPresentation() {
    const bool shown = m_Activated && !m_Blocked;
    std::shared_ptr<CGamepadInputAction> self = SelfOf(this);
    std::shared_ptr<CProject_GamepadInput> project = CProject_GamepadInput::GetInstance();
    if (!IsHiddenInGlobalList() && project) project->RefreshGlobalActionIfListed(self);
    if (std::shared_ptr<CWidgetsInputManager> manager = GetGamepadListenerManager()) {
        if (m_Activated)
            manager->AddGamepadListener(self);
        else
            manager->RemoveGamepadListener(self);
    }
    if (std::shared_ptr<CWidget> widget = Resolve(m_PresentationWidget)) widget->SetVisible(shown);
    if (std::shared_ptr<CWidget> label = Resolve(m_PresentationLabel)) label->SetVisible(shown);
    if (std::shared_ptr<CPanel> icon = Resolve(m_ActionIcon)) {
        if (shown && !m_IconTextureName.empty()) {
            icon->SetTextureName(m_IconTextureName);
            icon->RefreshImage();
            icon->SetVisible(true);
        } else {
            icon->SetVisible(false);
        }
    }
}

void CGamepadInputAction::SetHighlighted(bool on) {
    if (on == m_Highlighted) return;
    m_Highlighted = on;
    if (Resolve(m_PresentationWidget)) {
        if (std::shared_ptr<CWidget> highlight = Resolve(m_HighlightWidget)) highlight->SetVisible(on);
    } else if (!m_HideInGlobalList) {
        if (std::shared_ptr<CProject_GamepadInput> project = CProject_GamepadInput::GetInstance())
            project->SetGlobalActionHighlight(SelfOf(this), on);
    }
}

void CGamepadInputAction::OnLoad() {
    CHierarchyObject::OnLoad();
    if (!IsHierarchyLocked()) RefreshPresentation();
}

void CGamepadInputAction::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CHierarchyObject::GatherFontTexts(out);
    std::shared_ptr<CProject_GamepadInput> project = CProject_GamepadInput::GetInstance();
    if (!project) return;
    std::vector<std::string> fonts;
    project->GatherFontNames(fonts);
    for (const std::string& font : fonts) out.emplace_back(font, m_Description);
}

}  // namespace zk
