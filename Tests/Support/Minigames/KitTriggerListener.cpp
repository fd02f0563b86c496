// The kit's trigger listener and the set of its connections.

#include "Tests/Support/Minigames/KitTriggerListener.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Support/Minigames/KitJournal.h"

namespace mgkit {

ZK_RTTI_IMPLEMENT(CKitTriggerListener, zk::CHierarchyObject, 0)

bool CKitTriggerListener::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(
        type, "Heard",
        static_cast<void (CKitTriggerListener::*)(const zk::SEventCallInfo&)>(&CKitTriggerListener::Heard));
    return true;
}

void CKitTriggerListener::Heard(const zk::SEventCallInfo& info) {
    std::string sender;
    if (info.sender) sender = info.sender->GetName();
    Journal::Write("trigger", trigger, sender);
}

TriggerListeners::TriggerListeners() : m_Own(zk::CMorl::Morl()->CreateHierarchy(false, false)) {}

TriggerListeners::~TriggerListeners() {
    Drop();
    m_Own->Finalize();
}

bool TriggerListeners::Listen(const std::shared_ptr<zk::CHierarchyObject>& source,
                              const std::vector<std::string>& triggers) {
    if (!source) return false;
    bool connected = true;
    for (const std::string& trigger : triggers) {
        zk::HierarchyObjectPtr made =
            m_Own->CreateObject(CKitTriggerListener::GetStaticTypeInfo(), source->GetName() + "." + trigger, nullptr);
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(made);
        auto listener = held ? zk::rtti_pointer_cast<CKitTriggerListener>(held->GetSelf()) : nullptr;
        if (!listener || !source->ConnectTriggerTo(trigger, listener, "Heard")) {
            connected = false;
            continue;
        }
        listener->trigger = trigger;
        m_Connections.push_back({source, listener});
    }
    return connected;
}

void TriggerListeners::Drop() {
    for (const SConnection& connection : m_Connections)
        if (std::shared_ptr<zk::CHierarchyObject> source = connection.source.lock())
            source->DisconnectTrigger(connection.listener->trigger, connection.listener, "Heard");
    m_Connections.clear();
}

}  // namespace mgkit
