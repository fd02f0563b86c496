#pragma once
// The names that the inventory classes' field tables and their code both
// use: fields, action lists and triggers. Each is one string for the whole
// program, so the table that registers a field and the code that fires or
// looks it up can never drift apart.

#include <string>

namespace zk::inv_names {

// Item boxes.
inline const std::string kOnCloseUp = "OnCloseUp";
inline const std::string kGoodItemInserted = "Good Item Inserted";
inline const std::string kGoodItemPatternName = "Good Item Pattern Name";
inline const std::string kGoodItemRemoved = "Good Item Removed";
inline const std::string kHintOnInsertItem = "Hint On Insert Item";
inline const std::string kHintTextOnSwitcher = "Hint text on switcher";
inline const std::string kInsertableItems = "Insertable Items";
inline const std::string kItemInserted = "Item Inserted";
inline const std::string kItemPatternName = "Item Pattern Name";
inline const std::string kItemRemoved = "Item Removed";
inline const std::string kItemReturned = "Item Returned";
inline const std::string kUnfitItemClicked = "Unfit Item Clicked";
// The eight retired single-item fields of item boxes, in order.
inline const std::string kInsertableItemLegacy[8] = {"Insertable Item 1", "Insertable Item 2", "Insertable Item 3",
                                                     "Insertable Item 4", "Insertable Item 5", "Insertable Item 6",
                                                     "Insertable Item 7", "Insertable Item 8"};

// The bar, its item panel and the item logic settings.
inline const std::string kItemDragTimeOverZSToOpen = "Item drag time over ZS to open";
inline const std::string kItemCountCharset = "Item Count Charset";
inline const std::string kItemSlot = "Item slot";
inline const std::string kInventoryWorldsDefinitions = "Inventory Worlds Definitions";

// Scene item objects.
inline const std::string kNoItemRelated = "No Item Related";

// Items.
inline const std::string kOnItemCompleted = "OnItemCompleted";
inline const std::string kItemCounter = "Item Counter";
inline const std::string kSkipFlyAnimation = "Skip fly animation";
inline const std::string kDockParticleSpawned = "Dock Particle Spawned";
inline const std::string kOnFlightEnd = "OnFlightEnd";
inline const std::string kOnFlightStart = "OnFlightStart";
inline const std::string kGroupIconImage = "Group Icon Image";
inline const std::string kGroupIconCount = "Group Icon Count";
inline const std::string kHotspotOffset = "Hotspot Offset";
inline const std::string kIconImage = "Icon Image";
inline const std::string kInstancesLeft = "instances left";
inline const std::string kInstancesCollected = "instances Collected";

// Shared with the rest of the engine.
inline const std::string kOnFired = "OnFired";
inline const std::string kOnExpired = "OnExpired";
inline const std::string kNoInput = "No Input";
inline const std::string kPivotInCenter = "Pivot In Center";

}  // namespace zk::inv_names
