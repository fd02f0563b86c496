#pragma once
// Classes: CGamepadVibrateAction, CGamepadVibrator
// Designers' pad vibration: an action that starts one vibration of a set
// length when it fires, and an object that vibrates for 0.2 s whenever one
// of its motor speeds changes at run time. Both respect the profile's
// vibration option; the editor's "Try" button vibrates pad 0 regardless.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Input/LowLevelEvent.h"

namespace zk {

class CGamepadVibrateAction : public CActionLogic {
    ZK_RTTI_CLASS(CGamepadVibrateAction)
public:
    CGamepadVibrateAction() { m_Vibration.duration = 0.2f; }
    bool DoFireAction() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void SetMotors(float left, float right, float seconds) {
        m_Vibration.leftMotor = left;
        m_Vibration.rightMotor = right;
        m_Vibration.duration = seconds;
    }
    const SGamepadVibration& GetVibration() const { return m_Vibration; }

private:
    SGamepadVibration m_Vibration;
};

class CGamepadVibrator : public CHierarchyObject {
    ZK_RTTI_CLASS(CGamepadVibrator)
public:
    CGamepadVibrator() { m_Vibration.duration = 0.2f; }
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    const SGamepadVibration& GetVibration() const { return m_Vibration; }

private:
    SGamepadVibration m_Vibration;
};

}  // namespace zk
