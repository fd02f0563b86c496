#pragma once
// CRttiClass: the base of every reflected object. It gives each object its
// identity, a weak reference to itself, its class's type info, properties by
// index or name, and the default answers of the object-chain interfaces,
// which hierarchy objects and their descendants override.
//
// The chain is single inheritance, so every interface shares the object's
// start: IProperties -> ISchema -> IHierarchyObject -> CNullImplClass ->
// CRttiClass. Fields address members from that start.

#include "Core/Source/FunctionInfo/CallHold.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Include/RTTI/RttiClassMacros.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace zk {

class CClassField;
class CFieldRef;
class CFunctionDef;
class CFunctionType;
class CTrigger;
class CTriggerDef;
class FunctionBase;
class CGameLoader;
class CGameSaver;
class IStreamReader;
class IStreamWriter;
struct SLoadContext;
class CTriggersList;
class IHierarchy;
class IXMLNode;
class IHierarchyObject;
class IHierarchyObjectCollection;
class IProperty;

using HierarchyObjectPtr = std::shared_ptr<IHierarchyObject>;

// Object flag word bits.
enum EObjectFlags : uint32_t {
    kObjectInitialized = 0x01,  // set by the hierarchy while the object belongs to it
    kObjectTemplate = 0x02,
    kObjectLoadedFromXml = 0x10,
    kObjectRuntimeCopy = 0x20,  // a copy made while the game runs (flight trails, dock effects)
};

class IProperties {
public:
    virtual ~IProperties() = default;
    virtual const MORL_GUID* GetGuid() const = 0;
    virtual int32_t GetPropertyCount() const = 0;
    virtual std::shared_ptr<IProperty> GetProperty(int32_t index) = 0;
    virtual std::shared_ptr<IProperty> GetProperty(const std::shared_ptr<CClassField>& field) = 0;
    virtual std::shared_ptr<IProperty> GetProperty(const CFieldRef& field) = 0;
    virtual int32_t GetPropertyKind(int32_t index) const = 0;
    virtual std::shared_ptr<IProperty> FindProperty(const std::string& name, const std::string& group) = 0;
};

class ISchema : public IProperties {
public:
    virtual const std::string& GetName() const = 0;
    virtual const std::string& GetClassName() const = 0;
    virtual bool CanAddChild(const HierarchyObjectPtr& object) = 0;
    virtual std::shared_ptr<IHierarchy> GetHierarchy() = 0;
    // The schema's view of the object itself; empty unless a hierarchy
    // object answers it.
    virtual std::shared_ptr<ISchema> GetSchemaSelf() = 0;
    virtual ClassTypeInfoPtr GetClassTypeInfo() const = 0;
    // The same without touching the reference count (kind tests).
    virtual CClassTypeInfo* GetClassTypeInfoRaw() const = 0;
    virtual bool IsPropertyGroup(const std::string& group) const = 0;

    // The class's methods and triggers, and the object's trigger instances.
    virtual uint32_t GetFunctionCount() const = 0;
    virtual std::shared_ptr<CFunctionDef> GetFunction(uint32_t index) const = 0;
    virtual std::shared_ptr<CFunctionDef> FindFunction(const std::string& name) const = 0;
    virtual std::shared_ptr<CFunctionDef> FindFunction(const std::string& name,
                                                       const std::shared_ptr<CFunctionType>& signature) const = 0;
    virtual uint32_t GetTriggerDefCount() const = 0;
    virtual std::shared_ptr<CTriggerDef> GetTriggerDef(uint32_t index) const = 0;
    virtual uint32_t GetTriggerCount() const = 0;
    virtual std::shared_ptr<CTrigger> GetTrigger(uint32_t index) const = 0;
    virtual std::shared_ptr<CTrigger> FindTrigger(const std::string& name,
                                                  const std::shared_ptr<CFunctionType>& signature) const = 0;
    virtual std::shared_ptr<CTrigger> FindTrigger(const std::shared_ptr<CTriggerDef>& definition) const = 0;
    virtual std::shared_ptr<CTrigger> FindTrigger(const std::string& name) const = 0;
    virtual std::shared_ptr<CTrigger> GetOrCreateTrigger(const std::shared_ptr<CTriggerDef>& definition) = 0;
    virtual std::shared_ptr<CTrigger> GetOrCreateTrigger(const std::string& name,
                                                         const std::shared_ptr<CFunctionType>& signature) = 0;
    virtual std::shared_ptr<CTrigger> GetOrCreateTrigger(const std::string& name) = 0;
    virtual bool FindFunctionsBySignature(const std::shared_ptr<CFunctionType>& signature,
                                          std::vector<std::string>& names) const = 0;
    virtual bool FindFunctionsBySignature(const std::shared_ptr<CTriggerDef>& definition,
                                          std::vector<std::string>& names) const = 0;
    virtual bool FindFunctionsBySignature(const std::shared_ptr<CTrigger>& trigger,
                                          std::vector<std::string>& names) const = 0;
    virtual bool FindTriggersBySignature(const std::shared_ptr<CFunctionDef>& function,
                                         std::vector<std::string>& names) const = 0;
};

