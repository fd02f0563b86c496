#include "Core/Source/SchemaAndProperty/SchemaSelection.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggerDef.h"

#include <algorithm>

namespace zk {
namespace {

const std::string kSchemaSelectionEmptyText;
const MORL_GUID kNoSelectionGuid;

}  // namespace

std::shared_ptr<CSchemaSelection> CreateSchemaSelection() {
    std::shared_ptr<CSchemaSelection> selection(new CSchemaSelection());
    selection->m_Self = selection;
    return selection;
}

const MORL_GUID* CSchemaSelection::GetGuid() const { return &kNoSelectionGuid; }
const MORL_GUID* CSchemaSelection::GetSelectionId() const { return &kNoSelectionGuid; }

std::shared_ptr<CPropertySelection> CSchemaSelection::GetMergedProperty(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_MergedProperties.size())
        return std::shared_ptr<CPropertySelection>();
    return m_MergedProperties[static_cast<size_t>(index)];
}

std::shared_ptr<IProperty> CSchemaSelection::GetProperty(int32_t index) { return GetMergedProperty(index); }

std::shared_ptr<IProperty> CSchemaSelection::GetProperty(const std::shared_ptr<CClassField>& field) {
    if (!field) return std::shared_ptr<IProperty>();
    for (const std::shared_ptr<CPropertySelection>& merged : m_MergedProperties)
        if (merged->GetField() == field) return merged;
    return std::shared_ptr<IProperty>();
}

std::shared_ptr<IProperty> CSchemaSelection::GetProperty(const CFieldRef& field) { return GetProperty(field.Get()); }

int32_t CSchemaSelection::GetPropertyKind(int32_t index) const {
    std::shared_ptr<CPropertySelection> merged = GetMergedProperty(index);
    return merged ? merged->GetKind() : 0;
}

std::shared_ptr<IProperty> CSchemaSelection::FindProperty(const std::string& name, const std::string& group) {
    for (const std::shared_ptr<CPropertySelection>& merged : m_MergedProperties)
        if (merged->GetName() == name && merged->GetGroup() == group) return merged;
    return std::shared_ptr<IProperty>();
}

const std::string& CSchemaSelection::GetName() const { return kSchemaSelectionEmptyText; }

const std::string& CSchemaSelection::GetClassName() const {
    return m_CommonClass ? m_CommonClass->GetName() : kSchemaSelectionEmptyText;
}

bool CSchemaSelection::IsPropertyGroup(const std::string& group) const {
    if (!m_CommonClass) return false;
    const auto& fields = m_CommonClass->GetFields();
    return std::any_of(fields.begin(), fields.end(), [&](const FieldPtr& field) { return field->GetGroup() == group; });
}

uint32_t CSchemaSelection::GetFunctionCount() const {
    return m_CommonClass ? static_cast<uint32_t>(m_CommonClass->GetFunctions().size()) : 0;
}

FunctionDefPtr CSchemaSelection::GetFunction(uint32_t index) const {
    if (!m_CommonClass || index >= m_CommonClass->GetFunctions().size()) return FunctionDefPtr();
    return m_CommonClass->GetFunctions()[index];
}

FunctionDefPtr CSchemaSelection::FindFunction(const std::string& name) const {
    return FindFunction(name, std::shared_ptr<CFunctionType>());
}

FunctionDefPtr CSchemaSelection::FindFunction(const std::string& name,
                                              const std::shared_ptr<CFunctionType>& signature) const {
    return m_CommonClass ? m_CommonClass->FindFunction(name, signature) : FunctionDefPtr();
}

uint32_t CSchemaSelection::GetTriggerDefCount() const {
    return m_CommonClass ? static_cast<uint32_t>(m_CommonClass->GetTriggers().size()) : 0;
}

TriggerDefPtr CSchemaSelection::GetTriggerDef(uint32_t index) const {
    if (!m_CommonClass || index >= m_CommonClass->GetTriggers().size()) return TriggerDefPtr();
    return m_CommonClass->GetTriggers()[index];
}

std::shared_ptr<CRttiClass> CSchemaSelection::FirstLiveObject() const {
    // Selections are only ever made non-const by their factory, so the
    // entries may be pruned from a const query.
    if (const_cast<CSchemaSelection*>(this)->PruneExpiredObjects()) return std::shared_ptr<CRttiClass>();
    return m_Objects.front().lock();
}

