// The IHOS inventory: its fields, the start of an instance (a kept list
// restored, or a new row generated and filled), the first-come first-served
// fill of the list from the scene's pickups, the direct placing of a
// definition, the finish and the location events that suspend and show the
// list.

#include "Core/Source/GameObjects/Items/IHOSInventory.h"

#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/IHOSSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstddef>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSInventory, CItemV2Inventory, 0)

namespace {

// The source the inventory's log lines name (the IHOS unit, not this file).
constexpr const char* kIHOSLogSource = "Core/Source/GameObjects/Items/IHOS";
constexpr const char* kLayoutObjectName = "__Layout";
constexpr const char* kInstanceStartEvent = "OnInstanceStart";
constexpr const char* kInstanceLeaveEvent = "OnInstanceLeave";
constexpr const char* kInstanceFinishEvent = "OnInstanceFinish";

using IHOSItemList = std::vector<std::shared_ptr<CIHOSItemInstance>>;

// The items of the pickups that may take a free slot: IHOS items not yet
// given one, of a listed IHOS definition, in the order of the pickups.
IHOSItemList CollectListCandidates(const std::vector<std::shared_ptr<CItemV2Pickup>>& pickups) {
    IHOSItemList candidates;
    for (const std::shared_ptr<CItemV2Pickup>& pickup : pickups) {
        std::shared_ptr<CIHOSItemInstance> item = rtti_pointer_cast<CIHOSItemInstance>(pickup->GetItemInstance());
        if (!item || item->IsAssignedToSlot()) continue;
        std::shared_ptr<CIHOSItemDef> definition = rtti_pointer_cast<CIHOSItemDef>(item->GetDefinition());
        if (definition && definition->IsListed()) candidates.push_back(std::move(item));
    }
    return candidates;
}

}  // namespace

bool CIHOSInventory::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CIHOSInventory;
    FieldTable<C> fields(type);
    fields.Field("Insert Flight Speed", &C::m_InsertFlightSpeed);
    fields.Field("Drop Flight Speed", &C::m_DropFlightSpeed);
    for (const char* event : {kInstanceStartEvent, kInstanceLeaveEvent, kInstanceFinishEvent})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

std::shared_ptr<CIHOSInstance> CIHOSInventory::GetCurrentInstance() const { return m_CurrentInstance.lock(); }

bool CIHOSInventory::IsInitialized() { return m_CurrentInstance.lock() != nullptr; }

int32_t CIHOSInventory::GetItemsCount() {
    std::shared_ptr<CIHOSInstance> instance = m_CurrentInstance.lock();
    return instance ? instance->GetItemsCount() : 0;
}

void CIHOSInventory::SetupLayout() {
    CItemV2Inventory::SetupLayout();
    m_Initialized = true;
}

void CIHOSInventory::OnItemArrived(const std::shared_ptr<CItemV2Instance>& item) {
    if (std::shared_ptr<CIHOSInstance> instance = m_CurrentInstance.lock()) instance->OnItemArrived(item);
}

bool CIHOSInventory::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item) {
    // Any other class of item becomes empty, which the item inventory refuses.
    return CItemV2Inventory::CanAcceptItem(rtti_pointer_cast<CIHOSItemInstance>(item));
}

bool CIHOSInventory::AddItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) {
    const bool added = CItemV2Inventory::AddItem(rtti_pointer_cast<CIHOSItemInstance>(item), animate);
    if (added)
        if (std::shared_ptr<CIHOSInstance> instance = m_CurrentInstance.lock()) instance->OnItemAdded(item);
    return added;
}

// --- Starting an instance ---

bool CIHOSInventory::StartInstance(const std::shared_ptr<CIHOSInstance>& instance) {
    if (!instance) return false;
    // One instance at a time: the running one again succeeds, any other is
    // refused.
    if (std::shared_ptr<CIHOSInstance> current = m_CurrentInstance.lock()) return current == instance;
    LogMessage(kIHOSLogSource, __LINE__, "zk::CIHOSInventory::StartInstance", 0, "Starting IHOS instance '%s'...",
               instance->GetPath().c_str());
    if (std::shared_ptr<CItemInvSlotsLayout> kept = instance->GetSlotsLayout()) return RestoreList(instance, kept);
    return StartNewList(instance);
}

bool CIHOSInventory::RestoreList(const std::shared_ptr<CIHOSInstance>& instance,
                                 const std::shared_ptr<CItemInvSlotsLayout>& layout) {
    LogMessage(kIHOSLogSource, __LINE__, "zk::CIHOSInventory::StartInstance", 0, "Restoring old instance ...");
    layout->MoveTo(GetObjectSelf());
    layout->SetPosition(vec2{0.0f, 0.0f});
    layout->SetVisible(true);
    m_CurrentInstance = instance;
    m_SlotLayout = layout;
    // The slots keep the definitions and items they had: no fill.
    SetVisible(true);
    return true;
}

bool CIHOSInventory::StartNewList(const std::shared_ptr<CIHOSInstance>& instance) {
    LogMessage(kIHOSLogSource, __LINE__, "zk::CIHOSInventory::StartInstance", 0, "Creating new instance ...");
    std::shared_ptr<CItemInvSlotsLayout> layout = CreateListLayout();
    if (!layout) return false;
    layout->SetInventory(InventorySelf());
    layout->SetPosition(vec2{0.0f, 0.0f});
    m_CurrentInstance = instance;
    LogMessage(kIHOSLogSource, __LINE__, "zk::CIHOSInventory::StartInstance", 0, "Generating slots ...");
    if (!layout->GenerateSlots()) {
        // The layout made stays where it is; it does not become the list.
        m_CurrentInstance.reset();
        return false;
    }
    m_SlotLayout = layout;
    LogMessage(kIHOSLogSource, __LINE__, "zk::CIHOSInventory::StartInstance", 0, "Filling slots ...");
    FillIHOSList();
    SetVisible(true);
    return true;
}