class IHierarchyObject : public ISchema {
public:
    virtual bool Rename(const std::string& name) = 0;
    virtual std::string GetPath() const = 0;
    // The hierarchy's view of the object itself; empty unless a hierarchy
    // object answers it.
    virtual HierarchyObjectPtr GetObjectSelf() = 0;
    virtual HierarchyObjectPtr GetParent() = 0;
    virtual uint32_t GetChildCount() = 0;
    virtual HierarchyObjectPtr FindChild(const std::string& name) = 0;
    virtual HierarchyObjectPtr GetChild(uint32_t index) = 0;
    virtual int32_t GetChildIndex(const HierarchyObjectPtr& object) = 0;
    virtual bool IsChildOf(const HierarchyObjectPtr& object) = 0;
    virtual bool IsDescendantOf(const HierarchyObjectPtr& object) = 0;
    virtual std::shared_ptr<IHierarchyObjectCollection> CollectChildren(const ClassTypeInfoPtr& type) = 0;
    virtual HierarchyObjectPtr FindAncestor(const ClassTypeInfoPtr& type) = 0;
    virtual bool MoveUp() = 0;
    virtual bool MoveDown() = 0;
    virtual bool IsInitialized() const = 0;
    // Binding, firing, connecting and disconnecting the object's triggers.
    virtual bool BindFunction(const std::string& functionName, FunctionBase* callable) = 0;
    virtual int32_t FireTrigger(const std::shared_ptr<CTriggerDef>& definition) = 0;
    virtual int32_t FireTrigger(const std::string& triggerName) = 0;
    virtual bool ConnectTriggerTo(const std::shared_ptr<CTriggerDef>& definition,
                                  const std::shared_ptr<CRttiClass>& target, const std::string& functionName) = 0;
    virtual bool ConnectTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                  const std::string& functionName) = 0;
    virtual bool ConnectUniqueTriggerTo(const std::shared_ptr<CTriggerDef>& definition,
                                        const std::shared_ptr<CRttiClass>& target, const std::string& functionName) = 0;
    virtual bool ConnectUniqueTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                        const std::string& functionName) = 0;
    virtual bool DisconnectTrigger(const std::shared_ptr<CTriggerDef>& definition,
                                   const std::shared_ptr<CRttiClass>& target, const std::string& functionName) = 0;
    virtual bool DisconnectTrigger(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                   const std::string& functionName) = 0;
    virtual bool ClearTriggerConnections(const std::shared_ptr<CTriggerDef>& definition) = 0;
    virtual bool ClearTriggerConnections(const std::string& triggerName) = 0;
    virtual std::string GetDescription() const = 0;
    virtual bool IsBusy(float& remainingTime) = 0;
    virtual void FastForward() = 0;
    virtual HierarchyObjectPtr CreateChild(const ClassTypeInfoPtr& type, const std::string& name) = 0;
    virtual bool AddChild(const HierarchyObjectPtr& object) = 0;
    virtual void SetTemplateFlag(bool on) = 0;
    virtual bool GetTemplateFlag() const = 0;
    virtual bool IsKindOf(const CTypeInfo* type) const = 0;
    virtual bool IsExactKindOf(const CTypeInfo* type) const = 0;
    virtual void RemChild(uint32_t index) = 0;
    virtual void RemChild(const HierarchyObjectPtr& object) = 0;
    virtual bool FireActions(const std::string& eventName) = 0;
    virtual bool CanHaveChildren(const vec2& position) = 0;
    virtual const matrix4& GetTransformation() = 0;
    virtual void OnChildrenChanged() = 0;
    virtual bool IsInScene() = 0;
    virtual HierarchyObjectPtr GetRoot() = 0;
    virtual bool HasSpecialProperties() = 0;
    virtual void OnLoadResources() = 0;
    virtual void LoadResources() = 0;
    virtual void UnloadResources() = 0;
    virtual void Update(float timeStep) = 0;
    virtual void PreRender() = 0;
    virtual void OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) = 0;
    virtual bool Validate(const HierarchyObjectPtr& object) = 0;
    virtual void SetName(const std::string& name) = 0;
    // Connecting without log lines, and removing matching connections.
    virtual bool TryConnectTriggerTo(const std::shared_ptr<CTriggerDef>& definition,
                                     const std::shared_ptr<CRttiClass>& target, const std::string& functionName) = 0;
    virtual bool TryConnectTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                     const std::string& functionName) = 0;
    virtual bool TryConnectUniqueTriggerTo(const std::shared_ptr<CTriggerDef>& definition,
                                           const std::shared_ptr<CRttiClass>& target,
                                           const std::string& functionName) = 0;
    virtual bool TryConnectUniqueTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                           const std::string& functionName) = 0;
    virtual bool DisconnectMatching(const std::shared_ptr<CTriggerDef>& definition,
                                    const std::shared_ptr<CRttiClass>& target, const std::string& functionName,
                                    const std::shared_ptr<CFunctionType>& signature) = 0;
};

