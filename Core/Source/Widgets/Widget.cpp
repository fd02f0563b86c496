#include "Core/Source/Widgets/Widget.h"

#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CWidget, CHierarchyObject2D, 0)

namespace {

std::weak_ptr<CTriggerDef> g_onMouseLeave;

}  // namespace

bool CWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CWidget> fields(type);
    fields.Bit("Enabled", &CWidget::m_WidgetFlags, kEnabledBit)
        .Description("Disabled widgets take no input and block the pointer where visible.");
    g_onMouseLeave = DeclareTrigger<void (*)()>(type, "OnMouseLeave");
    return true;
}

void CWidget::SetEnabled(bool enabled) {
    m_WidgetFlags = enabled ? (m_WidgetFlags | kEnabledBit) : (m_WidgetFlags & ~kEnabledBit);
}

void CWidget::SetInputEnabled(bool enabled) {
    m_WidgetFlags = enabled ? (m_WidgetFlags & ~kInputDisabledBit) : (m_WidgetFlags | kInputDisabledBit);
}

bool CWidget::CanHaveChildren(const vec2& position) {
    if (!IsInputEnabled() && !IsEditorMode()) return true;
    return HitTest(position.x, position.y);
}

bool CWidget::HitTest(float x, float y) { return CHierarchyObject2D::CanHaveChildren(vec2{x, y}); }

void CWidget::MouseLeave(const HierarchyObjectPtr&) { FireTrigger(g_onMouseLeave.lock()); }

CWidget* CWidget::From(IHierarchyObject* object) {
    if (!object || !s_classTypeInfoRaw || !object->IsKindOf(s_classTypeInfoRaw)) return nullptr;
    return static_cast<CWidget*>(object);
}

}  // namespace zk
