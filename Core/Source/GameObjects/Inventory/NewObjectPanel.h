#pragma once
// CNewObjectPanel: the inventory's item panel (the bar's "Item panel"). An
// item found with the collect request's item-panel flag is shown on it big,
// with its name, before it goes into the bar; "DropToInventory" (connected
// by the designer to the player's dismissal) hides the panel and flies every
// item it holds from its item slot into the bar. The items shown and not yet
// delivered are kept in "Uncollected", so a game saved while the panel is up
// hands them to the bar, without flights, when the location is entered
// again.

#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CItem;
class CLabel;
class CScenario;

class CNewObjectPanel : public CPanel {
    ZK_RTTI_CLASS(CNewObjectPanel)

public:
    // The class the panel's input filter (FilterNewObjectPanel) lets input
    // reach while the panel is up after entering a location.
    static constexpr const char kSlotInputClass[] = "CSlotBase";
    // The cursor layer of the hand over the item area.
    static constexpr int kItemAreaCursorLayer = 15;
    static constexpr const char kItemAreaCursor[] = "Hand";
    // Where the delivery flights start without an item slot.
    static constexpr float kDefaultFlightStartX = 512.0f;
    static constexpr float kDefaultFlightStartY = 384.0f;

    // An item shown on the panel and not yet delivered, with the request it
    // was collected with (its flights use it).
    struct SPendingEntry {
        std::weak_ptr<CItem> item;
        SItemCollectRequest request;
    };

    CNewObjectPanel() noexcept = default;
    ~CNewObjectPanel() override;

    // --- Operations added by the class, in their order ---
    // Shows the item on the panel: false when there is no item slot, the
    // item is empty, not collectable or already shown, or when an item is
    // shown and "Allow multiple objects" is off. Otherwise the item restarts
    // at composite state 0, its picture (the request's text with the flight
    // texture flag) fills the item slot at the item's size, the label gets
    // its base name, the fade-in plays (a running fade-out finished first),
    // the hand is emptied, "OnPanelShow" fires and the opening sound plays.
    virtual bool AddNewObject(const std::shared_ptr<CItem>& item, const SItemCollectRequest& request);
    // "DropToInventory": hides the panel ("OnPanelHide") and gives its items
    // to the bar, each flying from the item slot; an item the bar refuses
    // stays on the panel for the next call. With nothing shown it stops
    // after "OnPanelHide", without the fade-out and the closing sound.
    virtual void DropToInventory();
    // "OnEnterItemArea" / "OnLeaveItemArea": the hand cursor over the item
    // area while items wait, and its removal (always).
    virtual void OnEnterItemArea();
    virtual void OnLeaveItemArea();

    // --- Not virtual ---
    // Whether items wait on the panel; never while the hierarchy runs the
    // fast-forward of a location being left (so the items stay saved on the
    // panel instead of flying away).
    bool HasPendingItems();
    // Whether the panel shows an item (the scenes' input and the project's
    // hardware keys ask).
    bool IsShown() const { return m_Shown; }
    // The font of "Item name label"; false while it has none.
    bool GetItemNameFont(std::string& font);
    const std::vector<SPendingEntry>& GetPendingEntries() const { return m_Pending; }
    // Set by loading a game; the next entry hands "Uncollected" to the bar.
    bool IsRestorePending() const { return m_RestoreOnEnter; }

    // --- Inherited operations ---
    // Busy while items wait (see HasPendingItems), else the panel's answer;
    // not for items the bar refused in the running fast-forward.
    bool IsBusy(float& remainingTime) override;
    // The panel's; then items that wait are delivered and the panel hidden
    // (alpha 0).
    void FastForward() override;
    // "Uncollected0" .. "Uncollected7" of old files load into "Uncollected".
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;
    // The panel's; a shown panel lets input reach the slots only; after a
    // load the items of "Uncollected" go into the bar at once.
    void EnterLocation() override;
    // In the editor: the panel's mechanics sounds are declared.
    void OnCreate(bool loading) override;
    // Outside the editor: the restoration is armed and the items under the
    // item slot wait on the panel.
    void OnLoad() override;
    // "OnPanelShow" and "OnPanelHide" (declared with the fields).
    void DeclareTriggers() override;

    // Reflected fields, in registration order.
    reference_ptr<CPanel> m_ItemSlot;                 // "Item slot"
    bool m_AllowMultipleObjects = true;               // "Allow multiple objects"
    reference_ptr<CLabel> m_ItemNameLabel;            // "Item name label"
    reference_ptr<CScenario> m_FadeInScenario;        // "Fade In Scenario"
    reference_ptr<CScenario> m_FadeOutScenario;       // "Fade Out Scenario"
    std::vector<reference_ptr<CItem>> m_Uncollected;  // "Uncollected" (saved with the game)

private:
    bool IsPending(const CItem* item) const;
    // Takes the first element of "Uncollected" that names the item away.
    void RemoveUncollected(const CItem& item);
    // Hands "Uncollected" to the bar without flights; what it refuses stays
    // for the next entry.
    void RestoreUncollected();

    std::vector<SPendingEntry> m_Pending;
    bool m_RestoreOnEnter = false;
    bool m_Shown = false;
    // Set when a fast-forward's delivery left items the bar refused; cleared
    // once the hierarchy no longer fast-forwards.
    bool m_RefusedInFastForward = false;
};

}  // namespace zk
