// CCollectible: its registration and its collecting.

#include "Core/Source/GameObjects/Achievements/Collectible.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCollectible, CAchievement, 0)

bool CCollectible::CountCollect(const HierarchyObjectPtr&) {
    SetProgress(1.0f, false);
    return true;
}

}  // namespace zk
