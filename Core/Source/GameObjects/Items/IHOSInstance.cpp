// The IHOS instance: its fields, the lists of created and running instances,
// and the scene's life (start, suspension with its list, finish) with the
// final item that ends it. The location, tap and cheat hooks are in
// IHOSInstancePlay.cpp.

#include "Core/Source/GameObjects/Items/IHOSInstance.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSInstance, CHierarchyObject, 0)

bool CIHOSInstance::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CIHOSInstance;
    FieldTable<C> fields(type);
    fields.Field("Items Count", &C::m_ItemsCount);
    fields.Field("Auto Start", &C::m_AutoStart);
    fields.Field("Final Item", &C::m_FinalItem);
    fields.Field("Additional Items Roots", &C::m_AdditionalItemsRoots);
    fields.Field("Auto Leave", &C::m_AutoLeave);
    // State the instance keeps itself.
    fields.Field("IHOS Enabled", &C::m_IHOSEnabled, kFieldFlag1);
    fields.Field("Running", &C::m_Running, kFieldFlag1);
    fields.Field("Finished", &C::m_Finished, kFieldFlag1);
    fields.Field("Slots Layout", &C::m_SlotsLayout, kFieldFlag1);
    fields.Field("Inventory", &C::m_Inventory, kFieldFlag1);
    fields.Plain("", "Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    fields.Bit("All Conditions Must Be True", &C::m_BoolFields, kAllConditionsBit);
    for (const char* event : {"OnStarted", "OnFinishing", "OnFinished"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

namespace {

using IHOSInstanceList = std::vector<std::weak_ptr<CIHOSInstance>>;

// Every created instance, in creation order (the hints walk it).
IHOSInstanceList& IHOSCreatedInstances() {
    static IHOSInstanceList instances;
    return instances;
}

// The instances running in the IHOS inventory.
IHOSInstanceList& IHOSRunningInstances() {
    static IHOSInstanceList instances;
    return instances;
}

// Drops the first entry that is the instance; gone entries match nothing.
void IHOSDropFirstEntry(IHOSInstanceList& list, const CIHOSInstance* instance) {
    auto found = std::find_if(list.begin(), list.end(), [instance](const std::weak_ptr<CIHOSInstance>& entry) {
        std::shared_ptr<CIHOSInstance> held = entry.lock();
        return held && held.get() == instance;
    });
    if (found != list.end()) list.erase(found);
}

// The project's game time; 0 without a project.
int32_t IHOSGameTime(const CHierarchyObject& object) {
    std::shared_ptr<CProject> project = FindOwningProject(object);
    return project ? project->GetGameTime() : 0;
}

// Whether the object's map is the one the player is in. Without a project
// nobody switches maps, and the object's own map counts as current.
bool IHOSIsOwnMapCurrent(const CHierarchyObject& object) {
    std::shared_ptr<CProject> project = FindOwningProject(object);
    if (!project) return true;
    std::shared_ptr<IHierarchy> current = project->GetCurrentHierarchy();
    return current && current.get() == static_cast<IHierarchy*>(object.GetHierarchyRaw());
}

// The first back switcher below the root of the object's map.
std::shared_ptr<CBackSwitcher> IHOSFirstBackSwitcher(CHierarchyObject& object) {
    std::vector<std::shared_ptr<CBackSwitcher>> switchers;
    object.CollectInHierarchy(switchers);
    return switchers.empty() ? nullptr : switchers.front();
}

void IHOSSetHudMode(int mode) {
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->SetHUDMode(mode, false);
}

}  // namespace

// --- The lists ---

std::shared_ptr<CIHOSInstance> CIHOSInstance::GetInstanceAt(unsigned index) {
    const IHOSInstanceList& instances = IHOSCreatedInstances();
    return index < instances.size() ? instances[index].lock() : nullptr;
}

unsigned CIHOSInstance::GetInstanceCount() { return static_cast<unsigned>(IHOSCreatedInstances().size()); }

std::vector<std::shared_ptr<CIHOSInstance>> CIHOSInstance::GetRunningInstances() {
    std::vector<std::shared_ptr<CIHOSInstance>> running;
    for (const std::weak_ptr<CIHOSInstance>& entry : IHOSRunningInstances())
        if (std::shared_ptr<CIHOSInstance> instance = entry.lock()) running.push_back(std::move(instance));
    return running;
}

bool CIHOSInstance::IsAnyInstanceRunning() {
    // An instance that went away while it ran is not running any more.
    return std::any_of(IHOSRunningInstances().begin(), IHOSRunningInstances().end(),
                       [](const std::weak_ptr<CIHOSInstance>& entry) { return !entry.expired(); });
}

std::shared_ptr<CIHOSInstance> CIHOSInstance::InstanceSelf() { return rtti_pointer_cast<CIHOSInstance>(GetSelf()); }

void CIHOSInstance::LeaveRunningList() { IHOSDropFirstEntry(IHOSRunningInstances(), this); }

void CIHOSInstance::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    IHOSCreatedInstances().push_back(InstanceSelf());
    // A hierarchy gathered for its resources counts the finishing sound.
    if (InGatheringHierarchy()) RegisterMechanicsSound(kFinishingSound);
}

void CIHOSInstance::Uninitialize() {
    CHierarchyObject::Uninitialize();
    IHOSDropFirstEntry(IHOSCreatedInstances(), this);
}

bool CIHOSInstance::InGatheringHierarchy() const {
    CHierarchy* hierarchy = GetHierarchyRaw();
    return hierarchy && hierarchy->IsToolHierarchy();
}

// --- Queries ---

bool CIHOSInstance::CheckStartConditions() {
    if (m_Finished) return false;
    // A start granted while another map was current is not asked again.
    if (m_StartPending) return true;
    return CheckConditions("Conditions", (m_BoolFields & kAllConditionsBit) != 0);
}

std::shared_ptr<CItemInvSlotsLayout> CIHOSInstance::GetSlotsLayout() const { return m_SlotsLayout.lock(); }

std::shared_ptr<CItemInvSlotsLayout> CIHOSInstance::ReleaseSlotsLayout() {
    std::shared_ptr<CItemInvSlotsLayout> layout = m_SlotsLayout.lock();
    m_SlotsLayout.reset();
    return layout;
}

bool CIHOSInstance::CollectSuspendedItems(std::vector<std::shared_ptr<CItemV2Instance>>& items) {
    if (!m_IHOSEnabled || m_Finished) return false;
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotsLayout();
    if (!layout) return false;
    const size_t before = items.size();
    layout->CollectItems(items);
    return items.size() > before;
}

void CIHOSInstance::CollectItemPickups(std::vector<std::shared_ptr<CItemV2Pickup>>& out) {
    CollectDescendants(out);
    for (const reference_ptr<CHierarchyObject>& entry : m_AdditionalItemsRoots)
        if (std::shared_ptr<CHierarchyObject> root = entry.lock()) root->CollectDescendants(out);
}

// --- The final item ---

bool CIHOSInstance::IsFinalItem(const std::shared_ptr<CItemV2Instance>& item) {
    std::shared_ptr<CIHOSItemDef> finalItem = m_FinalItem.lock();
    return item && finalItem && item->GetDefinition() == finalItem;
}

void CIHOSInstance::OnItemAdded(const std::shared_ptr<CItemV2Instance>& item) {
    // The HUD stays blocked while the final item flies into the list.
    if (!IsFinalItem(item)) return;
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->Deactivate();
}

void CIHOSInstance::OnItemArrived(const std::shared_ptr<CItemV2Instance>& item) {
    if (IsFinalItem(item)) FinishInstance();
}

// --- Start ---

bool CIHOSInstance::TryStartInstance() {
    if (m_Finished || m_Running) return false;
    if (InGatheringHierarchy()) return false;
    return CheckStartConditions() && DoStartInstance();
}

bool CIHOSInstance::DoStartInstance() {
    if (m_Finished || m_Running || InGatheringHierarchy()) return false;
    std::shared_ptr<CIHOSInventory> inventory = m_Inventory.lock();
    if (!inventory)
        inventory = rtti_pointer_cast<CIHOSInventory>(CItemV2Inventory::GetInstance(CItemV2Inventory::kIHOSKind));
    if (!inventory) return false;
    if (!IHOSIsOwnMapCurrent(*this)) {
        // The start waits for the location; its next entry starts it.
        m_AutoStart = true;
        m_StartPending = true;
        return true;
    }
    m_IHOSEnabled = true;
    m_Inventory = reference_ptr<CIHOSInventory>(inventory);
    ZK_LOG_MESSAGE(0, "Starting instance ...");
    m_LeavePending = false;
    if (m_PlayTime == 0)
        if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) reporter->ReportStartIHOS(GetPath());
    m_LastStartTime = IHOSGameTime(*this);
    const bool resumed = GetSlotsLayout() != nullptr;
    std::shared_ptr<CIHOSInstance> self = InstanceSelf();
    // A refused start is no run: "IHOS Enabled" stays, so the next entry
    // tries again.
    if (!inventory->StartInstance(self)) return false;
    m_SlotsLayout.reset();
    m_Running = true;
    IHOSSetHudMode(kIHOSHudMode);
    inventory->FireActions("OnInstanceStart");
    if (!resumed) FireActions("OnStarted");
    IHOSRunningInstances().push_back(self);
    return true;
}

// --- Suspension and finish ---

void CIHOSInstance::SumPlayTime(bool startWhenUnset) {
    const int32_t now = IHOSGameTime(*this);
    if (startWhenUnset && m_LastStartTime == 0) m_LastStartTime = now;
    m_PlayTime += now - m_LastStartTime;
    m_LastStartTime = now;
}

bool CIHOSInstance::SuspendInstance(const std::shared_ptr<CItemInvSlotsLayout>& layout) {
    if (!layout || GetSlotsLayout()) return false;
    // The list becomes part of the instance's subtree, out of sight.
    m_SlotsLayout = reference_ptr<CItemInvSlotsLayout>(layout);
    layout->MoveTo(GetObjectSelf());
    layout->SetVisible(false);
    m_Running = false;
    m_LeavePending = false;
    IHOSSetHudMode(kInventoryHudMode);
    LeaveRunningList();
    SumPlayTime(true);
    return true;
}

void CIHOSInstance::FinishInstance() {
    if (m_Finished) return;
    m_IHOSEnabled = false;
    m_Running = false;
    m_AutoStart = false;
    m_LeavePending = false;
    m_Finished = true;
    // The inventory drops the list it shows for this scene; a scene finished
    // while suspended leaves another scene's list alone.
    if (std::shared_ptr<CIHOSInventory> inventory = m_Inventory.lock()) {
        std::shared_ptr<CIHOSInstance> current = inventory->GetCurrentInstance();
        if (!current || current.get() == this) inventory->FinishCurrentInstance();
    }
    IHOSSetHudMode(kInventoryHudMode);
    LeaveRunningList();
    SumPlayTime(false);
    if (std::shared_ptr<IEventReporter> reporter = GetEventReporter())
        reporter->ReportFinishIHOS(GetPath(), m_PlayTime);
    FireActions("OnFinishing");
    if (std::shared_ptr<CProject> project = FindOwningProject(*this)) project->RequestSaveGame();
    if (m_AutoLeave) {
        if (std::shared_ptr<CBackSwitcher> back = IHOSFirstBackSwitcher(*this)) {
            back->SwitchToTarget();
            m_LeavePending = true;
        }
    }
    // Left through the back switcher: the rest waits for the location's leave.
    if (!m_LeavePending) {
        FireActions("OnFinished");
        if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->Activate();
    }
    PlayMechanicsSound(kFinishingSound);
}

}  // namespace zk
