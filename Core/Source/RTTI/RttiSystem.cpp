#include "Core/Source/RTTI/RttiSystem.h"

#include "Core/Source/RTTI/BasicTypes.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace zk {
namespace {

const char kRttiSystemSource[] = "Core/Source/RTTI/RttiSystem";

CRTTISystem* g_instance = nullptr;

// Classes renamed over time; data still names them by the old name.
struct LegacyName {
    const char* oldName;
    const char* currentName;
};
const LegacyName kLegacyNames[] = {
    {"CShowHideTutorialAction", "CHideTutorialAction"},
    {"CNewSafeLock", "CNewSafeLockMinigame"},
    {"CScene2D", "CNonWideScene2D"},
    {"CCharcoalMinigame", "CCharcoalTarget"},
    {"CCurveMultiFlight", "CCurveCircleMultiFlight"},
    {"CAnimation", "CAnimationObject"},
};

class cRTTISystemImpl final : public CRTTISystem {
public:
    cRTTISystemImpl() = default;
};

// Constructed by this unit's static initialisation; the process-wide pointer
// refers to it from construction until destruction.
cRTTISystemImpl g_rttiSystem;

}  // namespace

CRTTISystem::CRTTISystem() {
    m_FunctionTypes.max_load_factor(0.5f);
    m_FunctionTypes.reserve(16);
    g_instance = this;
}

CRTTISystem::~CRTTISystem() {
    m_TypeMap.clear();
    while (!m_Types.empty()) {
        const std::shared_ptr<CTypeInfo> type = m_Types.back();
        type->Clear();
        type->m_Index = -1;
        type->m_ChildCount = 0;
        type->m_DescendantCount = 0;
        type->m_NextSibling = type->m_PrevSibling = type->m_FirstChild = nullptr;
        type->m_Registered = 0;
        m_Types.pop_back();
    }
    m_FunctionTypes.clear();
    g_instance = nullptr;
}

CRTTISystem* CRTTISystem::GetInstance() { return g_instance; }

bool CRTTISystem::RegisterStaticTypes() { return g_instance ? g_instance->_RegisterStaticTypes() : false; }

bool CRTTISystem::_RegisterStaticTypes() {
    void* scratch = std::malloc(kScratchSize);
    std::vector<std::shared_ptr<CTypeInfo>> collected;
    for (CTypeInfo* type = CTypeInfo::GetQueueHead(); type; type = type->GetNextQueued()) {
        if (type->m_Registered) continue;
        if (std::shared_ptr<CTypeInfo> shared = type->GetSelfType()) collected.push_back(std::move(shared));
    }
    bool result = true;
    auto keep = collected.begin();
    for (auto it = collected.begin(); it != collected.end(); ++it) {
        if (_RegisterType(*it, false)) {
            *keep++ = std::move(*it);
            continue;
        }
        LogWarning(kRttiSystemSource, __LINE__, "zk::CRTTISystem::_RegisterStaticTypes", 0,
                   "Registering of %s failed !", (*it)->GetName().c_str());
        result = false;
    }
    collected.erase(keep, collected.end());
    NumberClassTree();
    std::sort(collected.begin(), collected.end(),
              [](const std::shared_ptr<CTypeInfo>& a, const std::shared_ptr<CTypeInfo>& b) {
                  return a->m_DescendantCount < b->m_DescendantCount;
              });
    for (const std::shared_ptr<CTypeInfo>& type : collected) type->Initialize(scratch, kScratchSize);
    LogWarning(kRttiSystemSource, __LINE__, "zk::CRTTISystem::_RegisterStaticTypes", 0,
               "%d types registered in RTTI system", static_cast<int>(collected.size()));
    std::free(scratch);
    // Signature compatibility needs the void result whatever else failed.
    if (BasicTypeOf<void>()->IsRegistered()) CFunctionType::SetVoidResult({0, BasicTypeOf<void>()->GetSerial()});
    return result;
}

