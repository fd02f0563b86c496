// Classes: CZContentEar, CZContentOwnScene
#include "Tests/Core/GameObjects/Zoom/ZContentTestClasses.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zcontenttest {

ZK_RTTI_IMPLEMENT(CZContentEar, zk::CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CZContentOwnScene, zk::CZoomScene, 0)

bool CZContentEar::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "Heard", &CZContentEar::Heard);
    return true;
}

void CZContentEar::Heard() { ZK_LOG_MESSAGE(0, "heard %s", note.c_str()); }

EarLog::EarLog() : m_Ears(zk::CMorl::Morl()->CreateHierarchy(false, false)) {}

EarLog::~EarLog() {
    for (const SConnection& connection : m_Connections)
        if (std::shared_ptr<zk::CHierarchyObject> source = connection.source.lock())
            source->DisconnectTrigger(connection.trigger, connection.ear, "Heard");
    m_Connections.clear();
    m_Ears->Finalize();
}

bool EarLog::Listen(const std::shared_ptr<zk::CHierarchyObject>& source, const std::vector<std::string>& triggers) {
    if (!source) return false;
    bool connected = true;
    for (const std::string& trigger : triggers) {
        auto ear = projecttest::HeldAs<CZContentEar>(
            m_Ears->CreateObject(CZContentEar::GetStaticTypeInfo(), source->GetName() + "_" + trigger, nullptr));
        if (!ear || !source->ConnectTriggerTo(trigger, ear, "Heard")) {
            connected = false;
            continue;
        }
        ear->note = source->GetName() + "." + trigger;
        m_Connections.push_back({source, trigger, ear});
    }
    return connected;
}

}  // namespace zcontenttest
