#pragma once
// CHOList: the HO list, showing what to find in the current instance of an
// HO game: one entry per group of similar items, placed by the list grid
// or by the items' smart-label placements, with a found/total counter.
//
// Files: HOList.cpp (fields, filling, clearing, making entries),
// HOListUpdates.cpp (finds, the counter, the game's activation, font texts).

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CBaseLabel;
class CHOGame;
class CHOGameInstance;
class CHOGameItem;
class CHOListItem;
class CHOMechanics;
struct SHOAppearance;

class CHOList : public CWidget {
    ZK_RTTI_CLASS(CHOList)

public:
    CHOList() noexcept;
    ~CHOList() override;

    // Clears the list and makes the entries of the instance.
    void Fill(const std::shared_ptr<CHOGame>& game, const std::shared_ptr<CHOGameInstance>& instance);
    // Deletes every child that is not a template (deferred).
    void Clear();
    // One entry for a group of items in the rectangle (x0, y0)-(x1, y1) of
    // the list.
    std::shared_ptr<CHOListItem> AddListItem(const std::vector<std::shared_ptr<CHOGameItem>>& items,
                                             const vec2& topLeft, const vec2& bottomRight,
                                             const std::shared_ptr<CHOMechanics>& mechanics);
    void ItemFound(const std::shared_ptr<CHOMechanics>& mechanics, const std::shared_ptr<CHOGameItem>& item,
                   bool immediate);
    void UpdateCounter(const std::shared_ptr<CHOGame>& game);
    void GameActivated();
    void GameDeactivated();
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    // Groups of the items: each group starts at an item and takes the
    // following items linked to it as similar.
    static std::vector<std::vector<std::shared_ptr<CHOGameItem>>> GroupItems(
        const std::vector<std::shared_ptr<CHOGameItem>>& items);
    // The next entry name, "listitem_%d", from a counter never reset.
    static std::string NextEntryName();

    reference_ptr<CBaseLabel> m_CountLabel;  // "Count Label"

private:
    using ItemGroup = std::vector<std::shared_ptr<CHOGameItem>>;

    // One entry per group in the rectangle its first item's placement
    // corners give (the smart-label layout).
    void PlaceByItemPlacements(const std::vector<ItemGroup>& groups, const std::shared_ptr<CHOMechanics>& mechanics);
    // The grid's cells column by column; groups all found go last.
    void PlaceInGrid(const std::vector<ItemGroup>& groups, int32_t rows, int32_t cols,
                     const std::shared_ptr<CHOMechanics>& mechanics);
};

// The font texts an item's list entry needs in the given looks.
void GatherEntryFontTexts(std::vector<std::pair<std::string, std::string>>& out,
                          const std::vector<const SHOAppearance*>& records, const CHOGameItem& item);

}  // namespace zk
