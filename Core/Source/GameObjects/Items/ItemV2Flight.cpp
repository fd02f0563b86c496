#include "Core/Source/GameObjects/Items/ItemV2Flight.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CItemV2Flight, CItemV2Animation, 0)

}  // namespace zk