// Empty default bodies of the hierarchy operations.
class CNullImplClass : public IHierarchyObject {
public:
    bool Rename(const std::string&) override { return false; }
    std::string GetPath() const override { return std::string(); }
    HierarchyObjectPtr GetObjectSelf() override { return HierarchyObjectPtr(); }
    HierarchyObjectPtr GetParent() override { return HierarchyObjectPtr(); }
    uint32_t GetChildCount() override { return 0; }
    HierarchyObjectPtr FindChild(const std::string&) override { return HierarchyObjectPtr(); }
    HierarchyObjectPtr GetChild(uint32_t) override { return HierarchyObjectPtr(); }
    int32_t GetChildIndex(const HierarchyObjectPtr&) override { return 0; }
    bool IsChildOf(const HierarchyObjectPtr&) override { return false; }
    bool IsDescendantOf(const HierarchyObjectPtr&) override { return false; }
    std::shared_ptr<IHierarchyObjectCollection> CollectChildren(const ClassTypeInfoPtr&) override {
        return std::shared_ptr<IHierarchyObjectCollection>();
    }
    HierarchyObjectPtr FindAncestor(const ClassTypeInfoPtr&) override { return HierarchyObjectPtr(); }
    bool MoveUp() override { return false; }
    bool MoveDown() override { return false; }
    std::string GetDescription() const override { return std::string(); }
    bool IsBusy(float&) override { return false; }
    void FastForward() override {}
    HierarchyObjectPtr CreateChild(const ClassTypeInfoPtr&, const std::string&) override {
        return HierarchyObjectPtr();
    }
    bool AddChild(const HierarchyObjectPtr&) override { return false; }
    void RemChild(uint32_t) override {}
    void RemChild(const HierarchyObjectPtr&) override {}
    bool FireActions(const std::string&) override { return false; }
    bool CanHaveChildren(const vec2&) override { return false; }
    const matrix4& GetTransformation() override;
    void OnChildrenChanged() override {}
    bool IsInScene() override { return false; }
    HierarchyObjectPtr GetRoot() override { return HierarchyObjectPtr(); }
    bool HasSpecialProperties() override { return false; }
    void OnLoadResources() override {}
    void LoadResources() override {}
    void UnloadResources() override {}
    void Update(float) override {}
    void PreRender() override {}
    void OnParentMoved(const HierarchyObjectPtr&, int32_t) override {}
    bool Validate(const HierarchyObjectPtr&) override { return true; }
    void SetName(const std::string&) override {}
};

// Registered as "CRttiClass" (abstract).
class CRttiClass : public CNullImplClass {
    ZK_RTTI_CLASS(CRttiClass)

public:
    CRttiClass() = default;
    ~CRttiClass() override;
    CRttiClass(const CRttiClass&) = delete;
    CRttiClass& operator=(const CRttiClass&) = delete;

