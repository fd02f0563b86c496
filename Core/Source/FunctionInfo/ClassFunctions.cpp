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
    auto own = m_ownFunctionMap.find(function->GetName());
    if (own != m_ownFunctionMap.end()) function->m_nextOverload = own->second;
    m_functions.push_back(function);
    m_ownFunctions.push_back(function);
    m_functionMap[function->GetName()] = function;
    m_ownFunctionMap[function->GetName()] = function;
    m_functionIdentityMap[function->GetIdentity()] = function;
    return function;
}

CClassTypeInfo::TriggerPtr CClassTypeInfo::AddTrigger(const TriggerPtr& trigger) {
    if (!trigger || !trigger->InitType()) return TriggerPtr();
    trigger->m_owner = GetSelfClass();
    trigger->m_ownerRaw = this;
    m_triggers.push_back(trigger);
    m_ownTriggers.push_back(trigger);
    m_triggerMap[trigger->GetName()] = trigger;
    m_ownTriggerMap[trigger->GetName()] = trigger;
    return trigger;
}

CClassTypeInfo::FunctionPtr CClassTypeInfo::FindFunction(const std::string& name,
                                                         const std::shared_ptr<CFunctionType>& signature) const {
    auto found = m_functionMap.find(name);
    if (found == m_functionMap.end()) return FunctionPtr();
    if (!signature) return found->second;
    for (FunctionPtr candidate = found->second; candidate; candidate = candidate->GetNextOverload())
        if (candidate->GetFunctionType() == signature) return candidate;
    for (FunctionPtr candidate = found->second; candidate; candidate = candidate->GetNextOverload())
        if (signature->IsCompatible(candidate->GetFunctionType())) return candidate;
    return FunctionPtr();
}

CClassTypeInfo::FunctionPtr CClassTypeInfo::FindFunctionByIdentity(const std::string& identity) const {
    auto found = m_functionIdentityMap.find(identity);
    return found == m_functionIdentityMap.end() ? FunctionPtr() : found->second;
}

CClassTypeInfo::TriggerPtr CClassTypeInfo::FindTriggerDef(const std::string& name) const {
    auto found = m_triggerMap.find(name);
    return found == m_triggerMap.end() ? TriggerPtr() : found->second;
}

}  // namespace zk
