#include "Tests/Core/GameObjects/Inventory/InventoryWorld.h"

#include "Core/Source/GameObjects/Inventory/Item.h"

namespace projecttest {

void LayOutInventory(MapGameLayout& layout) { LayOutInventoryLevel(layout, zk::CItem::GetStaticTypeInfo(), "Coin"); }

}  // namespace projecttest
