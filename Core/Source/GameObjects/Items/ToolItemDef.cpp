#include "Core/Source/GameObjects/Items/ToolItemDef.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CToolItemDef, CItemV2Def, 0)

std::shared_ptr<CItemV2Inventory> CToolItemDef::GetInventory() { return nullptr; }

}  // namespace zk
