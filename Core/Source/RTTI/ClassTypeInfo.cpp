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
                               uint32_t classFlags)
    : CTypeInfo(name, kTypeKindClass, 0, size),
      m_routines(routines),
      m_factory(factory),
      m_placementConstructor(placementConstructor),
      m_classFlags((classFlags & kClassProject) ? (classFlags | kClassMarkFields) : classFlags) {}

CClassTypeInfo::~CClassTypeInfo() = default;

ClassTypeInfoPtr CClassTypeInfo::Create(const char* name, uint16_t size, ClassFactory factory,
                                        PlacementConstructor placementConstructor, const SClassRoutines* routines,
                                        uint32_t classFlags) {
    ClassTypeInfoPtr type(new CClassTypeInfo(name, size, factory, placementConstructor, routines, classFlags));
    type->SetSelf(type);
    return type;
}

ClassTypeInfoPtr CClassTypeInfo::GetSelfClass() const {
    return std::static_pointer_cast<CClassTypeInfo>(GetSelfType());
}

bool CClassTypeInfo::OnRegister() {
    if (!m_routines || !m_routines->setBase) return true;
    return m_routines->setBase(GetSelfClass());
}

void CClassTypeInfo::SetBaseClass(const ClassTypeInfoPtr& base) { m_base = base; }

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
        if (!m_placementConstructor) return false;
        memory = prototype.block = ::operator new(GetSize());
    }
    if (!m_placementConstructor) return false;
    prototype.object = m_placementConstructor(memory);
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
        m_fields.reserve(base->m_fields.size());
        m_fieldMap.reserve(base->m_fields.size());
        for (const FieldPtr& field : base->m_fields) {
            m_fields.push_back(field);
            m_fieldMap[field->GetFullName()] = field;
        }
        m_binaryFields = base->m_binaryFields;
        for (const FunctionPtr& function : base->m_functions) m_functions.push_back(function);
        for (const auto& [name, function] : base->m_functionMap) m_functionMap[name] = function;
        for (const auto& [identity, function] : base->m_functionIdentityMap) m_functionIdentityMap[identity] = function;
        for (const TriggerPtr& trigger : base->m_triggers) m_triggers.push_back(trigger);
        for (const auto& [name, trigger] : base->m_triggerMap) m_triggerMap[name] = trigger;
    }
    if (!m_routines || !m_routines->fieldTable || !m_routines->fieldTable(GetSelfClass())) return false;
    for (const FieldPtr& field : m_ownFields) {
        field->StoreDefault(prototype);
        if (!field->HasFlags(kFieldNoBinary)) m_binaryFields.push_back(field);
    }
    SetInitialized();
    return true;
}

FieldPtr CClassTypeInfo::AddField(const FieldPtr& field) {
    if (!field || !field->InitField()) return FieldPtr();
    if (m_classFlags & kClassMarkFields) field->AddFlags(kFieldMarked);
    field->m_owner = GetSelfClass();
    field->m_ownerRaw = this;
    field->m_index = static_cast<uint16_t>(m_fields.size());
    if (field->GetCategory().empty()) {
        const std::string& category = GetCurrentFieldCategory();
        if (!category.empty()) field->SetCategory(category);
    }
    m_fields.push_back(field);
    m_ownFields.push_back(field);
    // A later field of the same full name takes the name over (it stays in
    // the lists); the key is a view of the new field's own name.
    m_fieldMap.erase(field->GetFullName());
    m_fieldMap.emplace(field->GetFullName(), field);
    m_ownFieldMap.erase(field->GetFullName());
    m_ownFieldMap.emplace(field->GetFullName(), field);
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
    m_shortName.clear();
    m_createdCount = 0;
    m_liveCount = 0;
}

void CClassTypeInfo::ResetDeclarations() {
    m_fields.clear();
    m_ownFields.clear();
    m_binaryFields.clear();
    m_fieldMap.clear();
    m_ownFieldMap.clear();
    m_functions.clear();
    m_ownFunctions.clear();
    m_functionMap.clear();
    m_ownFunctionMap.clear();
    m_functionIdentityMap.clear();
    m_triggers.clear();
    m_ownTriggers.clear();
    m_triggerMap.clear();
    m_ownTriggerMap.clear();
}

void CClassTypeInfo::CreateInstance(std::shared_ptr<CRttiClass>& out, const MORL_GUID& id, const std::string& name) {
    out.reset();
    if (!m_factory || (m_classFlags & kClassNotCreatable)) return;
    ++m_createdCount;
    ++m_liveCount;
    m_factory(out, id, name);
}

bool CClassTypeInfo::CheckDefaults(void* scratch, size_t scratchSize) {
    if (!IsRegistered() || !IsInitialized()) return false;
    SPrototype prototype;
    if (!BuildPrototype(scratch, scratchSize, prototype)) return false;
    CRttiClass* instance = prototype.object;
    bool result = true;
    for (const FieldPtr& field : m_fields) {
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
    auto it = m_fieldMap.find(fullName);
    return it == m_fieldMap.end() ? FieldPtr() : it->second;
}

FieldPtr CClassTypeInfo::FindPrefixedField(const std::string& name, const std::string& prefix) const {
    return prefix.empty() ? FindField(name) : FindField(prefix + "." + name);
}

FieldPtr CClassTypeInfo::FindOwnField(std::string_view fullName) const {
    auto it = m_ownFieldMap.find(fullName);
    return it == m_ownFieldMap.end() ? FieldPtr() : it->second;
}

FieldPtr CClassTypeInfo::FindOwnPrefixedField(const std::string& name, const std::string& prefix) const {
    return prefix.empty() ? FindOwnField(name) : FindOwnField(prefix + "." + name);
}

ClassTypeInfoPtr CClassTypeInfo::GetChildClass(int32_t index) const {
    if (index < 0) return ClassTypeInfoPtr();
    CTypeInfo* child = m_firstChild;
    for (int32_t i = 0; child && i < index; ++i) child = child->m_nextSibling;
    if (!child) return ClassTypeInfoPtr();
    return std::static_pointer_cast<CClassTypeInfo>(child->GetSelfType());
}

}  // namespace zk
