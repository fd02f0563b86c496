// Whether a widget can be used: its "Enabled" and "No Input" flags and its
// visibility, each change reported through "OnAccessChanged".

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

void CWidget::SetEnabled(bool enabled) { ChangeAccessBit(kEnabledBit, enabled, GetEnabledField()); }

void CWidget::SetNoInput(bool noInput) { ChangeAccessBit(kNoInputBit, noInput, GetNoInputField()); }

void CWidget::ChangeAccessBit(uint32_t bit, bool on, const std::shared_ptr<CClassField>& field) {
    if (((m_BoolFields & bit) != 0) == on) return;
    m_BoolFields = on ? (m_BoolFields | bit) : (m_BoolFields & ~bit);
    FirePropertyChange(field);
    FireTrigger(GetOnAccessChangedTrigger());
}

void CWidget::OnVisibilityChange() {
    CHierarchyObject2D::OnVisibilityChange();
    FireTrigger(GetOnAccessChangedTrigger());
}

void CWidget::OnParentStateChanged() { OnVisibilityChange(); }

}  // namespace zk