std::shared_ptr<CItemInvSlotsLayout> CIHOSInventory::CreateListLayout() {
    return CreateChildAs<CIHOSSlotsLayout>(kLayoutObjectName);
}

// --- Filling the list ---

void CIHOSInventory::FillIHOSList() {
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotLayout();
    std::shared_ptr<CIHOSInstance> instance = m_CurrentInstance.lock();
    if (!layout || !instance) return;
    // A copy: giving a slot its definition must not disturb the walk.
    const CItemInvSlotsLayout::SlotList slots = layout->GetSlots();
    std::vector<std::shared_ptr<CItemV2Pickup>> pickups;
    instance->CollectItemPickups(pickups);
    const IHOSItemList candidates = CollectListCandidates(pickups);
    // A slot waiting for an item is active; a free one is not until it gets
    // a definition.
    for (const reference_ptr<CItemV2Owner>& entry : slots)
        if (std::shared_ptr<CIHOSItemSlot> slot = rtti_pointer_cast<CIHOSItemSlot>(entry.lock()))
            slot->SetActive(slot->GetDefinition() != nullptr);
    LogMessage(kIHOSLogSource, __LINE__, "zk::CIHOSInventory::FillIHOSList", 0, "Found %d active IHOS items ...",
               static_cast<int>(candidates.size()));
    size_t next = 0;
    for (const reference_ptr<CItemV2Owner>& entry : slots) {
        if (next >= candidates.size()) break;
        std::shared_ptr<CIHOSItemSlot> slot = rtti_pointer_cast<CIHOSItemSlot>(entry.lock());
        if (!slot || slot->GetDefinition()) continue;
        const std::shared_ptr<CIHOSItemInstance>& item = candidates[next++];
        slot->SetActive(true);
        slot->SetDefinition(rtti_pointer_cast<CIHOSItemDef>(item->GetDefinition()));
        item->SetAssignedToSlot(true);
        LogWarning(kIHOSLogSource, __LINE__, "zk::CIHOSInventory::FillIHOSList", 0, "'%s' item assigned to '%s' slot",
                   item->GetName().c_str(), slot->GetName().c_str());
    }
    layout->RefreshSlots();
}

bool CIHOSInventory::AddDefinitionToList(const std::shared_ptr<CIHOSItemDef>& definition) {
    if (!definition) return false;
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotLayout();
    if (!layout || !m_CurrentInstance.lock()) return false;
    const CItemInvSlotsLayout::SlotList slots = layout->GetSlots();
    for (const reference_ptr<CItemV2Owner>& entry : slots) {
        std::shared_ptr<CIHOSItemSlot> slot = rtti_pointer_cast<CIHOSItemSlot>(entry.lock());
        if (!slot || slot->GetDefinition()) continue;
        // "Listed" is not asked, and no item is made or marked.
        slot->SetActive(true);
        slot->SetDefinition(definition);
        LogWarning(kIHOSLogSource, __LINE__, "zk::CIHOSInventory::AddDefinitionToList", 0,
                   "'%s' item definition assigned to '%s' slot", definition->GetName().c_str(),
                   slot->GetName().c_str());
        return true;
    }
    return false;
}

// --- Finishing and the location events ---

void CIHOSInventory::FinishCurrentInstance() {
    std::shared_ptr<CIHOSInstance> instance = m_CurrentInstance.lock();
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotLayout();
    if (!instance || !layout) return;
    m_CurrentInstance.reset();
    m_SlotLayout.reset();
    layout->ClearSlots();
    // When the instance finishes already (its final item landed), this
    // returns at once; otherwise its events fire here, before ours.
    instance->FinishInstance();
    if (CHierarchy* hierarchy = GetHierarchyRaw()) hierarchy->DestroyObject(layout->GetObjectSelf());
    SetVisible(false);
    FireActions(kInstanceFinishEvent);
}

void CIHOSInventory::LeaveLocation() {
    CItemV2Inventory::LeaveLocation();
    std::shared_ptr<CIHOSInstance> instance = m_CurrentInstance.lock();
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotLayout();
    if (!instance) {
        SetVisible(false);
        return;
    }
    if (!instance->SuspendInstance(layout)) {
        LogError(kIHOSLogSource, __LINE__, "zk::CIHOSInventory::LeaveLocation", 0,
                 "Error during leaving IHOS instance !");
        KeepLatestList(instance, layout);
    }
    m_CurrentInstance.reset();
    m_SlotLayout.reset();
    FireActions(kInstanceLeaveEvent);
}

void CIHOSInventory::KeepLatestList(const std::shared_ptr<CIHOSInstance>& instance,
                                    const std::shared_ptr<CItemInvSlotsLayout>& layout) {
    // Only an instance that still keeps an older list is mended: that list
    // goes, and the one just played is kept in its place.
    if (!layout || !instance->GetSlotsLayout()) return;
    if (std::shared_ptr<CItemInvSlotsLayout> stale = instance->ReleaseSlotsLayout())
        if (CHierarchy* hierarchy = stale->GetHierarchyRaw()) hierarchy->DestroyObject(stale->GetObjectSelf());
    instance->SuspendInstance(layout);
}

void CIHOSInventory::EnterLocation() {
    // The item inventory's first-enter step.
    CItemV2Inventory::EnterLocation();
    SetVisible(m_CurrentInstance.lock() && GetSlotLayout());
}

}  // namespace zk
