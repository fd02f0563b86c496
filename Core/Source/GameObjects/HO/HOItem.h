#pragma once
// CHOItem: an item the player looks for in a hidden-object scene, with its picture.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>

namespace zk {

class CHOItem : public CHierarchyObject {
    ZK_RTTI_CLASS(CHOItem)

public:
    CHOItem() = default;

private:
    std::string m_ItemName;     // "HO Item name"
    std::string m_TextureName;  // "Texture Name"
};

}  // namespace zk