    // Strong reference to the object; empty when expired or never set
    // (prototypes).
    std::shared_ptr<CRttiClass> GetSelf() const { return m_Self.lock(); }
    const std::weak_ptr<CRttiClass>& GetWeakSelf() const { return m_Self; }

    // Stored callables may remember the address of an object made by a
    // class factory (its deletion can be put off while a firing calls it);
    // once remembered, its deletion goes through the call hold.
    bool CanCallHold() const { return m_CallHoldable; }
    void MarkCallHoldRemembered() const { m_CallHoldRemembered.store(true, std::memory_order_relaxed); }
    bool IsCallHoldRemembered() const { return m_CallHoldRemembered.load(std::memory_order_acquire); }
    std::shared_ptr<IProperty> GetPropertyByName(const std::string& name) { return FindProperty(name, std::string()); }

    const MORL_GUID* GetGuid() const override { return &m_Guid; }
    int32_t GetPropertyCount() const override;
    // An index at or past the count gives empty (GetPropertyKind: 0).
    std::shared_ptr<IProperty> GetProperty(int32_t index) override;
    std::shared_ptr<IProperty> GetProperty(const std::shared_ptr<CClassField>& field) override;
    std::shared_ptr<IProperty> GetProperty(const CFieldRef& field) override;
    int32_t GetPropertyKind(int32_t index) const override;
    std::shared_ptr<IProperty> FindProperty(const std::string& name, const std::string& group) override;

    const std::string& GetName() const override;
    const std::string& GetClassName() const override;
    bool CanAddChild(const HierarchyObjectPtr&) override { return false; }
    std::shared_ptr<IHierarchy> GetHierarchy() override { return std::shared_ptr<IHierarchy>(); }
    std::shared_ptr<ISchema> GetSchemaSelf() override { return std::shared_ptr<ISchema>(); }
    bool IsPropertyGroup(const std::string& group) const override;

    // Methods and triggers (bodies in Core/Source/FunctionInfo).
    uint32_t GetFunctionCount() const override;
    std::shared_ptr<CFunctionDef> GetFunction(uint32_t index) const override;
    std::shared_ptr<CFunctionDef> FindFunction(const std::string& name) const override;
    std::shared_ptr<CFunctionDef> FindFunction(const std::string& name,
                                               const std::shared_ptr<CFunctionType>& signature) const override;
    uint32_t GetTriggerDefCount() const override;
    std::shared_ptr<CTriggerDef> GetTriggerDef(uint32_t index) const override;
    uint32_t GetTriggerCount() const override;
    std::shared_ptr<CTrigger> GetTrigger(uint32_t index) const override;
    std::shared_ptr<CTrigger> FindTrigger(const std::string& name,
                                          const std::shared_ptr<CFunctionType>& signature) const override;
    std::shared_ptr<CTrigger> FindTrigger(const std::shared_ptr<CTriggerDef>& definition) const override;
    std::shared_ptr<CTrigger> FindTrigger(const std::string& name) const override;
    std::shared_ptr<CTrigger> GetOrCreateTrigger(const std::shared_ptr<CTriggerDef>& definition) override;
    std::shared_ptr<CTrigger> GetOrCreateTrigger(const std::string& name,
                                                 const std::shared_ptr<CFunctionType>& signature) override;
    std::shared_ptr<CTrigger> GetOrCreateTrigger(const std::string& name) override;
    bool FindFunctionsBySignature(const std::shared_ptr<CFunctionType>& signature,
                                  std::vector<std::string>& names) const override;
    bool FindFunctionsBySignature(const std::shared_ptr<CTriggerDef>& definition,
                                  std::vector<std::string>& names) const override;
    bool FindFunctionsBySignature(const std::shared_ptr<CTrigger>& trigger,
                                  std::vector<std::string>& names) const override;
    bool FindTriggersBySignature(const std::shared_ptr<CFunctionDef>& function,
                                 std::vector<std::string>& names) const override;

