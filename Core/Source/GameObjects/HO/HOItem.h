#pragma once
// CHOItem: an item the player looks for in a hidden-object scene, named in
// the inventory by its "HO Item name" (a dictionary key); its picture is the
// panel's "Texture Name".

#include "Core/Source/GameObjects/HO/HOItemBase.h"

#include <string>

namespace zk {

class CHOItem : public CHOItemBase {
    ZK_RTTI_CLASS(CHOItem)

public:
    CHOItem() noexcept = default;

    const std::string& GetItemName() const { return m_ItemName; }

private:
    std::string m_ItemName;  // "HO Item name"
};

}  // namespace zk
