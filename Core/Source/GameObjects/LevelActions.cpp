#include "Core/Source/GameObjects/LevelActions.h"

#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CLevelActions, CHierarchyObject, 0)

bool CLevelActions::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CLevelActions> fields(type);
    fields.Field("On enter only once", &CLevelActions::m_OnEnterOnlyOnce)
        .Description("Call on enter trigger only once");
    fields.Field("OnEnterAlreadyInvoked", &CLevelActions::m_OnEnterAlreadyInvoked, kFieldFlag1);
    DeclareTrigger<void (*)()>(type, "On level enter");
    return true;
}

void CLevelActions::EnterLocation() {
    CHierarchyObject::EnterLocation();
    if (m_OnEnterOnlyOnce && m_OnEnterAlreadyInvoked) return;
    m_OnEnterAlreadyInvoked = true;
    FireTrigger("On level enter");
}

}  // namespace zk
