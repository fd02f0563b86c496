// CCollectible: its registration.

#include "Core/Source/GameObjects/Achievements/Collectible.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCollectible, CAchievement, 0)

}  // namespace zk
