// CDelayedResourceWidget: the widget's own resources load with the
// hierarchy; those of its subtree when it is visible.

#include "Core/Source/Widgets/DelayedResourceWidget.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {

// No fields, functions or triggers of its own.
ZK_RTTI_IMPLEMENT_NO_FIELDS(CDelayedResourceWidget, CWidget, 0)

namespace {

// Pre-order walk of the objects below the widget, calling the hook on each.
// It does not descend below a nested delayed widget: that one's own
// LoadResources decides about its subtree, so nothing below it loads while
// it is hidden and nothing hears OnLoadResources twice.
template <class Hook>
void WalkDelayedSubtree(CHierarchyObject& widget, Hook hook) {
    std::vector<std::weak_ptr<IHierarchyObject>> pending;
    const std::vector<CHierarchyObject*>& top = widget.GetChildren();
    for (size_t i = top.size(); i-- > 0;) pending.push_back(top[i]->GetObjectSelf());
    while (!pending.empty()) {
        HierarchyObjectPtr object = pending.back().lock();
        pending.pop_back();
        CHierarchyObject* held = CHierarchyObject::From(object);
        if (!held) continue;
        hook(*object);
        if (held->IsResourceDelayed()) continue;
        const std::vector<CHierarchyObject*>& children = held->GetChildren();
        for (size_t i = children.size(); i-- > 0;) pending.push_back(children[i]->GetObjectSelf());
    }
}

}  // namespace

bool CDelayedResourceWidget::IsResourceDelayed() const {
    // Edit mode is asked of the hierarchy; a widget outside one is not in it.
    const CHierarchy* hierarchy = GetHierarchyRaw();
    return !(hierarchy && hierarchy->IsEditorMode());
}

void CDelayedResourceWidget::LoadResources() {
    CWidget::LoadResources();
    if (IsResourceDelayed() && IsVisible()) {
        LoadResourcesForChildren();
    } else {
        m_ResourcesPending = true;
    }
}

void CDelayedResourceWidget::UnloadResources() {
    CWidget::UnloadResources();
    m_ResourcesPending = false;
}

void CDelayedResourceWidget::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    if (!m_ResourcesPending || !IsVisible()) return;
    // Cleared first: a visibility change made while the subtree loads must
    // not load it a second time.
    m_ResourcesPending = false;
    LoadResourcesForChildren();
}

void CDelayedResourceWidget::LoadResourcesForChildren() {
    LogMessage(__FILE__, __LINE__, "zk::CDelayedResourceWidget::LoadResourcesForChildren", 0,
               "Delayed Load Resources %s", GetPath().c_str());
    WalkDelayedSubtree(*this, [](IHierarchyObject& object) { object.LoadResources(); });
    WalkDelayedSubtree(*this, [](IHierarchyObject& object) { object.OnLoadResources(); });
}

}  // namespace zk
