#include "Tests/Support/Game/ProjectTestClasses.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

#include <chrono>
#include <thread>

namespace projecttest {

ZK_RTTI_IMPLEMENT(CFrameProbe, zk::CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CSlowLoad, zk::CHierarchyObject, 0)

std::atomic<int> CSlowLoad::delayMs{0};
std::atomic<int> CSlowLoad::loads{0};

bool CFrameProbe::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CFrameProbe> fields(type);
    fields.Field("Link", &CFrameProbe::m_Link);
    fields.Field("Value", &CFrameProbe::m_Value);
    return true;
}

void CFrameProbe::Update(float timeStep) {
    zk::CHierarchyObject::Update(timeStep);
    ++updates;
    time += timeStep;
    if (removeSelfOnUpdate) {
        removeSelfOnUpdate = false;
        zk::HandToProjectForDestruction(*this);
    }
}

void CFrameProbe::LoadResources() {
    zk::CHierarchyObject::LoadResources();
    ++resourceLoads;
}

void CFrameProbe::UnloadResources() {
    zk::CHierarchyObject::UnloadResources();
    ++resourceUnloads;
}

void CSlowLoad::OnLoad() {
    zk::CHierarchyObject::OnLoad();
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
    ++loads;
}

}  // namespace projecttest
