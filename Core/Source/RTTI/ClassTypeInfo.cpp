#include "Core/Source/RTTI/ClassTypeInfo.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {
const char kClassTypeInfoSource[] = "Core/Source/RTTI/ClassTypeInfo";
const std::string kClassTypeInfoEmptyText;
}  // namespace

CClassTypeInfo::CClassTypeInfo(const char* name, uint16_t size, ClassFactory factory,
                               PlacementConstructor placementConstructor, const SClassRoutines* routines,
                               uint32_t classFlags, const char* definingFile)
    : CTypeInfo(name, kTypeKindClass, 0, size),
      m_Routines(routines),
      m_Factory(factory),
      m_PlacementConstructor(placementConstructor),
      m_ClassFlags((classFlags & kClassProject) ? (classFlags | kClassMarkFields) : classFlags),
      m_DefiningFile(definingFile) {}

CClassTypeInfo::~CClassTypeInfo() = default;

ClassTypeInfoPtr CClassTypeInfo::Create(const char* name, uint16_t size, ClassFactory factory,
                                        PlacementConstructor placementConstructor, const SClassRoutines* routines,
                                        uint32_t classFlags, const char* definingFile) {
    ClassTypeInfoPtr type(
        new CClassTypeInfo(name, size, factory, placementConstructor, routines, classFlags, definingFile));
    type->SetSelf(type);
    return type;
}

ClassTypeInfoPtr CClassTypeInfo::GetSelfClass() const {
    return std::static_pointer_cast<CClassTypeInfo>(GetSelfType());
}

bool CClassTypeInfo::OnRegister() {
    if (!m_Routines || !m_Routines->setBase) return true;
    return m_Routines->setBase(GetSelfClass());
}

void CClassTypeInfo::SetBaseClass(const ClassTypeInfoPtr& base) { m_Base = base; }

// Owns a prototype for the length of an initialisation or a default check.
struct CClassTypeInfo::SPrototype {
    CRttiClass* object = nullptr;
    std::shared_ptr<CRttiClass> created;  // made by the factory
    void* block = nullptr;                // heap block of a placed prototype
    bool placed = false;                  // destroyed in place
    ~SPrototype() {
        if (object && placed) object->~CRttiClass();
        if (block) ::operator delete(block);
    }
};

bool CClassTypeInfo::BuildPrototype(void* scratch, size_t scratchSize, SPrototype& prototype) {
    void* memory = nullptr;
    if (scratch && GetSize() <= scratchSize) {
        memory = scratch;
    } else {
        CreateInstance(prototype.created, MORL_GUID(), kClassTypeInfoEmptyText);
        prototype.object = prototype.created.get();
        if (prototype.object) return true;
        // The factory refuses classes that are not creatable; they still need
        // their fields, so their prototype is placed in a block of its own.
        if (!m_PlacementConstructor) return false;
        memory = prototype.block = ::operator new(GetSize());
    }
    if (!m_PlacementConstructor) return false;
    prototype.object = m_PlacementConstructor(memory);
    prototype.placed = prototype.object != nullptr;
    // Fields address members from the object's start, which must be the
    // start of the reflected base.
    if (prototype.object && static_cast<void*>(prototype.object) != memory) {
        LogError(kClassTypeInfoSource, __LINE__, "zk::CClassTypeInfo::BuildPrototype", 0,
                 "Class %s does not start with its reflected base", GetName().c_str());
        return false;
    }
    return prototype.object != nullptr;
}

bool CClassTypeInfo::Initialize(void* scratch, size_t scratchSize) {
    if (IsRegistered() && IsInitialized()) return true;
    SPrototype prototype;
    if (!BuildPrototype(scratch, scratchSize, prototype)) return false;
    return InitClass(prototype.object);
}

bool CClassTypeInfo::InitClass(CRttiClass* prototype) {
    if (IsRegistered() && IsInitialized()) return true;
    // A field table that failed earlier may have left some of its entries behind.
    ResetDeclarations();
    if (ClassTypeInfoPtr base = GetBaseClass()) {
        // Fields work by offsets, so the derived prototype serves its bases.
        base->InitClass(prototype);
        m_Fields.reserve(base->m_Fields.size());
        m_FieldMap.reserve(base->m_Fields.size());
        for (const FieldPtr& field : base->m_Fields) {
            m_Fields.push_back(field);
            m_FieldMap[field->GetFullName()] = field;
        }
        m_BinaryFields = base->m_BinaryFields;
        for (const FunctionPtr& function : base->m_Functions) m_Functions.push_back(function);
        for (const auto& [name, function] : base->m_FunctionMap) m_FunctionMap[name] = function;
        for (const auto& [identity, function] : base->m_FunctionIdentityMap) m_FunctionIdentityMap[identity] = function;
        for (const TriggerPtr& trigger : base->m_Triggers) m_Triggers.push_back(trigger);
        for (const auto& [name, trigger] : base->m_TriggerMap) m_TriggerMap[name] = trigger;
    }
    if (!m_Routines || !m_Routines->fieldTable || !m_Routines->fieldTable(GetSelfClass())) return false;
    for (const FieldPtr& field : m_OwnFields) {
        field->StoreDefault(prototype);
        if (!field->HasFlags(kFieldNoBinary)) m_BinaryFields.push_back(field);
    }
    SetInitialized();
    return true;
}