bool CSchemaSelection::FindFunctionsBySignature(const std::shared_ptr<CFunctionType>& signature,
                                                std::vector<std::string>& names) const {
    const std::shared_ptr<CRttiClass> first = FirstLiveObject();
    return first && first->FindFunctionsBySignature(signature, names);
}

bool CSchemaSelection::FindFunctionsBySignature(const TriggerDefPtr& definition,
                                                std::vector<std::string>& names) const {
    const std::shared_ptr<CRttiClass> first = FirstLiveObject();
    return first && first->FindFunctionsBySignature(definition, names);
}

bool CSchemaSelection::FindFunctionsBySignature(const std::shared_ptr<CTrigger>& trigger,
                                                std::vector<std::string>& names) const {
    const std::shared_ptr<CRttiClass> first = FirstLiveObject();
    return first && first->FindFunctionsBySignature(trigger, names);
}

bool CSchemaSelection::FindTriggersBySignature(const FunctionDefPtr& function, std::vector<std::string>& names) const {
    const std::shared_ptr<CRttiClass> first = FirstLiveObject();
    return first && first->FindTriggersBySignature(function, names);
}

std::shared_ptr<CRttiClass> CSchemaSelection::GetObject(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_Objects.size()) return std::shared_ptr<CRttiClass>();
    return m_Objects[static_cast<size_t>(index)].lock();
}

ClassTypeInfoPtr CSchemaSelection::GetCommonClass() {
    if (std::none_of(m_Objects.begin(), m_Objects.end(),
                     [](const std::weak_ptr<CRttiClass>& entry) { return !entry.expired(); })) {
        // Every selected object died: the cached class and the merged
        // properties describe nothing any more.
        PruneExpiredObjects();
        return ClassTypeInfoPtr();
    }
    if (m_CommonClass) return m_CommonClass;
    std::vector<std::shared_ptr<CRttiClass>> live;
    live.reserve(m_Objects.size());
    for (const std::weak_ptr<CRttiClass>& entry : m_Objects)
        if (std::shared_ptr<CRttiClass> object = entry.lock()) live.push_back(std::move(object));
    if (live.empty()) return ClassTypeInfoPtr();

    // Start from the least derived class among the objects (the earlier one
    // on a tie), then climb until every object is a kind of it.
    const CTypeInfo* root = CRttiClass::GetStaticTypeInfo().get();
    ClassTypeInfoPtr candidate;
    int32_t best = 0;
    for (const std::shared_ptr<CRttiClass>& object : live) {
        ClassTypeInfoPtr type = object->GetClassTypeInfo();
        if (!type) continue;
        const int32_t distance = type->GetDistance(root);
        if (!candidate || distance < best) {
            candidate = type;
            best = distance;
        }
    }
    while (candidate) {
        const bool shared = std::all_of(live.begin(), live.end(), [&](const std::shared_ptr<CRttiClass>& object) {
            return object->IsKindOf(candidate.get());
        });
        if (shared) {
            m_CommonClass = candidate;
            return m_CommonClass;
        }
        candidate = candidate->GetBaseClass();
    }
    return ClassTypeInfoPtr();
}

bool CSchemaSelection::PruneExpiredObjects() {
    const size_t before = m_Objects.size();
    m_Objects.erase(std::remove_if(m_Objects.begin(), m_Objects.end(),
                                   [](const std::weak_ptr<CRttiClass>& entry) { return entry.expired(); }),
                    m_Objects.end());
    if (m_Objects.size() == before) return m_Objects.empty();
    DropObjectProperties(nullptr);
    if (m_Objects.empty()) {
        // The cached class described objects that are gone; a later object
        // must not be merged under it.
        m_CommonClass.reset();
        m_MergedProperties.clear();
        return true;
    }
    return false;
}

