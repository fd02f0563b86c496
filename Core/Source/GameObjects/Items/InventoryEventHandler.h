#pragma once
// CInventoryEventHandler: receives the item events an item inventory relays
// from its slots. This form is the registered handler class, a plain scene
// object; the relayed notifications come with the item inventories.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CInventoryEventHandler : public CHierarchyObject {
    ZK_RTTI_CLASS(CInventoryEventHandler)

public:
    CInventoryEventHandler() = default;
};

}  // namespace zk
