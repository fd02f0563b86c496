#pragma once
// What the achievements hear of the inventory while a test listens: every
// game event the inventory sends, as "event/attribute/category object".
// Point g_InventoryResults at a list for the time of the listening.

#include <string>
#include <vector>

namespace inv_test {

extern std::vector<std::string>* g_InventoryResults;

}  // namespace inv_test
