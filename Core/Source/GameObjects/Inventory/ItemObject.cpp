// CItemObject: the class definition, the registry of loaded item objects,
// picking the item up (pointer, use, gamepad), the gestures handed to the
// inventory, the return of the item to the object, the hints and the fonts.

#include "Core/Source/GameObjects/Inventory/ItemObject.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <mutex>

namespace zk {

ZK_RTTI_IMPLEMENT(CItemObject, CGameObject, 0)

namespace {

// The gamepad input actions of the engine's action table the object offers.
constexpr int32_t kGamepadPick = 11;
constexpr int32_t kGamepadGrab = 15;
constexpr int32_t kGamepadPutBack = 16;

constexpr char kPickUpHintField[] = "Pick Up Hint";
constexpr char kSwitcherHintField[] = "Hint text on switcher";
constexpr char kNoItemRelated[] = "No Item Related";

// The registry: loading may run on loader threads, so it is guarded.
struct SItemObjectRegistry {
    std::mutex lock;
    std::vector<std::weak_ptr<CItemObject>> objects;
};

SItemObjectRegistry& Registry() {
    static SItemObjectRegistry registry;
    return registry;
}

}  // namespace

bool CItemObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemObject;
    FieldTable<C> fields(type);
    for (const char* event : {"OnPickuping", "OnPickup"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Field("Item reference", &C::m_Item);
    fields.Field("Flight item texture", &C::m_FlightTexture, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Start rotation", &C::m_StartRotation).Step(0.01f).Precision(2);
    fields.Field(kPickUpHintField, &C::m_PickUpHint, kFieldDisplayedText)
        .Description("Text to show, when this item is highlighted by HintSystem.");
    fields.Field(kSwitcherHintField, &C::m_SwitcherHint, kFieldDisplayedText);
    fields.Field("Resize On Flight End", &C::m_ResizeOnFlightEnd);
    DeclareFunction(type, "ItemFlightEnd", &C::ItemFlightEnd, 0);
    DeclareFunction(type, "InsertItem", &C::InsertItemByName, 0);
    DeclareFunction(type, "UseOnObject", &C::UseOnObjectByName, 0);
    DeclareFunction(type, "UseObject", &C::UseObject, 0);
    DeclareFunction(type, "ShowDraggedItem", &C::ShowDraggedItem, 0);
    DeclareFunction(type, "HideDraggedItem", &C::HideDraggedItem, 0);
    return true;
}

// --- Registry ---

std::vector<std::shared_ptr<CItemObject>> CItemObject::GetRegisteredObjects() {
    SItemObjectRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    std::vector<std::shared_ptr<CItemObject>> live;
    for (const std::weak_ptr<CItemObject>& entry : registry.objects)
        if (std::shared_ptr<CItemObject> object = entry.lock()) live.push_back(std::move(object));
    return live;
}

std::shared_ptr<CItemObject> CItemObject::FindObjectOf(const std::shared_ptr<CItem>& item) {
    if (!item) return nullptr;
    for (const std::shared_ptr<CItemObject>& object : GetRegisteredObjects())
        if (object->GetInventoryItem() == item) return object;
    return nullptr;
}

void CItemObject::OnLoad() {
    CGameObject::OnLoad();
    std::shared_ptr<CItemObject> self = rtti_pointer_cast<CItemObject>(GetSelf());
    if (!self) return;
    {
        SItemObjectRegistry& registry = Registry();
        std::lock_guard<std::mutex> guard(registry.lock);
        // Entries of objects that died without their clean-up go, so that
        // the list does not grow with every location loaded.
        std::erase_if(registry.objects, [](const std::weak_ptr<CItemObject>& entry) { return entry.expired(); });
        registry.objects.push_back(self);
    }
    if (std::shared_ptr<CItem> item = GetInventoryItem()) item->SetItemObject(self);
}

void CItemObject::Uninitialize() {
    {
        SItemObjectRegistry& registry = Registry();
        std::lock_guard<std::mutex> guard(registry.lock);
        auto mine = std::find_if(registry.objects.begin(), registry.objects.end(),
                                 [this](const std::weak_ptr<CItemObject>& entry) {
                                     std::shared_ptr<CItemObject> object = entry.lock();
                                     return object && object.get() == this;
                                 });
        if (mine != registry.objects.end()) registry.objects.erase(mine);
    }
    CGameObject::Uninitialize();
}

// --- The item ---

std::shared_ptr<CWidget> CItemObject::GetItem() { return GetInventoryItem(); }

std::shared_ptr<CItem> CItemObject::GetInventoryItem() { return m_Item.lock(); }

std::string CItemObject::GetItemDisplayName() {
    std::shared_ptr<CItem> item = GetInventoryItem();
    return item ? item->GetDisplayName() : std::string(kNoItemRelated);
}

// --- Picking up ---

bool CItemObject::PickUp(bool instant) {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (std::shared_ptr<CItem> held = inventory ? inventory->GetItemInHand() : nullptr) {
        // Holding its own item, the player puts it down here; holding
        // another, nothing is picked up.
        if (held == GetInventoryItem()) inventory->DropItemInHand(true, false);
        return false;
    }
    std::shared_ptr<CItem> item = GetInventoryItem();
    if (!item) return false;
    FireActions("OnPickuping");
    item->SetItemObject(rtti_pointer_cast<CItemObject>(GetSelf()));
    // A refused item stays where it is, and so does its object.
    if (!CollectItem(item, instant)) return false;
    FireActions("OnPickup");
    SetActive(false);
    SetNoInput(true);
    FadeOutOverFadeTime();
    MarkAsUsed();
    return true;
}

bool CItemObject::CollectItem(const std::shared_ptr<CItem>& item, bool instant) {
    SItemCollectRequest request;
    if (!m_FlightTexture.empty()) request.flags |= SItemCollectRequest::kFlightTexture;
    if (instant) request.flags |= SItemCollectRequest::kInstant;
    request.objectToHide = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    request.text = m_FlightTexture;
    if (instant) return item->Collect(request);
    // The flight made from the object starts turned as "Start rotation";
    // the object itself keeps its own.
    const float rotation = GetRotationAbsolute();
    SetRotationAbsolute(m_StartRotation);
    const bool collected = item->Collect(request);
    SetRotationAbsolute(rotation);
    return collected;
}

void CItemObject::UseObject(bool) {
    CComment::HideAll();
    PickUp(false);
}

void CItemObject::UseOnObject(const std::shared_ptr<CWidget>& item) {
    std::shared_ptr<CItem> own = GetInventoryItem();
    if (!own || item != own) return;
    CComment::HideAll();
    PickUp(false);
}

void CItemObject::MouseClick(int32_t kind, const vec2& position) {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    CGameObject::MouseClick(kind, position);
    // 0: the left button, 3: a touch.
    if (kind == 0 || kind == 3) UseObject(false);
}

// --- The item back on the map ---

void CItemObject::ItemFlightEnd() {
    SetActive(true);
    SetNoInput(false);
    SetEnabled(true);
    FinishFade();
    Show();
    color opaque = GetColor();
    opaque.a = 1.0f;
    SetColor(opaque);
    if (!m_ResizeOnFlightEnd) return;
    std::shared_ptr<CItem> item = GetInventoryItem();
    if (item && GetTextureName() == item->GetItemBoxIconImage()) FitToFrame();
}

bool CItemObject::InsertItem(const std::shared_ptr<CItem>& item) {
    if (item && item != GetInventoryItem()) {
        m_Item = item;
        SetTextureName(item->GetItemBoxIconImage());
    }
    return true;
}

bool CItemObject::InsertItemByName(std::shared_ptr<CItem> item) { return InsertItem(item); }

void CItemObject::UseOnObjectByName(std::shared_ptr<CItem> item) { UseOnObject(item); }

// --- Pointer ---

void CItemObject::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CGameObject::MouseEnter(previous, position);
    if (!IsActive()) return;
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetLayerCursor(kPickUpCursorLayer, "Pick Up");
}

void CItemObject::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CGameObject::MouseLeave(next, position);
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetLayerCursor(kPickUpCursorLayer, std::string());
}

bool CItemObject::GrabsOnPress() {
    std::shared_ptr<CItem> item = GetInventoryItem();
    return item && !item->IsCollectable();
}

void CItemObject::GetExpectedGestures(std::set<int>& kinds) {
    std::shared_ptr<CItem> item = GetInventoryItem();
    const bool isStatic = item && !item->IsCollectable();
    std::shared_ptr<IInput> input = GetInput();
    if (isStatic && input && input->IsTouchAvailable()) kinds.insert(EGestureType::Drag);
    kinds.insert(isStatic ? EGestureType::Grab : EGestureType::Tap);
}

// --- Gestures: the inventory's handling of the item in hand ---

void CItemObject::DragStart(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemDragStart(info, rtti_pointer_cast<CWidget>(GetSelf()), GetInventoryItem());
}
void CItemObject::DragUpdate(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemDragUpdate(info);
}
void CItemObject::DragEnd(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemDragEnd(info);
}
void CItemObject::DragCancel(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemDragCancel(info);
}
void CItemObject::GrabStart(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemGrabStart(info, rtti_pointer_cast<CWidget>(GetSelf()), GetInventoryItem());
}
void CItemObject::GrabUpdate(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemGrabUpdate(info, rtti_pointer_cast<CWidget>(GetSelf()));
}
void CItemObject::GrabEnd(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance())
        bar->HandleItemGrabEnd(info, rtti_pointer_cast<CWidget>(GetSelf()));
}
void CItemObject::GrabCancel(SGrabGestureEventInfo* info) {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->HandleItemGrabCancel(info);
}

