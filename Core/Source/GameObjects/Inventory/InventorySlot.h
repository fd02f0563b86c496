#pragma once
// CInventorySlot: the slot of the game's bar. It holds one item and shows
// its icon in the display panel, a counter text over a label background for
// counted items, and the action indicator of composite items still being
// assembled. It offers its item to the grab and drag gestures, shows the
// hand cursor and the item's name while the pointer is over it, and hands
// grabs, drags and item use to the inventory.

#include "Core/Source/GameObjects/Inventory/SlotBase.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <set>
#include <string>

namespace zk {

class IGfxImage2D;
class IGfxText2D;
class CInventory;
class CItem;

class CInventorySlot : public CSlotBase {
    ZK_RTTI_CLASS(CInventorySlot)

public:
    // The warning a slot logs when its composite indicator has no textures.
    static constexpr const char kIndicatorTexturesMissing[] =
        "Inventory: Textures for Composite Items Indicator are not set!";

    CInventorySlot() noexcept = default;
    ~CInventorySlot() override;

    // --- Operations added by the class, in their order ---
    // "UseObject": the player uses the slot itself; its item goes into the
    // hand when nothing is held.
    virtual void UseObject(bool take);
    // "UseOnObject": the item in hand was used on the slot.
    virtual void UseOnObject(const std::shared_ptr<CItem>& item);
    // Shows, moves or removes the composite-item action indicator.
    virtual void UpdateCompItemIndicator();
    // The bar refreshes the indicator of every slot.
    virtual void UpdateAllCompItemIndicators();
    // Places the counter text and its background from the bar's item label
    // settings.
    virtual void LayoutCounter();
    virtual vec2 GetLabelMargin();
    // The bar's label "Offset", or the slot's "Counter Offset" when that is
    // (0, 0).
    virtual vec2 GetCounterOffset();

    // --- Operations of the slot base ---
    bool HasItem() override;
    // The item the slot holds, as the item widget the slot stands for.
    std::shared_ptr<CWidget> GetItem() override;
    void Select() override;
    // Drops the item in hand without a flight and puts the counter back on
    // render layer 7.
    void ResetSlotView() override;
    bool IsItemTaken() override;

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void PreRender() override;
    // "Counter margin" (an integer) loads as "Counter Offset" (margin, 0).
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;
    void EnterLocation() override;
    void OnVisibilityChange() override;
    void UpdateGfxColor() override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GrabStart(SGrabGestureEventInfo* info) override;
    void GrabUpdate(SGrabGestureEventInfo* info) override;
    void GrabEnd(SGrabGestureEventInfo* info) override;
    void GrabCancel(SGrabGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    // A composite item opens its view.
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetExpectedGestures(std::set<int>& kinds) override;
    bool AcceptsDroppedItem() override { return true; }
    // Whether a press starts the grab at once: the item is takeable.
    bool GrabsOnPress() override;

    // --- Not virtual ---
    // The bar as the game's inventory, or empty.
    std::shared_ptr<CInventory> GetInventory() const;
    // The item the slot holds. Named apart from the widget's GetItem (the
    // item widget a widget stands for), which it would otherwise hide.
    std::shared_ptr<CItem> GetSlotItem() const;
    // Puts the item into the slot (true when it holds it already; false
    // when it holds another): display, owner slot, state InInventory,
    // counter.
    bool PutItem(const std::shared_ptr<CItem>& item);
    // Takes the item out: clears its owner slot and "Item", blanks the
    // display and the counter; with notify the bar hears of it. The item
    // that was in the slot, or empty.
    std::shared_ptr<CItem> RemoveItem(bool notify);
    // Exchanges the items of the two slots (also into an empty one); false
    // without the other slot.
    bool SwapItems(CInventorySlot* other, const std::shared_ptr<CRttiClass>& release);
    // The item's icon and colour in the display panel, then the counter.
    void RefreshDisplay();
    void RefreshCounterLabel();
    // Takeable: an item, not flying, the slot not moving, the item complete.
    bool IsItemTakeable();
    void ScheduleActionIndicatorRefresh() { m_RefreshActionIndicator = true; }
    bool IsActionIndicatorRefreshScheduled() const { return m_RefreshActionIndicator; }
    const std::shared_ptr<IGfxText2D>& GetCounterLabel() const { return m_CounterText; }
    const std::shared_ptr<IGfxImage2D>& GetCounterBackground() const { return m_CounterBackground; }
    const std::shared_ptr<IGfxImage2D>& GetCompositeIndicator() const { return m_CompositeIndicator; }

    // Reflected fields, in registration order.
    bool m_ContentFlight = false;     // "m_ContentFlight", a state field
    reference_ptr<CItem> m_Item;      // "Item", a state field
    vec2 m_CounterOffsetField{0, 0};  // "Counter Offset"

private:
    // --- Slot helpers ---
    // The counter text and the label image made and set up on entering.
    void EnterCounterDrawables();
    // Takes the slot's item into the hand of the bar with the item-cursor
    // state (5 keeps the current one).
    void TakeItemIntoHand(const std::shared_ptr<CInventory>& bar, int cursorState);
    // Draw order and layer of the counter text and its label image.
    void SetCounterRenderGroup(uint32_t group);

    bool m_LayoutPending = true;
    bool m_RefreshActionIndicator = false;
    std::shared_ptr<IGfxText2D> m_CounterText;
    std::shared_ptr<IGfxImage2D> m_CounterBackground;
    std::shared_ptr<IGfxImage2D> m_CompositeIndicator;
};

}  // namespace zk
