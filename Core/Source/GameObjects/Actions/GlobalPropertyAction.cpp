// Classes: CGlobalPropertyAction, CSetGlobalPropertyAction, CClearGlobalPropertyAction

#include "Core/Source/GameObjects/Actions/GlobalPropertyAction.h"

#include "Core/Source/GameObjects/Conditions/GlobalProperties.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGlobalPropertyAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CSetGlobalPropertyAction, CGlobalPropertyAction, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CClearGlobalPropertyAction, CGlobalPropertyAction, 0)

bool CGlobalPropertyAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGlobalPropertyAction> fields(type);
    fields.Field("Property", &CGlobalPropertyAction::m_Property, kFieldNamedValues);
    fields.Field("Save after change", &CGlobalPropertyAction::m_SaveAfterChange);
    return true;
}

bool CSetGlobalPropertyAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSetGlobalPropertyAction> fields(type);
    fields.Field("Value", &CSetGlobalPropertyAction::m_Value);
    return true;
}

bool CGlobalPropertyAction::DoFireAction() {
    if (m_Property == 0) return false;
    std::shared_ptr<IProfileManager> profiles = GetProfileManager();
    if (!profiles) return false;
    const bool changed = ApplyProperty(m_Property, *profiles);
    if (changed && m_SaveAfterChange) profiles->SaveProfiles();
    return changed;
}

bool CGlobalPropertyAction::ApplyProperty(uint32_t, IProfileManager&) { return false; }

bool CSetGlobalPropertyAction::ApplyProperty(uint32_t identifier, IProfileManager& profiles) {
    if (!IsValidGlobalPropertyValue(identifier, m_Value)) return false;
    const std::string name = GetGlobalPropertyName(identifier);
    return !name.empty() && profiles.SetGlobalProperty(name, m_Value);
}

void CSetGlobalPropertyAction::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CGlobalPropertyAction::OnPropertyChange(field);
    if (!field || field->GetName() != "Property") return;
    if (m_Value.empty() || IsValidGlobalPropertyValue(m_Property, m_Value)) return;
    m_Value.clear();
    FirePropertyChange(GetClassTypeInfo()->FindField("Value"));
}

bool CClearGlobalPropertyAction::ApplyProperty(uint32_t identifier, IProfileManager& profiles) {
    const std::string name = GetGlobalPropertyName(identifier);
    if (name.empty()) return false;
    profiles.ClearGlobalProperty(name);
    return true;
}

}  // namespace zk
