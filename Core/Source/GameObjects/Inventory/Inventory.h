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
#include <utility>
#include <vector>

namespace zk {

class CActiveElement;
class CDynamicLabel;
class CPanel;
class CInventorySlot;
class CInventoryWorldDefinition;
class CItem;
class CItemFlight;
class CNewObjectPanel;
class CProject;
struct SDragGestureEventInfo;
struct SGrabGestureEventInfo;
struct SItemCollectRequest;

class CInventory : public CInventoryBase, public IInventoryItemUse {
    ZK_RTTI_CLASS(CInventory)

public:
    // How the item in hand is shown and where flights from the hand start.
    enum EItemCursorState : int32_t {
        kCursorMouseDrag = 0,    // a drag by the mouse: the picture at the pointer
        kCursorMouseGrab = 1,    // a grab by the mouse: the small icon with item cursors on
        kCursorOtherDrag = 2,    // a drag by another source, or a grab turned drag
        kCursorAnchored = 3,     // held at an anchor (other grabs, gamepad takes from the scene)
        kCursorGamepadSlot = 4,  // taken from a slot by the gamepad
        kCursorNone = 5,         // nothing taken yet; 5 also keeps the state in TakeItemFromBar
    };

    // The cursor request that shows the item in hand, and the cursor types
    // of a held item: collectable and static, each plain and over a special
    // target.
    static constexpr int kItemCursorLayer = 12;
    static constexpr int kCursorTypeInvItem = 36;
    static constexpr int kCursorTypeInvItemActive = 37;
    static constexpr int kCursorTypeStaticItem = 38;
    static constexpr int kCursorTypeStaticItemActive = 39;
    // The input layer's offset of a dragged picture from the pointer: the
    // device's "DragOffset" (mirrored for left-handed players).
    static vec2 GetPointerOffset();

    // The classes that take input while an item is in hand, in filter order,
    // and the one class of the filter's second list.
    static const std::vector<std::string>& ItemInputClasses();
    static constexpr const char kItemInputSecondClass[] = "CZoomScene";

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
    // Gives the (static) item in hand back to its owner through its
    // "InsertItem" and takes another static item instead.
    virtual bool ExchangeItemInHand(const std::shared_ptr<CItem>& item);
    // Lets go of the item in hand without using it: back into its slot (a
    // flight unless withoutReturn) or back to its owner on the scene;
    // keepInput leaves the input manager's gesture alone.
    virtual void DropItemInHand(bool withoutReturn, bool keepInput);
    // Takes the item of a bar slot into the hand; cursorState 5 keeps the
    // current state.
    virtual void TakeItemFromBar(const std::shared_ptr<CItem>& item, int cursorState);
    // The hint points at the item: its slot shown, the bar opened, "OnHint".
    void OnHint(const std::shared_ptr<CItem>& item) override;
    // The items of the slots in slot order.
    virtual void CollectSlotItems(std::vector<std::shared_ptr<CItem>>& items);
    // The items parked in "Items out of scope" that still resolve.
    virtual void CollectOutOfScopeItems(std::vector<std::shared_ptr<CItem>>& items);
    // The flight of a collected item from the object it is taken from (or
    // (0, 768)) through the pause point into its slot.
    virtual void FlyItemToInventory(const std::shared_ptr<CItem>& item, const SItemCollectRequest& request);
    // The same flight from a given absolute position, without a pause
    // (the item panel's delivery).
    virtual void FlyItemFromPosition(const std::shared_ptr<CItem>& item, const vec2& start,
                                     const SItemCollectRequest& request);
    // A single-stop flight into the item's slot from the pointer (flag 4)
    // or the item's place; it ends in "OnDropAnimEnded".
    virtual void FlyItemToSlot(const std::shared_ptr<CItem>& item, const SItemCollectRequest& request);
    // The flight of a static item from the hand back to its owner on the
    // scene; it ends in the item's "OnReturnedToMap".
    virtual void ReturnItemToMap(const std::shared_ptr<CItem>& item);
    // Empties the hand of a static item and returns it (empty otherwise).
    virtual std::shared_ptr<CItem> TakeItemFromHand();
    // Takes a static item straight into the hand; false when the hand is
    // full, the item is empty or collectable.
    virtual bool GrabItemToHand(const std::shared_ptr<CItem>& item);
    // Lets a static item in hand go (state OnMap); false when it is not the
    // item in hand or is collectable.
    virtual bool ReleaseItem(const std::shared_ptr<CItem>& item);
    // Moves the occupied slots to the front of the row.
    virtual void CompactSlots();
    // Whether using the item on the target is a good use (judged through
    // fake firing), reported to the achievements and, when good, to the
    // event reporter.
    virtual bool IsGoodItemUse(const std::shared_ptr<CGameObject>& target, const std::shared_ptr<CItem>& item);
    // Scrolls the item's slot into view for "Inv Up Time After Hint".
    virtual void ShowItemSlot(const std::shared_ptr<CItem>& item);
    // Uses the item in hand on the automatic-use target under it.
    virtual void AutoUseItem();
    // Gesture hooks the drag and grab handling asks first; the bar takes
    // none of them itself.
    virtual bool HandleOwnGrabEnd() { return false; }
    virtual bool HandleOwnDragEnd() { return false; }
    virtual bool HandleOwnGrabStart() { return false; }
    virtual bool HandleOwnDragStart() { return false; }

