#include "Core/Source/GameObjects/Items/IHOSSlotsLayout.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSSlotsLayout, CItemInvSlotsLayout, 0)

bool CIHOSSlotsLayout::DeclareFields(const ClassTypeInfoPtr&) { return true; }

bool CIHOSSlotsLayout::GenerateSlots() { return false; }

}  // namespace zk
