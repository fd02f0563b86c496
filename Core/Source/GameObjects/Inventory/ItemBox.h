#pragma once
// CItemBox: a scene object into which the player puts items (a keyhole, a
// pedestal, a mechanism socket). It decides which items fit (by name
// pattern or an explicit list), shows the inserted item in a display panel
// of its own, fires its events when an item goes in or out, gives its item
// back to the hand when clicked, dragged, grabbed or taken by the gamepad,
// and swaps items with another box. Every loaded box is listed in one
// program-wide registry, through which a swap finds a home for a displaced
// item and an insertion sees that the item already sits in another box.

#include "Core/Source/GameObjects/GameObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CFieldRef;
class CItem;
class CPanel;

class CItemBox : public CGameObject {
    ZK_RTTI_CLASS(CItemBox)

public:
    // The error of an insertion refused because another box holds the item.
    static constexpr const char kItemInOtherBoxError[] = "Failed to insert item - item is already in other box!";
    // The child the box makes on load to show its item.
    static constexpr const char kDisplayPanelName[] = "__Box_Display_Panel";
    // The cursor request the hover over a box owns.
    static constexpr int kCursorRequest = 7;

    CItemBox() noexcept = default;

    // --- Operations added by the class, in their order ---
    // "ItemReturnedToMap": the "Item Returned" actions while an item is in.
    virtual void ItemReturnedToMap();
    // "InsertItem": TryInsertItem.
    virtual bool InsertItem(const std::shared_ptr<CItem>& item);
    // An item fits when it is good, its name matches "Item Pattern Name" or
    // it is listed in "Insertable Items".
    virtual bool CanInsertItem(const std::shared_ptr<CItem>& item);
    // "ItemFlightEnd": the display panel brought in step.
    virtual void ItemFlightEnd();

    // --- Not virtual ---
    // The name fits the pattern when it starts with the whole pattern
    // (case-sensitive); an empty pattern or name never fits.
    static bool NameMatchesPattern(const std::string& pattern, const std::string& name);
    // An item whose name fits "Good Item Pattern Name".
    bool IsGoodItem(const std::shared_ptr<CItem>& item);
    // The inserted item is a good one.
    bool HasGoodItem();
    // CanInsertItem, and the item is not counted in instances (type 2).
    bool AcceptsItem(const std::shared_ptr<CItem>& item);
    // InsertItemToBox with the insert sound.
    bool TryInsertItem(const std::shared_ptr<CItem>& item);
    // Puts the item into the box: refused (false) when it does not fit
    // ("Unfit Item Clicked"), is counted (silently) or sits in another box
    // (the error line, before anything changed); otherwise the inventory
    // hands it over, the box holds and shows it and fires its events.
    bool InsertItemToBox(const std::shared_ptr<CItem>& item, bool playSound);
    // The inserted item into the hand with "Item Removed"; false when there
    // is none or the hand does not take it.
    bool TakeOutItem();
    // The display panel is visible exactly while an available item is in.
    void UpdateDisplayPanel();
    // Cursor request 7 while the pointer is over the box: "Item" with an
    // item inside, else "Default"; cleared when the pointer is elsewhere.
    void UpdateCursor();
    // Whether the player has something that may fit: a collectable item of
    // the pattern in the bar or in the box's hierarchy, or a collectable
    // entry of "Insertable Items".
    bool HasCandidateInInventory();
    // The first live box of the registry other than this one holding the
    // item; empty when none does.
    std::shared_ptr<CItemBox> FindOtherBoxHoldingItem(const std::shared_ptr<CItem>& item);
    std::shared_ptr<CItem> GetInsertedItem() const;
    std::shared_ptr<CPanel> GetDisplayPanel() const;
    bool IsHovered() const { return m_Hovered; }

    // The forms calls by name reach: the item by value (an item calls its
    // holder's "ItemFlightEnd" and "ItemReturnedToMap" with itself; the
    // no-argument forms are registered too).
    bool InsertItemCalled(std::shared_ptr<CItem> item);
    void UseOnObjectCalled(std::shared_ptr<CItem> item);
    void ItemReturnedToMapCalled(std::shared_ptr<CItem> item);
    void ItemFlightEndCalled(std::shared_ptr<CItem> item);

