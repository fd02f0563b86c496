// The fast-forward probe of the HO flow tests.

#include "Tests/Core/GameObjects/HOGame/HOFlowProbe.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"

namespace projecttest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHOFlowProbe, zk::CHierarchyObject, 0)

bool CHOFlowProbe::IsBusy(float& remainingTime) {
    remainingTime = busy ? 1.0f : 0.0f;
    return busy;
}

void CHOFlowProbe::FastForward() {
    busy = false;
    if (zk::CHierarchy* hierarchy = GetHierarchyRaw()) seenMode = hierarchy->GetFastForwardMode();
    zk::CHOGame::AutostartGames();
}

}  // namespace projecttest
