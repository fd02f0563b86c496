#pragma once
// Classes: CHOEffects, CHOStdEffects, CHOFrogEffects
// The visual half of the hidden-object inventory: the item labels in the
// "Labels area", what plays when an item is found, and the frog elements of
// the frog variant. The inventory owns one effects object, chosen by
// "Frog Inventory". This form lists one label per display name in simple
// rows and colours the labels of found names; the column layout, the
// scenarios, flights and frog elements come with the rest of the effects.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchyObject;
class CHOInventory;
class CHOItemBase;
class CLabel;
class CWidget;

// The label settings the inventory hands to a layout: the looks of found
// and not-found labels, their font and the spacings.
struct SHOLabelSettings {
    bool changeFoundItemLabelColor = true;
    std::string font = "Default";
    color notFoundItemsColor{1.0f, 1.0f, 1.0f, 1.0f};
    color foundItemsColor{1.0f, 0.0f, 0.0f, 1.0f};
    float itemNameSpacing = 0.5f;
    float minLineSpacing = 0.2f;
    float maxLineSpacing = 0.3f;
};

class CHOEffects {
public:
    using ItemList = std::vector<std::shared_ptr<CHOItemBase>>;

    explicit CHOEffects(const std::weak_ptr<CHOInventory>& inventory) : m_Inventory(inventory) {}
    virtual ~CHOEffects();

    // Lists the labels of the items and places them; the found item (or
    // empty) is crossed off.
    virtual void ActualizeInventoryElementsPositions(const ItemList& items, const std::shared_ptr<CHOItemBase>& found,
                                                     const SHOLabelSettings& settings, int extra) = 0;
    // Starts what plays for a found item and calls the item's method of that
    // name at the end; false when nothing was started.
    virtual bool PlayItemFoundEffects(const std::shared_ptr<CHOItemBase>& item,
                                      const std::shared_ptr<CHierarchyObject>& itemObject, const std::string& endMethod,
                                      bool particlesOnHitmap);
    virtual void OnGameFinished(const ItemList& items);

    // Label highlight on hover and hints; an empty label clears it.
    void HighlightLabel(const std::shared_ptr<CWidget>& label);
    void TakeDefaultHighlight();
    const std::shared_ptr<CWidget> GetHighlightedLabel() const { return m_HighlightedLabel.lock(); }
    float m_HighlightTime = 0.0f;

protected:
    std::shared_ptr<CHOInventory> GetInventory() const { return m_Inventory.lock(); }

private:
    std::weak_ptr<CHOInventory> m_Inventory;
    std::weak_ptr<CWidget> m_HighlightedLabel;
};

class CHOStdEffects : public CHOEffects {
public:
    using CHOEffects::CHOEffects;
    ~CHOStdEffects() override;

    void ActualizeInventoryElementsPositions(const ItemList& items, const std::shared_ptr<CHOItemBase>& found,
                                             const SHOLabelSettings& settings, int extra) override;

    struct SPlacedLabel {
        std::shared_ptr<CLabel> label;
        uint32_t priority = 0;
    };
    const std::vector<SPlacedLabel>& GetPlacedLabels() const { return m_PlacedLabels; }

private:
    // One display name of the item list and its items.
    struct SLabelGroup {
        std::string name;
        uint32_t priority = 0;
        std::vector<std::shared_ptr<CHOItemBase>> items;
    };
    static std::vector<SLabelGroup> GroupByName(const ItemList& items, bool prioritySorting);
    void DressLabel(const std::shared_ptr<CLabel>& label, const SLabelGroup& group, const SHOLabelSettings& settings);

    std::vector<SPlacedLabel> m_PlacedLabels;
};

class CHOFrogEffects : public CHOEffects {
public:
    using CHOEffects::CHOEffects;

    void ActualizeInventoryElementsPositions(const ItemList& items, const std::shared_ptr<CHOItemBase>& found,
                                             const SHOLabelSettings& settings, int extra) override;
    void OnGameFinished(const ItemList& items) override;
};

}  // namespace zk
