#pragma once
// CTriggerFaderAction: switches a fader on or off and, when asked, sets its
// fade range and its damping time.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CFader;

class CTriggerFaderAction : public CActionLogic {
    ZK_RTTI_CLASS(CTriggerFaderAction)

public:
    CTriggerFaderAction() = default;

    bool m_Activate = true;         // "Activate"
    reference_ptr<CFader> m_Fader;  // "Fader"
    bool m_SetDamping = false;      // "Set Damping"
    float m_DampingTime = 0.0f;     // "Damping Time", seconds
    bool m_SetFade = false;         // "Set Fade"
    float m_MinimumFade = 0.0f;     // "Minimum Fade"
    float m_MaximumFade = 0.0f;     // "Maximum Fade"

protected:
    // False when "Fader" does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk
