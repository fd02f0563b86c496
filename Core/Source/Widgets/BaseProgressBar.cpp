// The progress value: its class definition, the range it is kept in and the
// "OnDone" action list run when a change leaves it at 1.

#include "Core/Source/Widgets/BaseProgressBar.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CBaseProgressBar, CWidget, 0)

namespace {

// The "Value" field, recognised by the change handling.
CFieldRef g_progressValueField;

}  // namespace

bool CBaseProgressBar::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBaseProgressBar;
    FieldTable<C> fields(type);
    FieldDeclaration value = fields.Field("Value", &C::m_Value);
    value.Description("Current progress value.");
    if (CClassField* field = value.Get()) g_progressValueField.Assign(field->GetSelf());
    fields.Plain("Events", "OnDone", kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    return true;
}

float CBaseProgressBar::KeepInRange(float value) { return value > 0.0f ? std::min(value, 1.0f) : 0.0f; }

void CBaseProgressBar::SetValue(float value) {
    m_Value = value;
    if (FieldPtr field = g_progressValueField.Get())
        FirePropertyChange(field);
    else
        OnValueChanged();  // before the class definition ran
}

void CBaseProgressBar::OnValueChanged() {
    m_Value = KeepInRange(m_Value);
    RefreshProgress();
    // Every change that ends at 1 counts as done, even when it was 1 before.
    if (m_Value == 1.0f) FireActions("OnDone");
}

void CBaseProgressBar::OnLoad() {
    CWidget::OnLoad();
    // A stored value out of range is kept in range; loading is no change,
    // so "OnDone" does not run.
    m_Value = KeepInRange(m_Value);
}

void CBaseProgressBar::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (g_progressValueField.Is(field)) OnValueChanged();
}

}  // namespace zk