    // --- The drag and grab handling slots, boxes and item objects hand on ---
    void HandleItemDragStart(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& source,
                             const std::shared_ptr<CItem>& item);
    void HandleItemDragUpdate(SDragGestureEventInfo* info);
    void HandleItemDragEnd(SDragGestureEventInfo* info);
    void HandleItemDragCancel(SDragGestureEventInfo* info);
    void HandleItemGrabStart(SGrabGestureEventInfo* info, const std::shared_ptr<CWidget>& source,
                             const std::shared_ptr<CItem>& item);
    void HandleItemGrabUpdate(SGrabGestureEventInfo* info, const std::shared_ptr<CWidget>& source);
    void HandleItemGrabEnd(SGrabGestureEventInfo* info, const std::shared_ptr<CWidget>& source);
    void HandleItemGrabCancel(SGrabGestureEventInfo* info);

    // --- Inherited operations ---
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    // The bar's; PutBack's pairs (0, "OnGrabItemToHand") and (1,
    // "OnItemUseEnd") are answered by GetGamepadTriggers.
    void DeclareTriggers() override;
    // The bar's; then a slot item stored as taken out is in hand again.
    void EnterLocation() override;
    // The bar's; the cheat key, the anchor on the slot of the item in
    // hand, the cursor-animation mark cleared, the automatic-use clock.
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
    // The items of the slots in slot order, then the item in hand when it
    // is not collectable.
    void CollectItems(std::vector<std::shared_ptr<CItem>>& items);

