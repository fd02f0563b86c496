#pragma once
// Class type information: name, size, factory, placement constructor,
// registration routines and class flags, plus everything the class declares
// (fields, methods, triggers) once it is initialised, and its created and
// live instance counts.

#include "Core/Source/RTTI/TypeInfo.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zk {

class CClassField;
class CFunctionDef;
class CFunctionType;
class CTriggerDef;
class CRttiClass;
struct MORL_GUID;

// Class flag bits.
enum EClassFlags : uint32_t {
    kClassNotCreatable = 0x001,  // CreateInstance refuses the class
    kClassProject = 0x002,       // project classes; implies kClassMarkFields
    kClassAbstract = 0x004,      // not offered for creation by tools
    kClassFlag8 = 0x008,
    kClassHierarchyRoot = 0x010,
    kClassAction = 0x020,
    kClassCondition = 0x040,
    kClassMarkFields = 0x080,  // fields added to the class get field flag 0x20
    kClassDeprecated = 0x100,  // see the deprecation note
};

using ClassTypeInfoPtr = std::shared_ptr<CClassTypeInfo>;

// The two static routines every class supplies: link to the base class, and
// declare fields, methods and triggers.
struct SClassRoutines {
    bool (*setBase)(const ClassTypeInfoPtr& type);
    bool (*fieldTable)(const ClassTypeInfoPtr& type);
};

// Creates a live object: allocates and constructs it, sets its self reference,
// identity and name. Leaves out empty on failure.
using ClassFactory = void (*)(std::shared_ptr<CRttiClass>& out, const MORL_GUID& id, const std::string& name);
// Constructs the class in the given memory (null memory gives null).
using PlacementConstructor = CRttiClass* (*)(void* memory);

class CClassTypeInfo final : public CTypeInfo {
public:
    using FieldPtr = std::shared_ptr<CClassField>;
    // Keyed by views of the fields' own full names: every class maps all its
    // inherited fields too, so keys are not copied per class.
    using FieldMap = std::unordered_map<std::string_view, FieldPtr>;
    using FunctionPtr = std::shared_ptr<CFunctionDef>;
    using FunctionMap = std::unordered_map<std::string, FunctionPtr>;
    using TriggerPtr = std::shared_ptr<CTriggerDef>;
    using TriggerMap = std::unordered_map<std::string, TriggerPtr>;

    // definingFile is the __FILE__ of the registration: a static string,
    // kept as given (it may be relative to the compiler's working folder and
    // hold `..` segments in unity builds).
    static ClassTypeInfoPtr Create(const char* name, uint16_t size, ClassFactory factory,
                                   PlacementConstructor placementConstructor, const SClassRoutines* routines,
                                   uint32_t classFlags, const char* definingFile = nullptr);
    ~CClassTypeInfo() override;

    bool OnRegister() override;
    bool Initialize(void* scratch, size_t scratchSize) override;
    void Clear() override;

    // out receives a new object, or stays empty (no factory, not creatable).
    void CreateInstance(std::shared_ptr<CRttiClass>& out, const MORL_GUID& id, const std::string& name);
    // Compares every field's stored default with a freshly built instance;
    // logs the first mismatch.
    bool CheckDefaults(void* scratch, size_t scratchSize);

    // Only set-base routines call this.
    void SetBaseClass(const ClassTypeInfoPtr& base);

    // Files the field (after its InitField); empty when refused.
    FieldPtr AddField(const FieldPtr& field);
    // Files a method (after its InitDef) by name, as the head of the name's
    // overloads, and by identity text; empty when refused.
    FunctionPtr AddFunction(const FunctionPtr& function);
    // Files a trigger definition (after its InitType) by name; empty when
    // refused.
    TriggerPtr AddTrigger(const TriggerPtr& trigger);
    // By name: the overload registered last; with a signature: the overload
    // of that very signature, else the first one the signature can call.
    FunctionPtr FindFunction(const std::string& name, const std::shared_ptr<CFunctionType>& signature) const;
    FunctionPtr FindFunctionByIdentity(const std::string& identity) const;
    TriggerPtr FindTriggerDef(const std::string& name) const;

    void SetShortName(const std::string& text) { m_ShortName = text; }
    void SetDeprecationNote(const std::string& text) { m_DeprecationNote = text; }
    // The registry-wide category that AddField gives to fields without one.
    static void SetCurrentFieldCategory(const std::string& text);
    static const std::string& GetCurrentFieldCategory();

