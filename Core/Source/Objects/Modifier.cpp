#include "Core/Source/Objects/Modifier.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CModifier, CTimer, 0)

bool CModifier::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CModifier> fields(type);
    fields.Field("Target", &CModifier::m_Target);
    fields.Field("Start value", &CModifier::m_StartValue);
    fields.Field("End value", &CModifier::m_EndValue);
    fields.Field("Prop name", &CModifier::m_PropName);
    return true;
}

}  // namespace zk
