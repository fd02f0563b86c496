// Loading and unloading the resources of a whole tree.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/ObjectMove.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

// Pre-order walk that calls the hook on each object and does not descend
// below objects whose resources are delayed: their own class loads those
// subtrees later.
template <class Hook>
void WalkUndelayed(const HierarchyObjectPtr& root, Hook hook) {
    std::vector<std::weak_ptr<IHierarchyObject>> pending;
    if (root) pending.push_back(root);
    while (!pending.empty()) {
        HierarchyObjectPtr object = pending.back().lock();
        pending.pop_back();
        CHierarchyObject* target = CHierarchyObject::From(object);
        if (!target) continue;
        hook(*object);
        if (target->IsResourceDelayed()) continue;
        const std::vector<CHierarchyObject*>& children = target->GetChildren();
        for (size_t i = children.size(); i-- > 0;) pending.push_back(children[i]->GetObjectSelf());
    }
}

}  // namespace

void CHierarchy::LoadResources() {
    CScopedProfilerSample sample("CHierarchy::LoadResources");
    if (m_ResourcesLoaded) {
        LogWarning(__FILE__, __LINE__, "zk::CHierarchy::LoadResources", 0, "%s", "Repeated try to load resources");
        return;
    }
    m_ResourcesLoaded = true;
    HierarchyObjectPtr root = m_Root ? m_Root->GetObjectSelf() : HierarchyObjectPtr();
    {
        CScopedProfilerSample load("Hierarchy: Call LoadResources");
        WalkUndelayed(root, [](IHierarchyObject& object) { object.LoadResources(); });
    }
    {
        CScopedProfilerSample notify("Hierarchy: Call OnLoadResources");
        WalkUndelayed(root, [](IHierarchyObject& object) { object.OnLoadResources(); });
    }
}

void CHierarchy::UnloadResources() {
    if (!m_ResourcesLoaded) return;
    CScopedProfilerSample sample("UnloadResources");
    std::vector<HierarchyObjectPtr> objects;
    GetAllObjects(objects);
    for (const auto& object : objects) object->UnloadResources();
    LogMessage(__FILE__, __LINE__, "zk::CHierarchy::UnloadResources", 0, "Resources unloaded");
    m_ResourcesLoaded = false;
}

}  // namespace zk
