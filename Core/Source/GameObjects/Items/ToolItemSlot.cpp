// Registration of CToolItemSlot with its base and its factory.

#include "Core/Source/GameObjects/Items/ToolItemSlot.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CToolItemSlot, CItemV2InvSlot, 0)

}  // namespace zk
