#pragma once
// CHOBackground: a widget covering a scene or zoom background of an HO
// game. The game's items lie under backgrounds; each keeps the list of its
// items and the exclusion map that says which of them overlap.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CHOGameItem;

class CHOBackground : public CWidget {
    ZK_RTTI_CLASS(CHOBackground)

public:
    CHOBackground() noexcept;
    ~CHOBackground() override;

    void OnLoad() override;
    // Every HO game item below the background, depth first.
    void CollectItems();
    const std::vector<std::shared_ptr<CHOGameItem>>& GetItems() const { return m_Items; }
    // Appends the items the given item excludes, building the item list and
    // the map first when they are empty.
    void GetExcludedItems(const std::shared_ptr<CHOGameItem>& item, std::vector<std::shared_ptr<CHOGameItem>>& out);

    std::vector<uint16_t> m_ExclusionMap;  // "Exclusion map"

private:
    std::vector<std::shared_ptr<CHOGameItem>> m_Items;
};

}  // namespace zk
