#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Game/TriggerEar.h"

#include <utility>

namespace projecttest {

TriggerLog::TriggerLog() : TriggerLog(std::make_shared<std::vector<std::string>>()) {}

TriggerLog::TriggerLog(std::shared_ptr<std::vector<std::string>> journal)
    : m_Ears(zk::CMorl::Morl()->CreateHierarchy(false, false)), m_Journal(std::move(journal)) {}

TriggerLog::~TriggerLog() {
    for (const SConnection& connection : m_Connections)
        if (std::shared_ptr<zk::CHierarchyObject> source = connection.source.lock())
            source->DisconnectTrigger(connection.trigger, connection.ear, "Heard");
    m_Connections.clear();
    m_Ears->Finalize();
}

bool TriggerLog::Listen(const std::shared_ptr<zk::CHierarchyObject>& source, const std::vector<std::string>& triggers) {
    if (!source) return false;
    bool connected = true;
    for (const std::string& trigger : triggers) {
        const std::string heardAs = source->GetName() + "." + trigger;
        auto ear = HeldAs<CTriggerEar>(m_Ears->CreateObject(CTriggerEar::GetStaticTypeInfo(), heardAs, nullptr));
        if (!ear || !source->ConnectTriggerTo(trigger, ear, "Heard")) {
            connected = false;
            continue;
        }
        ear->heardAs = heardAs;
        ear->journal = m_Journal;
        m_Connections.push_back({source, trigger, ear});
    }
    return connected;
}

}  // namespace projecttest
