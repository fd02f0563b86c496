#pragma once
// CTriggerWaverAction: switches a waver on or off and queues a change of its
// amplitude and/or frequency, optionally after emptying its queue.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CWaverBase;

class CTriggerWaverAction : public CActionLogic {
    ZK_RTTI_CLASS(CTriggerWaverAction)

public:
    CTriggerWaverAction() = default;

    reference_ptr<CWaverBase> m_Waver;  // "Waver"
    bool m_Activate = true;             // "Activate"
    bool m_ChangeAmplitude = false;     // "Change Amplitude"
    bool m_ChangeFrequency = false;     // "Change Frequency"
    bool m_ClearWaverChanges = false;   // "Clear waver changes"
    float m_Amplitude = 0.0f;           // "Amplitude"
    float m_Frequency = 0.0f;           // "Frequency"
    float m_ChangeTime = 0.0f;          // "Change Time", seconds
    float m_ChangeDelay = 0.0f;         // "Change Delay", seconds

protected:
    // False when "Waver" does not resolve. Nothing is queued when neither
    // change is asked for.
    bool DoFireAction() override;
};

}  // namespace zk
