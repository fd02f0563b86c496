#include "Core/Source/RTTI/TriggersList.h"

#include "Core/Source/RTTI/RttiClass.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

const char kTriggersListSource[] = "Core/Source/RTTI/TriggersList";

// The first connection of the trigger to that definition on that target.
int32_t FindBoundConnection(CTrigger& trigger, const MORL_GUID& target, const CFunctionDef* definition) {
    const uint32_t count = trigger.GetConnectionCount();
    for (uint32_t i = 0; i < count; ++i) {
        const CallerBase* caller = trigger.GetConnectionAt(i)->GetCaller(false);
        if (caller && *caller->GetTargetGuid() == target && caller->GetFunctionDef().get() == definition)
            return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

bool CTriggersList::Connect(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                            const std::string& functionName, bool unique) {
    if (!definition || !target) return false;
    const FunctionDefPtr method = target->FindFunction(functionName, definition->GetFunctionType());
    if (!method) {
        if (unique)
            LogError(kTriggersListSource, __LINE__, "zk::CTriggersList::ConnectUniqueTo", 0,
                     "Can't connect unique trigger - no function %s in %s", functionName.c_str(),
                     target->GetName().c_str());
        else
            LogError(kTriggersListSource, __LINE__, "zk::CTriggersList::ConnectTo", 0,
                     "Can't connect trigger - no function %s in %s", functionName.c_str(), target->GetName().c_str());
        return false;
    }
    if (const TriggerInstancePtr existing = FindTrigger(definition)) {
        if (unique && FindBoundConnection(*existing, *target->GetGuid(), method.get()) >= 0) return true;
        return existing->Connect(target, functionName);
    }
    const TriggerInstancePtr created = definition->CreateTrigger();
    if (!created || !created->Connect(target, functionName)) return false;
    created->m_Next = m_Head;
    m_Head = created;
    return true;
}

bool CTriggersList::ConnectTo(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                              const std::string& functionName) {
    return Connect(definition, target, functionName, false);
}

bool CTriggersList::ConnectUniqueTo(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                                    const std::string& functionName) {
    return Connect(definition, target, functionName, true);
}

bool CTriggersList::Disconnect(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                               const std::string& functionName) {
    if (!definition || !target) return false;
    const FunctionDefPtr method = target->FindFunction(functionName, definition->GetFunctionType());
    if (!method) return false;
    const TriggerInstancePtr trigger = FindTrigger(definition);
    if (!trigger) return false;
    const int32_t index = FindBoundConnection(*trigger, *target->GetGuid(), method.get());
    if (index < 0) return false;
    trigger->RemoveConnection(static_cast<uint32_t>(index));
    if (trigger->GetConnectionCount() == 0) RemoveTrigger(definition);
    return true;
}

bool CTriggersList::RemoveTrigger(const std::shared_ptr<ITriggerDef>& definition) {
    TriggerInstancePtr* link = &m_Head;
    while (*link) {
        if ((*link)->GetDefinition() == definition) {
            // Whoever fires the trigger holds it; unlinking does not end it.
            TriggerInstancePtr removed = *link;
            *link = removed->m_Next;
            removed->m_Next.reset();
            return true;
        }
        link = &(*link)->m_Next;
    }
    return false;
}

TriggerInstancePtr CTriggersList::FindTrigger(const std::shared_ptr<ITriggerDef>& definition) const {
    for (TriggerInstancePtr trigger = m_Head; trigger; trigger = trigger->m_Next)
        if (trigger->GetDefinition() == definition) return trigger;
    return TriggerInstancePtr();
}

TriggerInstancePtr CTriggersList::GetOrCreateTrigger(const TriggerDefPtr& definition) {
    if (TriggerInstancePtr found = FindTrigger(definition)) return found;
    if (!definition) return TriggerInstancePtr();
    TriggerInstancePtr created = definition->CreateTrigger();
    if (!created) return created;
    created->m_Next = m_Head;
    m_Head = created;
    return created;
}

uint32_t CTriggersList::GetCount() const {
    uint32_t count = 0;
    for (TriggerInstancePtr trigger = m_Head; trigger; trigger = trigger->m_Next) ++count;
    return count;
}

TriggerInstancePtr CTriggersList::GetAt(uint32_t index) const {
    TriggerInstancePtr trigger = m_Head;
    for (uint32_t i = 0; trigger && i < index; ++i) trigger = trigger->m_Next;
    return trigger;
}

}  // namespace zk