    size_t GetFieldCount() const { return m_Fields.size(); }
    // The field at index, or empty when the index is out of range.
    FieldPtr GetField(size_t index) const { return index < m_Fields.size() ? m_Fields[index] : FieldPtr(); }
    FieldPtr FindField(std::string_view fullName) const;
    FieldPtr FindPrefixedField(const std::string& name, const std::string& prefix) const;
    FieldPtr FindOwnField(std::string_view fullName) const;
    FieldPtr FindOwnPrefixedField(const std::string& name, const std::string& prefix) const;
    const std::vector<FieldPtr>& GetFields() const { return m_Fields; }
    const std::vector<FieldPtr>& GetOwnFields() const { return m_OwnFields; }
    const std::vector<FieldPtr>& GetBinaryFields() const { return m_BinaryFields; }

    const std::vector<FunctionPtr>& GetFunctions() const { return m_Functions; }
    const std::vector<FunctionPtr>& GetOwnFunctions() const { return m_OwnFunctions; }
    const FunctionMap& GetFunctionMap() const { return m_FunctionMap; }
    const FunctionMap& GetOwnFunctionMap() const { return m_OwnFunctionMap; }
    const FunctionMap& GetFunctionIdentityMap() const { return m_FunctionIdentityMap; }
    const std::vector<TriggerPtr>& GetTriggers() const { return m_Triggers; }
    const std::vector<TriggerPtr>& GetOwnTriggers() const { return m_OwnTriggers; }
    const TriggerMap& GetTriggerMap() const { return m_TriggerMap; }
    const TriggerMap& GetOwnTriggerMap() const { return m_OwnTriggerMap; }

    int32_t GetChildClassCount() const { return GetChildCount(); }
    ClassTypeInfoPtr GetChildClass(int32_t index) const;

    uint32_t GetClassFlags() const { return m_ClassFlags; }
    bool HasClassFlags(uint32_t mask) const { return (m_ClassFlags & mask) != 0; }
    const std::string& GetShortName() const { return m_ShortName; }
    const std::string& GetDeprecationNote() const { return m_DeprecationNote; }
    int32_t GetCreatedCount() const { return m_CreatedCount; }
    int32_t GetLiveCount() const { return m_LiveCount; }
    void DecInstanceCount() { --m_LiveCount; }
    ClassFactory GetFactory() const { return m_Factory; }
    PlacementConstructor GetPlacementConstructor() const { return m_PlacementConstructor; }
    // The source file that registers the class, as the compiler named it;
    // empty for classes made at run time.
    const char* GetDefiningFile() const { return m_DefiningFile ? m_DefiningFile : ""; }

private:
    CClassTypeInfo(const char* name, uint16_t size, ClassFactory factory, PlacementConstructor placementConstructor,
                   const SClassRoutines* routines, uint32_t classFlags, const char* definingFile);
    ClassTypeInfoPtr GetSelfClass() const;
    bool InitClass(CRttiClass* prototype);
    void ResetDeclarations();
    struct SPrototype;
    // A prototype in the scratch block when it fits, else on the heap; false
    // when none can be made.
    bool BuildPrototype(void* scratch, size_t scratchSize, SPrototype& prototype);

    const SClassRoutines* m_Routines;
    ClassFactory m_Factory;
    PlacementConstructor m_PlacementConstructor;
    uint32_t m_ClassFlags;
    const char* m_DefiningFile;
    std::vector<FieldPtr> m_Fields;
    std::vector<FieldPtr> m_OwnFields;
    std::vector<FieldPtr> m_BinaryFields;
    FieldMap m_FieldMap;
    FieldMap m_OwnFieldMap;
    std::vector<FunctionPtr> m_Functions;
    std::vector<FunctionPtr> m_OwnFunctions;
    FunctionMap m_FunctionMap;
    FunctionMap m_OwnFunctionMap;
    FunctionMap m_FunctionIdentityMap;
    std::vector<TriggerPtr> m_Triggers;
    std::vector<TriggerPtr> m_OwnTriggers;
    TriggerMap m_TriggerMap;
    TriggerMap m_OwnTriggerMap;
    std::string m_ShortName;
    std::string m_DeprecationNote;
    // Objects are made and released on loader threads as well as the main one.
    std::atomic<int32_t> m_CreatedCount{0};
    std::atomic<int32_t> m_LiveCount{0};
};

}  // namespace zk
