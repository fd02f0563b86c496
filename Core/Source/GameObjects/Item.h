#pragma once
// CItem: an inventory item: its name, the name shown when several are held, and
// its picture.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>

namespace zk {

class CItem : public CHierarchyObject {
    ZK_RTTI_CLASS(CItem)

public:
    CItem() = default;

private:
    std::string m_ItemName;      // "Item name"
    std::string m_MultipleName;  // "Item name (multiple instances)"
    std::string m_TextureName;   // "Texture Name"
};

}  // namespace zk
