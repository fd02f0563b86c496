// Classes: CKey, CKeyBaseFloat

#include "Core/Source/Objects/Key.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CKey, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CKeyBaseFloat, CKey, 0)

bool CKey::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKey> fields(type);
    fields.Field("Time Offset", &CKey::m_TimeOffset)
        .Description("Delay of the key in relation to the start of the scenario.");
    fields.Field("Blend Mode", &CKey::m_BlendMode).Range(0.0f, 4.0f);
    return true;
}

bool CKeyBaseFloat::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKeyBaseFloat> fields(type);
    fields.Field("Value", &CKeyBaseFloat::m_Value).Description("Target value to be set at this keyframe.");
    return true;
}

bool CKeyBaseFloat::IsValueEqual(const CKey& other) const {
    const CTypeInfo* type = GetStaticTypeInfo().get();
    if (!other.IsKindOf(type)) return false;
    return static_cast<const CKeyBaseFloat&>(other).m_Value == m_Value;
}

}  // namespace zk
