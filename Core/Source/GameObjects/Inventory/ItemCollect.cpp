// CItem: collecting the item from its location, the flights that bring it
// into its slot or back to the map, its counter, its holder links and the
// use of its instances.
#include "Core/Source/GameObjects/Inventory/Item.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventoryNames.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/ItemFlightSupport.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/GameObjects/Switchers/CompositeItemZoomSwitcher.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Services/ReportForwards.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace zk {

bool CItem::Collect(const SItemCollectRequest& request) {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory || GetObjectState() == EItemObjectState::Gone) return false;
    std::shared_ptr<CItem> self = rtti_pointer_cast<CItem>(GetSelf());
    const bool collectable = IsCollectable();
    if ((request.flags & SItemCollectRequest::kShowOnItemPanel) && collectable) {
        std::shared_ptr<CNewObjectPanel> panel = inventory->GetItemPanel();
        if (panel && panel->AddNewObject(self, request)) {
            NotifyPickedFromLocation(false);
            ReportCollection();
            return true;
        }
        // Without a panel, or one that cannot show the item, the item goes
        // the ordinary way into the bar.
    }
    // A refused item stays where it is: nothing is reported, so the scene
    // object that offered it stays in place.
    if (!inventory->AddItem(self)) return false;
    if ((request.flags & SItemCollectRequest::kFromCursor) && collectable) {
        inventory->FlyItemToSlot(self, request);
    } else if ((request.flags & SItemCollectRequest::kInstant) && collectable) {
        OnFlightStart();
        OnFlightEnd();
    } else {
        if (!collectable)
            if (auto hidden = rtti_pointer_cast<CHierarchyObject2D>(request.objectToHide)) hidden->SetVisible(false);
        inventory->FlyItemToInventory(self, request);
    }
    NotifyPickedFromLocation(true);
    ReportCollection();
    return true;
}

void CItem::ReportCollection() {
    // The game event reporter has no item-collection report yet; the
    // achievements and the feature pack hear of collectable items.
    if (!IsCollectable()) return;
    HierarchyObjectPtr self = GetObjectSelf();
    NotifyAchievementEvent(self, EAchievementEvent::Collect, EAchievementCategory::Item, self, -1.0f);
    NotifyItemEvent();
}

void CItem::CheatCollect() {
    if (!AreCheatsEnabled() || !IsCollectable()) return;
    const EItemType type = GetType();
    if (!(m_ObjectState < 1 || (type != EItemType::Normal && m_InstancesLeft > 0))) return;
    if (type == EItemType::Parts && m_InstancesCollected >= m_PartsNeeded) return;
    if (type == EItemType::Parts && m_PartsNeeded - m_InstancesCollected > 1) {
        m_InstancesLeft = 0;
        m_InstancesCollected = m_PartsNeeded - 1;
    }
    SItemCollectRequest request;
    request.flags = SItemCollectRequest::kInstant;
    Collect(request);
}

void CItem::NotifyPickedFromLocation(bool playSound) {
    FireTrigger("OnPickedFromLocation");
    FireActions("OnPickedFromLocation");
    if (playSound) PlayMechanicsSound(IsCollectable() ? "Item_Finding" : "Item_Static_Finding");
}

int32_t CItem::ConsumeInstance() {
    if (GetType() != EItemType::Multiple) {
        m_OwnerSlot = nullptr;
        SetObjectState(EItemObjectState::Gone);
        m_InstancesCollected = 0;
        return 0;
    }
    --m_InstancesCollected;
    if (m_InstancesCollected < 1 && m_PendingUses <= 0) {
        m_OwnerSlot = nullptr;
        SetObjectState(m_InstancesLeft >= 1 ? EItemObjectState::OnMap : EItemObjectState::Gone);
    }
    if (m_InstancesCollected > 0 || m_PendingUses > 0) SetObjectState(EItemObjectState::InInventory);
    if (std::shared_ptr<CInventorySlot> slot = GetOwnerSlot()) slot->RefreshDisplay();
    return m_InstancesCollected;
}

void CItem::IncrementItemCounter() {
    ++m_ItemCounter;
    if (m_ItemCounter < m_PartsNeeded)
        FireActions("OnItemCounterChange");
    else if (m_ItemCounter == m_PartsNeeded)
        FireActions("OnItemCounterFinished");
}

