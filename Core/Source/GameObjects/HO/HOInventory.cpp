#include "Core/Source/GameObjects/HO/HOInventory.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOInventory, CPanel, 0)

bool CHOInventory::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHOInventory> fields(type);
    fields.Field("Mini Inventory", &CHOInventory::m_MiniInventory);
    fields.Field("Frog Inventory", &CHOInventory::m_FrogInventory);
    DeclareTrigger<void (*)()>(type, "OnReplacementGameHidden");
    return true;
}

namespace {

// Every inventory created, in creation order; entries of destroyed ones stay
// and are skipped. Main thread only.
std::vector<std::weak_ptr<CHOInventory>>& CreatedHOInventories() {
    static std::vector<std::weak_ptr<CHOInventory>> inventories;
    return inventories;
}

}  // namespace

void CHOInventory::OnCreate(bool loading) {
    CPanel::OnCreate(loading);
    CreatedHOInventories().push_back(rtti_pointer_cast<CHOInventory>(GetSelf()));
}

std::shared_ptr<CHOInventory> CHOInventory::GetActiveInventory() {
    for (const std::weak_ptr<CHOInventory>& entry : CreatedHOInventories())
        if (std::shared_ptr<CHOInventory> inventory = entry.lock())
            if (inventory->IsActive()) return inventory;
    return nullptr;
}

std::shared_ptr<CHOInventory> CHOInventory::FindHoInventory(bool mini, bool frog, const CHierarchy* preferred) {
    std::shared_ptr<CHOInventory> first;
    for (const std::weak_ptr<CHOInventory>& entry : CreatedHOInventories()) {
        std::shared_ptr<CHOInventory> inventory = entry.lock();
        if (!inventory || inventory->m_MiniInventory != mini || inventory->m_FrogInventory != frog) continue;
        if (!preferred || inventory->GetHierarchyRaw() == preferred) return inventory;
        if (!first) first = inventory;
    }
    return first;
}

void CHOInventory::StartHoGame(const std::shared_ptr<CHOInstance>& instance) { m_CurrentInstance = instance; }

void CHOInventory::OnItemFound(const std::shared_ptr<CHOItemBase>& item) {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (item && instance && item->GetInstanceOwner() == instance) ++instance->m_FoundItems;
}

void CHOInventory::ReportMissclick() {
    m_PendingTap = STap{};
    if (std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock()) m_PendingTap.target = instance;
    m_PendingTap.tapped = true;
}

void CHOInventory::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (!m_PendingTap.tapped) return;
    std::shared_ptr<CWidget> target = m_PendingTap.target.lock();
    m_PendingTap = STap{};
    if (!target || !IsActive()) return;
    if (!rtti_pointer_cast<CHOItemBase>(target) && !rtti_pointer_cast<CActiveElement>(target)) ++m_MissCount;
}

bool CHOInventory::IsActive() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance || !instance->IsActive()) return false;
    return instance->GetHierarchy() == GetHierarchy();
}

bool CHOInventory::IsHoReplacementGameAvailable() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance) {
        LogWarning(__FILE__, __LINE__, "zk::CHOInventory::IsHoReplacementGameAvailable", 0,
                   "Trying to check HO replacement game when no HO scene is active.");
        return false;
    }
    // Minigame hierarchies loaded into the scene come with the rest of the
    // instance; the HO minigame is the replacement game here.
    return instance->HasHoMinigame();
}

bool CHOInventory::IsHoReplacementGameActive() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance) {
        LogWarning(__FILE__, __LINE__, "zk::CHOInventory::IsHoReplacementGameActive", 0,
                   "Trying to check HO replacement game when no HO scene is active.");
        return false;
    }
    return instance->IsHoMinigameShown();
}

void CHOInventory::HideHoReplacementGame() {
    const char* function = "zk::CHOInventory::HideHoReplacementGame";
    if (!IsHoReplacementGameAvailable()) return;
    if (!IsHoReplacementGameActive())
        LogWarning(__FILE__, __LINE__, function, 0, "Replacement Minigame already hidden");
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance) {
        LogWarning(__FILE__, __LINE__, function, 0, "Trying to hide HO replacement game when no HO scene is active.");
        return;
    }
    instance->PauseHoMinigame();
    FireActions("OnReplacementGameHidden");
    FireTrigger("OnReplacementGameHidden");
}

}  // namespace zk
