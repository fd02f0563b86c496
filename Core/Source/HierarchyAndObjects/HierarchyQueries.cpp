// Tree-wide queries of a hierarchy: the widget under the pointer, the font
// texts, and the render list.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "Core/Source/Widgets/Widget.h"

#include <algorithm>

namespace zk {

HierarchyObjectPtr CHierarchy::GetWidgetAt(const vec2& position, bool force) {
    if (std::shared_ptr<IInput> input = GetInput())
        if (input->GetPositionsTransformer()->IsInputLocked()) return HierarchyObjectPtr();
    // An open dialog hides everything below it from the pointer.
    HierarchyObjectPtr target;
    if (!m_DialogStack.empty()) {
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

void CHierarchy::AddToRenderList(const HierarchyObjectPtr& object) {
    if (!object) return;
    RemoveFromRenderList(object);
    m_RenderList.push_back(object);
}

void CHierarchy::RemoveFromRenderList(const HierarchyObjectPtr& object) {
    m_RenderList.erase(
        std::remove_if(m_RenderList.begin(), m_RenderList.end(),
                       [&](const std::weak_ptr<IHierarchyObject>& entry) { return entry.lock() == object; }),
        m_RenderList.end());
}

void CHierarchy::PurgeRenderList() {
    m_RenderList.erase(std::remove_if(m_RenderList.begin(), m_RenderList.end(),
                                      [](const std::weak_ptr<IHierarchyObject>& entry) { return entry.expired(); }),
                       m_RenderList.end());
}

HierarchyObjectPtr CHierarchy::GetRenderListObject(size_t index) const {
    return index < m_RenderList.size() ? m_RenderList[index].lock() : HierarchyObjectPtr();
}

}  // namespace zk