bool CRTTISystem::_RegisterType(const std::shared_ptr<CTypeInfo>& type, bool initNow) {
    if (!type) return false;
    if (type->m_Registered) return true;
    if (!type->OnRegister()) return false;
    const std::shared_ptr<CTypeInfo> base = type->GetBaseClass();
    if (base && !base->m_Registered && !_RegisterType(base, initNow)) return false;
    if (m_TypeMap.find(type->GetName()) != m_TypeMap.end()) {
        LogError(kRttiSystemSource, __LINE__, "zk::CRTTISystem::_RegisterType", 0,
                 "Class '%s' is already registered in RTTI !", type->GetName().c_str());
        return false;
    }
    type->m_ChildCount = 0;
    type->m_DescendantCount = 0;
    if (!base) {
        type->m_Registered = 1;
        type->m_Index = static_cast<int32_t>(m_Types.size());
        type->m_Depth = 0;
    } else {
        type->m_NextSibling = base->m_FirstChild;
        type->m_PrevSibling = nullptr;
        if (base->m_FirstChild) base->m_FirstChild->m_PrevSibling = type.get();
        base->m_FirstChild = type.get();
        type->m_Index = base->m_Index;
        type->m_Depth = base->m_Depth + 1;
        type->m_Registered = 1;
        if (initNow) {
            ++base->m_ChildCount;
            for (std::shared_ptr<CTypeInfo> ancestor = base; ancestor; ancestor = ancestor->GetBaseClass())
                ++ancestor->m_DescendantCount;
            // The new type takes its base's number; the base and everything
            // numbered after it move up by one.
            for (const std::shared_ptr<CTypeInfo>& other : m_Types)
                if (other->m_Index >= type->m_Index) ++other->m_Index;
        }
    }
    m_TypeMap.emplace(type->GetName(), type);
    m_Types.push_back(type);
    if (initNow && !type->Initialize(nullptr, 0)) return false;
    return true;
}

void CRTTISystem::_UnregisterType(const std::shared_ptr<CTypeInfo>& type) {
    if (!type || !type->m_Registered) return;
    auto mapped = m_TypeMap.find(type->GetName());
    if (mapped != m_TypeMap.end() && mapped->second == type) m_TypeMap.erase(mapped);
    std::vector<std::shared_ptr<CTypeInfo>> children;
    for (CTypeInfo* child = type->m_FirstChild; child; child = child->m_NextSibling)
        children.push_back(child->GetSelfType());
    for (const std::shared_ptr<CTypeInfo>& child : children) _UnregisterType(child);
    if (const std::shared_ptr<CTypeInfo> base = type->GetBaseClass(); base && base->m_Registered) {
        if (type->m_PrevSibling) type->m_PrevSibling->m_NextSibling = type->m_NextSibling;
        if (type->m_NextSibling) type->m_NextSibling->m_PrevSibling = type->m_PrevSibling;
        if (base->m_FirstChild == type.get()) base->m_FirstChild = type->m_NextSibling;
        --base->m_ChildCount;
        for (std::shared_ptr<CTypeInfo> ancestor = base; ancestor; ancestor = ancestor->GetBaseClass())
            --ancestor->m_DescendantCount;
    }
    type->m_NextSibling = type->m_PrevSibling = nullptr;
    auto listed = std::find(m_Types.begin(), m_Types.end(), type);
    if (listed != m_Types.end()) m_Types.erase(listed);
    for (const std::shared_ptr<CTypeInfo>& other : m_Types)
        if (other->m_Index > type->m_Index) --other->m_Index;
    type->m_Registered = 0;
}

void CRTTISystem::NumberClassTree() {
    int32_t counter = 0;
    for (const std::shared_ptr<CTypeInfo>& type : m_Types)
        if (!type->GetBaseClass()) NumberSubtree(type.get(), counter);
}

