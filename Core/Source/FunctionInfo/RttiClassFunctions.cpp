// What every reflected object answers about the methods and triggers of its
// class, and how other objects bind, fire, connect and disconnect them.

#include "Core/Source/FunctionInfo/Function.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/TriggersList.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

const char kRttiClassFunctionsSource[] = "Core/Source/FunctionInfo/RttiClassFunctions";

// The object's class is the definition's class or derives from it.
bool BelongsTo(const CRttiClass& object, const TriggerDefPtr& definition) {
    return definition && object.IsKindOf(definition->GetOwnerClassRaw());
}

bool AppendFunctionsOf(const CRttiClass& object, const std::shared_ptr<CFunctionType>& signature,
                       std::vector<std::string>& names) {
    if (const ClassTypeInfoPtr type = object.GetClassTypeInfo())
        for (const FunctionDefPtr& function : type->GetFunctions())
            if (signature && function->GetFunctionType() == signature) names.push_back(function->GetName());
    return !names.empty();
}

}  // namespace

CTriggersList& CRttiClass::GetTriggerList() {
    if (!m_Triggers) m_Triggers = std::make_shared<CTriggersList>();
    return *m_Triggers;
}

uint32_t CRttiClass::GetFunctionCount() const {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    return type ? static_cast<uint32_t>(type->GetFunctions().size()) : 0;
}

FunctionDefPtr CRttiClass::GetFunction(uint32_t index) const {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    if (!type || index >= type->GetFunctions().size()) return FunctionDefPtr();
    return type->GetFunctions()[index];
}

FunctionDefPtr CRttiClass::FindFunction(const std::string& name) const {
    return FindFunction(name, std::shared_ptr<CFunctionType>());
}

FunctionDefPtr CRttiClass::FindFunction(const std::string& name,
                                        const std::shared_ptr<CFunctionType>& signature) const {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    return type ? type->FindFunction(name, signature) : FunctionDefPtr();
}

uint32_t CRttiClass::GetTriggerDefCount() const {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    return type ? static_cast<uint32_t>(type->GetTriggers().size()) : 0;
}

TriggerDefPtr CRttiClass::GetTriggerDef(uint32_t index) const {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    if (!type || index >= type->GetTriggers().size()) return TriggerDefPtr();
    return type->GetTriggers()[index];
}

uint32_t CRttiClass::GetTriggerCount() const { return m_Triggers ? m_Triggers->GetCount() : 0; }

TriggerInstancePtr CRttiClass::GetTrigger(uint32_t index) const {
    return m_Triggers ? m_Triggers->GetAt(index) : TriggerInstancePtr();
}

TriggerInstancePtr CRttiClass::FindTrigger(const TriggerDefPtr& definition) const {
    if (!BelongsTo(*this, definition) || !m_Triggers) return TriggerInstancePtr();
    return m_Triggers->FindTrigger(definition);
}

TriggerInstancePtr CRttiClass::FindTrigger(const std::string& name) const {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    const TriggerDefPtr definition = type ? type->FindTriggerDef(name) : TriggerDefPtr();
    return definition && m_Triggers ? m_Triggers->FindTrigger(definition) : TriggerInstancePtr();
}

TriggerInstancePtr CRttiClass::FindTrigger(const std::string& name,
                                           const std::shared_ptr<CFunctionType>& signature) const {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    const TriggerDefPtr definition = type ? type->FindTriggerDef(name) : TriggerDefPtr();
    if (!definition || (signature && definition->GetFunctionType() != signature) || !m_Triggers)
        return TriggerInstancePtr();
    return m_Triggers->FindTrigger(definition);
}

TriggerInstancePtr CRttiClass::GetOrCreateTrigger(const TriggerDefPtr& definition) {
    return BelongsTo(*this, definition) ? GetTriggerList().GetOrCreateTrigger(definition) : TriggerInstancePtr();
}

TriggerInstancePtr CRttiClass::GetOrCreateTrigger(const std::string& name) {
    return GetOrCreateTrigger(name, std::shared_ptr<CFunctionType>());
}

