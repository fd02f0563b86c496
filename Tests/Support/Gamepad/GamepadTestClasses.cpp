#include "Tests/Support/Gamepad/GamepadTestClasses.h"

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CGamepadProbeOwner, CWidget, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CGamepadProbeAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CGamepadProbeWidget, CWidget, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CGamepadProbeBackSwitcher, CBackSwitcher, 0)

std::vector<std::string>& GamepadJournal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CGamepadProbeOwner::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGamepadProbeOwner> fields(type);
    fields.Field("Declared Type", &CGamepadProbeOwner::m_DeclaredType);
    for (const char* name : {"OnOpen", "OnClose", "OnHold", "OnResume"}) DeclareTrigger<void (*)()>(type, name);
    return true;
}

int32_t CGamepadProbeOwner::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers,
                                                    int32_t type) {
    triggers.emplace_back(0, "OnOpen");
    triggers.emplace_back(1, "OnClose");
    triggers.emplace_back(2, "OnHold");
    triggers.emplace_back(3, "OnResume");
    triggers.emplace_back(7, "OnOpen");  // an unknown kind is ignored
    return m_DeclaredType >= 0 ? m_DeclaredType : type;
}

void CGamepadProbeOwner::CloseForGamepad(int32_t type, bool cancel) {
    GamepadJournal().push_back(GetName() + (cancel ? " cancel " : " accept ") + std::to_string(type));
}

bool CGamepadProbeAction::DoFireAction() {
    GamepadJournal().push_back("fired " + GetName());
    return true;
}

bool CGamepadProbeWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGamepadProbeWidget> fields(type);
    fields.Field("Supported", &CGamepadProbeWidget::m_Supported);
    fields.Field("Select Text", &CGamepadProbeWidget::m_SelectText);
    return true;
}

void CGamepadProbeWidget::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.insert(actions.end(), m_Supported.begin(), m_Supported.end());
}

void CGamepadProbeWidget::GetGamepadActionTexts(int32_t action, SGamepadActionTexts& texts) {
    if (action == 1) texts.text = m_SelectText;
    texts.icon = GetName() + ".png";
}

bool CGamepadProbeWidget::OnGamepadAction(int32_t action) {
    GamepadJournal().push_back(GetName() + " handle " + std::to_string(action));
    return std::find(m_Supported.begin(), m_Supported.end(), action) != m_Supported.end();
}

void CGamepadProbeBackSwitcher::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(1);
    actions.push_back(9);
}

bool CGamepadProbeBackSwitcher::OnGamepadAction(int32_t action) {
    GamepadJournal().push_back(GetName() + " handle " + std::to_string(action));
    return action == 1 || action == 9;
}

}  // namespace zk
