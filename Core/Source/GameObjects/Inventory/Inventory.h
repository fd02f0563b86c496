#pragma once
// CInventory: the game's inventory bar, one live instance reached through
// GetInstance. On top of the sliding bar it keeps the item in hand (the
// item the player holds) with taking it, letting it go and using it up, the
// item flights that carry collected items into their slots, the settings of
// the slots' item labels and of the composite-item indicator, the player's
// drop switch, the inventory world and the bar's "Item panel", the panel
// that shows a newly found item.

#include "Core/Source/GameObjects/Inventory/InventoryBase.h"
#include "Core/Source/GameObjects/InventoryItemUse.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CDynamicLabel;
class CInventorySlot;
class CInventoryWorldDefinition;
class CItem;
class CItemFlight;
class CNewObjectPanel;
struct SItemCollectRequest;

class CInventory : public CInventoryBase, public IInventoryItemUse {
    ZK_RTTI_CLASS(CInventory)

public:
    CInventory() noexcept = default;

    // The live bar, set while it is initialised; empty without one.
    static std::shared_ptr<CInventory> GetInstance();

    // --- Operations added by the class, in their order ---
    // An item collected from the scene: "OnCollected"; one more instance of
    // an item already in the bar, a non-collectable item straight into the
    // hand, a collectable one into the first empty slot (a new slot when
    // none is free). Whether the item was taken.
    virtual bool AddItem(const std::shared_ptr<CItem>& item);
    // A scene item put straight into the bar (the swap-static action), as
    // AddItem puts it; whether it went in.
    virtual bool InsertItem(const std::shared_ptr<CItem>& item);
    // Lets go of the item in hand: "OnItemUseEnd", then the bar's and the
    // item's "OnItemDrop" actions. Nothing without an item in hand.
    virtual void DropItemInHand(bool withoutReturn, bool keepInput);
    // The items of the slots in slot order, then the item in hand when it
    // is not collectable.
    virtual void CollectItems(std::vector<std::shared_ptr<CItem>>& items);
    // The flight of a collected item from the object it is taken from (or
    // (0, 768)) through the pause point into its slot.
    virtual void FlyItemToInventory(const std::shared_ptr<CItem>& item, const SItemCollectRequest& request);
    // The same flight from a given absolute position.
    virtual void FlyItemFromPosition(const std::shared_ptr<CItem>& item, const vec2& start,
                                     const SItemCollectRequest& request);
    // A single-stop flight into the item's slot from the pointer (flag 4)
    // or the item's place; it ends in "OnDropAnimEnded".
    virtual void FlyItemToSlot(const std::shared_ptr<CItem>& item, const SItemCollectRequest& request);
    // The player takes the item ("OnGrabItemToHand").
    virtual void GrabItemToHand(const std::shared_ptr<CItem>& item);
    // Gesture hooks the drag and grab handling asks first; the bar takes
    // none of them itself.
    virtual bool HandleOwnGrabEnd() { return false; }
    virtual bool HandleOwnDragEnd() { return false; }
    virtual bool HandleOwnGrabStart() { return false; }
    virtual bool HandleOwnDragStart() { return false; }

    // --- Inherited operations ---
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void DeclareTriggers() override;
    void EnterLocation() override;
    void Update(float timeStep) override;
    // The chain's, then the item in hand is dropped.
    void FastForward() override;
    bool IsBusy(float& remainingTime) override;
    // The chain's texts, then "01234567890/- " with the item label's font.
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    // Also: no item taken from a slot in hand, no slot item flying, no
    // close block running.
    bool CanAutoHide() override;
    // Warns of an "Averange Speed" that is not positive (its flights end at
    // once), then the chain's check.
    bool Validate(const HierarchyObjectPtr& object) override;