void CRTTISystem::NumberSubtree(CTypeInfo* type, int32_t& counter) {
    type->m_ChildCount = 0;
    type->m_DescendantCount = 0;
    for (CTypeInfo* child = type->m_FirstChild; child; child = child->m_NextSibling) {
        NumberSubtree(child, counter);
        ++type->m_ChildCount;
        type->m_DescendantCount += child->m_DescendantCount + 1;
    }
    type->m_Index = counter++;
}

ClassTypeInfoPtr CRTTISystem::FindClass(std::string_view name) const {
    auto it = m_TypeMap.find(name);
    if (it == m_TypeMap.end() || !it->second->IsClass()) return ClassTypeInfoPtr();
    return std::static_pointer_cast<CClassTypeInfo>(it->second);
}

ClassTypeInfoPtr CRTTISystem::FindType(std::string_view name, bool allowShortName) {
    if (!g_instance) return ClassTypeInfoPtr();
    if (ClassTypeInfoPtr found = g_instance->FindClass(name)) return found;
    for (const LegacyName& legacy : kLegacyNames)
        if (name == legacy.oldName) return g_instance->FindClass(legacy.currentName);
    // Classes without a short name have an empty one; the empty name is no
    // short name.
    if (allowShortName && !name.empty()) {
        for (const std::shared_ptr<CTypeInfo>& type : g_instance->m_Types) {
            if (!type->IsClass()) continue;
            const auto& typeClass = static_cast<const CClassTypeInfo&>(*type);
            if (typeClass.GetShortName() == name) return std::static_pointer_cast<CClassTypeInfo>(type);
        }
    }
    return ClassTypeInfoPtr();
}

std::shared_ptr<CTypeInfo> CRTTISystem::GetType(std::string_view name) {
    if (!g_instance) return std::shared_ptr<CTypeInfo>();
    auto it = g_instance->m_TypeMap.find(name);
    return it == g_instance->m_TypeMap.end() ? std::shared_ptr<CTypeInfo>() : it->second;
}

size_t CRTTISystem::GetTypeCount() { return g_instance ? g_instance->m_Types.size() : 0; }

std::shared_ptr<CTypeInfo> CRTTISystem::GetTypeAt(size_t index) {
    if (!g_instance || index >= g_instance->m_Types.size()) return std::shared_ptr<CTypeInfo>();
    return g_instance->m_Types[index];
}

std::shared_ptr<CFunctionType> CRTTISystem::GetFunctionType(const STypeDescriptor& result,
                                                            const STypeDescriptor* arguments, uint32_t count) {
    if (!g_instance) return std::shared_ptr<CFunctionType>();
    const std::shared_ptr<CTypeInfo> resultType = result.type.lock();
    if (!resultType || count > CFunctionType::kMaxArguments || (count && !arguments))
        return std::shared_ptr<CFunctionType>();
    CFunctionType candidate;
    candidate.m_Count = count;
    candidate.m_Result = {result.modifier, resultType->GetSerial()};
    for (uint32_t i = 0; i < count; ++i) {
        const std::shared_ptr<CTypeInfo> argumentType = arguments[i].type.lock();
        if (!argumentType) return std::shared_ptr<CFunctionType>();
        candidate.m_Arguments[i] = {arguments[i].modifier, argumentType->GetSerial()};
    }
    candidate.ComputeHash();
    return g_instance->InternFunctionType(candidate);
}

std::shared_ptr<CFunctionType> CRTTISystem::InternFunctionType(const CFunctionType& candidate) {
    // Connections are bound on loader threads as well as the main one.
    static std::mutex internLock;
    const std::lock_guard<std::mutex> guard(internLock);
    auto range = m_FunctionTypes.equal_range(candidate.GetHash());
    for (auto it = range.first; it != range.second; ++it)
        if (it->second->HasSameKey(candidate)) return it->second;
    auto stored = std::make_shared<CFunctionType>(candidate);
    m_FunctionTypes.emplace(candidate.GetHash(), stored);
    return stored;
}

}  // namespace zk