    bool BindFunction(const std::string& functionName, FunctionBase* callable) override;
    int32_t FireTrigger(const std::shared_ptr<CTriggerDef>& definition) override;
    int32_t FireTrigger(const std::string& triggerName) override;
    bool ConnectTriggerTo(const std::shared_ptr<CTriggerDef>& definition, const std::shared_ptr<CRttiClass>& target,
                          const std::string& functionName) override;
    bool ConnectTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                          const std::string& functionName) override;
    bool ConnectUniqueTriggerTo(const std::shared_ptr<CTriggerDef>& definition,
                                const std::shared_ptr<CRttiClass>& target, const std::string& functionName) override;
    bool ConnectUniqueTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                const std::string& functionName) override;
    bool DisconnectTrigger(const std::shared_ptr<CTriggerDef>& definition, const std::shared_ptr<CRttiClass>& target,
                           const std::string& functionName) override;
    bool DisconnectTrigger(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                           const std::string& functionName) override;
    bool ClearTriggerConnections(const std::shared_ptr<CTriggerDef>& definition) override;
    bool ClearTriggerConnections(const std::string& triggerName) override;
    bool TryConnectTriggerTo(const std::shared_ptr<CTriggerDef>& definition, const std::shared_ptr<CRttiClass>& target,
                             const std::string& functionName) override;
    bool TryConnectTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                             const std::string& functionName) override;
    bool TryConnectUniqueTriggerTo(const std::shared_ptr<CTriggerDef>& definition,
                                   const std::shared_ptr<CRttiClass>& target, const std::string& functionName) override;
    bool TryConnectUniqueTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                   const std::string& functionName) override;
    bool DisconnectMatching(const std::shared_ptr<CTriggerDef>& definition, const std::shared_ptr<CRttiClass>& target,
                            const std::string& functionName, const std::shared_ptr<CFunctionType>& signature) override;

    // The connection helpers; log: write the error lines.
    bool ConnectTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                          const std::string& functionName, bool log);
    bool ConnectTriggerTo(const std::shared_ptr<CTriggerDef>& definition, const std::shared_ptr<CRttiClass>& target,
                          const std::string& functionName, bool log);
    bool ConnectUniqueTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                const std::string& functionName, bool log);
    bool ConnectUniqueTriggerTo(const std::shared_ptr<CTriggerDef>& definition,
                                const std::shared_ptr<CRttiClass>& target, const std::string& functionName, bool log);
    // The object's trigger list, made on first use.
    CTriggersList& GetTriggerList();

    bool IsInitialized() const override { return (m_Flags & kObjectInitialized) != 0; }
    void SetTemplateFlag(bool on) override;
    bool GetTemplateFlag() const override { return (m_Flags & kObjectTemplate) != 0; }
    bool IsKindOf(const CTypeInfo* type) const override;
    bool IsExactKindOf(const CTypeInfo* type) const override;

    // A new property object for the field (list fields get a list property).
    virtual std::shared_ptr<IProperty> CreateProperty(const std::shared_ptr<CClassField>& field);
    // Run after a property changed one of the object's fields; hierarchy
    // objects react, other objects ignore it.
    virtual void OnPropertyChange(const std::shared_ptr<CClassField>& field);

    // Persistence in the two binary forms: the chunk form inside a chunk
    // stream, and the older self-describing stream form (whose byte count
    // goes to the out argument). Bodies in Core/Source/RTTI/Serialization.
    virtual void OnLoaded() {}
    virtual bool Load(CGameLoader& loader, const SLoadContext& context);
    virtual bool Load(IStreamReader& reader, const SLoadContext& context, uint32_t& byteCount);
    virtual bool Save(CGameSaver& saver);
    virtual bool Save(IStreamWriter& writer, uint32_t& byteCount);
    // Custom data: an opaque blob a class writes and reads itself. The first
    // two of each kind frame the blob in a form; classes override the ones
    // over a blob reader or writer, and HasCustomData.
    virtual bool LoadCustomData(CGameLoader& loader, const SLoadContext& context);
    virtual bool LoadCustomData(IStreamReader& reader, const SLoadContext& context, uint32_t& byteCount);
    virtual bool LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext& context);
    virtual void SaveCustomData(CGameSaver& saver);
    virtual bool SaveCustomData(IStreamWriter& writer, uint32_t& byteCount);
    virtual bool SaveCustomData(const std::shared_ptr<IStreamWriter>& blob);
    // binary: asked by one of the binary forms.
    virtual bool HasCustomData(bool binary);

    // XML form: the object's state as PROPERTY, TRIGGERS and CUSTOMDATA
    // children of the node that the hierarchy made for it.
    virtual bool Load(const std::shared_ptr<IXMLNode>& node, const SLoadContext& context);
    virtual bool Save(const std::shared_ptr<IXMLNode>& node);
    // Old property names: a class maps them to current fields (wholeValue:
    // the text replaces a list instead of adding one element) ...
    virtual std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                         bool& wholeValue);
    // ... or converts properties that no longer exist itself.
    virtual void LoadMissingField(const std::string& name, const std::string& group, const std::string& value);
    virtual void LoadField(const ClassTypeInfoPtr& type, const std::shared_ptr<IXMLNode>& node,
                           const SLoadContext& context);
    virtual void SaveFields(const std::shared_ptr<IXMLNode>& node, const ClassTypeInfoPtr& type);
    // Logs the object's name, class, identity, flag word and bool-field word;
    // the base ignores the prefix.
    virtual void log(const std::string& prefix);
    // The form the console and stored callables name: "void log(char*)".
    void log(const char* prefix) { log(std::string(prefix ? prefix : "")); }
    void log() { log(std::string()); }

    uint32_t GetObjectFlags() const { return m_Flags; }
    // Marks a copy made while the game runs.
    void MarkRuntimeCopy() { SetObjectFlag(kObjectRuntimeCopy, true); }
    bool IsRuntimeCopy() const { return (m_Flags & kObjectRuntimeCopy) != 0; }
    uint32_t GetBoolFields() const { return m_BoolFields; }
    void SetBoolFields(uint32_t word) { m_BoolFields = word; }
    const std::shared_ptr<CTriggersList>& GetTriggers() const { return m_Triggers; }