void CItemObject::ShowDraggedItem() {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->SetDraggedItemVisible(true);
}

void CItemObject::HideDraggedItem() {
    if (std::shared_ptr<CInventory> bar = CInventory::GetInstance()) bar->SetDraggedItemVisible(false);
}

// --- Gamepad ---

void CItemObject::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    std::shared_ptr<CItem> item = GetInventoryItem();
    if (item && item->GetObjectState() == EItemObjectState::TakenOut)
        actions.push_back(kGamepadPutBack);
    else if (item && item->IsCollectable())
        actions.push_back(kGamepadPick);
    else
        actions.push_back(kGamepadGrab);
}

bool CItemObject::OnGamepadAction(int32_t action) {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    std::shared_ptr<CItem> item = GetInventoryItem();
    if (!item) return false;
    const bool isStatic = !item->IsCollectable();
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    switch (action) {
        case kGamepadPick:
            UseObject(false);
            return true;
        case kGamepadGrab:
            // The gamepad's cursor keeps its own step going: the grab is
            // not reported as handled.
            if (isStatic && inventory) GrabByGamepad();
            return false;
        case kGamepadPutBack:
            if (!isStatic || !inventory) return false;
            inventory->DropItemInHand(true, false);
            if (std::shared_ptr<CProject_GamepadInput> pad = CProject_GamepadInput::GetInstance())
                pad->SetActiveElement(nullptr);
            return true;
        default:
            return false;
    }
}

