#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/ClassField.h"

namespace zk {

HierarchyObjectPtr CHierarchyObjectCollection::GetObject(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_Objects.size()) return HierarchyObjectPtr();
    return m_Objects[static_cast<size_t>(index)];
}

void CHierarchyObjectCollection::AddObjects(const std::vector<HierarchyObjectPtr>& objects) {
    m_Objects.insert(m_Objects.end(), objects.begin(), objects.end());
}

namespace {

void AddGroup(CHierarchyObject* owner, const std::string& name, const CTypeInfo* type,
              CHierarchyObjectCollection& out) {
    if (HierarchyObjectPtr container = owner->FindChild(name)) {
        for (CHierarchyObject* child : CHierarchyObject::From(container)->GetChildren())
            if (!type || child->IsKindOf(type)) out.Add(child->GetObjectSelf());
    }
    const std::string prefix = name + "_";
    for (CHierarchyObject* child : owner->GetChildren()) {
        if (child->GetName().compare(0, prefix.size(), prefix) == 0 && (!type || child->IsKindOf(type)))
            out.Add(child->GetObjectSelf());
    }
}

}  // namespace

std::shared_ptr<IHierarchyObjectCollection> CollectFieldObjects(const HierarchyObjectPtr& object,
                                                                const std::shared_ptr<CClassField>& field) {
    auto collection = std::make_shared<CHierarchyObjectCollection>();
    CHierarchyObject* owner = CHierarchyObject::From(object);
    if (owner && field) AddGroup(owner, field->GetName(), nullptr, *collection);
    return collection;
}

std::shared_ptr<IHierarchyObjectCollection> CollectGroupObjects(const HierarchyObjectPtr& object,
                                                                const std::string& name) {
    auto collection = std::make_shared<CHierarchyObjectCollection>();
    if (CHierarchyObject* owner = CHierarchyObject::From(object)) AddGroup(owner, name, nullptr, *collection);
    return collection;
}

std::shared_ptr<IHierarchyObjectCollection> CollectFieldObjectsOfClass(const HierarchyObjectPtr& object,
                                                                       const std::shared_ptr<CClassField>& field,
                                                                       const ClassTypeInfoPtr& classInfo) {
    auto collection = std::make_shared<CHierarchyObjectCollection>();
    CHierarchyObject* owner = CHierarchyObject::From(object);
    if (!owner || !field) return collection;
    const CTypeInfo* type = classInfo ? classInfo.get() : CRttiClass::GetStaticTypeInfo().get();
    AddGroup(owner, field->GetName(), type, *collection);
    return collection;
}

}  // namespace zk
