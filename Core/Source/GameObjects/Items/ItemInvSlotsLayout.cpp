// Registration of CItemInvSlotsLayout with its base and its factory.

#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CItemInvSlotsLayout, CWidget, 0)

}  // namespace zk