    // --- Not virtual ---
    // Creates a flight under the flight root, named after the first free
    // "____ITEM__FLIGHT__" + i + "__"; empty without a hierarchy.
    std::shared_ptr<CItemFlight> CreateItemFlight(const std::shared_ptr<CItem>& item);
    // "OnDropAnimEnded": "Item_Putting_in_Inventory".
    void OnDropAnimEnded();
    // "OnDifficultySettingsUpdate", and the refresh after a flight: every
    // slot's composite indicator.
    void OnDifficultySettingsUpdate() { UpdateAllCompItemIndicators(); }
    void UpdateAllCompItemIndicators();
    // Whether the item of any inventory slot is under way.
    bool IsAnySlotItemFlying();
    // The inventory slot holding the item, or empty.
    std::shared_ptr<CInventorySlot> FindSlotOf(const std::shared_ptr<CItem>& item);
    bool HoldsItem(const std::shared_ptr<CItem>& item) { return FindSlotOf(item) != nullptr; }
    // The first inventory slot without an item, or a new one; empty when
    // none can be made.
    std::shared_ptr<CInventorySlot> FindOrCreateEmptySlot();

    std::shared_ptr<CItem> GetItemInHand() const { return m_ItemInHand.lock(); }
    std::shared_ptr<CInventorySlot> GetSourceSlot() const { return m_SourceSlot.lock(); }
    // "DropSelected": dropped and sent back to its place.
    void DropSelected() { DropItemInHand(false, false); }
    // Dropped without a flight back (a dialog or a closing zoom takes over).
    void DropSelectedWithoutReturn() { DropItemInHand(true, false); }
    // The player let go of the item in hand over an object: dropped back
    // into the bar unless dropping is switched off.
    void OnItemReleased();
    // Takes the item out of the inventory for good: when it is in hand the
    // hand is emptied ("OnItemUseEnd"); then it leaves its slot. An empty
    // item does nothing.
    void ReleaseItemFromHand(const std::shared_ptr<CItem>& item);
    // Hides "Item name label" and shows "Inventory label".
    void HideItemNameLabel();

    // "Property Player Can Drop Item".
    void SetItemDropEnabled(bool enabled) { m_PlayerCanDropItem = enabled; }
    bool IsItemDropEnabled() const { return m_PlayerCanDropItem; }
    // Stores "Can Be Closed"; switching it off slides a bar that is not
    // fully open open and drops the countdown.
    void SetAutoHiding(bool enabled);

    // Switches the active inventory world; empty is the default world.
    void SetInventoryWorld(const std::shared_ptr<CInventoryWorldDefinition>& world);
    std::shared_ptr<CInventoryWorldDefinition> GetInventoryWorld() const { return m_World.lock(); }

    std::shared_ptr<CNewObjectPanel> GetItemPanel() const;

    // The widget that shows the item in hand at the cursor, or empty.
    std::shared_ptr<CWidget> GetItemCursorWidget() const { return m_ItemCursorWidget.lock(); }
    void SetItemCursorWidget(const std::shared_ptr<CWidget>& widget) { m_ItemCursorWidget = widget; }
    // How the item in hand follows the cursor: 5 when idle (and after
    // construction); 0 to 4 while an item is dragged, grabbed or aimed.
    int GetItemCursorState() const { return m_ItemCursorState; }
    void SetItemCursorState(int state) { m_ItemCursorState = state; }
    // While set, a release does not drop the item in hand (a cursor
    // animation holds it until the animation ends).
    void SetKeepItemInHand(bool keep) { m_KeepItemInHand = keep; }
    bool IsKeepItemInHand() const { return m_KeepItemInHand; }
    // True while the item in hand is being used on an object.
    bool IsItemUseInProgress() const { return m_ItemUseInProgress; }

    // A game object's interaction with an item: the target's "UseOnObject"
    // with the item; false without either.
    bool UseItemOnTarget(const std::shared_ptr<CWidget>& item, const std::shared_ptr<CGameObject>& target) override;
    bool HasItemInHand() override { return GetItemInHand() != nullptr; }

