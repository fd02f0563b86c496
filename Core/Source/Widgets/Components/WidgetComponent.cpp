#include "Core/Source/Widgets/Components/WidgetComponent.h"

#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

// Abstract for the editor: only its derived classes are offered as widget
// components.
ZK_RTTI_IMPLEMENT_NO_FIELDS(CWidgetComponent, CHierarchyObject, kClassAbstract)

std::shared_ptr<CWidget> CWidgetComponent::GetWidget() {
    CHierarchyObject* parent = GetParentRaw();
    if (!parent) return nullptr;
    if (std::shared_ptr<CWidget> widget = CWidget::Cast(parent->GetObjectSelf())) return widget;
    CHierarchyObject* grandparent = parent->GetParentRaw();
    return grandparent ? CWidget::Cast(grandparent->GetObjectSelf()) : nullptr;
}

}  // namespace zk
