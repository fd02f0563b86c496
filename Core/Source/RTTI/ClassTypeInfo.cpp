#include "Core/Source/RTTI/ClassTypeInfo.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {
const char kSource[] = "Core/Source/RTTI/ClassTypeInfo";
const std::string kEmptyText;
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

CRttiClass* CClassTypeInfo::BuildPrototype(void* scratch, size_t scratchSize,
                                           std::shared_ptr<CRttiClass>& heapHolder) {
    if (scratch && GetSize() <= scratchSize) {
        if (!m_placementConstructor) return nullptr;
        CRttiClass* prototype = m_placementConstructor(scratch);
        // Fields address members from the object's start, which must be the
        // start of the reflected base.
        if (prototype && static_cast<void*>(prototype) != scratch) {
            LogError(kSource, __LINE__, "zk::CClassTypeInfo::BuildPrototype", 0,
                     "Class %s does not start with its reflected base", GetName().c_str());
            prototype->~CRttiClass();
            return nullptr;
        }
        return prototype;
    }
    CreateInstance(heapHolder, MORL_GUID(), kEmptyText);
    return heapHolder.get();
}

bool CClassTypeInfo::Initialize(void* scratch, size_t scratchSize) {
    if (IsRegistered() && IsInitialized()) return true;
    std::shared_ptr<CRttiClass> heapHolder;
    CRttiClass* prototype = BuildPrototype(scratch, scratchSize, heapHolder);
    if (!prototype) return false;
    const bool result = InitClass(prototype);
    if (!heapHolder) prototype->~CRttiClass();
    return result;
}

bool CClassTypeInfo::InitClass(CRttiClass* prototype) {
    if (IsRegistered() && IsInitialized()) return true;
    // A field table that failed earlier may have left part of its entries.
    ResetDeclarations();
    if (ClassTypeInfoPtr base = GetBaseClass()) {
        // Fields work by offsets, so the derived prototype serves its bases.
        base->InitClass(prototype);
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
    m_fieldMap[field->GetFullName()] = field;
    m_ownFieldMap[field->GetFullName()] = field;
    return field;
}

void CClassTypeInfo::SetCurrentFieldCategory(const std::string& text) {
    if (CRTTISystem* system = CRTTISystem::GetInstance()) system->SetCurrentFieldCategory(text);
}

const std::string& CClassTypeInfo::GetCurrentFieldCategory() {
    CRTTISystem* system = CRTTISystem::GetInstance();
    return system ? system->GetCurrentFieldCategory() : kEmptyText;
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
    std::shared_ptr<CRttiClass> heapHolder;
    CRttiClass* instance = BuildPrototype(scratch, scratchSize, heapHolder);
    if (!instance) return false;
    bool result = true;
    for (const FieldPtr& field : m_fields) {
        if (field->IsDefault(instance) || field->HasFlags(kFieldAlwaysSaved) || field->IsVector()) continue;
        // Plain fields (editor-only entries) hold no value to compare.
        if (field->GetValueType().type.expired()) continue;
        LogError(kSource, __LINE__, "zk::CClassTypeInfo::CheckDefaults", 0,
                 "Default value mismatch for field %s from class %s", field->GetName().c_str(), GetName().c_str());
        result = false;
        break;
    }
    if (!heapHolder) instance->~CRttiClass();
    return result;
}

FieldPtr CClassTypeInfo::FindField(const std::string& fullName) const {
    auto it = m_fieldMap.find(fullName);
    return it == m_fieldMap.end() ? FieldPtr() : it->second;
}

FieldPtr CClassTypeInfo::FindPrefixedField(const std::string& name, const std::string& prefix) const {
    return prefix.empty() ? FindField(name) : FindField(prefix + "." + name);
}

FieldPtr CClassTypeInfo::FindOwnField(const std::string& fullName) const {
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
