// Registration of CToolSlotsLayout with its base and its factory.

#include "Core/Source/GameObjects/Items/ToolSlotsLayout.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CToolSlotsLayout, CItemInvSlotsLayout, 0)

}  // namespace zk
