// Registration of CIHOSSlotsLayout with its base and its factory.

#include "Core/Source/GameObjects/Items/IHOSSlotsLayout.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CIHOSSlotsLayout, CItemInvSlotsLayout, 0)

}  // namespace zk
