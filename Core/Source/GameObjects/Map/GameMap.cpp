#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMap, CHierarchyObject, 0)

bool CGameMap::PerformHintTravel() {
    std::shared_ptr<CProject_Hierarchy> target = m_HintTravelTarget.lock();
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!target || !project) return false;
    project->RequestSwitchTo(target, true);
    return true;
}

}  // namespace zk
