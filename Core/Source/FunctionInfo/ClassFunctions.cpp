// The class type information's methods and triggers: filing at registration
// and look-up by name, signature and identity text.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/TriggerDef.h"

namespace zk {

CClassTypeInfo::FunctionPtr CClassTypeInfo::AddFunction(const FunctionPtr& function) {
    if (!function || !function->InitDef()) return FunctionPtr();
    // Overloads chain to the definition of the same name this class
    // registered before.
    auto own = m_OwnFunctionMap.find(function->GetName());
    if (own != m_OwnFunctionMap.end()) function->m_NextOverload = own->second;
    m_Functions.push_back(function);
    m_OwnFunctions.push_back(function);
    m_FunctionMap[function->GetName()] = function;
    m_OwnFunctionMap[function->GetName()] = function;
    m_FunctionIdentityMap[function->GetIdentity()] = function;
    return function;
}

CClassTypeInfo::TriggerPtr CClassTypeInfo::AddTrigger(const TriggerPtr& trigger) {
    if (!trigger || !trigger->InitType()) return TriggerPtr();
    trigger->m_Owner = GetSelfClass();
    trigger->m_OwnerRaw = this;
    m_Triggers.push_back(trigger);
    m_OwnTriggers.push_back(trigger);
    m_TriggerMap[trigger->GetName()] = trigger;
    m_OwnTriggerMap[trigger->GetName()] = trigger;
    return trigger;
}

CClassTypeInfo::FunctionPtr CClassTypeInfo::FindFunction(const std::string& name,
                                                         const std::shared_ptr<CFunctionType>& signature) const {
    auto found = m_FunctionMap.find(name);
    if (found == m_FunctionMap.end()) return FunctionPtr();
    if (!signature) return found->second;
    for (FunctionPtr candidate = found->second; candidate; candidate = candidate->GetNextOverload())
        if (candidate->GetFunctionType() == signature) return candidate;
    for (FunctionPtr candidate = found->second; candidate; candidate = candidate->GetNextOverload())
        if (signature->IsCompatible(candidate->GetFunctionType())) return candidate;
    return FunctionPtr();
}

CClassTypeInfo::FunctionPtr CClassTypeInfo::FindFunctionByIdentity(const std::string& identity) const {
    auto found = m_FunctionIdentityMap.find(identity);
    return found == m_FunctionIdentityMap.end() ? FunctionPtr() : found->second;
}

CClassTypeInfo::TriggerPtr CClassTypeInfo::FindTriggerDef(const std::string& name) const {
    auto found = m_TriggerMap.find(name);
    return found == m_TriggerMap.end() ? TriggerPtr() : found->second;
}

}  // namespace zk
