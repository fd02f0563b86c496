#include "Core/Source/GameObjects/Actions/SetStateAction.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSetStateAction, CActionLogic, 0)

bool CSetStateAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSetStateAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Resize after change", &C::m_ResizeAfterChange);
    fields.Field("State", &C::m_State, kFieldNamedValues);
    return true;
}

bool CSetStateAction::DoFireAction() {
    std::shared_ptr<CActiveElement> element = m_Target.lock();
    return element && element->SetState(m_State, m_ResizeAfterChange);
}

bool CSetStateAction::IsGameProgressionAction() { return m_Target.lock() != nullptr; }

void CSetStateAction::DisableResizeAfterChange() {
    if (GetClassName() != "CSetStateAction") return;
    if (std::shared_ptr<IProperty> resize = FindProperty("Resize after change", "")) resize->SetBool(false);
}

}  // namespace zk
