// CInventory's item flights: making a flight under the right root with the
// first free name, the collect flight from the object an item is taken
// from through the pause point into its slot, the same flight from a given
// place, the drop flight from the hand back into the slot that ends with
// the bar's putting sound, and the flight of a static item from the hand
// back to its owner on the scene.
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemFlightSupport.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Services/EngineRoot.h"

#include <string>

namespace zk {
namespace {

// Where a collect flight waits when the bar names no pause object, and
// where it starts without a source object.
const vec2 kFlightDefaultPause{512.0f, 384.0f};
const vec2 kFlightDefaultStart{0.0f, 768.0f};

// The bar's "Item Flight" settings on a new flight; the start scale is
// the caller's.
void ApplyFlightSettings(CInventory& bar, CItemFlight& flight, const vec2& startScale) {
    flight.SetStartScale(startScale);
    flight.SetSpeedSinMultiplier(bar.m_SpeedSinMultiplier);
    flight.SetMinFlightTime(bar.m_MinFlightTime);
    flight.SetAverageSpeed(bar.m_AverageSpeed);
}

// The collect flight from start through the pause point into the item's
// slot, with the trail; the request's texture when it names one.
void LaunchCollectFlight(CInventory& bar, CItemFlight& flight, const std::shared_ptr<CItem>& item, const vec2& start,
                         float rotation, const SItemCollectRequest& request) {
    ApplyFlightSettings(bar, flight, vec2{bar.m_StartScale, bar.m_StartScale});
    flight.SetStartPosition(start);
    flight.SetStartRotation(rotation);
    flight.SetItem(item, false);
    flight.SetParticleEnabled(true);
    flight.SetParticleTemplate(rtti_pointer_cast<CParticleEffect2D>(bar.m_Particle.lock()));
    const std::shared_ptr<CHierarchyObject2D> pause = bar.m_PausePosition.lock();
    flight.AddWaypoint(pause ? pause->GetPositionAbsolute() : kFlightDefaultPause, vec2{1.0f, 1.0f}, bar.m_PauseTime);
    const std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot();
    flight.AddObjectWaypoint(slot, GetItemIconScale(slot, item), 0.0f);
    flight.StartFlight();
    if (request.flags & SItemCollectRequest::kFlightTexture) flight.SetTextureName(request.text);
}

// The pointer's place on screen; (0, 0) without an input.
vec2 FlightPointerPosition(const CInventory& bar) {
    IMorl* core = bar.GetCore();
    const std::shared_ptr<IInput> input = core ? core->GetInput() : std::shared_ptr<IInput>();
    return input ? input->GetPointerPosition() : vec2{0.0f, 0.0f};
}

}  // namespace

std::shared_ptr<CItemFlight> CInventory::CreateItemFlight(const std::shared_ptr<CItem>& item) {
    const std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return nullptr;
    // Items that go back to the scene fly under their own root.
    const bool collectable = !item || item->IsCollectable();
    HierarchyObjectPtr parent;
    if (const std::shared_ptr<CWidget> root = (collectable ? m_ItemFlightRoot : m_StaticItemFlightRoot).lock())
        parent = root->GetObjectSelf();
    if (!parent)
        if (const std::shared_ptr<CHUD> hud = GetActiveHUD()) parent = hud->GetObjectSelf();
    if (!parent) parent = GetObjectSelf();
    CHierarchyObject* holder = CHierarchyObject::From(parent);
    std::string name;
    for (int i = 0; i <= kItemFlightNameLimit; ++i) {
        name = kItemFlightNamePrefix + std::to_string(i) + "__";
        if (!holder || !holder->FindChild(name)) break;
    }
    CHierarchyObject* made =
        CHierarchyObject::From(hierarchy->CreateObject(CItemFlight::GetStaticTypeInfo(), name, parent));
    return made ? rtti_pointer_cast<CItemFlight>(made->GetSelf()) : nullptr;
}

namespace {

// An item that went to the hand instead of a slot has no slot to fly to: a
// flight would head for the screen's corner. It arrives at once instead.
bool ArrivesWithoutSlot(CItem& item) {
    if (item.GetOwnerSlot()) return false;
    item.OnFlightStart();
    item.OnFlightEnd();
    return true;
}

}  // namespace

void CInventory::FlyItemToInventory(const std::shared_ptr<CItem>& item, const SItemCollectRequest& request) {
    if (!item || ArrivesWithoutSlot(*item)) return;
    const std::shared_ptr<CItemFlight> flight = CreateItemFlight(item);
    if (!flight) return;
    // The flight starts where the player saw the item: the object it is
    // taken from.
    CHierarchyObject* source = CHierarchyObject::From(request.objectToHide);
    const std::shared_ptr<CHierarchyObject2D> source2D =
        source ? rtti_pointer_cast<CHierarchyObject2D>(source->GetSelf()) : std::shared_ptr<CHierarchyObject2D>();
    const vec2 start = source2D ? source2D->GetPositionAbsolute() : kFlightDefaultStart;
    const float rotation = source2D ? source2D->GetRotationAbsolute() : 0.0f;
    LaunchCollectFlight(*this, *flight, item, start, rotation, request);
}

void CInventory::FlyItemFromPosition(const std::shared_ptr<CItem>& item, const vec2& start,
                                     const SItemCollectRequest& request) {
    if (!item || ArrivesWithoutSlot(*item)) return;
    const std::shared_ptr<CItemFlight> flight = CreateItemFlight(item);
    if (!flight) return;
    flight->Rename(flight->GetName() + item->GetName());
    LaunchCollectFlight(*this, *flight, item, start, 0.0f, request);
}

void CInventory::FlyItemToSlot(const std::shared_ptr<CItem>& item, const SItemCollectRequest& request) {
    if (!item || static_cast<int32_t>(item->GetObjectState()) <= 0) return;
    const std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot();
    if (!slot) return;
    const std::shared_ptr<CItemFlight> flight = CreateItemFlight(item);
    if (!flight) return;
    // The picture keeps the size it had in its scene when it leaves.
    const vec2 parentScale = GetParentScaleProduct(item);
    ApplyFlightSettings(*this, *flight, vec2{parentScale.x * item->GetScale().x, parentScale.y * item->GetScale().y});
    // From where the player sees the item in hand, or from the pointer
    // itself when the request asks for it.
    const bool fromPointer = (request.flags & SItemCollectRequest::kFromCursor) != 0;
    flight->SetStartPosition(fromPointer ? FlightPointerPosition(*this) : ItemCursorPosition());
    flight->SetItem(item, false);
    flight->AddObjectWaypoint(slot, GetItemIconScale(slot, item), 0.0f);
    flight->ConnectTriggerTo("OnFinished", GetSelf(), "OnDropAnimEnded");
    flight->StartFlight();
    if (request.flags & SItemCollectRequest::kFlightTexture) flight->SetTextureName(request.text);
}

void CInventory::ReturnItemToMap(const std::shared_ptr<CItem>& item) {
    if (!item) return;
    const std::shared_ptr<CHierarchyObject2D> owner = item->GetHolder();
    const std::shared_ptr<CItemFlight> flight = owner ? CreateItemFlight(item) : nullptr;
    if (!flight) {
        // Nowhere to fly to: the item is back on its location at once.
        item->OnFlightStart();
        item->OnFlightEnd();
        item->OnReturnedToMap();
        return;
    }
    // The picture keeps the size it has in its scene on the way home.
    const vec2 parentScale = GetParentScaleProduct(item);
    const vec2 scale{parentScale.x * item->GetScale().x, parentScale.y * item->GetScale().y};
    ApplyFlightSettings(*this, *flight, scale);
    flight->SetStartPosition(ItemCursorPosition());
    flight->SetItem(item, false);
    flight->AddObjectWaypoint(owner, scale, 0.0f);
    flight->ConnectTriggerTo("OnFinished", item, "OnReturnedToMap");
    flight->StartFlight();
}

void CInventory::OnDropAnimEnded() { PlayMechanicsSound("Item_Putting_in_Inventory"); }

bool CInventory::Validate(const HierarchyObjectPtr& object) {
    const bool speedUsable = CheckItemFlightSpeed(GetPath(), m_AverageSpeed);
    return CInventoryBase::Validate(object) && speedUsable;
}

}  // namespace zk
