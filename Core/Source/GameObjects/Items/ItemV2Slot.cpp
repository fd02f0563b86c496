#include "Core/Source/GameObjects/Items/ItemV2Slot.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CItemV2Slot, CItemV2Owner, 0)

}  // namespace zk
