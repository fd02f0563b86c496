// Classes: CGamepadSelector, CGamepadSelectComponent

#include "Core/Source/InputObjects/GamepadSelector.h"
#include "Core/Source/InputObjects/GamepadInput.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/InputObjects/GamepadInputAction.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CGamepadSelector, CGamepadInput, 4)
ZK_RTTI_IMPLEMENT(CGamepadSelectComponent, CWidgetComponent, 0)

namespace {

constexpr int32_t kSelect = 1;
constexpr int32_t kDeselect = 2;
constexpr int32_t kMiss = 23;

}  // namespace

bool CGamepadSelector::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGamepadSelector;
    FieldTable<C> fields(type);
    fields.Field("Cursor Widget", &C::m_CursorWidget);
    fields.Field("Context Label", &C::m_ContextLabel);
    fields.Field("Update Cursor Position", &C::m_UpdateCursorPosition);
    fields.Field("Render Above HUD", &C::m_RenderAboveHud);
    return true;
}

bool CGamepadSelectComponent::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGamepadSelectComponent;
    FieldTable<C> fields(type);
    fields.Plain("Events", "OnSelect", kFieldDropDown).DropDown(&ActionLogicClasses);
    fields.Plain("Events", "OnDeselect", kFieldDropDown).DropDown(&ActionLogicClasses);
    DeclareFunction(type, "OnGamepadSelect", &C::OnGamepadSelect);
    DeclareFunction(type, "OnGamepadDeselect", &C::OnGamepadDeselect);
    return true;
}

std::shared_ptr<CWidget> CGamepadSelector::GetCursorWidget() const { return m_CursorWidget.lock(); }

void CGamepadSelector::UpdateCursorPosition() {
    std::shared_ptr<CWidget> cursor = GetCursorWidget();
    std::shared_ptr<CWidget> selected = GetSelected();
    if (cursor && selected) cursor->SetPositionAbsolute(selected->GetPositionAbsolute());
}

vec2 CGamepadSelector::GetCursorPosition() {
    std::shared_ptr<CWidget> cursor = GetCursorWidget();
    return cursor ? cursor->GetPositionAbsolute() : vec2{};
}

vec2 CGamepadSelector::GetCursorSize() {
    std::shared_ptr<CWidget> cursor = GetCursorWidget();
    return cursor ? vec2{cursor->GetWidth(), cursor->GetHeight()} : vec2{};
}

void CGamepadSelector::ClearContextLabel() {
    m_ContextText.clear();
    if (std::shared_ptr<CWidget> label = m_ContextLabel.lock()) label->SetVisible(false);
}

bool CGamepadSelector::Select(const std::shared_ptr<CWidget>& widget) {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    const std::vector<std::shared_ptr<CGamepadInputAction>> actions = GetActions();
    std::shared_ptr<CWidget> old = m_Selected.lock();
    if (old && old == widget) return RefreshActions(widget);
    if (old) {
        if (IsSelectActionEnabled()) {
            ClearContextLabel();
            old->OnGamepadAction(kDeselect);
            old->FireTrigger("OnGamepadDeselect");
        }
        for (const std::shared_ptr<CGamepadInputAction>& action : actions) action->OnWidgetDeselected(old);
    }
    const bool result = RefreshActions(widget);
    if (widget && IsSelectActionEnabled()) {
        SGamepadActionTexts texts;
        widget->GetGamepadActionTexts(kSelect, texts);
        m_ContextText = texts.text;
        if (std::shared_ptr<CWidget> label = m_ContextLabel.lock()) label->SetVisible(!texts.text.empty());
        widget->OnGamepadAction(kSelect);
        widget->FireTrigger("OnGamepadSelect");
    }
    m_Selected = widget;
    for (const std::shared_ptr<CGamepadInputAction>& action : actions) action->OnWidgetSelected(widget);
    return result;
}

