#pragma once
// A multi-object selection for the editor: weak references to the selected
// objects, the most derived class they all share, and one merged property
// per field of that class, presented through the same schema interfaces as a
// single reflected object. The selection never keeps its objects alive.

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/SchemaAndProperty/PropertySelection.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class ISchemaSelection : public ISchema {
public:
    // Entries, objects that died while selected included.
    virtual int32_t GetObjectCount() const = 0;
    // The object at index; empty when it no longer exists.
    virtual std::shared_ptr<CRttiClass> GetObject(int32_t index) const = 0;
    virtual void AddObject(const std::shared_ptr<CRttiClass>& object) = 0;
    virtual void RemoveObject(const std::shared_ptr<CRttiClass>& object) = 0;
    // Forgets every object, merged property and the common class.
    virtual void Clear() = 0;
    // Waits for any thread that holds the selection's lock.
    virtual void Sync() = 0;
    // A selection is no object of its own: no identity, no owner.
    virtual const MORL_GUID* GetSelectionId() const = 0;
    virtual std::shared_ptr<CRttiClass> GetSelectionOwner() const = 0;
};

class CSchemaSelection final : public ISchemaSelection {
public:
    const MORL_GUID* GetGuid() const override;
    int32_t GetPropertyCount() const override { return static_cast<int32_t>(m_mergedProperties.size()); }
    std::shared_ptr<IProperty> GetProperty(int32_t index) override;
    // The merged property of the field, or empty.
    std::shared_ptr<IProperty> GetProperty(const std::shared_ptr<CClassField>& field) override;
    std::shared_ptr<IProperty> GetProperty(const CFieldRef& field) override;
    int32_t GetPropertyKind(int32_t index) const override;
    std::shared_ptr<IProperty> FindProperty(const std::string& name, const std::string& group) override;

    const std::string& GetName() const override;
    const std::string& GetClassName() const override;
    bool CanAddChild(const HierarchyObjectPtr&) override { return false; }
    std::shared_ptr<IHierarchy> GetHierarchy() override { return std::shared_ptr<IHierarchy>(); }
    std::shared_ptr<ISchema> GetSchemaSelf() override { return std::shared_ptr<ISchema>(); }
    // The cached common class; reads never recompute it.
    ClassTypeInfoPtr GetClassTypeInfo() const override { return m_commonClass; }
    CClassTypeInfo* GetClassTypeInfoRaw() const override { return m_commonClass.get(); }
    bool IsPropertyGroup(const std::string& group) const override;

    // The common class's method and trigger tables; a selection has no
    // trigger instances.
    size_t GetFunctionCount() const;
    CClassTypeInfo::FunctionPtr GetFunction(size_t index) const;
    CClassTypeInfo::FunctionPtr FindFunction(const std::string& name) const;
    size_t GetTriggerDefCount() const;
    CClassTypeInfo::TriggerPtr GetTriggerDef(size_t index) const;
    size_t GetTriggerCount() const { return 0; }

    int32_t GetObjectCount() const override { return static_cast<int32_t>(m_objects.size()); }
    std::shared_ptr<CRttiClass> GetObject(int32_t index) const override;
    void AddObject(const std::shared_ptr<CRttiClass>& object) override;
    void RemoveObject(const std::shared_ptr<CRttiClass>& object) override;
    void Clear() override;
    void Sync() override;
    const MORL_GUID* GetSelectionId() const override;
    std::shared_ptr<CRttiClass> GetSelectionOwner() const override { return std::shared_ptr<CRttiClass>(); }

    // The most derived class every live object is a kind of; cached until
    // the selection changes. Empty without live objects.
    ClassTypeInfoPtr GetCommonClass();
    // Drops the entries of objects that are gone (and their properties);
    // true when no entry is left, and then the common class is forgotten.
    bool PruneExpiredObjects();

    std::shared_ptr<CPropertySelection> GetMergedProperty(int32_t index) const;

private:
    friend std::shared_ptr<CSchemaSelection> CreateSchemaSelection();

    // Keeps the merged properties whose declaring class the common class
    // derives from.
    void FilterProperties();
    // Takes the properties of the object (null: of none) and of dead objects
    // out of every merged property.
    void DropObjectProperties(const CRttiClass* object);
    void BuildFromFirstObject(CRttiClass& object);
    void AddFieldsMissingFrom(const ClassTypeInfoPtr& oldClass);

    std::weak_ptr<CSchemaSelection> m_self;
    ClassTypeInfoPtr m_commonClass;
    std::vector<std::weak_ptr<CRttiClass>> m_objects;
    std::vector<std::shared_ptr<CPropertySelection>> m_mergedProperties;
    Mutex m_lock;
};

// A new empty selection; the engine root hands these to the editor.
std::shared_ptr<CSchemaSelection> CreateSchemaSelection();

}  // namespace zk
