// Classes: CAcceptOwnerGamepadInputAction, CCancelOwnerGamepadInputAction, CTriggerReleasedGamepadInputAction,
//    CAllTriggersReleasedGamepadInputAction

#include "Core/Source/InputObjects/OwnerGamepadInputActions.h"

#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CAcceptOwnerGamepadInputAction, CGamepadInputAction, 8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CCancelOwnerGamepadInputAction, CGamepadInputAction, 8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CTriggerReleasedGamepadInputAction, CCancelOwnerGamepadInputAction, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CAllTriggersReleasedGamepadInputAction, CCancelOwnerGamepadInputAction, 0)

std::string CAcceptOwnerGamepadInputAction::GetDebugDescription() {
    return "accept action on " + GamepadButtonToString(m_Button);
}

void CAcceptOwnerGamepadInputAction::Invoke() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadInputAction::Invoke();
    if (std::shared_ptr<CGamepadInput> owner = GetOwnerController()) owner->CloseActivationObject();
}

std::string CCancelOwnerGamepadInputAction::GetDebugDescription() {
    return "cancel action on " + GamepadButtonToString(m_Button);
}

void CCancelOwnerGamepadInputAction::Invoke() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadInputAction::Invoke();
    if (std::shared_ptr<CGamepadInput> owner = GetOwnerController()) owner->CancelOwner();
}

std::string CTriggerReleasedGamepadInputAction::GetDebugDescription() {
    return "trigger released " + CCancelOwnerGamepadInputAction::GetDebugDescription();
}

void CTriggerReleasedGamepadInputAction::OnGamepadTrigger(int32_t pad, int32_t index, float value) {
    if (!AcceptsInput(pad) || !m_Activated || m_Blocked) return;
    if (index != m_Trigger || !(value < 0.3f)) return;
    CCancelOwnerGamepadInputAction::Invoke();
}

std::string CAllTriggersReleasedGamepadInputAction::GetDebugDescription() {
    return "all triggers released " + CCancelOwnerGamepadInputAction::GetDebugDescription();
}

void CAllTriggersReleasedGamepadInputAction::OnGamepadTrigger(int32_t pad, int32_t, float) {
    if (!AcceptsInput(pad)) return;
    IMorl* root = GetCore();
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    if (!input) return;
    m_LeftTrigger = input->GetGamepadTrigger(pad, 1);
    m_RightTrigger = input->GetGamepadTrigger(pad, 2);
    if (m_Activated && !m_Blocked && m_LeftTrigger < 0.3f && m_RightTrigger < 0.3f) Invoke();
}

void CAllTriggersReleasedGamepadInputAction::Update(float timeStep) {
    CGamepadInputAction::Update(timeStep);
    if (!m_Activated) return;
    if (m_Blocked) {
        m_WasBlocked = true;
    } else if (m_WasBlocked) {
        m_WasBlocked = false;
        SetTimer("HideInv", "OnActionInvoked", 0.01f, true, false, false);
    }
}

}  // namespace zk
