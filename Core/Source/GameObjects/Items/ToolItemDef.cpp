// The tool definition: its items belong to the tool inventory.

#include "Core/Source/GameObjects/Items/ToolItemDef.h"

#include "Core/Source/GameObjects/Items/ToolInventory.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CToolItemDef, CItemV2Def, 0)

namespace {

// The item inventory kind of tools.
constexpr int kToolInventoryKind = 2;

}  // namespace

std::shared_ptr<CItemV2Inventory> CToolItemDef::GetInventory() {
    // Whatever answers for the kind, only a tool inventory takes tools.
    if (std::shared_ptr<CToolInventory> tools =
            rtti_pointer_cast<CToolInventory>(CItemV2Inventory::GetInstance(kToolInventoryKind)))
        return tools;
    return nullptr;
}

}  // namespace zk