TriggerInstancePtr CRttiClass::GetOrCreateTrigger(const std::string& name,
                                                  const std::shared_ptr<CFunctionType>& signature) {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    const TriggerDefPtr definition = type ? type->FindTriggerDef(name) : TriggerDefPtr();
    if (!definition || (signature && definition->GetFunctionType() != signature)) return TriggerInstancePtr();
    return GetTriggerList().GetOrCreateTrigger(definition);
}

bool CRttiClass::FindFunctionsBySignature(const std::shared_ptr<CFunctionType>& signature,
                                          std::vector<std::string>& names) const {
    return AppendFunctionsOf(*this, signature, names);
}

bool CRttiClass::FindFunctionsBySignature(const TriggerDefPtr& definition, std::vector<std::string>& names) const {
    return definition && AppendFunctionsOf(*this, definition->GetFunctionType(), names);
}

bool CRttiClass::FindFunctionsBySignature(const TriggerInstancePtr& trigger, std::vector<std::string>& names) const {
    return trigger && AppendFunctionsOf(*this, trigger->GetFunctionType(), names);
}

bool CRttiClass::FindTriggersBySignature(const FunctionDefPtr& function, std::vector<std::string>& names) const {
    if (!function) return false;
    const std::shared_ptr<CFunctionType> signature = function->GetFunctionType();
    if (const ClassTypeInfoPtr type = GetClassTypeInfo())
        for (const TriggerDefPtr& trigger : type->GetTriggers())
            if (signature && trigger->GetFunctionType() == signature) names.push_back(trigger->GetName());
    return !names.empty();
}

bool CRttiClass::BindFunction(const std::string& functionName, FunctionBase* callable) {
    if (!callable) return false;
    const FunctionDefPtr function = FindFunction(functionName, callable->GetFunctionType());
    return function && function->Bind(callable, m_Guid);
}

namespace {
int32_t FireWithSelf(const TriggerInstancePtr& trigger, const std::shared_ptr<CRttiClass>& self) {
    if (!trigger) return kTriggerNotFound;
    SEventCallInfo info{self};
    void* table[1] = {&info};
    return trigger->Fire(1, table);
}
}  // namespace

int32_t CRttiClass::FireTrigger(const TriggerDefPtr& definition) {
    return FireWithSelf(FindTrigger(definition), GetSelf());
}

int32_t CRttiClass::FireTrigger(const std::string& triggerName) {
    return FireWithSelf(FindTrigger(triggerName), GetSelf());
}

namespace {

// The definition of the named trigger of `self`, for connecting it to
// `target`; empty (logged when asked, under the caller's name) when there is
// no target or no such trigger.
TriggerDefPtr FindConnectableTrigger(const CRttiClass& self, const std::string& triggerName,
                                     const std::shared_ptr<CRttiClass>& target, bool log, const char* function) {
    if (!target) {
        if (log)
            LogError(kRttiClassFunctionsSource, __LINE__, function, 0,
                     "Can't connect trigger - no target given for trigger %s", triggerName.c_str());
        return TriggerDefPtr();
    }
    const ClassTypeInfoPtr type = self.GetClassTypeInfo();
    const TriggerDefPtr definition = type ? type->FindTriggerDef(triggerName) : TriggerDefPtr();
    if (!definition && log)
        LogError(kRttiClassFunctionsSource, __LINE__, function, 0,
                 "Can't connect trigger - no definition of trigger %s in %s", triggerName.c_str(),
                 target->GetName().c_str());
    return definition;
}

// True when the given definition is one of `self`'s triggers; otherwise logged
// when asked, under the caller's name.
bool IsOwnTriggerDefinition(const CRttiClass& self, const TriggerDefPtr& definition,
                            const std::shared_ptr<CRttiClass>& target, bool log, const char* function) {
    if (BelongsTo(self, definition)) return true;
    if (log)
        LogError(kRttiClassFunctionsSource, __LINE__, function, 0,
                 "Can't connect trigger - given definition is not from %s", target ? target->GetName().c_str() : "");
    return false;
}

}  // namespace

bool CRttiClass::ConnectTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                  const std::string& functionName, bool log) {
    const TriggerDefPtr definition =
        FindConnectableTrigger(*this, triggerName, target, log, "zk::CRttiClass::ConnectTriggerTo");
    return definition && GetTriggerList().ConnectTo(definition, target, functionName);
}