bool CGamepadSelector::RefreshActions(const std::shared_ptr<CWidget>& widget) {
    if (IsWaitingForInput()) return false;
    std::vector<std::shared_ptr<CWidgetGamepadInputAction>> widgetActions;
    for (const std::shared_ptr<CGamepadInputAction>& action : GetActions())
        if (auto widgetAction = rtti_pointer_cast<CWidgetGamepadInputAction>(action->GetSelf()))
            widgetActions.push_back(widgetAction);
    std::vector<int32_t> allowed;
    if (widget) widget->GetSupportedGamepadActions(allowed);
    if (allowed.empty()) allowed.push_back(kMiss);
    const auto isAllowed = [&](int32_t kind) {
        return std::find(allowed.begin(), allowed.end(), kind) != allowed.end();
    };
    for (const auto& action : widgetActions) {
        if (isAllowed(action->GetAction()) || !action->IsActivated()) continue;
        action->SetActivatedFlag(false);
        action->OnDeactivated();
        action->KillTimer(CGamepadInputAction::kReinvokingTimer);
    }
    bool result = false;
    for (const auto& action : widgetActions) {
        if (!isAllowed(action->GetAction())) continue;
        SGamepadActionTexts texts;
        if (widget) widget->GetGamepadActionTexts(action->GetAction(), texts);
        action->SetDisplay(texts.text, texts.icon);
        if (!action->IsActivated()) {
            action->SetActivatedFlag(true);
            action->OnActivated();
        }
        result = true;
    }
    RefreshActionPresentation();
    return result;
}

void CGamepadSelector::RefreshCursorVisibility() {
    if (std::shared_ptr<CWidget> cursor = GetCursorWidget())
        cursor->SetVisible(IsActive() && !IsBlocked() && !IsPaused());
}

void CGamepadSelector::ActivateGamepadInput() {
    CGamepadInput::ActivateGamepadInput();
    RefreshCursorVisibility();
}

void CGamepadSelector::DeactivateGamepadInput() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    Select(nullptr);
    CGamepadInput::DeactivateGamepadInput();
    RefreshCursorVisibility();
}

void CGamepadSelector::OnActionInvoked(std::shared_ptr<CHierarchyObject>) {
    if (std::shared_ptr<CWidget> selected = GetSelected()) RefreshActions(selected);
}

std::shared_ptr<CHierarchyObject> CGamepadSelector::GetSelectedObject() { return GetSelected(); }

void CGamepadSelector::SetBlocked(bool blocked) {
    const bool wasBlocked = IsBlocked();
    CGamepadInput::SetBlocked(blocked);
    if (wasBlocked && !blocked && IsActive())
        if (std::shared_ptr<CWidget> selected = GetSelected()) RefreshActions(selected);
    RefreshCursorVisibility();
}

void CGamepadSelector::ActivateActions() {
    CGamepadInput::ActivateActions();
    if (std::shared_ptr<CWidget> selected = GetSelected()) RefreshActions(selected);
}

void CGamepadSelector::Update(float timeStep) {
    CGamepadInput::Update(timeStep);
    if (m_UpdateCursorPosition) UpdateCursorPosition();
}

void CGamepadSelector::OnLoad() {
    CGamepadInput::OnLoad();
    if (!IsHierarchyLocked()) {
        ClearContextLabel();
        RefreshCursorVisibility();
    }
    if (m_RenderAboveHud)
        if (std::shared_ptr<CWidget> cursor = GetCursorWidget()) cursor->SetTreeRenderLayer(14);
}

void CGamepadSelectComponent::OnLoad() {
    CWidgetComponent::OnLoad();
    if (IsHierarchyLocked()) return;
    if (std::shared_ptr<CWidget> widget = GetWidget()) {
        widget->ConnectUniqueTriggerTo("OnGamepadSelect", GetSelf(), "OnGamepadSelect");
        widget->ConnectUniqueTriggerTo("OnGamepadDeselect", GetSelf(), "OnGamepadDeselect");
    }
}

void CGamepadSelectComponent::OnGamepadSelect() {
    if (m_Selected) return;
    FireActions("OnSelect");
    m_Selected = true;
}

void CGamepadSelectComponent::OnGamepadDeselect() {
    if (!m_Selected) return;
    FireActions("OnDeselect");
    m_Selected = false;
}

}  // namespace zk
