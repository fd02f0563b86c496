// The assignment driver used when "Use old logic" is clear: the items of
// every instance of a hierarchy are chosen at once by the genetic search,
// with the required counts lowered while no layout fits, and handed to the
// instances that have none yet.

#include "Core/Source/GameObjects/HO/HOItemFindLogic.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HOItemFindGeneticLogic.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Services/EngineRoot.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"

#include <algorithm>
#include <vector>

namespace zk {

namespace {

// The search's size: generations, then chromosomes per generation.
constexpr int32_t kGenerations = 100;
constexpr int32_t kPopulationSize = 20;

using ItemList = CHOItemFindLogic::ItemList;

// One search over the current counts; the best chromosome decides.
std::shared_ptr<CHOItemFindGeneticLogic> RunSearch(const ItemList& pool, const ItemList& sceneItems,
                                                   const std::vector<std::shared_ptr<CHOInstance>>& participants,
                                                   const std::shared_ptr<IGfxFont>& font,
                                                   const std::shared_ptr<CHOInventory>& inventory) {
    auto search = std::make_shared<CHOItemFindGeneticLogic>(kGenerations, kPopulationSize, pool, sceneItems,
                                                            participants, font, inventory);
    search->FindSolution(false);
    return search;
}

// Every count of 2 or more loses one; false when none could.
bool LowerCounts(const std::vector<std::shared_ptr<CHOInstance>>& participants) {
    bool lowered = false;
    for (const std::shared_ptr<CHOInstance>& participant : participants) {
        if (participant->m_RequiredItemsCount < 2) continue;
        --participant->m_RequiredItemsCount;
        lowered = true;
    }
    return lowered;
}

void Take(const std::shared_ptr<CHOInstance>& participant, const std::shared_ptr<CHOItemBase>& item,
          std::vector<reference_ptr<CHOItemBase>>& list) {
    item->SetInstanceOwner(participant);
    list.emplace_back(item);
}

// The participant's own items with their twins in the scene, then every
// pool item named like one the search chose for it.
void HandOut(const std::shared_ptr<CHOInstance>& participant, const std::vector<std::weak_ptr<CHOItemBase>>& chosen,
             const ItemList& pool) {
    ItemList sceneItems;
    participant->FindAllHoItems(sceneItems);
    ItemList remaining;
    participant->FindHoItems(remaining);
    std::vector<reference_ptr<CHOItemBase>> list;
    for (const std::shared_ptr<CHOItemBase>& item : remaining) {
        Take(participant, item, list);
        for (const std::shared_ptr<CHOItemBase>& twin : sceneItems)
            if (twin != item && twin->GetDisplayName() == item->GetDisplayName() &&
                twin->GetInstanceOwner() != participant)
                Take(participant, twin, list);
    }
    for (const std::weak_ptr<CHOItemBase>& entry : chosen) {
        const std::shared_ptr<CHOItemBase> item = entry.lock();
        if (!item) continue;
        for (const std::shared_ptr<CHOItemBase>& twin : pool)
            if (twin->GetDisplayName() == item->GetDisplayName()) Take(participant, twin, list);
    }
    participant->m_ItemsAssigned = true;
    participant->m_ItemsToCollect = std::move(list);
    participant->m_RealHoItemsToFound = static_cast<int32_t>(participant->m_ItemsToCollect.size());
}

}  // namespace

void CHOItemFindLogic::CollectParticipants(CHierarchy* hierarchy, std::vector<std::shared_ptr<CHOInstance>>& out) {
    std::vector<std::shared_ptr<CHOInstance>> instances;
    CHOInstance::FindHoInstances(hierarchy, instances);
    for (const std::shared_ptr<CHOInstance>& instance : instances) {
        const std::shared_ptr<CHOInventory> inventory = instance ? instance->GetHoInventory() : nullptr;
        if (inventory && !inventory->m_UseOldLogic) out.push_back(instance);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->GetOrderNumber() < b->GetOrderNumber(); });
}

std::shared_ptr<IGfxFont> CHOItemFindLogic::FindMeasuringFont(const CHOInventory& inventory) {
    IMorl* root = inventory.GetCore();
    if (!root) root = GetEngineRoot();
    return root ? root->GetFont(inventory.m_Font) : nullptr;
}

void CHOItemFindLogic::AssignItemsToInstances(const std::shared_ptr<CHierarchyObject>& object) {
    if (!object) return;
    std::vector<std::shared_ptr<CHOInstance>> participants;
    CollectParticipants(object->GetHierarchyRaw(), participants);
    if (participants.empty()) return;
    for (const std::shared_ptr<CHOInstance>& participant : participants) participant->ClaimOwnItems();

    const std::shared_ptr<CHOInstance>& first = participants.front();
    ItemList pool;
    CollectFreeItems(pool, first);
    ItemList sceneItems;
    first->FindAllHoItems(sceneItems);
    const std::shared_ptr<CHOInventory> inventory = first->GetHoInventory();
    const std::shared_ptr<IGfxFont> font = FindMeasuringFont(*inventory);

    std::shared_ptr<CHOItemFindGeneticLogic> search;
    do {
        search = RunSearch(pool, sceneItems, participants, font, inventory);
        const auto& population = search->GetPopulation();
        if (!population.empty() && population.front()->m_Fitness > 0.0f) break;
    } while (LowerCounts(participants));

    std::vector<std::weak_ptr<CHOItemBase>> chosen;
    for (size_t index = 0; index < participants.size(); ++index) {
        const std::shared_ptr<CHOInstance>& participant = participants[index];
        if (!participant || participant->m_ItemsAssigned) continue;
        search->GetInstanceItems(static_cast<int32_t>(index), chosen);
        HandOut(participant, chosen, pool);
    }
}

}  // namespace zk
