#pragma once
// What the inventory reports while a test listens: every game event it sends
// the achievements, as "event/attribute/category object" (point
// g_InventoryResults at a list for the time of the listening), and the good
// uses the game event reporter hears, as "item|hierarchy|value".

#include "Tests/Support/Game/GoodUseRecorder.h"

#include <string>
#include <vector>

namespace inv_test {

extern std::vector<std::string>* g_InventoryResults;

using projecttest::CGoodUseRecorder;

}  // namespace inv_test
