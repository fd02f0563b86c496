#pragma once
// Classes: CHOEffects, CHOStdEffects, CHOFrogEffects
// The visual half of the hidden-object inventory: the item labels in the
// "Labels area" and their column layout, what plays when an item is found
// (a copy of the item flying to its label with scenario clones and
// particles), the image hint ("sonar"), and the frog elements of the frog
// variant with their completion. The inventory owns one effects object,
// chosen by "Frog Inventory". Clones of scenarios and particles live under
// the inventory's child "TempObjectsParent"; found items that fly to the
// inventory move under "FoundItemsParent".

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CFrogElement;
class CHierarchyObject;
class CHierarchyObject2D;
class CHOInventory;
class CHOItemBase;
class CLabel;
class CParticleEffect2D;
class CScenario;
class CWidget;

// The label settings the inventory hands to a layout, four of its fields in
// their order: the colour change of found labels, the font and the two
// colours.
struct SHOLabelSettings {
    bool changeFoundItemLabelColor = true;
    std::string font = "Default";
    color notFoundItemsColor{1.0f, 1.0f, 1.0f, 1.0f};
    color foundItemsColor{1.0f, 0.0f, 0.0f, 1.0f};
};

class CHOEffects {
public:
    using ItemList = std::vector<std::shared_ptr<CHOItemBase>>;

    explicit CHOEffects(const std::weak_ptr<CHOInventory>& inventory) : m_Inventory(inventory) {}
    virtual ~CHOEffects();

    // Lists the labels (or frog elements) of the items and places them; the
    // item just found (or empty) is crossed off. The callback names the
    // inventory's registered method the frog variant calls once the found
    // item's animation ends; empty for none.
    virtual void ActualizeInventoryElementsPositions(const ItemList& items, const std::shared_ptr<CHOItemBase>& found,
                                                     const SHOLabelSettings& settings,
                                                     const std::string& callbackName) = 0;
    // Starts what plays for a found item and calls the item's method of that
    // name at the end; false when nothing was started (the inventory then
    // finishes the item at once).
    virtual bool PlayItemFoundEffects(const std::shared_ptr<CHOItemBase>& item,
                                      const std::shared_ptr<CHierarchyObject>& itemObject, const std::string& endMethod,
                                      bool particlesOnHitmap);
    virtual void OnGameFinished(const ItemList& items);

    // --- Building blocks ---
    // Fades the widget out, or in (from alpha 0 when it was hidden); with a
    // callback name the fade's end calls that registered method of the
    // inventory.
    void FadeWidget(const std::shared_ptr<CWidget>& widget, bool fadeIn, float duration,
                    const std::string& callbackName);
    // Writes the value into the first (start) or last (end) key of the
    // scenario's first track that accepts it.
    static void SetScenarioStart(const std::shared_ptr<CScenario>& scenario, const vec2& value);
    static void SetScenarioEnd(const std::shared_ptr<CScenario>& scenario, const vec2& value);
    // A clone of the scenario under "TempObjectsParent" whose first
    // "Position" track runs around the target's centre; it plays and
    // removes itself at its end. The mark tells a newly completed label
    // from the others. Empty in an editing hierarchy or when the scenario
    // is unset or cannot be cloned.
    std::shared_ptr<CScenario> PlayScenarioOnTarget(const std::shared_ptr<CScenario>& scenario,
                                                    const std::shared_ptr<CHierarchyObject2D>& target,
                                                    bool newlyCompleted);
    // Plays a clone of the scenario on the target (its tracks aimed at it)
    // with the clone's "OnEnd" calling the inventory's registered method of
    // that name (none when empty); false when nothing could be played.
    bool PlayScenarioWithEnd(const std::shared_ptr<CScenario>& scenario, const std::shared_ptr<CWidget>& target,
                             const std::string& endMethod);
    // The image hint (sonar) of the item, or its end when the item is empty.
    void ShowImageHint(const std::shared_ptr<CHOItemBase>& item);
    // Starts the sonar for the item: shows it and sets the timer to "Image
    // Hint Show Time"; the inventory's update ends it.
    void StartImageHint(const std::shared_ptr<CHOItemBase>& item);
    // "Image Hint Label Background" centred on the label, shown or hidden.
    void ShowLabelBackground(const std::shared_ptr<CWidget>& label, bool show);
    // The inventory's children of these names, created as plain hierarchy
    // objects when missing; empty in an editing hierarchy.
    std::shared_ptr<CHierarchyObject> GetTempObjectsParent();
    std::shared_ptr<CHierarchyObject> GetFoundItemsParent();
    // Stops the scenarios of the clones under "TempObjectsParent" and
    // removes the clones.
    void ClearTempObjects();

