// Tree-wide queries of a hierarchy: the widget under the pointer and the
// font texts.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyDialogStack.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

HierarchyObjectPtr CHierarchy::GetWidgetAt(const vec2& position, bool force) {
    if (std::shared_ptr<IInput> input = GetInput())
        if (input->GetPositionsTransformer()->IsInputLocked()) return HierarchyObjectPtr();
    // An open dialog hides everything below it from the pointer.
    HierarchyObjectPtr target;
    if (!m_Dialogs->IsEmpty()) {
        target = GetTopDialog();
        if (!target) return HierarchyObjectPtr();
    } else {
        target = GetRoot();
    }
    CHierarchyObject* object = CHierarchyObject::From(target);
    if (!object) return HierarchyObjectPtr();
    bool hit = false;
    HierarchyObjectPtr result;
    if (force || (object->IsVisible() && object->IsEnabled())) {
        result = object->FindObjectAt(position, force, hit);
    } else if (object->IsVisible() && object->CanHaveChildren(position)) {
        // A visible but disabled dialog catches the pointer on its own
        // area without passing it to its children.
        if (CWidget* widget = CWidget::From(object)) {
            result = target;
            hit = widget->IsInputEnabled();
        }
    }
    return hit ? result : HierarchyObjectPtr();
}

bool CHierarchy::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& collector) {
    HierarchyObjectPtr root = GetRoot();
    if (!root) return false;
    std::vector<HierarchyObjectPtr> objects;
    CollectSubtree(root, objects);
    for (const auto& object : objects)
        if (CHierarchyObject* target = CHierarchyObject::From(object)) target->GatherFontTexts(collector);
    return true;
}

}  // namespace zk
