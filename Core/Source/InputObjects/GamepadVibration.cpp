// Classes: CGamepadVibrateAction, CGamepadVibrator

#include "Core/Source/InputObjects/GamepadVibration.h"

#include "Core/Source/Input/Input.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CGamepadVibrateAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CGamepadVibrator, CHierarchyObject, 0)

namespace {

std::shared_ptr<IInput> EngineInput() { return GetInput(); }

bool VibrationsAllowed() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return !profile || profile->AreVibrationsEnabled();
}

// Sends the request to the active pad when the profile allows it.
void SendWhenAllowed(SGamepadVibration& vibration) {
    if (!VibrationsAllowed()) return;
    std::shared_ptr<IInput> input = EngineInput();
    if (!input) return;
    vibration.gamepad = input->GetActiveGamepad();
    input->SetGamepadVibration(vibration);
}

void SendToFirstPad(SGamepadVibration vibration) {
    vibration.gamepad = 0;
    if (std::shared_ptr<IInput> input = EngineInput()) input->SetGamepadVibration(vibration);
}

}  // namespace

// The request's parts are fields of their own at their offsets.
template <class C>
class VibrationFieldTable : public FieldTable<C> {
public:
    using FieldTable<C>::FieldTable;
    FieldDeclaration AddFloat(const char* name, uint16_t offset) {
        return this->Add(CreateField<float, 1>("", name, offset, 0), 0);
    }
};

template <class C>
void DeclareVibrationFields(const ClassTypeInfoPtr& type, uint16_t request, bool withDuration) {
    VibrationFieldTable<C> fields(type);
    fields.AddFloat("Low Freq Speed", static_cast<uint16_t>(request + offsetof(SGamepadVibration, leftMotor)))
        .Range(0.0f, 1.0f)
        .Step(0.01f)
        .Precision(2);
    fields.AddFloat("High Freq Speed", static_cast<uint16_t>(request + offsetof(SGamepadVibration, rightMotor)))
        .Range(0.0f, 1.0f)
        .Step(0.01f)
        .Precision(2);
    if (withDuration)
        fields.AddFloat("Vibration Time", static_cast<uint16_t>(request + offsetof(SGamepadVibration, duration)))
            .Range(0.01f, 5.0f);
    fields.Plain("", "Try", kFieldCommandButton);
}

bool CGamepadVibrateAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareVibrationFields<CGamepadVibrateAction>(type, MemberOffset(&CGamepadVibrateAction::m_Vibration), true);
    return true;
}

bool CGamepadVibrator::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareVibrationFields<CGamepadVibrator>(type, MemberOffset(&CGamepadVibrator::m_Vibration), false);
    return true;
}

bool CGamepadVibrateAction::DoFireAction() {
    SendWhenAllowed(m_Vibration);
    // The vibration is all the action does: no "OnFired" follows.
    return false;
}

void CGamepadVibrateAction::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CActionLogic::OnPropertyChange(field);
    if (field && field->GetName() == "Try") {
        m_Vibration.gamepad = 0;
        if (std::shared_ptr<IInput> input = EngineInput()) input->SetGamepadVibration(m_Vibration);
    }
}

void CGamepadVibrator::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == "Try")
        SendToFirstPad(m_Vibration);
    else if (name == "Low Freq Speed" || name == "High Freq Speed")
        SendWhenAllowed(m_Vibration);
}

}  // namespace zk