    // Label highlight on hover and hints; an empty label clears it.
    void HighlightLabel(const std::shared_ptr<CWidget>& label);
    void TakeDefaultHighlight();
    const std::shared_ptr<CWidget> GetHighlightedLabel() const { return m_HighlightedLabel.lock(); }
    // Counted down by the inventory's update: the highlight is cleared and
    // the image hint ends when they reach 0.
    float m_HighlightTime = 0.0f;
    float m_ImageHintTime = 0.0f;

protected:
    std::shared_ptr<CHOInventory> GetInventory() const { return m_Inventory.lock(); }

private:
    std::shared_ptr<CHierarchyObject> FindOrMakeChild(const char* name);
    // The value written into the first or last key of the first track.
    static void SetScenarioEdge(const std::shared_ptr<CScenario>& scenario, const vec2& value, bool first);
    // A scene point as a value of the "Position" the scenario's first track
    // animates (the frame of that object's parent, else of the scenario's
    // nearest 2D ancestor).
    static vec2 ToTrackSpace(const std::shared_ptr<CScenario>& scenario, const vec2& point);
    // The first track runs from one scene point to the other.
    static void FitScenarioPath(const std::shared_ptr<CScenario>& scenario, const vec2& from, const vec2& to);
    // Shifts the first track's position keys so that their middle lies on
    // the scene point; false when that track animates no position.
    static bool CentreScenarioOn(const std::shared_ptr<CScenario>& scenario, const vec2& point);
    // A copy of the effect under the parent at the scene point, playing and
    // removing itself at its end; empty when there is nothing to copy.
    std::shared_ptr<CParticleEffect2D> PlayEffectCopy(const std::shared_ptr<CParticleEffect2D>& effect,
                                                      const std::shared_ptr<CHierarchyObject>& parent,
                                                      const vec2& point);
    // The copy of the found item that the found-item effects animate.
    std::shared_ptr<CHOItemBase> MakeFoundItemCopy(const std::shared_ptr<CHOItemBase>& item, bool toInventory);
    // "Item found scenario" on the copy, its end calling the item's method.
    std::shared_ptr<CScenario> PlayFoundScenario(const std::shared_ptr<CHOItemBase>& copy,
                                                 const std::shared_ptr<CHierarchyObject>& itemObject,
                                                 const std::string& endMethod, const vec2& from, const vec2& to,
                                                 bool fitPath);

    std::weak_ptr<CHOInventory> m_Inventory;
    std::weak_ptr<CWidget> m_HighlightedLabel;
};

class CHOStdEffects : public CHOEffects {
public:
    using CHOEffects::CHOEffects;
    ~CHOStdEffects() override;

    void ActualizeInventoryElementsPositions(const ItemList& items, const std::shared_ptr<CHOItemBase>& found,
                                             const SHOLabelSettings& settings,
                                             const std::string& callbackName) override;
    // Places the placed labels in columns inside the "Labels area": the new
    // search or, with "Use old logic", the old one.
    void SetHoItemLabelPositions();

    struct SPlacedLabel {
        std::shared_ptr<CLabel> label;
        uint32_t priority = 0;
    };
    const std::vector<SPlacedLabel>& GetPlacedLabels() const { return m_PlacedLabels; }
    // Tests and tools lay out a list of their own.
    void SetPlacedLabels(std::vector<SPlacedLabel> labels) { m_PlacedLabels = std::move(labels); }

private:
    // One display name of the item list and its items.
    struct SLabelGroup {
        std::string name;
        uint32_t priority = 0;
        std::vector<std::shared_ptr<CHOItemBase>> items;
    };
    // What dressing a label found out about its group.
    struct SDressedLabel {
        std::shared_ptr<CLabel> label;
        // The caption the label shows once it is placed.
        std::string finalText;
        bool finalTextTranslated = false;
        bool allFound = false;
        bool holdsFound = false;
        bool unavailable = false;
    };
    static std::vector<SLabelGroup> GroupByName(const ItemList& items, bool prioritySorting);
    SDressedLabel DressLabel(const std::shared_ptr<CLabel>& label, const SLabelGroup& group,
                             const SHOLabelSettings& settings, const std::shared_ptr<CHOItemBase>& found);
    // The scenario clones of the found and the deactivated labels.
    void PlayLabelScenarios(const std::vector<SDressedLabel>& dressed);

    std::vector<SPlacedLabel> m_PlacedLabels;
};

class CHOFrogEffects : public CHOEffects {
public:
    using CHOEffects::CHOEffects;

    void ActualizeInventoryElementsPositions(const ItemList& items, const std::shared_ptr<CHOItemBase>& found,
                                             const SHOLabelSettings& settings,
                                             const std::string& callbackName) override;
    // Hides the frog element of every listed frog item.
    void OnGameFinished(const ItemList& items) override;

    // Moves the elements under the "Labels area" and lays them out in a row.
    void LayoutFrogElements(const std::vector<std::shared_ptr<CFrogElement>>& elements);
    // The element's last item has arrived: its images fly to (or fade into)
    // the completed image, which shows. Immediate completions take no time;
    // the end method names the inventory's registered method the completion
    // scenario's end calls (none when empty).
    void CompleteFrogElement(const std::shared_ptr<CFrogElement>& element, bool immediate,
                             const std::string& endMethod);

private:
    // The looks of the pieces of elements still being collected: arrived
    // pieces get "Inv Item found scenario", missing ones are shown plain
    // (with "Item Deactivated label scenario" while inactive).
    void DressPieces(const ItemList& items, const std::shared_ptr<CHOItemBase>& found);
    // Only the background of this many elements shows.
    void ShowBackgroundFor(size_t elementCount);
    // Clones still playing are run to their end before the clones go: a
    // completion scenario's end carries the inventory's callback, and
    // dropping it would leave the found item uncounted.
    void FinishRunningClones();
    void CallInventoryMethod(const std::string& name);

    bool m_FinishingClones = false;
};

}  // namespace zk
