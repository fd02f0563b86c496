#pragma once
// CInventoryWorldDefinition: one inventory world; a world is the object
// itself (references compare by identity) and is shown by its name.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CInventoryWorldDefinition : public CHierarchyObject {
    ZK_RTTI_CLASS(CInventoryWorldDefinition)

public:
    CInventoryWorldDefinition() = default;
};

}  // namespace zk