void CItem::OnFlightStart() {
    ++m_FlightsInProgress;
    FireActions(inv_names::kOnFlightStart);
}

void CItem::OnFlightEnd() {
    if (m_PendingUses > 0) {
        ++m_InstancesCollected;
        --m_InstancesLeft;
        --m_PendingUses;
        IncrementItemCounter();
    }
    if (m_ObjectState > 0) {
        SpawnDockParticle();
        if (GetType() == EItemType::Composite && !m_IsComplete && !m_ZoomSwitcher.lock()) CreateCompositeZoomSwitcher();
    }
    if (std::shared_ptr<CInventorySlot> slot = GetOwnerSlot()) {
        ReadCompositeState();
        slot->RefreshDisplay();
        if (std::shared_ptr<CInventory> inventory = slot->GetInventory()) inventory->UpdateAllCompItemIndicators();
    }
    // A flight end without its start (a stray call by name) leaves the
    // count at 0 rather than below it.
    m_FlightsInProgress = std::max(0, m_FlightsInProgress - 1);
    FireActions(inv_names::kOnFlightEnd);
    if (std::shared_ptr<CHierarchyObject2D> holder = m_OwnerSlot.lock()) CallHolderFunction(holder, "ItemFlightEnd");
}

void CItem::OnReturnedToMap() {
    if (GetObjectState() == EItemObjectState::Gone) return;
    FireActions("OnReturnedToMap");
    std::shared_ptr<CHierarchyObject2D> holder = GetHolder();
    if (!holder) return;
    CallHolderFunction(holder, "ItemFlightEnd");
    CallHolderFunction(holder, "ItemReturnedToMap");
}

void CItem::CallHolderFunction(const std::shared_ptr<CHierarchyObject2D>& holder, const std::string& name) {
    using Signature = void (*)(std::shared_ptr<CItem>);
    std::shared_ptr<CFunctionDef> function = holder->FindFunction(name, GetSignatureOf<Signature>());
    if (!function || !function->IsCallableOn(holder.get())) return;
    std::shared_ptr<CItem> self = rtti_pointer_cast<CItem>(GetSelf());
    SEventCallInfo info{holder->GetSelf()};
    void* table[2] = {&info, &self};
    function->Invoke(2, table, holder.get());
}

void CItem::SpawnDockParticle() {
    if (m_DockParticleSpawned) return;
    std::shared_ptr<CInventorySlot> slot = GetOwnerSlot();
    if (!slot) return;
    m_DockParticleSpawned = true;
    CreateDockParticle(slot);
}

void CItem::SetOwnerSlot(const std::shared_ptr<CHierarchyObject2D>& slot) { m_OwnerSlot = slot; }

void CItem::SetItemObject(const std::shared_ptr<CItemObject>& object) {
    const bool editor = IsInToolHierarchy();
    if (!m_OwnerSlot.lock() && object && !editor) m_OwnerSlot = object;
    m_ItemObject = object;
}

std::shared_ptr<CItemObject> CItem::GetItemObject() { return m_ItemObject.lock(); }

std::shared_ptr<CInventorySlot> CItem::GetOwnerSlot() { return rtti_pointer_cast<CInventorySlot>(m_OwnerSlot.lock()); }

std::shared_ptr<CHierarchyObject2D> CItem::GetOwnerSlotObject() { return m_OwnerSlot.lock(); }

std::shared_ptr<CHierarchyObject2D> CItem::GetHolder() {
    if (std::shared_ptr<CHierarchyObject2D> owner = m_OwnerSlot.lock()) return owner;
    return m_ItemObject.lock();
}

void CItem::GetInventoryWorlds(std::vector<std::shared_ptr<CInventoryWorldDefinition>>& worlds) {
    for (const reference_ptr<CInventoryWorldDefinition>& entry : m_Worlds)
        if (std::shared_ptr<CInventoryWorldDefinition> world = entry.lock()) worlds.push_back(std::move(world));
}

// An entry that resolves to nothing stands for the default world, which is
// the empty reference: comparing the locked entry covers both.
bool CItem::BelongsToInventoryWorld(const std::shared_ptr<CInventoryWorldDefinition>& world) {
    for (const reference_ptr<CInventoryWorldDefinition>& entry : m_Worlds)
        if (entry.lock() == world) return true;
    return false;
}

}  // namespace zk
