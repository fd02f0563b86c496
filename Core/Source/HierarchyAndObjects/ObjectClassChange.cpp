// Changing the class of an object: a new object of the requested class takes
// the old one's identity, name, parent, place among its siblings, the field
// values and trigger connections its class can hold, and its children.

#include "Core/Source/HierarchyAndObjects/ObjectClassChange.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/Variant.h"
#include "Core/Source/Services/EngineRoot.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {
namespace {

constexpr const char* kFunction = "zk::CHierarchy::ChangeObjectClass";
// Property flag bit that marks a plain entry naming a child group.
constexpr uint32_t kChildGroupPropertyFlag = 0x80;

bool SameValueType(const FieldPtr& a, const FieldPtr& b) {
    if (!a || !b || a->IsVector() != b->IsVector()) return false;
    const STypeDescriptor& x = a->GetValueType();
    const STypeDescriptor& y = b->GetValueType();
    return x.modifier == y.modifier && x.type.lock() == y.type.lock();
}

// Whether a template child (a property group of the old object) still means
// something to the new object.
bool KeepsTemplateChild(CRttiClass& successor, const std::string& childName) {
    if (successor.IsPropertyGroup(childName)) return true;
    if (successor.FindProperty(childName, "Events")) return true;
    std::shared_ptr<IProperty> plain = successor.FindProperty(childName, std::string());
    return plain && plain->GetGroup().empty() && plain->HasFlags(kChildGroupPropertyFlag);
}

}  // namespace

void CopyMatchingFieldValues(CRttiClass& source, CRttiClass& target) {
    const int32_t count = source.GetPropertyCount();
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<IProperty> from = source.GetProperty(i);
        if (!from) continue;
        std::shared_ptr<IProperty> to = target.FindProperty(from->GetName(), from->GetGroup());
        if (!to || !SameValueType(from->GetField(), to->GetField())) continue;
        if (from->IsList()) {
            const uint32_t items = from->GetCount();
            to->Resize(items);
            std::string text;
            for (uint32_t item = 0; item < items; ++item) {
                text.clear();
                if (from->GetItemAsString(item, text)) to->SetItemFromString(item, text);
            }
        } else if (std::shared_ptr<CVariant> value = from->GetVariant()) {
            to->SetFromVariant(value);
        }
    }
}

void CopyTriggerConnections(CRttiClass& source, CRttiClass& target) {
    const uint32_t count = source.GetTriggerCount();
    for (uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<CTrigger> from = source.GetTrigger(i);
        if (!from || from->GetConnectionCount() == 0) continue;
        if (std::shared_ptr<CTrigger> to = target.GetOrCreateTrigger(from->GetName()))
            to->CopyConnectionsFrom(from, false);
    }
}

namespace {

// Whether the object's class may become className; logs why not. The
// successor is made under the same parent, so an object without one (a
// tree's root) keeps its class, and only a scene class that is not a root
// can take its place. Unknown names are reported by the creation itself.
bool CanTakeClass(IHierarchyObject& object, const std::string& className, bool belongsHere,
                  const std::string& hierarchyName) {
    if (!belongsHere) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Object '%s' does not belong to hierarchy '%s'",
                 object.GetName().c_str(), hierarchyName.c_str());
        return false;
    }
    if (!object.GetParent()) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Object '%s' has no parent; its class stays '%s'",
                 object.GetName().c_str(), object.GetClassName().c_str());
        return false;
    }
    ClassTypeInfoPtr type = CRTTISystem::FindType(className, true);
    if (!type) return true;
    const bool sceneClass =
        CHierarchyObject::s_classTypeInfoRaw && type->IsKindOf(CHierarchyObject::s_classTypeInfoRaw);
    const bool rootClass = CHierarchyRoot::s_classTypeInfoRaw && type->IsKindOf(CHierarchyRoot::s_classTypeInfoRaw);
    if (sceneClass && !rootClass) return true;
    LogError(__FILE__, __LINE__, kFunction, 0, "Class '%s' cannot replace object '%s' of class '%s'", className.c_str(),
             object.GetName().c_str(), object.GetClassName().c_str());
    return false;
}

}  // namespace

HierarchyObjectPtr CHierarchy::ChangeObjectClass(const HierarchyObjectPtr& object, const std::string& className) {
    CHierarchyObject* old = CHierarchyObject::From(object);
    if (!old) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Cannot change the class of an empty object to '%s'",
                 className.c_str());
        return object;
    }
    if (object->GetClassName() == className) return object;
    if (!CanTakeClass(*object, className, old->m_Hierarchy == this, m_Name)) return object;
    const HierarchyObjectPtr parent = object->GetParent();

    const uint32_t childCount = parent->GetChildCount();
    const int32_t index = parent->GetChildIndex(object);
    const MORL_GUID guid = *object->GetGuid();
    const std::string name = object->GetName();
    std::shared_ptr<CHierarchyObject> oldHeld;
    {
        ScopedLock lock(GetHierarchyStructureLock());
        auto it = m_Objects.find(guid);
        if (it != m_Objects.end()) oldHeld = it->second;
    }
    if (!oldHeld) oldHeld = std::shared_ptr<CHierarchyObject>(object, old);

    const HierarchyObjectPtr created = DoCreateObject(className, guid, name, parent, false);
    CHierarchyObject* successor = CHierarchyObject::From(created);
    if (!successor) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Failed to change class of object '%s' to '%s'", name.c_str(),
                 className.c_str());
        // The creation may have replaced the old object's entries already.
        ScopedLock lock(GetHierarchyStructureLock());
        HoldObject(guid, oldHeld);
        RegisterObject(oldHeld->GetSelf());
        return object;
    }
    std::shared_ptr<CHierarchyObject> newHeld;
    {
        ScopedLock lock(GetHierarchyStructureLock());
        newHeld = m_Objects[guid];
    }

    // Two passes: a value set in the first may make the successor reset
    // another one that the second pass puts back.
    CopyMatchingFieldValues(*old, *successor);
    CopyMatchingFieldValues(*old, *successor);
    CopyTriggerConnections(*old, *successor);
    successor->OnCloned(object);

    // Children: ordinary ones move, property groups move when the new class
    // still has the group, other property groups are destroyed. A child that
    // cannot move (its name is taken under the successor) stays and dies
    // with the old object.
    uint32_t next = 0;
    while (next < old->GetChildCount()) {
        HierarchyObjectPtr child = old->GetChild(next);
        if (!child) break;
        if (!child->GetTemplateFlag() || KeepsTemplateChild(*successor, child->GetName())) {
            if (!MoveObject(child, created, false)) {
                LogError(__FILE__, __LINE__, kFunction, 0, "Child '%s' could not follow object '%s' to class '%s'",
                         child->GetName().c_str(), name.c_str(), className.c_str());
                ++next;
            }
        } else {
            DoDestroyObject(child, true, false);
        }
    }

    {
        // The old object is destroyed through its own id-map entry, and the
        // successor's entry is put back afterwards; the registry keeps naming
        // the successor.
        ScopedLock lock(GetHierarchyStructureLock());
        HoldObject(guid, oldHeld);
        DoDestroyObject(object, false, false);
        HoldObject(guid, newHeld);
    }
    created->Rename(name);
    const int32_t steps = static_cast<int32_t>(childCount) - index - 1;
    for (int32_t i = 0; i < steps; ++i) created->MoveUp();
    return created;
}

}  // namespace zk
