// The project's list of the usable actions that have no presentation of
// their own: one row per distinct text, in the priority order of the
// actions' inputs.

#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/InputObjects/GamepadDefinitions.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/InputObjects/GamepadInputAction.h"
#include "Core/Source/InputObjects/OwnerGamepadInputActions.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/Objects/ListContainer.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

#include <algorithm>
#include <map>

namespace zk {

std::string CProject_GamepadInput::GetActionIcon(const CGamepadInputAction& action) const {
    if (action.GetButton() != 0) {
        const int32_t b = action.GetButton();
        return b >= 0 && b < 19 ? m_ButtonIcons[b] : std::string();
    }
    if (action.GetTrigger() != 0) {
        const int32_t t = action.GetTrigger();
        return t >= 0 && t < 3 ? m_TriggerIcons[t] : std::string();
    }
    const int32_t s = action.GetThumbstick();
    return s >= 0 && s < 3 ? m_ThumbstickIcons[s] : std::string();
}

std::shared_ptr<CListContainer> CProject_GamepadInput::GetGlobalActionsList() const {
    return m_GlobalActionsList.lock();
}

void CProject_GamepadInput::UpdateGlobalActionsList() {
    std::vector<std::shared_ptr<CGamepadInputAction>> actions = GetGlobalActions();
    if (!actions.empty())
        std::stable_sort(
            actions.begin(), actions.end(),
            [this](const std::shared_ptr<CGamepadInputAction>& a, const std::shared_ptr<CGamepadInputAction>& b) {
                return PriorityLess(m_GlobalActionsPriorityList, a->GetButtonKey(), b->GetButtonKey());
            });
    std::map<std::string, int32_t> keys;
    std::shared_ptr<CListContainer> list = GetGlobalActionsList();
    if (!list) return;
    // Refreshed several times per selection change: the rows of the last
    // refresh are rewritten rather than copied again.
    list->BeginRefill();
    m_SwitchBackAction.reset();
    m_CloseUpAction.reset();
    for (const std::shared_ptr<CGamepadInputAction>& action : actions) {
        if (action->IsActivated() && !action->IsBlocked()) {
            const std::string& text = action->GetActionDescription();
            if (keys.find(text) == keys.end()) {
                list->AddItem({{"icon", GetActionIcon(*action)},
                               {"text", text},
                               {"highlight", BoolToString(action->IsHighlighted())}});
                keys[text] = action->GetButtonKey();
            } else {
                // Two actions of one text share a row only through a pair
                // definition of their inputs; without one the second is left out.
                std::shared_ptr<CPairGamepadButtons> pair = FindPairGamepadButtons(keys[text], action->GetButtonKey());
                if (!pair) continue;
                // The filter names the property that shows the pair's icon;
                // "icon" itself puts it in place of the single icon.
                CListContainer::ItemValues values{{"icon", std::string()}};
                values[pair->GetMappingFilter()] = pair->GetIconTexture();
                const int32_t row = list->FindItemIndex("text", text);
                if (row >= 0) list->UpdateItem(row, values);
            }
        }
        if (std::shared_ptr<CWidgetGamepadInputAction> widgetAction =
                rtti_pointer_cast<CWidgetGamepadInputAction>(action->GetSelf())) {
            if (GamepadInputActionToString(widgetAction->GetAction()) == "SwitchBack") m_SwitchBackAction = action;
        }
        if (rtti_pointer_cast<CCancelOwnerGamepadInputAction>(action->GetSelf())) {
            std::shared_ptr<CGamepadInput> owner = action->GetOwnerController();
            if (owner && owner->GetInputType() == EGamepadInputType::ZoomFrame) m_CloseUpAction = action;
        }
    }
    list->EndRefill();
    list->SetTreeRenderLayer(14);
}

void CProject_GamepadInput::RefreshGlobalActionIfListed(const std::shared_ptr<CGamepadInputAction>& action) {
    if (m_RefreshingStack) return;
    for (const std::weak_ptr<CGamepadInputAction>& entry : m_GlobalActions) {
        if (entry.lock() == action) {
            UpdateGlobalActionsList();
            return;
        }
    }
}

namespace {

bool IsListedGlobalAction(const std::vector<std::shared_ptr<CGamepadInputAction>>& list,
                          const std::shared_ptr<CGamepadInputAction>& action) {
    return std::find(list.begin(), list.end(), action) != list.end();
}

}  // namespace

// The row that shows an activated global action: the row of its text.
int32_t CProject_GamepadInput::FindGlobalActionRow(const std::shared_ptr<CGamepadInputAction>& action) {
    std::shared_ptr<CListContainer> list = GetGlobalActionsList();
    if (!list || !action || !action->IsActivated() || !IsListedGlobalAction(GetGlobalActions(), action)) return -1;
    return list->FindItemIndex("text", action->GetActionDescription());
}

void CProject_GamepadInput::SetGlobalActionHighlight(const std::shared_ptr<CGamepadInputAction>& action, bool on) {
    const int32_t row = FindGlobalActionRow(action);
    if (row >= 0) GetGlobalActionsList()->UpdateItem(row, {{"highlight", BoolToString(on)}});
}

void CProject_GamepadInput::SetGlobalActionProgress(const std::shared_ptr<CGamepadInputAction>& action,
                                                    float progress) {
    const int32_t row = FindGlobalActionRow(action);
    if (row >= 0)
        GetGlobalActionsList()->UpdateItem(row, {{"progress", FloatToString(progress == 1.0f ? 0.0f : progress)}});
}

std::shared_ptr<CWidget> CProject_GamepadInput::GetGlobalActionIconWidget(
    const std::shared_ptr<CGamepadInputAction>& action) {
    const int32_t row = FindGlobalActionRow(action);
    if (row < 0) return nullptr;
    std::shared_ptr<CHierarchyObject> icon = GetGlobalActionsList()->FindItemChild(row, {{"icon", std::string()}});
    return icon ? CWidget::Cast(icon->GetObjectSelf()) : nullptr;
}

std::shared_ptr<CWidget> CProject_GamepadInput::GetSwitchBackActionWidget() {
    if (m_SwitchBackAction)
        if (std::shared_ptr<CWidget> widget = m_SwitchBackAction->GetPresentationWidget()) return widget;
    return GetGlobalActionIconWidget(m_SwitchBackAction);
}

std::shared_ptr<CWidget> CProject_GamepadInput::GetCloseUpActionWidget() {
    if (m_CloseUpAction)
        if (std::shared_ptr<CWidget> widget = m_CloseUpAction->GetPresentationWidget()) return widget;
    return GetGlobalActionIconWidget(m_CloseUpAction);
}

}  // namespace zk
