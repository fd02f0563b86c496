// A typed HUD shows in the maps whose node class it lists: a switch into
// such a map binds it, a switch into any other unbinds it.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"

#include <algorithm>

namespace zk {

bool CProject_TypedHUD::AcceptsNode(const std::shared_ptr<CProject_Hierarchy>& node) const {
    if (!node) return false;
    return std::find(m_LocationTypes.begin(), m_LocationTypes.end(), node->GetClassName()) != m_LocationTypes.end();
}

void CProject_TypedHUD::DetachForNode(const std::shared_ptr<CProject_Hierarchy>& target,
                                      const std::shared_ptr<CProject_Hierarchy>&) {
    std::shared_ptr<CProject> project = GetScene();
    std::shared_ptr<CHierarchy> own = project ? project->GetHierarchyForNode(this) : nullptr;
    std::shared_ptr<CHierarchyBinder> binder = hierarchyBinder.lock();
    if (!own || !binder || binder->GetBoundHierarchy() != own) return;
    if (AcceptsNode(target)) return;
    binder->Bind(nullptr);
    own->UnloadResources();
    SetAttached(false);
}

void CProject_TypedHUD::AttachToNode(const std::shared_ptr<CProject_Hierarchy>& node) {
    std::shared_ptr<CProject_GameContent> content = CProject::FindGameContentOfNode(this);
    if (content && content != CProject::FindGameContentOfNode(node.get())) return;
    std::shared_ptr<CProject> project = GetScene();
    std::shared_ptr<CHierarchy> own = project ? project->GetHierarchyForNode(this) : nullptr;
    std::shared_ptr<CHierarchyBinder> binder = hierarchyBinder.lock();
    if (!own || !AcceptsNode(node) || !binder) return;
    binder->Bind(own);
    own->LoadResources();
    SetAttached(true);
}

}  // namespace zk