    // --- The hand ---
    std::shared_ptr<CItem> GetItemInHand() const override { return m_ItemInHand.lock(); }
    // Puts the item (or nothing) in hand as it stands: no animation, no
    // event, no state change; the hint search tries items this way and
    // puts the held one back.
    void SetItemInHand(const std::shared_ptr<CItem>& item) { m_ItemInHand = item; }
    std::shared_ptr<CInventorySlot> GetSourceSlot() const { return m_SourceSlot.lock(); }
    // "DropSelected": dropped and sent back to its place.
    void DropSelected() { DropItemInHand(false, false); }
    // Dropped without a flight back (a dialog or a closing zoom takes over).
    void DropSelectedWithoutReturn() { DropItemInHand(true, false); }
    // The item in hand was used up: the hand is emptied when it holds it,
    // the item is consumed and leaves its slot when it is gone or on the
    // map again. An empty item does nothing.
    void ReleaseItemFromHand(const std::shared_ptr<CItem>& item);
    // An item goes into an item box: a collectable item in hand leaves its
    // slot (state TakenOut) and the bar closes; the item stops being
    // collectable. False for an empty item.
    bool ConsumeItem(const std::shared_ptr<CItem>& item);
    // Narrows the input to the classes that can take an item, and lifts it.
    void SetItemInputFilter();
    void ClearItemInputFilter();
    // Makes the panel that shows the item in hand ("drag_item_panel") when
    // it is missing.
    void EnsureDragItemPanel();
    // The cursor and the drag item panel refreshed from the item in hand.
    void UpdateItemCursor() { ShowItemInHand(); }
    // Redraws the item in hand by the item-cursor state.
    void ShowItemInHand();
    // Shows or hides the picture of the item in hand ("ShowDraggedItem",
    // "HideDraggedItem" of scene item objects).
    void SetDraggedItemVisible(bool visible);
    // Where the item in hand is drawn, by the item-cursor state.
    vec2 ItemCursorPosition();
    // "Pause position", or (512, 384).
    vec2 GetPausePosition();
    // "Panel start position", or (512, 384).
    vec2 GetPanelStartPosition();
    // Moves the drag item panel so that it lies wholly on the screen.
    void KeepDraggedItemOnScreen();
    // Hides "Item name label" and shows "Inventory label".
    void HideItemNameLabel();

    // The steps the gesture handling runs: after an item was taken, when a
    // gesture ends, and over the widget under the pointer while dragging
    // (the automatic-use target and the zoom switchers' opening).
    void OnItemTaken(const std::shared_ptr<CItem>& item);
    void OnItemGestureEnded();
    void UpdateDragHover(const std::shared_ptr<CWidget>& hovered, float timeStep);
    // The step ReleaseItemFromHand runs after the slot was updated.
    void AfterItemReleased();

    // --- Automatic use over the item's "Targets" ---
    void ArmAutoUse();
    void DisarmAutoUse();
    void SetHoverTarget(const std::shared_ptr<CHierarchyObject>& object);
    bool IsAutoUseArmed() const { return m_AutoUseArmed; }
    float GetHoverTime() const { return m_HoverTime; }

    // "Item drag time over ZS to open" and "Bad item drag time over ZS to
    // open".
    float GetItemDragTimeOverZS() const override { return m_ItemDragTimeOverZS; }
    float GetBadItemDragTimeOverZS() const override { return m_BadItemDragTimeOverZS; }
    // Whether a drag of an item runs (the cursor-animation action reads it).
    bool IsDragActive() const { return m_DragActive; }

    // "Property Player Can Drop Item".
    void SetItemDropEnabled(bool enabled) { m_PlayerCanDropItem = enabled; }
    bool IsItemDropEnabled() const { return m_PlayerCanDropItem; }
    // Stores "Can Be Closed"; switching it off slides a bar that is not
    // fully open open and drops the countdown.
    void SetAutoHiding(bool enabled);
    // While set, the bar stays open whatever else holds (a tutorial holds
    // it open over the bar).
    void SetHoldOpen(bool hold) override { m_HoldOpen = hold; }
    bool IsHeldOpen() const { return m_HoldOpen; }

    // --- Inventory worlds ---
    // Switches the current world (empty is the default world): the items of
    // other worlds are parked in "Items out of scope", those of the new one
    // come back into slots.
    void SetInventoryWorld(const std::shared_ptr<CInventoryWorldDefinition>& world);
    std::shared_ptr<CInventoryWorldDefinition> GetInventoryWorld() const { return m_CurrentWorld.lock(); }
    // The two halves of a world switch.
    void ParkItem(const std::shared_ptr<CItem>& item);
    void PlaceItem(const std::shared_ptr<CItem>& item);
    // Takes the item out of an inventory slot (compacting the row when
    // asked) and returns it.
    std::shared_ptr<CItem> ClearSlot(const std::shared_ptr<CInventorySlot>& slot, bool compact);

