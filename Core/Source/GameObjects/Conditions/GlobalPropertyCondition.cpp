// Classes: CGlobalPropertyCondition, CHasGlobalPropertyCondition, CCompareGlobalPropertyCondition

#include "Core/Source/GameObjects/Conditions/GlobalPropertyCondition.h"

#include "Core/Source/GameObjects/Conditions/GlobalProperties.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGlobalPropertyCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CHasGlobalPropertyCondition, CGlobalPropertyCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CCompareGlobalPropertyCondition, CGlobalPropertyCondition, kClassCondition)

bool CGlobalPropertyCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGlobalPropertyCondition> fields(type);
    fields.Field("Property", &CGlobalPropertyCondition::m_Property, kFieldNamedValues);
    return true;
}

bool CCompareGlobalPropertyCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCompareGlobalPropertyCondition> fields(type);
    fields.Field("Comparer", &CCompareGlobalPropertyCondition::m_Comparer, kFieldNamedValues);
    fields.Field("Value", &CCompareGlobalPropertyCondition::m_Value);
    return true;
}

bool CGlobalPropertyCondition::CheckCondition() {
    if (m_Property == 0) return false;
    std::shared_ptr<IProfileManager> profiles = GetProfileManager();
    return profiles && CheckProperty(m_Property, *profiles);
}

uint32_t CGlobalPropertyCondition::GetPropertyTypeMask() { return kGlobalPropertyTypeMask; }

bool CGlobalPropertyCondition::CheckProperty(uint32_t, IProfileManager&) { return false; }

bool CHasGlobalPropertyCondition::CheckProperty(uint32_t identifier, IProfileManager& profiles) {
    const std::string name = GetGlobalPropertyName(identifier);
    return !name.empty() && profiles.HasGlobalProperty(name);
}

bool CCompareGlobalPropertyCondition::CheckProperty(uint32_t identifier, IProfileManager& profiles) {
    const std::string name = GetGlobalPropertyName(identifier);
    if (name.empty() || !profiles.HasGlobalProperty(name)) return false;
    return CompareGlobalPropertyValues(identifier, m_Comparer, profiles.GetGlobalProperty(name), m_Value);
}

void CCompareGlobalPropertyCondition::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CGlobalPropertyCondition::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name != "Comparer" && name != "Property") return;
    const uint32_t type = GetGlobalPropertyType(m_Property);
    const bool numeric = type == kGlobalPropertyInteger || type == kGlobalPropertyReal;
    if (m_Comparer != 0 && m_Comparer != 1 && !numeric) {
        m_Comparer = 0;
        FirePropertyChange(GetClassTypeInfo()->FindField("Comparer"));
    }
    if (name == "Property" && !m_Value.empty() && !IsValidGlobalPropertyValue(m_Property, m_Value)) {
        m_Value.clear();
        FirePropertyChange(GetClassTypeInfo()->FindField("Value"));
    }
}

}  // namespace zk
