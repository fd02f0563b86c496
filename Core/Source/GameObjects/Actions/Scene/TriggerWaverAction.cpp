// CTriggerWaverAction: its fields and the change it hands the waver.
#include "Core/Source/GameObjects/Actions/Scene/TriggerWaverAction.h"

#include "Core/Source/GameObjects/Visual/Wavers.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CTriggerWaverAction, CActionLogic, 0)

bool CTriggerWaverAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTriggerWaverAction;
    FieldTable<C> fields(type);
    fields.Field("Waver", &C::m_Waver);
    fields.Field("Activate", &C::m_Activate);
    fields.Field("Change Amplitude", &C::m_ChangeAmplitude);
    fields.Field("Change Frequency", &C::m_ChangeFrequency);
    fields.Field("Clear waver changes", &C::m_ClearWaverChanges);
    fields.Field("Amplitude", &C::m_Amplitude);
    fields.Field("Frequency", &C::m_Frequency);
    fields.Field("Change Time", &C::m_ChangeTime);
    fields.Field("Change Delay", &C::m_ChangeDelay);
    return true;
}

bool CTriggerWaverAction::DoFireAction() {
    std::shared_ptr<CWaverBase> waver = m_Waver.lock();
    if (!waver) return false;
    waver->SetActive(m_Activate);
    // A target whose kind bit is clear carries no value: the waver ignores it.
    uint8_t kind = 0;
    float frequency = 0.0f;
    float amplitude = 0.0f;
    if (m_ChangeFrequency) {
        kind |= SWaverChange::kFrequency;
        frequency = m_Frequency;
    }
    if (m_ChangeAmplitude) {
        kind |= SWaverChange::kAmplitude;
        amplitude = m_Amplitude;
    }
    if (m_ClearWaverChanges) waver->ClearChanges();
    if (kind != 0) waver->AddChange(m_ChangeTime, frequency, amplitude, kind, m_ChangeDelay);
    return true;
}

}  // namespace zk