void CItemObject::GrabByGamepad() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    std::shared_ptr<CPanel> panel = inventory->GetDragItemPanel();
    if (panel) panel->SetPositionAbsolute(GetPositionAbsolute());
    inventory->SetItemCursorState(CInventory::kCursorAnchored);
    inventory->SetSilentPick(false);
    UseObject(false);
    // Taking the item may have made the panel; the gamepad moves it on.
    panel = inventory->GetDragItemPanel();
    std::shared_ptr<CProject_GamepadInput> pad = CProject_GamepadInput::GetInstance();
    if (panel && pad) pad->SetActiveElement(panel);
}

// --- Hints ---

bool CItemObject::HasCustomHint() {
    std::shared_ptr<CItem> item = GetInventoryItem();
    return item && item->IsCollectable() && IsActive();
}

void CItemObject::OnItemHighlighted(std::vector<std::shared_ptr<CItem>>& items) {
    if (std::shared_ptr<CItem> item = GetInventoryItem()) items.push_back(item);
}

// --- Fonts and creation ---

void CItemObject::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CGameObject::GatherFontTexts(out);
    if (std::string font; CComment::GetMinorFontName(font)) {
        out.emplace_back(font, m_PickUpHint);
        out.emplace_back(font, m_SwitcherHint);
    } else {
        LogError(__FILE__, __LINE__, "zk::CItemObject::GatherFontTexts", 0,
                 "[GatherFontTexts] Unable to get font name for ItemObjectHint from CComment in %s!",
                 GetPath().c_str());
    }
}

bool CItemObject::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                                  std::string& extraChars) {
    if (fieldName != kPickUpHintField && fieldName != kSwitcherHintField)
        return CGameObject::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
    fontNames.push_back("BlackBar" + GetGameContentSuffix(contentKind));
    return true;
}

void CItemObject::ApplyCreationDefaults() {
    CGameObject::ApplyCreationDefaults();
    if (GetClassName() != "CItemObject") return;
    if (std::shared_ptr<IProperty> pivot = FindProperty("Pivot In Center", std::string())) pivot->SetBool(true);
}

}  // namespace zk
