// CModifier: the class definition and the value written for a progress.

#include "Core/Source/Objects/Modifier.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CModifier, CTimer, kClassFlag8)

bool CModifier::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CModifier;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target, kFieldFlag1);
    fields.Field("Start value", &C::m_StartValue, kFieldFlag1);
    fields.Field("End value", &C::m_EndValue, kFieldFlag1);
    fields.Field("Prop name", &C::m_PropName, kFieldFlag1);
    fields.Field("Prop group", &C::m_PropGroup, kFieldFlag1);
    return true;
}

void CModifier::SetTarget(const std::shared_ptr<CRttiClass>& target, const std::string& propName,
                          const std::string& propGroup) {
    m_Target = target;
    m_PropName = propName;
    m_PropGroup = propGroup;
}

void CModifier::StartTimer() {
    DoStartTimer(true);
    OnTimerUpdated(0.0f);
}

void CModifier::OnTimerUpdated(float progress) {
    float t = progress;
    if (t > 1.0f)
        t = 1.0f;
    else if (t < 0.0f)
        t = 0.0f;
    const std::shared_ptr<CHierarchyObject> target = m_Target.lock();
    if (!target) return;
    const std::shared_ptr<IProperty> property = target->FindProperty(m_PropName, m_PropGroup);
    if (!property) return;
    switch (property->GetKind()) {
        case kEditorFloat:
            property->SetFloat(m_StartValue.x + (m_EndValue.x - m_StartValue.x) * t);
            break;
        case kEditorVec2:
            property->SetVec2(vec2{m_StartValue.x + (m_EndValue.x - m_StartValue.x) * t,
                                   m_StartValue.y + (m_EndValue.y - m_StartValue.y) * t});
            break;
        default:
            break;
    }
}

}  // namespace zk
