#pragma once
// CItemObject: the picture of an inventory item lying on a location. A click,
// a tap, the item used on it, the gamepad or a drag picks the item up: the
// object fires its pick-up events, hands a collect request to the item (which
// flies into the bar, or into the hand when it is static) and fades out. When
// the item comes back to the map the object reappears at the end of the
// return flight. Every loaded item object is listed in one process-wide
// registry of weak references, through which an item finds its object.

#include "Core/Source/GameObjects/GameObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CItem;
struct SDragGestureEventInfo;
struct SGrabGestureEventInfo;

class CItemObject : public CGameObject {
    ZK_RTTI_CLASS(CItemObject)

public:
    // The cursor layer the "Pick Up" cursor is requested on while the
    // pointer is over an active item object.
    static constexpr int kPickUpCursorLayer = 9;

    CItemObject() noexcept { m_FadeTime = kDefaultFadeTime; }

    // --- The registry of loaded item objects ---
    // The live registered objects, in registration order (dead entries are
    // skipped).
    static std::vector<std::shared_ptr<CItemObject>> GetRegisteredObjects();
    // The first live registered object standing for the item, or empty.
    static std::shared_ptr<CItemObject> FindObjectOf(const std::shared_ptr<CItem>& item);

    // --- Operations added by the class, in their order ---
    // "Flight item texture".
    virtual const std::string& GetFlightItemTexture() { return m_FlightTexture; }
    // The item the object stands for ("Item reference"), as a widget: the
    // chain's item hook; GetInventoryItem gives it typed.
    std::shared_ptr<CWidget> GetItem() override;
    // The item's display name, or "No Item Related" without a live item.
    virtual std::string GetItemDisplayName();
    // Picks the item up (instant: collected without a flight). With an item
    // in hand it only drops that item when it is this object's own. Answers
    // whether the item was collected; a refused collect leaves the object
    // active and visible.
    virtual bool PickUp(bool instant);
    // The item flew back to the object: the object is active, takes input,
    // is shown and opaque again.
    virtual void ItemFlightEnd();
    // Makes the item the object's item and shows its item-box picture;
    // answers true whatever it did.
    virtual bool InsertItem(const std::shared_ptr<CItem>& item);

    // --- Inherited operations ---
    bool HasItem() override { return GetInventoryItem() != nullptr; }
    // Hides every comment, then PickUp (not instant).
    void UseObject(bool take) override;
    // The same when the item is this object's own item; nothing otherwise.
    void UseOnObject(const std::shared_ptr<CWidget>& item) override;
    // The widget's click handling; then a left click or a touch is a use.
    void MouseClick(int32_t kind, const vec2& position) override;
    // "Pick Up" on cursor layer 9 when the object is active; leaving clears
    // the layer whatever the object's state.
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{}) override;
    // A static item drags (under touch-style input) and grabs; a
    // collectable one is tapped.
    void GetExpectedGestures(std::set<int>& kinds) override;
    // The drag and grab gestures go to the inventory's handling of the item
    // in hand, the starts with this object and its item.
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GrabStart(SGrabGestureEventInfo* info) override;
    void GrabUpdate(SGrabGestureEventInfo* info) override;
    void GrabEnd(SGrabGestureEventInfo* info) override;
    void GrabCancel(SGrabGestureEventInfo* info) override;
    // "PutBack" for an item taken out, else "Pick" for a collectable item,
    // else "Grab".
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    // "Pick", "Grab" and "PutBack"; whether the action was handled.
    bool OnGamepadAction(int32_t action) override;
    // Hint questions: a collectable item on an active object has its own
    // hint; the pick-up text is "Pick Up Hint", the switcher text "Hint text
    // on switcher".
    bool HasCustomHint() override;
    // The items the hint search tries with this object: the item it gives.
    void OnItemHighlighted(std::vector<std::shared_ptr<CItem>>& items) override;
    const std::string& GetPickUpHintText() override { return m_PickUpHint; }
    const std::string& GetSwitcherHintText() override { return m_SwitcherHint; }
    // Registers the object and links its item to it.
    void OnLoad() override;
    // Leaves the registry, then the chain's clean-up.
    void Uninitialize() override;
    // The chain's texts, then the two hint texts in the "Minor" comment font.
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    // The hint texts are drawn in "BlackBar" with the content suffix.
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    // A plain item object is created with its pivot in its centre.
    void ApplyCreationDefaults() override;

    // Whether a press starts the grab at once: the item is static. The
    // input layer asks it of the widget under a press.
    bool GrabsOnPress() override;

    // --- Not virtual ---
    // "Item reference", typed.
    std::shared_ptr<CItem> GetInventoryItem();
    // Asks the inventory to show or hide the picture of the item in hand
    // ("ShowDraggedItem", "HideDraggedItem").
    void ShowDraggedItem();
    void HideDraggedItem();

    // Reflected fields, in registration order.
    reference_ptr<CItem> m_Item;       // "Item reference"
    std::string m_FlightTexture;       // "Flight item texture"
    float m_StartRotation = 0.0f;      // "Start rotation"
    std::string m_PickUpHint;          // "Pick Up Hint"
    std::string m_SwitcherHint;        // "Hint text on switcher"
    bool m_ResizeOnFlightEnd = false;  // "Resize On Flight End"

private:
    // "InsertItem" and "UseOnObject" by name: the callers pass the item as a
    // shared pointer by value.
    bool InsertItemByName(std::shared_ptr<CItem> item);
    void UseOnObjectByName(std::shared_ptr<CItem> item);
    // The gamepad's "Grab": the item comes to the hand held at this object.
    void GrabByGamepad();
    // Collects the item with the request, turned to "Start rotation" for
    // the collect when it is not instant.
    bool CollectItem(const std::shared_ptr<CItem>& item, bool instant);
};

}  // namespace zk