void CSchemaSelection::FilterProperties() {
    if (!m_CommonClass) {
        m_MergedProperties.clear();
        return;
    }
    const CClassTypeInfo* common = m_CommonClass.get();
    auto foreign = [common](const std::shared_ptr<CPropertySelection>& merged) {
        ClassTypeInfoPtr declaring = merged->GetDeclaringClass();
        return !common->IsKindOf(declaring.get());
    };
    m_MergedProperties.erase(std::remove_if(m_MergedProperties.begin(), m_MergedProperties.end(), foreign),
                             m_MergedProperties.end());
}

void CSchemaSelection::DropObjectProperties(const CRttiClass* object) {
    for (const std::shared_ptr<CPropertySelection>& merged : m_MergedProperties) merged->RemoveObjectProperties(object);
}

void CSchemaSelection::BuildFromFirstObject(CRttiClass& object) {
    m_MergedProperties.clear();
    const int32_t count = object.GetPropertyCount();
    m_MergedProperties.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i) {
        auto merged = std::make_shared<CPropertySelection>();
        if (std::shared_ptr<IProperty> property = object.GetProperty(i)) merged->AddProperty(property);
        merged->UpdateDeclaringClass();
        m_MergedProperties.push_back(std::move(merged));
    }
}

void CSchemaSelection::AddObject(const std::shared_ptr<CRttiClass>& object) {
    if (!object) return;
    // Same control block, same object: no reference count is touched, and
    // an expired entry never matches (its block outlives it, distinct).
    for (const std::weak_ptr<CRttiClass>& entry : m_Objects)
        if (!entry.owner_before(object) && !object.owner_before(entry)) return;
    // Objects that died while selected would otherwise stay first in the
    // merged properties and answer every read with a default.
    PruneExpiredObjects();
    m_Objects.push_back(object);
    if (m_CommonClass && !object->IsKindOf(m_CommonClass.get())) m_CommonClass.reset();
    if (!GetCommonClass()) {
        m_MergedProperties.clear();
        return;
    }
    if (m_Objects.size() == 1) {
        BuildFromFirstObject(*object);
        return;
    }
    FilterProperties();
    for (const std::shared_ptr<CPropertySelection>& merged : m_MergedProperties)
        if (std::shared_ptr<IProperty> property = object->FindProperty(merged->GetName(), merged->GetGroup()))
            merged->AddProperty(property);
}

void CSchemaSelection::AddFieldsMissingFrom(const ClassTypeInfoPtr& oldClass) {
    for (const FieldPtr& field : m_CommonClass->GetFields()) {
        ClassTypeInfoPtr declaring = field->GetOwner();
        if (oldClass && declaring && oldClass->IsKindOf(declaring.get())) continue;
        auto merged = std::make_shared<CPropertySelection>();
        for (const std::weak_ptr<CRttiClass>& entry : m_Objects) {
            std::shared_ptr<CRttiClass> object = entry.lock();
            if (!object) continue;
            if (std::shared_ptr<IProperty> property = object->GetProperty(static_cast<int32_t>(field->GetIndex())))
                merged->AddProperty(property);
        }
        merged->UpdateDeclaringClass();
        m_MergedProperties.push_back(std::move(merged));
    }
}

void CSchemaSelection::RemoveObject(const std::shared_ptr<CRttiClass>& object) {
    const ClassTypeInfoPtr oldClass = GetCommonClass();
    for (auto it = m_Objects.begin(); it != m_Objects.end();) {
        std::shared_ptr<CRttiClass> entry = it->lock();
        if (!entry) {
            it = m_Objects.erase(it);
            continue;
        }
        if (entry == object) {
            m_Objects.erase(it);
            break;
        }
        ++it;
    }
    // Writes through the merged properties must not reach an object that is
    // no longer selected, nor read from one that is gone.
    DropObjectProperties(object.get());

    m_CommonClass.reset();
    const ClassTypeInfoPtr newClass = GetCommonClass();
    if (newClass == oldClass) return;
    if (!newClass) {
        m_MergedProperties.clear();
        return;
    }
    if (oldClass && newClass->GetFieldCount() < oldClass->GetFieldCount())
        FilterProperties();
    else
        AddFieldsMissingFrom(oldClass);
}

void CSchemaSelection::Clear() {
    m_Objects.clear();
    m_MergedProperties.clear();
    m_CommonClass.reset();
}

void CSchemaSelection::Sync() {
    m_Lock.Lock();
    m_Lock.Unlock();
}

}  // namespace zk