protected:
    // The hierarchy marks objects initialised while they belong to it;
    // object references accept only initialised objects.
    void SetObjectFlag(uint32_t flag, bool on) { m_Flags = on ? (m_Flags | flag) : (m_Flags & ~flag); }

    std::weak_ptr<CRttiClass> m_Self;
    MORL_GUID m_Guid;
    uint32_t m_BoolFields = 0;
    std::shared_ptr<CTriggersList> m_Triggers;
    uint32_t m_Flags = 0;

private:
    mutable std::atomic<bool> m_CallHoldRemembered{false};
    bool m_CallHoldable = false;

    template <class T>
    friend void CreateReflectedObject(std::shared_ptr<CRttiClass>& out, const MORL_GUID& id, const std::string& name);
    // What every factory shares, in this order: the self reference, the
    // whole 20-byte identity (tag word included), the name; out receives the
    // object only once all three are set.
    static void AdoptCreated(std::shared_ptr<CRttiClass>&& object, std::shared_ptr<CRttiClass>& out,
                             const MORL_GUID& id, const std::string& name);
};

// The object as T when it is of T's class or derived from it, else empty.
// The source is consumed: its ownership moves into the result.
template <class T>
std::shared_ptr<T> rtti_pointer_cast(std::shared_ptr<CRttiClass> object) {
    if (object && object->IsKindOf(T::GetStaticTypeInfo().get())) return std::static_pointer_cast<T>(std::move(object));
    return std::shared_ptr<T>();
}

// Whether the object is of T's class or derived from it (false for null).
template <class T>
bool rtti_is_kind_of(const CRttiClass* object) {
    return object && T::GetStaticTypeInfo() && object->IsKindOf(T::GetStaticTypeInfo().get());
}

// Releases an object made by a class factory. The object and its shared
// counts are two allocations: deleting the object runs the class-level
// operator delete, which counts it out of its class's live objects. A
// firing that still calls the object may put its deletion off (CallHold.h).
template <class T>
struct SReflectedObjectDeleter {
    void operator()(T* object) const {
        if (PutOffDeletion(object, object->IsCallHoldRemembered(), &Finish)) return;
        Finish(object);
    }
    static void Finish(CRttiClass* object) { delete static_cast<T*>(object); }
};

// The factory every class uses: the object in its own block of the class's
// size (a throwing constructor hands the block back through the class-level
// operator delete, so the live count that CreateInstance raised goes back),
// then the shared counts; then the self reference, identity and name.
template <class T>
void CreateReflectedObject(std::shared_ptr<CRttiClass>& out, const MORL_GUID& id, const std::string& name) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the class-level operator delete is unaligned");
    CRttiClass::AdoptCreated(std::shared_ptr<T>(new T(), SReflectedObjectDeleter<T>()), out, id, name);
}

// The placement constructor every class uses: null memory constructs nothing.
template <class T>
CRttiClass* ConstructReflectedObject(void* memory) {
    return memory ? new (memory) T() : nullptr;
}

}  // namespace zk
