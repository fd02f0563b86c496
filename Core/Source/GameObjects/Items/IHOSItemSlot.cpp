// Registration of CIHOSItemSlot with its base and its factory.

#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CIHOSItemSlot, CItemV2InvSlot, 0)

}  // namespace zk
