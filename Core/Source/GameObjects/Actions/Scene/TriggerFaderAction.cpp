// CTriggerFaderAction: its fields and the settings it hands the fader.
#include "Core/Source/GameObjects/Actions/Scene/TriggerFaderAction.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Fader.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CTriggerFaderAction, CActionLogic, 0)

bool CTriggerFaderAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTriggerFaderAction;
    FieldTable<C> fields(type);
    fields.Field("Activate", &C::m_Activate);
    fields.Field("Fader", &C::m_Fader);
    fields.Field("Set Damping", &C::m_SetDamping);
    fields.Field("Damping Time", &C::m_DampingTime);
    fields.Field("Set Fade", &C::m_SetFade);
    fields.Field("Minimum Fade", &C::m_MinimumFade);
    fields.Field("Maximum Fade", &C::m_MaximumFade);
    return true;
}

bool CTriggerFaderAction::DoFireAction() {
    std::shared_ptr<CFader> fader = m_Fader.lock();
    if (!fader) return false;
    fader->SetActive(m_Activate);
    if (m_SetFade) {
        fader->SetMinFade(m_MinimumFade);
        fader->SetMaxFade(m_MaximumFade);
    }
    if (m_SetDamping) fader->SetDampingTime(m_DampingTime);
    return true;
}

}  // namespace zk