    // Reflected fields, in registration order.
    reference_ptr<CHierarchyObject> m_ItemPanel;  // "Item panel"
    // Group "Item Flight".
    float m_AverageSpeed = 200.0f;                           // "Averange Speed"
    float m_SpeedSinMultiplier = 1.5f;                       // "Speed sin multipler"
    float m_PauseTime = 0.25f;                               // "Pause time"
    float m_MinFlightTime = 0.5f;                            // "Min flight time"
    float m_StartScale = 0.4f;                               // "Start Scale"
    reference_ptr<CHierarchyObject2D> m_PausePosition;       // "Pause position"
    reference_ptr<CHierarchyObject2D> m_PanelStartPosition;  // "Panel start position"
    reference_ptr<CHierarchyObject> m_Particle;              // "Particle"
    reference_ptr<CHierarchyObject> m_FlightEndParticle;     // "Flight end Particle"
    // Group "Item Label".
    std::string m_LabelFont = "Default";                  // "Font"
    color m_LabelColor{1.0f, 1.0f, 1.0f, 1.0f};           // "Color"
    color m_LabelCompletedColor{0.0f, 0.0f, 1.0f, 1.0f};  // "Completed Color"
    std::string m_LabelBackgroundTexture;                 // "Background Texture"
    vec2 m_LabelMargin{0.0f, 0.0f};                       // "Margin"
    vec2 m_LabelOffset{0.0f, 0.0f};                       // "Offset"
    bool m_AlignLabelToLeft = false;                      // "Align Label To Left"
    std::string m_ItemCountCharset;                       // "Item Count Charset"
    bool m_ShowOnObjectCollect = true;                    // "Show on object collect"
    float m_InvUpTimeAfterHint = 3.0f;                    // "Inv Up Time After Hint"
    float m_ItemDragTimeOverZS = 0.66f;                   // "Item drag time over ZS to open"
    float m_BadItemDragTimeOverZS = 1.33f;                // "Bad item drag time over ZS to open"
    bool m_DraggedItemHighlightOverAE = true;             // "Dragged item highlight over AE"
    std::string m_ActiveIndicatorTexture;                 // "Active Composite Item indicator texture"
    std::string m_InactiveIndicatorTexture;               // "Inactive Composite Item indicator texture"
    vec2 m_ActionIndicatorPosition{20.0f, 20.0f};         // "Action Indicator Position"
    // Group "Item cursors".
    bool m_ItemCursorsEnabled = false;                    // "Enabled"
    float m_ItemCursorsGrabTime = 0.1f;                   // "Grab time"
    vec2 m_ItemCursorsIconSize{0.0f, 0.0f};               // "Icon size"
    vec2 m_ItemCursorsIconOffset{0.0f, 0.0f};             // "Icon offset"
    reference_ptr<CWidget> m_InventoryLabel;              // "Inventory label"
    reference_ptr<CDynamicLabel> m_ItemNameLabel;         // "Item name label"
    std::vector<reference_ptr<CItem>> m_ItemsOutOfScope;  // "Items out of scope"

private:
    // A collectable item into the first empty slot (a new one when none is
    // free), scrolled into view when the slot lies beyond the window.
    bool PutCollectedItem(const std::shared_ptr<CItem>& item);

    std::weak_ptr<CItem> m_ItemInHand;
    std::weak_ptr<CInventorySlot> m_SourceSlot;
    std::weak_ptr<CInventoryWorldDefinition> m_World;
    bool m_PlayerCanDropItem = true;  // "Property Player Can Drop Item"
    std::weak_ptr<CWidget> m_ItemCursorWidget;
    int m_ItemCursorState = 5;
    bool m_KeepItemInHand = false;
    bool m_ItemUseInProgress = false;
    // Whether a collected item's slot is slid into view (a cheat collection
    // of many items switches it off).
    bool m_ScrollOnCollect = true;
};

}  // namespace zk
