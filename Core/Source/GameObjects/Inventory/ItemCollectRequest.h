#pragma once
// SItemCollectRequest: how an item is collected into the inventory, as the
// add-item action and item objects ask for it.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CHierarchyObject;

struct SItemCollectRequest {
    static constexpr uint32_t kInstant = 0x2;          // collected at once, without a flight
    static constexpr uint32_t kFromCursor = 0x4;       // flown from the pointer into its slot
    static constexpr uint32_t kShowOnItemPanel = 0x8;  // shown on the inventory's item panel
    static constexpr uint32_t kFlightTexture = 0x10;   // the text names a flight texture

    uint32_t flags = 0;
    // The scene object the item is taken from, hidden when it is collected.
    std::shared_ptr<CHierarchyObject> objectToHide;
    std::string text;
};

}  // namespace zk
