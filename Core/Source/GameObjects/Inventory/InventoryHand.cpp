// CInventory: the item in hand: taking an item from the bar, grabbing a
// static item, exchanging it, letting it go (the drop back into its slot or
// to its owner on the scene), using it up, handing it to an item box, the
// hand's restoration on entering a location and the gamepad declaration of
// the hand's triggers.
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/FunctionInfo/FunctionDefImplBase.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

// The gamepad action whose triggers the hand declares.
constexpr int32_t kHandPutBackAction = 16;

bool HandInToolHierarchy(const CHierarchyObject& object) {
    const CHierarchy* hierarchy = object.GetHierarchyRaw();
    return hierarchy && hierarchy->IsToolHierarchy();
}

// Hands the item back to its owner on the scene through the owner's
// registered "InsertItem" (the item alone, a bool answer), the bar calling.
// An owner without that method is skipped: the item still goes home by its
// return flight.
bool CallOwnerInsertItem(CInventory& bar, const std::shared_ptr<CHierarchyObject2D>& owner,
                         const std::shared_ptr<CItem>& item) {
    if (!owner || !item) return false;
    using Signature = bool (*)(std::shared_ptr<CItem>);
    std::shared_ptr<CFunctionDef> function = owner->FindFunction("InsertItem", GetSignatureOf<Signature>());
    if (!function || !function->IsCallableOn(owner.get())) return false;
    std::shared_ptr<CItem> argument = item;
    SEventCallInfo info{bar.GetSelf()};
    void* table[2] = {&info, &argument};
    return static_cast<CFunctionDefImplBase<bool>*>(function.get())->InvokeResult(2, table, owner.get());
}

// The item's owner on the scene: the item box it sits in, else the item
// object it belongs to.
std::shared_ptr<CHierarchyObject2D> SceneOwnerOf(CItem& item) {
    if (item.GetOwnerSlot()) return item.GetItemObject();
    return item.GetHolder();
}

// The HUD's text next to the cursor belongs to the item in hand while it is
// held; letting go hides it and forgets its owner.
void HideHandContextText() {
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) {
        hud->HideCursorContextText(false);
        hud->SetCursorContextOwner(nullptr);
    }
}

// The widget input manager drops the widget it tracks and its gesture.
void ResetWidgetInput() {
    std::shared_ptr<IInput> input = GetInput();
    if (std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr)
        manager->ResetInput();
}

bool HasTouchInput() {
    std::shared_ptr<IInput> input = GetInput();
    return input && input->IsTouchAvailable();
}

}  // namespace

void CInventory::DeclareTriggers() { CInventoryBase::DeclareTriggers(); }

void CInventory::GetGamepadTriggers(int32_t action, std::vector<std::pair<int32_t, std::string>>& pairs) {
    if (action != kHandPutBackAction) return;
    pairs.emplace_back(0, "OnGrabItemToHand");
    pairs.emplace_back(1, "OnItemUseEnd");
}

void CInventory::EnterLocation() {
    CInventoryBase::EnterLocation();
    if (HandInToolHierarchy(*this)) return;
    m_ItemInHand.reset();
    m_SourceSlot.reset();
    // An item the saved game kept as taken out is in hand again.
    VisitSlotsOf<CInventorySlot>([&](const std::shared_ptr<CInventorySlot>& slot) {
        std::shared_ptr<CItem> item = slot->GetSlotItem();
        if (!item || item->GetObjectState() != EItemObjectState::TakenOut) return false;
        m_SourceSlot = slot;
        m_ItemInHand = item;
        return true;
    });
}

// --- Taking ---

