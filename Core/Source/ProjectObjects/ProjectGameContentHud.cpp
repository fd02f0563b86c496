// A content's HUD: loaded once from the HUD node into a hierarchy of its
// own, with the HUD node's children merged in as add-ons; its "HUDScene"
// then moves into each map the player enters.

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectObjectLookup.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CProject_GameContent::DoLoadHUD() {
    const std::string entryName = GetHUDEntryName();
    if (entryName.empty()) return;
    Profiler::ScopedSample sample("DoLoadHUD");
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project || !m_HUDNode) return;
    if (m_HUDHierarchy) m_HUDHierarchy->Finalize();
    m_HUDHierarchy = project->CreateNodeHierarchy(m_HUDNode);
    if (!m_HUDHierarchy) return;
    m_HUDHierarchy->Load(ResolveGameFilePath(entryName), true);
    MoveObjectLast(FindObjectNamed(m_HUDHierarchy, kTopScene2DName));
    // The saved copy of the HUD already holds its add-ons; game loading
    // finds its scene.
    if (m_HUDFileName != entryName) return;
    std::shared_ptr<CHierarchyObject> scene = FindObjectNamed(m_HUDHierarchy, kHUDSceneName);
    m_HUDScene = scene;
    std::vector<std::shared_ptr<CProject_Hierarchy>> addOns;
    m_HUDNode->CollectDescendants(addOns);
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    for (const std::shared_ptr<CProject_Hierarchy>& addOn : addOns) {
        if (*addOn->GetGuid() == *m_HUDNode->GetGuid()) continue;
        const std::string& fileName = addOn->GetFileName();
        if (fileName.empty()) continue;
        const std::string path = ResolveGameFilePath(fileName);
        const bool exists = fileSystem && (fileSystem->HasFile(fileName) || fileSystem->HasFile(path));
        if (!exists) continue;
        HierarchyObjectPtr parent;
        if (std::shared_ptr<CRttiClass> target = addOn->m_Target.lock())
            parent = m_HUDHierarchy->FindObjectByGuid(*target->GetGuid());
        if (!parent && scene) parent = scene->GetObjectSelf();
        if (parent)
            m_HUDHierarchy->Load(path, parent);
        else
            m_HUDHierarchy->Load(path, false);
        project->EnsureEventTrackingSession(m_HUDHierarchy);
    }
}

void CProject_GameContent::UnloadHUD() {
    if (!m_HUDHierarchy) return;
    m_HUDHierarchy->Finalize();
    m_HUDHierarchy.reset();
}

std::shared_ptr<CProject_Hierarchy> CProject_GameContent::FindNodeOfHierarchy(
    const std::shared_ptr<IHierarchy>& hierarchy) const {
    if (!hierarchy) return nullptr;
    for (const auto& [id, entry] : m_CachedMaps) {
        if (entry.hierarchy.get() != hierarchy.get()) continue;
        auto node = m_CachedNodes.find(id);
        return node == m_CachedNodes.end() ? nullptr : node->second.lock();
    }
    return nullptr;
}

std::shared_ptr<CZoomScene> CProject_GameContent::GetZoomSceneForHierarchy(
    const std::shared_ptr<IHierarchy>& hierarchy) const {
    if (!hierarchy) return nullptr;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    std::shared_ptr<CProject_Hierarchy> node = FindNodeOfHierarchy(hierarchy);
    return project && node ? project->GetZoomScene(node) : nullptr;
}

}  // namespace zk
