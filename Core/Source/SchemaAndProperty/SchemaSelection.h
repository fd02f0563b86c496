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
    int32_t GetPropertyCount() const override { return static_cast<int32_t>(m_MergedProperties.size()); }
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
    ClassTypeInfoPtr GetClassTypeInfo() const override { return m_CommonClass; }
    CClassTypeInfo* GetClassTypeInfoRaw() const override { return m_CommonClass.get(); }
    bool IsPropertyGroup(const std::string& group) const override;

    // The common class's method and trigger-definition tables; 0 or empty
    // until a common class is known.
    uint32_t GetFunctionCount() const override;
    std::shared_ptr<CFunctionDef> GetFunction(uint32_t index) const override;
    std::shared_ptr<CFunctionDef> FindFunction(const std::string& name) const override;
    std::shared_ptr<CFunctionDef> FindFunction(const std::string& name,
                                               const std::shared_ptr<CFunctionType>& signature) const override;
    uint32_t GetTriggerDefCount() const override;
    std::shared_ptr<CTriggerDef> GetTriggerDef(uint32_t index) const override;

    // A selection has no trigger instances and creates none: triggers are
    // connected on the objects themselves.
    uint32_t GetTriggerCount() const override { return 0; }
    std::shared_ptr<CTrigger> GetTrigger(uint32_t) const override { return std::shared_ptr<CTrigger>(); }
    std::shared_ptr<CTrigger> FindTrigger(const std::string&, const std::shared_ptr<CFunctionType>&) const override {
        return std::shared_ptr<CTrigger>();
    }
    std::shared_ptr<CTrigger> FindTrigger(const std::shared_ptr<CTriggerDef>&) const override {
        return std::shared_ptr<CTrigger>();
    }
    std::shared_ptr<CTrigger> FindTrigger(const std::string&) const override { return std::shared_ptr<CTrigger>(); }
    std::shared_ptr<CTrigger> GetOrCreateTrigger(const std::shared_ptr<CTriggerDef>&) override {
        return std::shared_ptr<CTrigger>();
    }
    std::shared_ptr<CTrigger> GetOrCreateTrigger(const std::string&, const std::shared_ptr<CFunctionType>&) override {
        return std::shared_ptr<CTrigger>();
    }
    std::shared_ptr<CTrigger> GetOrCreateTrigger(const std::string&) override { return std::shared_ptr<CTrigger>(); }

    // Answered by the first selected object still alive, after dropping the
    // entries of objects that are gone; false when none is left.
    bool FindFunctionsBySignature(const std::shared_ptr<CFunctionType>& signature,
                                  std::vector<std::string>& names) const override;
    bool FindFunctionsBySignature(const std::shared_ptr<CTriggerDef>& definition,
                                  std::vector<std::string>& names) const override;
    bool FindFunctionsBySignature(const std::shared_ptr<CTrigger>& trigger,
                                  std::vector<std::string>& names) const override;
    bool FindTriggersBySignature(const std::shared_ptr<CFunctionDef>& function,
                                 std::vector<std::string>& names) const override;

    int32_t GetObjectCount() const override { return static_cast<int32_t>(m_Objects.size()); }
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
    // The first object once the expired entries are gone; empty when none
    // is left. The signature queries are read operations of the schema
    // interface, yet dropping dead entries is part of answering them.
    std::shared_ptr<CRttiClass> FirstLiveObject() const;

    std::weak_ptr<CSchemaSelection> m_Self;
    ClassTypeInfoPtr m_CommonClass;
    std::vector<std::weak_ptr<CRttiClass>> m_Objects;
    std::vector<std::shared_ptr<CPropertySelection>> m_MergedProperties;
    Mutex m_Lock;
};

// A new empty selection; the engine root hands these to the editor.
std::shared_ptr<CSchemaSelection> CreateSchemaSelection();

}  // namespace zk
