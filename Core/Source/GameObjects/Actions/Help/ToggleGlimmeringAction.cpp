// CToggleGlimmeringAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Help/ToggleGlimmeringAction.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CToggleGlimmeringAction, CActionLogic, 0)

bool CToggleGlimmeringAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CToggleGlimmeringAction;
    FieldTable<C> fields(type);
    fields.Field("Enable Glimmering", &C::m_EnableGlimmering);
    fields.Field("Target Object", &C::m_TargetObject);
    return true;
}

bool CToggleGlimmeringAction::DoFireAction() {
    std::shared_ptr<CGameObject> target = m_TargetObject.lock();
    if (!target) return false;
    target->SetGlimmeringEnabled(m_EnableGlimmering);
    return true;
}

}  // namespace zk