bool CRttiClass::ConnectTriggerTo(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                                  const std::string& functionName, bool log) {
    return IsOwnTriggerDefinition(*this, definition, target, log, "zk::CRttiClass::ConnectTriggerTo") &&
           GetTriggerList().ConnectTo(definition, target, functionName);
}

bool CRttiClass::ConnectUniqueTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                        const std::string& functionName, bool log) {
    const TriggerDefPtr definition =
        FindConnectableTrigger(*this, triggerName, target, log, "zk::CRttiClass::ConnectUniqueTriggerTo");
    return definition && GetTriggerList().ConnectUniqueTo(definition, target, functionName);
}

bool CRttiClass::ConnectUniqueTriggerTo(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                                        const std::string& functionName, bool log) {
    return IsOwnTriggerDefinition(*this, definition, target, log, "zk::CRttiClass::ConnectUniqueTriggerTo") &&
           GetTriggerList().ConnectUniqueTo(definition, target, functionName);
}

bool CRttiClass::ConnectTriggerTo(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                                  const std::string& functionName) {
    return ConnectTriggerTo(definition, target, functionName, true);
}
bool CRttiClass::ConnectTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                  const std::string& functionName) {
    return ConnectTriggerTo(triggerName, target, functionName, true);
}
bool CRttiClass::ConnectUniqueTriggerTo(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                                        const std::string& functionName) {
    return ConnectUniqueTriggerTo(definition, target, functionName, true);
}
bool CRttiClass::ConnectUniqueTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                        const std::string& functionName) {
    return ConnectUniqueTriggerTo(triggerName, target, functionName, true);
}
bool CRttiClass::TryConnectTriggerTo(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                                     const std::string& functionName) {
    return ConnectTriggerTo(definition, target, functionName, false);
}
bool CRttiClass::TryConnectTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                     const std::string& functionName) {
    return ConnectTriggerTo(triggerName, target, functionName, false);
}
bool CRttiClass::TryConnectUniqueTriggerTo(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                                           const std::string& functionName) {
    return ConnectUniqueTriggerTo(definition, target, functionName, false);
}
bool CRttiClass::TryConnectUniqueTriggerTo(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                           const std::string& functionName) {
    return ConnectUniqueTriggerTo(triggerName, target, functionName, false);
}

bool CRttiClass::DisconnectTrigger(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                                   const std::string& functionName) {
    return BelongsTo(*this, definition) && GetTriggerList().Disconnect(definition, target, functionName);
}

bool CRttiClass::DisconnectTrigger(const std::string& triggerName, const std::shared_ptr<CRttiClass>& target,
                                   const std::string& functionName) {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    const TriggerDefPtr definition = type ? type->FindTriggerDef(triggerName) : TriggerDefPtr();
    return definition && GetTriggerList().Disconnect(definition, target, functionName);
}

bool CRttiClass::ClearTriggerConnections(const TriggerDefPtr& definition) {
    return BelongsTo(*this, definition) && GetTriggerList().RemoveTrigger(definition);
}

bool CRttiClass::ClearTriggerConnections(const std::string& triggerName) {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    const TriggerDefPtr definition = type ? type->FindTriggerDef(triggerName) : TriggerDefPtr();
    return definition && GetTriggerList().RemoveTrigger(definition);
}

bool CRttiClass::DisconnectMatching(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                                    const std::string& functionName, const std::shared_ptr<CFunctionType>& signature) {
    if (!m_Triggers) return false;
    bool removed = false;
    for (TriggerInstancePtr trigger = m_Triggers->GetHead(); trigger; trigger = trigger->m_Next) {
        if (definition && trigger->GetDefinition() != definition) continue;
        for (uint32_t i = 0; i < trigger->GetConnectionCount();) {
            const FunctionBase* connection = trigger->GetConnectionAt(i);
            const bool matches =
                (functionName.empty() || connection->GetFunctionName() == functionName) &&
                (!target || connection->GetTargetGuid() == *target->GetGuid()) &&
                (!signature || (connection->GetFunctionType() && connection->GetFunctionType()->IsEqual(signature)));
            if (matches) {
                trigger->RemoveConnection(i);
                removed = true;
            } else {
                ++i;
            }
        }
    }
    return removed;
}

}  // namespace zk
