#include "Core/Source/ProjectObjects/ProjectCustomMap.h"

#include "Core/Source/FileSystem/IOManager.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {
constexpr const char* kScope = "zk::CProject_CustomMap::Update";
}  // namespace

ZK_RTTI_IMPLEMENT(CProject_CustomMap, CProject_Hierarchy, kClassProject)

bool CProject_CustomMap::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareTrigger<void (*)()>(type, "OnLoad");
    return true;
}

CProject_CustomMap::~CProject_CustomMap() {
    m_LoadedHierarchy.reset();
    m_TargetHierarchy.reset();
    m_TargetObject.reset();
}

bool CProject_CustomMap::LoadInto(const HierarchyObjectPtr& targetObject,
                                  const std::shared_ptr<CHierarchy>& targetHierarchy) {
    if (!targetObject && !targetHierarchy) return false;
    std::shared_ptr<CHierarchy> hierarchy = targetHierarchy;
    if (!hierarchy) {
        CHierarchyObject* object = CHierarchyObject::From(targetObject);
        hierarchy = object ? object->GetOwnerHierarchy() : nullptr;
    }
    m_TargetHierarchy = hierarchy;
    m_TargetObject = targetObject;
    m_LoadState = kRequested;
    return true;
}

void CProject_CustomMap::StartLoading() {
    std::shared_ptr<IIOManager> io = GetIOManager();
    if (!io || io->IsBusy()) return;
    std::shared_ptr<CProject> project = GetScene();
    // Linked to the project and this node like every hierarchy the project
    // makes, so that references into the project resolve.
    m_LoadedHierarchy =
        project ? project->CreateNodeHierarchy(rtti_pointer_cast<CProject_Hierarchy>(GetSelf())) : nullptr;
    if (!m_LoadedHierarchy) {
        IMorl* root = GetCore();
        m_LoadedHierarchy = root ? root->CreateHierarchy(false, false) : nullptr;
        if (m_LoadedHierarchy) m_LoadedHierarchy->SetOwner(GetObjectSelf());
    }
    if (!m_LoadedHierarchy) return;
    io->Load(m_LoadedHierarchy, ResolveGameFilePath(m_FileName), true);
    m_LoadState = kLoading;
}

void CProject_CustomMap::FinishLoading() {
    std::shared_ptr<IIOManager> io = GetIOManager();
    if (io && io->IsBusy()) return;
    HierarchyObjectPtr target = m_TargetObject.lock();
    if (!target && !m_TargetHierarchy.lock()) {
        LogWarning(__FILE__, __LINE__, kScope, 0, "Terget object was removed, map won't be loaded");
        m_LoadState = kIdle;
        return;
    }
    std::shared_ptr<CHierarchy> loaded = m_LoadedHierarchy;
    if (loaded) {
        // Bounded: each round moves one object away or stops.
        while (loaded->HasRoot()) {
            CHierarchyObject* root = CHierarchyObject::From(loaded->GetRoot());
            if (!root || root->GetChildCount() == 0) break;
            if (!target || !loaded->MoveObject(root->GetChild(0u), target, false)) {
                LogError(__FILE__, __LINE__, kScope, 0, "Failed to move hierarchy content.");
                break;
            }
        }
        loaded->Finalize();
    }
    m_LoadedHierarchy.reset();
    m_LoadState = kIdle;
    FireTrigger("OnLoad");
}

void CProject_CustomMap::Update(float timeStep) {
    CProject_Hierarchy::Update(timeStep);
    if (m_LoadState == kRequested)
        StartLoading();
    else if (m_LoadState == kLoading)
        FinishLoading();
}

}  // namespace zk