    // --- The registry of loaded boxes ---
    // Whether a live, active box of the registry holds the item (the
    // item's own activity asks this while it lies on the map).
    static bool IsInsertedInActiveBox(const std::shared_ptr<CItem>& item);
    // The number of entries, dead ones included (they are never pruned).
    static size_t GetRegistrySize();
    // Empties the registry; the engine's shut-down runs it.
    static void ClearRegistry();
    // Whether a swap runs (its single steps play no insert or take sound).
    static bool IsSwapInProgress() { return s_SwapInProgress; }

    // --- Inherited operations ---
    // The panel's update, then the display panel's visibility.
    void Update(float timeStep) override;
    // The chain's texts, then both hint texts with the "Minor" comment font.
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    // "BlackBar" with the content suffix for the two hint texts.
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    // "Insertable Item 1" to "Insertable Item 8" of older files load into
    // "Insertable Items".
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;
    // Registers the box and makes its display panel.
    void OnLoad() override;
    // The 2D object's colour, then the display panel's: box times item.
    void UpdateGfxColor() override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GrabStart(SGrabGestureEventInfo* info) override;
    void GrabUpdate(SGrabGestureEventInfo* info) override;
    void GrabEnd(SGrabGestureEventInfo* info) override;
    void GrabCancel(SGrabGestureEventInfo* info) override;
    // A press on a box holding an item picks it up at once, as a slot's
    // does: a click then takes the item out to the hand.
    bool GrabsOnPress() override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    // A left click or a touch uses the box.
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetExpectedGestures(std::set<int>& kinds) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;
    // "UseObject": the inserted item is taken out, or "OnCloseUp" fires.
    void UseObject(bool take) override;
    // "UseOnObject": the item in hand used on the box (insert or swap).
    void UseOnObject(const std::shared_ptr<CWidget>& item) override;
    bool IsSpecialTarget() override { return true; }
    bool IsItemBoxReady() override;
    // The items the hint search tries with this box: the inserted one.
    void OnItemHighlighted(std::vector<std::shared_ptr<CItem>>& items) override;
    const std::string& GetHintText() override { return m_HintOnInsert; }
    const std::string& GetSwitcherHintText() override { return m_SwitcherHint; }

    // The static reference "Insertable Items" answers legacy names with.
    static CFieldRef s_InsertableItemsField;

    // Reflected fields, in registration order.
    std::string m_ItemPattern;                            // "Item Pattern Name"
    std::string m_GoodItemPattern;                        // "Good Item Pattern Name"
    std::string m_HintOnInsert;                           // "Hint On Insert Item"
    std::string m_SwitcherHint;                           // "Hint text on switcher"
    bool m_AutoMoveOnTop = false;                         // "Auto Move On Top"
    reference_ptr<CItem> m_DefaultItem;                   // "Default Item"
    std::string m_InsertSound;                            // "Insert Sound"
    std::string m_TakeSound;                              // "Take Sound"
    std::string m_SwapSound;                              // "Swap Sound"
    std::vector<reference_ptr<CItem>> m_InsertableItems;  // "Insertable Items"
    int32_t m_DefaultCursor = 7;                          // "Cursors"."Default" (Close Up)
    int32_t m_ItemCursor = 2;                             // "Cursors"."Item" (Hand)
    reference_ptr<CItem> m_InsertedItem;                  // "Inserted item", a state field
    reference_ptr<CPanel> m_DisplayPanel;                 // "m_DisplayPanel", a state field
    bool m_FixDoubleInsert = false;                       // "Fix Double Insert"
    bool m_ForceItemDrop = false;                         // "Force item drop"

private:
    // The swap of the item in hand (from another box) with the inserted one;
    // false when no box can take the displaced item.
    bool SwapWithItemInHand(const std::shared_ptr<CItem>& used, const std::shared_ptr<CItem>& inserted);
    // The last live box of the registry whose "Default Item" is the item and
    // which accepts it.
    static std::shared_ptr<CItemBox> FindDefaultBoxOf(const std::shared_ptr<CItem>& item);
    // Shows the item in the display panel, centred, in box times item colour.
    void ShowInDisplayPanel(const std::shared_ptr<CItem>& item);
    void MakeDisplayPanel();
    // Plays a sound file through the sound manager (a .wav as a sample).
    void PlayBoxSound(const std::string& name);

    // Set while a swap runs: its single insert and take steps stay silent.
    static bool s_SwapInProgress;

    bool m_Hovered = false;
    bool m_Inserting = false;
};

}  // namespace zk
