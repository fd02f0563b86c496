#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMap, CHierarchyObject, 0)

bool CGameMap::PerformHintTravel() {
    std::shared_ptr<CProject_Hierarchy> target = m_HintTravelTarget.lock();
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!target || !project) return false;
    project->RequestSwitchTo(target, true);
    return true;
}

namespace {

float& HintPerFrame() {
    static float rate = 1.0f;
    return rate;
}

}  // namespace

void CGameMap::SetHintPerFrame(float rate) {
    // Written so that a value that is not a number (a console typo) takes
    // the lower bound.
    if (!(rate >= kMinHintPerFrame)) rate = kMinHintPerFrame;
    HintPerFrame() = std::min(rate, kMaxHintPerFrame);
}

float CGameMap::GetHintPerFrame() { return HintPerFrame(); }

}  // namespace zk