void CInventory::TakeItemFromBar(const std::shared_ptr<CItem>& item, int cursorState) {
    std::shared_ptr<CItem> held = GetItemInHand();
    if (!item || held == item || IsLocked()) return;
    // The hand holds one item; only a bar item in it can change places.
    if (held && !held->IsCollectable()) return;
    // An item outside the bar gives nothing to take: no narrowed input
    // without an item in hand, and no pick events for nothing picked.
    std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot();
    if (!slot) return;
    if (cursorState != kCursorNone) {
        m_CursorState = cursorState;
        m_SilentPick = false;
    }
    SetItemInputFilter();
    slot->FireTrigger("OnSelectItem");
    if (!held) {
        m_ItemInHand = item;
        m_SourceSlot = slot;
        item->SetObjectState(EItemObjectState::TakenOut);
    } else if (!SwapIntoHand(slot, held, item)) {
        // The take ended without an item changing hands; the one held
        // keeps its narrowed input.
        return;
    }
    MoveSourceSlotLast();
    ShowItemInHand();
    FireActions("OnItemPickFromInv");
    FireTrigger("OnItemPickFromInv");
    if (!m_SilentPick) PlayMechanicsSound("Item_Pick_from_Inventory");
}

bool CInventory::SwapIntoHand(const std::shared_ptr<CInventorySlot>& picked, const std::shared_ptr<CItem>& held,
                              const std::shared_ptr<CItem>& item) {
    if (item->GetType() == EItemType::Composite && !item->IsComplete()) {
        // An unfinished composite item is worked on in its zoom, not held.
        item->OpenCompositeView();
        return false;
    }
    std::shared_ptr<CInventorySlot> source = GetSourceSlot();
    if (!source || !picked->SwapItems(source.get(), nullptr)) return false;
    held->SetObjectState(EItemObjectState::InInventory);
    m_ItemInHand = item;
    item->SetObjectState(EItemObjectState::TakenOut);
    return true;
}

void CInventory::MoveSourceSlotLast() {
    std::shared_ptr<CInventorySlot> source = GetSourceSlot();
    if (!source) return;
    HierarchyObjectPtr parent = source->GetParent();
    CHierarchyObject* holder = CHierarchyObject::From(parent);
    if (!holder) return;
    const HierarchyObjectPtr self = source->GetObjectSelf();
    // Drawn over its neighbours while its item is held; bounded by the
    // number of siblings so a parent that always answers yes cannot hang.
    for (size_t steps = holder->GetChildren().size(); steps > 0 && holder->MoveChildDown(self); --steps) {
    }
}

bool CInventory::GrabItemToHand(const std::shared_ptr<CItem>& item) {
    if (!item || GetItemInHand() || item->IsCollectable()) return false;
    m_ItemInHand = item;
    LogMessage(__FILE__, __LINE__, "zk::CInventory::GrabItemToHand", 0, "Grabbing item %s", item->GetName().c_str());
    item->SetObjectState(EItemObjectState::TakenOut);
    ShowItemInHand();
    SetItemInputFilter();
    FireTrigger("OnGrabItemToHand");
    return true;
}

bool CInventory::ExchangeItemInHand(const std::shared_ptr<CItem>& item) {
    std::shared_ptr<CItem> held = GetItemInHand();
    if (!item || !held || item == held || item->IsCollectable() || held->IsCollectable()) return false;
    CallOwnerInsertItem(*this, held->GetHolder(), held);
    held->OnFlightStart();
    held->SetObjectState(EItemObjectState::OnMap);
    held->OnFlightEnd();
    held->OnReturnedToMap();
    m_ItemInHand = item;
    item->SetObjectState(EItemObjectState::InInventory);
    if (m_CursorState == kCursorAnchored)
        if (std::shared_ptr<CItemObject> object = item->GetItemObject()) {
            std::shared_ptr<IInput> input = GetInput();
            if (std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr)
                manager->SetGrabProxyTarget(rtti_pointer_cast<CWidget>(object->GetSelf()));
        }
    DisarmAutoUse();
    ArmAutoUse();
    ShowItemInHand();
    return true;
}