FieldPtr CClassTypeInfo::AddField(const FieldPtr& field) {
    if (!field || !field->InitField()) return FieldPtr();
    if (m_ClassFlags & kClassMarkFields) field->AddFlags(kFieldMarked);
    field->m_Owner = GetSelfClass();
    field->m_OwnerRaw = this;
    field->m_Index = static_cast<uint16_t>(m_Fields.size());
    if (field->GetCategory().empty()) {
        const std::string& category = GetCurrentFieldCategory();
        if (!category.empty()) field->SetCategory(category);
    }
    m_Fields.push_back(field);
    m_OwnFields.push_back(field);
    // A later field of the same full name takes the name over (it stays in
    // the lists); the key is a view of the new field's own name.
    m_FieldMap.erase(field->GetFullName());
    m_FieldMap.emplace(field->GetFullName(), field);
    m_OwnFieldMap.erase(field->GetFullName());
    m_OwnFieldMap.emplace(field->GetFullName(), field);
    return field;
}

void CClassTypeInfo::SetCurrentFieldCategory(const std::string& text) {
    if (CRTTISystem* system = CRTTISystem::GetInstance()) system->SetCurrentFieldCategory(text);
}

const std::string& CClassTypeInfo::GetCurrentFieldCategory() {
    CRTTISystem* system = CRTTISystem::GetInstance();
    return system ? system->GetCurrentFieldCategory() : kClassTypeInfoEmptyText;
}

void CClassTypeInfo::Clear() {
    CTypeInfo::Clear();
    ResetDeclarations();
    m_ShortName.clear();
    m_CreatedCount = 0;
    m_LiveCount = 0;
}

void CClassTypeInfo::ResetDeclarations() {
    m_Fields.clear();
    m_OwnFields.clear();
    m_BinaryFields.clear();
    m_FieldMap.clear();
    m_OwnFieldMap.clear();
    m_Functions.clear();
    m_OwnFunctions.clear();
    m_FunctionMap.clear();
    m_OwnFunctionMap.clear();
    m_FunctionIdentityMap.clear();
    m_Triggers.clear();
    m_OwnTriggers.clear();
    m_TriggerMap.clear();
    m_OwnTriggerMap.clear();
}

void CClassTypeInfo::CreateInstance(std::shared_ptr<CRttiClass>& out, const MORL_GUID& id, const std::string& name) {
    out.reset();
    if (!m_Factory || (m_ClassFlags & kClassNotCreatable)) return;
    ++m_CreatedCount;
    ++m_LiveCount;
    m_Factory(out, id, name);
}

bool CClassTypeInfo::CheckDefaults(void* scratch, size_t scratchSize) {
    if (!IsRegistered() || !IsInitialized()) return false;
    SPrototype prototype;
    if (!BuildPrototype(scratch, scratchSize, prototype)) return false;
    CRttiClass* instance = prototype.object;
    bool result = true;
    for (const FieldPtr& field : m_Fields) {
        if (field->IsDefault(instance) || field->HasFlags(kFieldAlwaysSaved) || field->IsVector()) continue;
        // Plain fields (editor-only entries) hold no value to compare.
        if (field->GetValueType().type.expired()) continue;
        LogError(kClassTypeInfoSource, __LINE__, "zk::CClassTypeInfo::CheckDefaults", 0,
                 "Default value mismatch for field %s from class %s", field->GetName().c_str(), GetName().c_str());
        result = false;
        break;
    }
    return result;
}

FieldPtr CClassTypeInfo::FindField(std::string_view fullName) const {
    auto it = m_FieldMap.find(fullName);
    return it == m_FieldMap.end() ? FieldPtr() : it->second;
}

FieldPtr CClassTypeInfo::FindPrefixedField(const std::string& name, const std::string& prefix) const {
    return prefix.empty() ? FindField(name) : FindField(prefix + "." + name);
}

FieldPtr CClassTypeInfo::FindOwnField(std::string_view fullName) const {
    auto it = m_OwnFieldMap.find(fullName);
    return it == m_OwnFieldMap.end() ? FieldPtr() : it->second;
}

FieldPtr CClassTypeInfo::FindOwnPrefixedField(const std::string& name, const std::string& prefix) const {
    return prefix.empty() ? FindOwnField(name) : FindOwnField(prefix + "." + name);
}

ClassTypeInfoPtr CClassTypeInfo::GetChildClass(int32_t index) const {
    if (index < 0) return ClassTypeInfoPtr();
    CTypeInfo* child = m_FirstChild;
    for (int32_t i = 0; child && i < index; ++i) child = child->m_NextSibling;
    if (!child) return ClassTypeInfoPtr();
    return std::static_pointer_cast<CClassTypeInfo>(child->GetSelfType());
}

}  // namespace zk
