#pragma once
// The ordered list of objects that queries answer, and the child groups: the
// objects an object lists under a field name (the children of its child
// named like the field, then its children named field + "_" + anything).

#include "Core/Source/RTTI/RttiClass.h"

#include <memory>
#include <vector>

namespace zk {

class CClassField;

class IHierarchyObjectCollection {
public:
    virtual ~IHierarchyObjectCollection() = default;
    virtual int GetCount() = 0;
    // Empty for an index outside the list.
    virtual HierarchyObjectPtr GetObject(int index) = 0;
    virtual void AddObjects(const std::vector<HierarchyObjectPtr>& objects) = 0;
};

class CHierarchyObjectCollection final : public IHierarchyObjectCollection {
public:
    int GetCount() override { return static_cast<int>(m_Objects.size()); }
    HierarchyObjectPtr GetObject(int index) override;
    void AddObjects(const std::vector<HierarchyObjectPtr>& objects) override;
    void Add(const HierarchyObjectPtr& object) { m_Objects.push_back(object); }
    const std::vector<HierarchyObjectPtr>& GetObjects() const { return m_Objects; }

private:
    std::vector<HierarchyObjectPtr> m_Objects;
};

// The child group of a field (any class); an empty collection when object or
// field is empty.
std::shared_ptr<IHierarchyObjectCollection> CollectFieldObjects(const HierarchyObjectPtr& object,
                                                                const std::shared_ptr<CClassField>& field);
// The child group of that name (the children of the child so named, then
// the children named "<name>_..."), whether or not the object's class
// declares a field of that name; empty without an object.
std::shared_ptr<IHierarchyObjectCollection> CollectGroupObjects(const HierarchyObjectPtr& object,
                                                                const std::string& name);
// The same as CollectFieldObjects, keeping only objects of the class (or derived); an empty class
// means every reflected object.
std::shared_ptr<IHierarchyObjectCollection> CollectFieldObjectsOfClass(const HierarchyObjectPtr& object,
                                                                       const std::shared_ptr<CClassField>& field,
                                                                       const ClassTypeInfoPtr& classInfo);

}  // namespace zk
