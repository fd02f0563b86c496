// Moving objects between parents and between hierarchies. A move keeps the
// object itself (identity, fields, triggers, drawables, children) and changes
// its place; between hierarchies the subtree also changes owner, and its
// resources follow the target's resource state.

#include "ZarnelKernel/Source/Profiler/Profiler.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyDestroyQueue.h"
#include "Core/Source/HierarchyAndObjects/HierarchyLocation.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/HierarchyResources.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {
namespace {

bool IsRootObject(const CHierarchyObject* object) {
    return object && CHierarchyRoot::s_classTypeInfoRaw && object->IsKindOf(CHierarchyRoot::s_classTypeInfoRaw);
}

// A move may not put an object under itself or one of its descendants (the
// tree would become a cycle cut off from its root), and the root of a tree
// stays where it is.
bool IsMovableUnder(CHierarchyObject* object, const HierarchyObjectPtr& objectPtr, CHierarchyObject* parent,
                    const HierarchyObjectPtr& parentPtr) {
    if (!object || IsRootObject(object)) return false;
    if (parent && (parent == object || parentPtr->IsDescendantOf(objectPtr))) return false;
    return true;
}

}  // namespace

void CHierarchy::CollectSubtree(const HierarchyObjectPtr& object, std::vector<HierarchyObjectPtr>& out) {
    CHierarchyObject* owner = CHierarchyObject::From(object);
    if (!owner) return;
    out.push_back(object);
    for (CHierarchyObject* child : owner->GetChildren())
        if (HierarchyObjectPtr held = child->GetObjectSelf()) CollectSubtree(held, out);
}

void CHierarchy::DoCallOnParentMoved(const HierarchyObjectPtr& object) {
    Profiler::ScopedSample sample("DoCallOnParentMoved");
    CallOnParentMoved(object, object, 1);
}

bool CHierarchy::MoveObject(const HierarchyObjectPtr& object, const HierarchyObjectPtr& newParent,
                            bool keepAbsolutePosition) {
    CHierarchyObject* target = CHierarchyObject::From(object);
    CHierarchyObject* parent = CHierarchyObject::From(newParent);
    if (!target || !parent) return false;
    // A 2D object may keep its place on the scene under its new parent.
    CHierarchyObject2D* object2D = keepAbsolutePosition ? target->GetObject2DLink() : nullptr;
    const vec2 position = object2D ? object2D->GetPositionAbsolute() : vec2();
    const bool sameHierarchy = target->m_Hierarchy == parent->m_Hierarchy;
    const bool moved =
        sameHierarchy ? MoveObjectInHierarchy(object, newParent) : MoveObjectToHierarchy(object, newParent);
    if (moved && object2D) object2D->SetPositionAbsolute(position);
    return moved;
}

bool CHierarchy::MoveObjectInHierarchy(const HierarchyObjectPtr& object, const HierarchyObjectPtr& newParent) {
    CHierarchyObject* target = CHierarchyObject::From(object);
    CHierarchyObject* parent = CHierarchyObject::From(newParent);
    if (!target || target->m_Hierarchy != this) return false;
    if (newParent && (!parent || parent->m_Hierarchy != this)) return false;
    if (!IsMovableUnder(target, object, parent, newParent)) return false;
    // Held for the whole move, so a loader thread cannot create objects
    // under either parent in between.
    ScopedLock lock(GetHierarchyStructureLock());
    // Without a parent the object goes under the root.
    const HierarchyObjectPtr effectiveParent = newParent ? newParent : GetRoot();
    if (CHierarchyObject::HasChildNamed(effectiveParent, object->GetName())) {
        LogError(__FILE__, __LINE__, "zk::CHierarchy::MoveObjectInHierarchy", 0,
                 "Object '%s' already have child named '%s'", effectiveParent->GetClassName().c_str(),
                 object->GetName().c_str());
        return false;
    }
    DoRemoveChild(target->GetParent(), object);
    DoAddChild(newParent, object);
    DoCallOnParentMoved(object);
    m_Location->MarkObjectListStale();
    return true;
}

bool CHierarchy::MoveObjectToHierarchy(const HierarchyObjectPtr& object, const HierarchyObjectPtr& newParent) {
    const char* function = "zk::CHierarchy::MoveObjectToHierarchy";
    CHierarchyObject* target = CHierarchyObject::From(object);
    CHierarchyObject* parent = CHierarchyObject::From(newParent);
    if (!target || !parent) {
        LogError(__FILE__, __LINE__, function, 0, "Failed to move object! Object or new parent is empty!");
        return false;
    }
    // Only the hierarchy that owns the object can hand its identities over.
    if (target->m_Hierarchy != this || !parent->m_Hierarchy) {
        LogError(__FILE__, __LINE__, function, 0, "Object '%s' does not belong to hierarchy '%s'",
                 object->GetName().c_str(), m_Name.c_str());
        return false;
    }
    if (m_DestroyQueue->IsQueued(*object->GetGuid())) return false;
    if (!IsMovableUnder(target, object, parent, newParent)) return false;

    Profiler::ScopedSample sample("MoveObjectToHierarchy");
    CHierarchy* destination = parent->m_Hierarchy;
    std::vector<HierarchyObjectPtr> moved;
    {
        // Two id maps and two trees change together: the structure lock keeps
        // loader threads out of both for the whole hand-over.
        ScopedLock lock(GetHierarchyStructureLock());
        if (CHierarchyObject::HasChildNamed(newParent, object->GetName())) {
            LogError(__FILE__, __LINE__, function, 0, "Object '%s' already have child named '%s'",
                     newParent->GetName().c_str(), object->GetName().c_str());
            return false;
        }
        {
            Profiler::ScopedSample collect("Get objects to move");
            CollectSubtree(object, moved);
        }
        {
            Profiler::ScopedSample remove("Remove from old parent");
            DoRemoveChild(target->GetParent(), object);
        }
        for (const HierarchyObjectPtr& entry : moved) {
            CHierarchyObject* owned = CHierarchyObject::From(entry);
            const MORL_GUID guid = *entry->GetGuid();
            std::shared_ptr<CHierarchyObject> held;
            auto it = m_Objects.find(guid);
            if (it != m_Objects.end() && it->second.get() == owned) {
                held = it->second;
                KeepUntilWalkEnds(held, false);
                m_Objects.erase(it);
            } else {
                held = std::shared_ptr<CHierarchyObject>(entry, owned);
            }
            owned->m_Hierarchy = destination;
            destination->HoldObject(guid, held);
        }
        {
            Profiler::ScopedSample add("Add as child");
            destination->DoAddChild(newParent, object);
        }
        destination->DoCallOnParentMoved(object);
        m_Location->MarkObjectListStale();
        destination->m_Location->MarkObjectListStale();
    }
    Profiler::ScopedSample resources("Call Res Events");
    if (m_Resources->AreLoaded() != destination->m_Resources->AreLoaded()) {
        const bool load = destination->m_Resources->AreLoaded();
        for (const HierarchyObjectPtr& entry : moved) {
            if (load) {
                entry->LoadResources();
                entry->OnLoadResources();
            } else {
                entry->UnloadResources();
            }
        }
    }
    return true;
}

}  // namespace zk