    std::shared_ptr<CNewObjectPanel> GetItemPanel() const;

    // The panel that shows the item in hand, or empty before it is needed.
    std::shared_ptr<CPanel> GetDragItemPanel() const { return m_DragPanel; }
    // How the item in hand follows the cursor: 5 when idle (and after
    // construction); 0 to 4 while an item is dragged, grabbed or aimed.
    int GetItemCursorState() const override { return m_CursorState; }
    void SetItemCursorState(int state) { m_CursorState = state; }
    // Suppresses the pick sound of the next take from the bar.
    void SetSilentPick(bool silent) { m_SilentPick = silent; }
    // Set by the cursor-animation action when it starts while an item is in
    // hand; cleared by every frame update. A drag that ends in a good use
    // while it is set keeps the item in hand.
    void SetCursorAnimationStarted(bool started) { m_CursorAnimationStarted = started; }
    bool IsCursorAnimationStarted() const { return m_CursorAnimationStarted; }
    // True while the item in hand is being used on an object.
    bool IsItemUseInProgress() const { return m_ItemUseInProgress; }

    // A game object's use of an item: a collectable item not in hand is
    // taken from the bar; the item in hand is used on the target (its good
    // use judged first); a static item not in hand clicks its owner.
    bool UseItemOnTarget(const std::shared_ptr<CWidget>& item, const std::shared_ptr<CGameObject>& target) override;
    bool HasItemInHand() override { return GetItemInHand() != nullptr; }
    bool IsItemCollectable(const std::shared_ptr<CItem>& item) override;
    std::shared_ptr<CHierarchyObject> GetItemObjectOf(const std::shared_ptr<CItem>& item) override;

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

    // --- The hand's own (hand) ---
    // The gamepad declaration of the hand's triggers: for PutBack (16) the
    // pairs (0, "OnGrabItemToHand") and (1, "OnItemUseEnd"), nothing for
    // other actions.
    void GetGamepadTriggers(int32_t action, std::vector<std::pair<int32_t, std::string>>& pairs);

private:
    // --- The hand's helpers (hand) ---
    // A bar item taken while another bar item is in hand: the two slots
    // change items; false when the take ends there.
    bool SwapIntoHand(const std::shared_ptr<CInventorySlot>& picked, const std::shared_ptr<CItem>& held,
                      const std::shared_ptr<CItem>& item);
    // The source slot becomes the last child of its parent.
    void MoveSourceSlotLast();
    // The two ends of a drop: a bar item back into its slot, a scene item
    // back to its owner.
    void DropItemToBar(const std::shared_ptr<CItem>& item, bool withoutReturn);
    void DropItemToScene(const std::shared_ptr<CItem>& item, bool withoutReturn);

    // A collectable item into the first empty slot (a new one when none is
    // free), scrolled into view when the slot lies beyond the window.
    bool PutCollectedItem(const std::shared_ptr<CItem>& item);

    // The drag-hover record: the widget the dragged item is over and how
    // long it has been there.
    struct SDragHover {
        bool active = false;
        std::weak_ptr<CWidget> target;
        float time = 0.0f;
        float limit = 0.0f;
    };

