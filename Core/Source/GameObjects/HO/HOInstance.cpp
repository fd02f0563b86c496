#include "Core/Source/GameObjects/HO/HOInstance.h"

#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOInstance, CPanel, 0)

bool CHOInstance::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHOInstance> fields(type);
    fields.Field("Ho Minigame", &CHOInstance::m_HoMinigame, 1);
    fields.Field("FoundItems", &CHOInstance::m_FoundItems, 1);
    fields.Field("RealHoItemsToFound", &CHOInstance::m_RealHoItemsToFound, 1);
    DeclareFunction(type, "StartHoGame", &CHOInstance::StartHoGame);
    return true;
}

namespace {

// Every created instance, in creation order; Uninitialize takes an instance
// out and entries of destroyed ones are skipped. Main thread only.
std::vector<std::weak_ptr<CHOInstance>>& CreatedHOInstances() {
    static std::vector<std::weak_ptr<CHOInstance>> instances;
    return instances;
}

}  // namespace

void CHOInstance::OnCreate(bool loading) {
    CPanel::OnCreate(loading);
    CreatedHOInstances().push_back(rtti_pointer_cast<CHOInstance>(GetSelf()));
}

void CHOInstance::Uninitialize() {
    std::vector<std::weak_ptr<CHOInstance>>& instances = CreatedHOInstances();
    std::erase_if(instances, [this](const std::weak_ptr<CHOInstance>& entry) {
        std::shared_ptr<CHOInstance> instance = entry.lock();
        return !instance || instance.get() == this;
    });
    CPanel::Uninitialize();
}

void CHOInstance::ResetHoGame() {
    if (m_Running) {
        m_ResetPending = true;
        return;
    }
    m_ResetPending = false;
    m_FoundItems = 0;
    std::vector<std::shared_ptr<CHOItemBase>> items;
    if (CHierarchy* hierarchy = GetHierarchyRaw())
        if (CHierarchyObject* root = CHierarchyObject::From(hierarchy->GetRoot())) root->CollectDescendants(items);
    // Last to first, as the remaining-items list is walked.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if ((*item)->GetInstanceOwner().get() == this) (*item)->ResetItem();
}

bool CHOInstance::ResetHoInstances(const CHierarchy* hierarchy) {
    // Copied first: a reset may create or drop instances.
    const std::vector<std::weak_ptr<CHOInstance>> instances = CreatedHOInstances();
    bool any = false;
    for (const std::weak_ptr<CHOInstance>& entry : instances) {
        std::shared_ptr<CHOInstance> instance = entry.lock();
        if (!instance || !hierarchy || instance->GetHierarchyRaw() != hierarchy) continue;
        any = true;
        instance->ResetHoGame();
    }
    return any;
}

bool CHOInstance::IsCompleted(bool /*countTaken*/) const { return m_FoundItems >= m_RealHoItemsToFound; }

void CHOInstance::StartHoGame() {
    if (m_Running) return;
    std::shared_ptr<CHOInventory> inventory = CHOInventory::FindHoInventory(false, false, GetHierarchyRaw());
    if (!inventory) return;
    m_Running = true;
    inventory->StartHoGame(rtti_pointer_cast<CHOInstance>(GetSelf()));
}

std::shared_ptr<CHoMinigameBase> CHOInstance::GetHoMinigameBase() const { return m_HoMinigame.lock(); }

bool CHOInstance::HasHoMinigame() const { return GetHoMinigameBase() != nullptr; }

bool CHOInstance::IsHoMinigameShown() const {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    return minigame && minigame->IsMinigameShown();
}

bool CHOInstance::PauseHoMinigame() {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    if (!minigame) return false;
    minigame->PauseMinigame();
    minigame->HideMinigame();
    return true;
}

}  // namespace zk
