#pragma once
// CKitTriggerListener: a test-only reflected listener. Connected to one
// trigger of an object through the real trigger connection, its registered
// method "Heard" writes "trigger <name> <sender>" into the kit's journal with
// the game time. TriggerListeners keeps one per connection, in a hierarchy
// of its own, and disconnects them when it goes.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHierarchy;
}  // namespace zk

namespace mgkit {

class CKitTriggerListener : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CKitTriggerListener)
public:
    CKitTriggerListener() = default;
    void Heard(const zk::SEventCallInfo& info);

    // The trigger the listener is connected to.
    std::string trigger;
};

class TriggerListeners {
public:
    TriggerListeners();
    ~TriggerListeners();
    TriggerListeners(const TriggerListeners&) = delete;
    TriggerListeners& operator=(const TriggerListeners&) = delete;

    // Listens to these triggers of the object; false when one of them
    // cannot be connected (the others still are).
    bool Listen(const std::shared_ptr<zk::CHierarchyObject>& source, const std::vector<std::string>& triggers);
    // Disconnects every listener (before the objects are saved or go).
    void Drop();
    size_t Count() const { return m_Connections.size(); }

private:
    struct SConnection {
        std::weak_ptr<zk::CHierarchyObject> source;
        std::shared_ptr<CKitTriggerListener> listener;
    };
    std::shared_ptr<zk::CHierarchy> m_Own;
    std::vector<SConnection> m_Connections;
};

}  // namespace mgkit