    std::weak_ptr<CItem> m_ItemInHand;
    std::weak_ptr<CInventorySlot> m_SourceSlot;
    std::weak_ptr<CInventoryWorldDefinition> m_CurrentWorld;
    bool m_PlayerCanDropItem = true;  // "Property Player Can Drop Item"
    int m_CursorState = kCursorNone;
    bool m_SilentPick = false;
    bool m_ScrollOnCollect = true;  // a cheat collection of many items switches it off
    std::shared_ptr<CPanel> m_DragPanel;
    vec2 m_IconCenter{0.0f, 0.0f};
    std::weak_ptr<CHierarchyObject2D> m_CursorAnchor;
    float m_AutoUseDelay = 2.0f;
    bool m_AutoUseArmed = false;
    std::vector<std::shared_ptr<CActiveElement>> m_AutoUseTargets;
    bool m_OverTarget = false;
    float m_HoverTime = 0.0f;
    float m_HoverLimit = 0.0f;
    std::shared_ptr<CActiveElement> m_AutoUseTarget;
    bool m_CursorAnimationStarted = false;
    bool m_DragActive = false;
    bool m_ItemUseInProgress = false;
    bool m_HoldOpen = false;
    // The flag byte a grab start copies from its record; a grab turned drag
    // clears it.
    bool m_GrabFlag = false;
    // Where a grab start put the dragged item (the pointer plus the record's
    // offset).
    vec2 m_GrabPosition{0.0f, 0.0f};
    SDragHover m_DragHover;

    // --- The view of the item in hand (InventoryHandView.cpp) ---
    // The drag item panel (made when missing) shows the item's flight
    // picture at its size, scaled as asked, with its pivot on the
    // "Hotspot Offset", and is shown; false without a panel.
    bool ShowItemPicture(CItem& item, const vec2& scale);
    // Cursor state 1 with item cursors on: the small icon at the pointer.
    void ShowItemIcon(CItem& item);
    // Cursor states 3 and 4: the picture on the item's slot (or its place),
    // highlighted, as the anchor the frame update keeps on the slot.
    void ShowAnchoredItem(CItem& item);
    // The picture hidden: the anchor's highlight ended and the anchor
    // forgotten, the item cursor request dropped, the panel's highlight
    // ended at once and the panel hidden.
    void HideItemInHand();

    // --- Item use (the use share) ---
    // The tester's key: every item the hierarchy still asks for collected at
    // once, without sliding the row for each.
    void CollectCheatItems();
    // The target's "UseOnObject" with the item, marked as a use in progress.
    void RunUseOnObject(const std::shared_ptr<CGameObject>& target, const std::shared_ptr<CWidget>& item);

    // --- Gesture share: the drag and grab handling's own helpers (InventoryGestures.cpp) ---
    // What the end of a grab did with the item: whether an object took it,
    // whether a zoom object took it, whether what is left is dropped, and
    // whether a good use keeps it in hand.
    struct SGrabOutcome {
        bool taken = false;
        bool zoomTook = false;
        bool drop = false;
        bool keptByUse = false;
    };
    std::shared_ptr<CProject> GestureProject();
    // The project's tap settings' miss-tap switch for where the game is (a
    // hidden-object scene, the game, a menu).
    bool AsksForMissTapFeedback();
    void ShowMissTap(const vec2& position);
    void ReleaseCursorContext();
    void ShowItemNameAtCursor(bool makeIconOwner);
    void HighlightIconOver(const std::shared_ptr<CWidget>& hovered);
    void ClearDragHover();
    float CurrentHoverClock() const;
    void HoverStep(const std::shared_ptr<CWidget>& hovered);
    bool JudgeUseOn(const std::shared_ptr<CWidget>& target, const std::shared_ptr<CItem>& item);
    bool UseOnTarget(const std::shared_ptr<CWidget>& target, const std::shared_ptr<CItem>& item);
    // A gesture or an automatic use that reached an object counts as its
    // click: its "OnClick" actions and its click trigger at its place.
    void FireClickOf(const std::shared_ptr<CWidget>& object);
    SGrabOutcome UseGrabbedItem(SGrabGestureEventInfo& info, const std::shared_ptr<CItem>& item);
    // A mouse grab that began at a press waits for the release of that
    // click, which only lets the grab go on.
    bool m_GrabAwaitsRelease = false;
    // Where the pointer was when the grab started.
    vec2 m_GrabPressPosition{0.0f, 0.0f};
    // The hierarchy time of the last hover step.
    float m_HoverClockMark = 0.0f;
};

}  // namespace zk