std::shared_ptr<CItem> CInventory::TakeItemFromHand() {
    std::shared_ptr<CItem> item = GetItemInHand();
    if (!item || item->IsCollectable()) return nullptr;
    ClearItemInputFilter();
    item->SetObjectState(EItemObjectState::OnMap);
    m_ItemInHand.reset();
    m_SourceSlot.reset();
    ShowItemInHand();
    return item;
}

bool CInventory::ReleaseItem(const std::shared_ptr<CItem>& item) {
    if (!item || GetItemInHand() != item || item->IsCollectable()) return false;
    TakeItemFromHand();
    return true;
}

// --- Letting go ---

void CInventory::DropItemInHand(bool withoutReturn, bool keepInput) {
    std::shared_ptr<CItem> item = m_ItemInHand.lock();
    if (!item) return;
    if (HasTouchInput()) HideHandContextText();
    ClearItemInputFilter();
    m_ItemInHand.reset();
    const bool heldAtAnchor =
        m_CursorState == kCursorMouseGrab || m_CursorState == kCursorAnchored || m_CursorState == kCursorGamepadSlot;
    if (!keepInput && !m_DragHover.active && heldAtAnchor) ResetWidgetInput();
    FireTrigger("OnItemUseEnd");
    FireActions("OnItemDrop");
    item->FireActions("OnItemDrop");
    if (item->IsCollectable())
        DropItemToBar(item, withoutReturn);
    else
        DropItemToScene(item, withoutReturn);
    UpdateItemCursor();
}

void CInventory::DropItemToBar(const std::shared_ptr<CItem>& item, bool withoutReturn) {
    FireActions("OnItemDropToInv");
    SortSlots();
    std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot();
    // The hand is empty now: a source slot kept without an item in hand
    // would hold the bar open for good.
    m_SourceSlot.reset();
    if (!slot) return;
    slot->PutItem(item);
    if (m_ShowOnObjectCollect)
        Open();
    else
        Close();
    item->SetObjectState(EItemObjectState::InInventory);
    if (!withoutReturn) FlyItemToSlot(item, SItemCollectRequest{});
}

void CInventory::DropItemToScene(const std::shared_ptr<CItem>& item, bool withoutReturn) {
    CallOwnerInsertItem(*this, SceneOwnerOf(*item), item);
    if (withoutReturn || item->GetSkipFlyAnimation()) {
        item->OnFlightStart();
        item->SetObjectState(EItemObjectState::OnMap);
        item->OnFlightEnd();
        item->OnReturnedToMap();
    } else {
        ReturnItemToMap(item);
        item->SetObjectState(EItemObjectState::OnMap);
    }
    m_SourceSlot.reset();
}

// --- Using up ---

void CInventory::ReleaseItemFromHand(const std::shared_ptr<CItem>& item) {
    if (!item) return;
    if (m_ItemInHand.lock() == item) {
        m_ItemInHand.reset();
        m_SourceSlot.reset();
        HideHandContextText();
        ResetWidgetInput();
        FireTrigger("OnItemUseEnd");
    }
    // The slot is taken first: using the last instance up forgets it.
    std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot();
    item->ConsumeInstance();
    const EItemObjectState state = item->GetObjectState();
    if (slot && (state == EItemObjectState::Gone || state == EItemObjectState::OnMap)) slot->RemoveItem(true);
    ClearItemInputFilter();
    AfterItemReleased();
    UpdateItemCursor();
}

bool CInventory::ConsumeItem(const std::shared_ptr<CItem>& item) {
    if (!item) return false;
    if (item->IsCollectable()) {
        if (GetItemInHand() == item) {
            if (std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot()) slot->RemoveItem(true);
            item->SetObjectState(EItemObjectState::TakenOut);
            Close();
        }
        item->m_Collectable = false;
    }
    return true;
}

void CInventory::AfterItemReleased() {
    // What the player can still do with composite items may have changed
    // with the item that is gone.
    UpdateAllCompItemIndicators();
}

}  // namespace zk
