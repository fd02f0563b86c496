#pragma once
// The triggers of one object: a singly linked list, newest first. A trigger
// joins it when something first connects to it (or loading creates it) and
// leaves when its last connection is disconnected or it is removed.

#include "Core/Source/RTTI/Trigger.h"

#include <memory>
#include <string>

namespace zk {

class CRttiClass;

class CTriggersList {
public:
    // Connects the target's method of that name (exact signature first,
    // then a compatible one); creates the trigger on first use.
    bool ConnectTo(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                   const std::string& functionName);
    // The same, but true without adding when that very method of that very
    // target is already connected.
    bool ConnectUniqueTo(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                         const std::string& functionName);
    // Removes the first such connection; a trigger left empty leaves the list.
    bool Disconnect(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                    const std::string& functionName);
    bool RemoveTrigger(const std::shared_ptr<ITriggerDef>& definition);
    TriggerInstancePtr FindTrigger(const std::shared_ptr<ITriggerDef>& definition) const;
    TriggerInstancePtr GetOrCreateTrigger(const TriggerDefPtr& definition);
    uint32_t GetCount() const;
    TriggerInstancePtr GetAt(uint32_t index) const;
    const TriggerInstancePtr& GetHead() const { return m_Head; }

private:
    bool Connect(const TriggerDefPtr& definition, const std::shared_ptr<CRttiClass>& target,
                 const std::string& functionName, bool unique);

    TriggerInstancePtr m_Head;
};

}  // namespace zk
