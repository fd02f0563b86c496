// CPAHintLogic: the entry points, the candidates, the scene cache, the
// generator and the shuffles.

#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <iterator>

namespace zk {
namespace {

// The number of item-v2 inventory kinds the player's entries come from.
constexpr unsigned kItemV2InventoryKinds = 3;

// The custom-seed generator's constants.
constexpr int64_t kSeedModulus = 32749;
constexpr int64_t kSeedMultiplier = 32719;
constexpr int64_t kSeedIncrement = 3;

}  // namespace

CPAHintLogic::CPAHintLogic() = default;
CPAHintLogic::~CPAHintLogic() = default;

CPAHintLogic::CAssumedOpenZoom::CAssumedOpenZoom(const std::shared_ptr<CHierarchyObject>& scene)
    : m_Content(scene ? scene->FindZoomContent() : nullptr) {
    if (!m_Content) return;
    m_Previous = m_Content->IsAssumedOpen();
    m_Content->SetAssumedOpen(true);
}

CPAHintLogic::CAssumedOpenZoom::~CAssumedOpenZoom() {
    if (m_Content) m_Content->SetAssumedOpen(m_Previous);
}

// --- Entry points ---

bool CPAHintLogic::SearchHint(const std::shared_ptr<CHierarchyObject>& scene, bool followMapSwitchers,
                              HintList& results, bool shuffle, bool skipMapStep,
                              const std::shared_ptr<CHierarchyObject>& excludedScene) {
    Profiler::ScopedSample sample("SearchHint");
    const std::shared_ptr<CItem> held = BeginSearch(shuffle);
    m_ItemV2Entries.clear();
    CollectItemV2Entries();
    bool found = SearchScene(scene, true);
    if (!found) found = SearchHintOnLocationSwitchers(scene, !followMapSwitchers, excludedScene);
    if (!found) found = SearchHintOnCloseZoom();
    if (!found && !skipMapStep) found = SearchMapHint(scene);
    if (found) results.assign(m_Results.begin(), m_Results.end());
    EndSearch(held);
    return found;
}

bool CPAHintLogic::CheckHintFor(const std::vector<std::shared_ptr<CHierarchyObject>>& objects,
                                std::vector<std::shared_ptr<CHierarchyObject>>& relevant) {
    Profiler::ScopedSample sample("CheckHintFor");
    const std::shared_ptr<CItem> held = BeginSearch(false);
    m_ItemV2Entries.clear();
    CollectItemV2Entries();
    ClearCandidates();
    for (const std::shared_ptr<CHierarchyObject>& object : objects) AddGivenCandidate(object);
    if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->CollectItems(m_Items);
    const bool found = RunSearchSteps(false);
    for (const std::shared_ptr<SHintData>& hint : m_Results)
        for (const std::shared_ptr<CHierarchyObject>& object : objects)
            if (object && object == hint->target) relevant.push_back(object);
    EndSearch(held);
    return found;
}

bool CPAHintLogic::SearchItemUseHint(const std::shared_ptr<CHierarchyObject>& scene,
                                     const std::shared_ptr<CItem>& item) {
    Profiler::ScopedSample sample("SearchItemUseHint");
    if (!item) return false;
    const EItemObjectState state = item->GetObjectState();
    if (state != EItemObjectState::InInventory && state != EItemObjectState::TakenOut) return false;
    item->SetObjectState(EItemObjectState::InInventory);
    const std::shared_ptr<CItem> held = BeginSearch(false);
    bool found = false;
    {
        CAssumedOpenZoom open(scene);
        CollectCandidates(scene);
        m_ItemV2Entries.clear();
        m_ItemV2Pickups.clear();
        m_Items.clear();
        m_Items.push_back(item);
        found = SearchFor_UseItemOnObjectHint(true);
    }
    item->SetObjectState(state);
    EndSearch(held);
    return found;
}

bool CPAHintLogic::HasHintInScene(const std::shared_ptr<CHierarchyObject>& scene) {
    if (!scene) return false;
    const bool wasFaking = CActionLogic::IsFakeFireMode();
    // Outside a search the scene's list is not kept after the check.
    const bool cacheWasEmpty = m_SceneCache.empty();
    if (!wasFaking) CActionLogic::SetFakeFireMode(true);
    ObjectList active;
    for (const std::shared_ptr<CGameObject>& object : *GetSceneGameObjects(scene))
        if (object->IsActive()) active.push_back(object);
    bool found = false;
    for (const std::shared_ptr<CGameObject>& object : active) {
        if (object->IsSolvedState()) {
            found = true;
            break;
        }
        CActionLogic::ResetFakeFireState();
        object->FireUseActions();
        if (CActionLogic::WasGameProgressionActionFired()) {
            found = true;
            break;
        }
    }
    if (!found)
        found = std::any_of(active.begin(), active.end(),
                            [](const std::shared_ptr<CGameObject>& object) { return object->HasCustomHint(); });
    if (cacheWasEmpty) m_SceneCache.clear();
    if (!wasFaking) {
        CActionLogic::SetFakeFireMode(false);
        CActionLogic::ResetFakeFireState();
    }
    return found;
}

// --- One scene ---

bool CPAHintLogic::SearchScene(const std::shared_ptr<CHierarchyObject>& scene, bool stopAtFirst) {
    if (!scene) return false;
    CAssumedOpenZoom open(scene);
    if (SearchFor_HoInstanceHint(scene) && stopAtFirst) return true;
    CollectCandidates(scene);
    return RunSearchSteps(stopAtFirst) && stopAtFirst;
}

void CPAHintLogic::CollectCandidates(const std::shared_ptr<CHierarchyObject>& scene) {
    ClearCandidates();
    if (!scene) return;
    for (const std::shared_ptr<CGameObject>& object : *GetSceneGameObjects(scene)) {
        if (!object->IsActive()) {
            std::shared_ptr<CBaseMinigame> minigame = rtti_pointer_cast<CBaseMinigame>(object);
            if (!minigame || !minigame->GetStartOnEnter()) continue;
        }
        // A box that holds its right item has nothing more to offer.
        if (std::shared_ptr<CItemBox> box = rtti_pointer_cast<CItemBox>(object); box && box->HasGoodItem()) continue;
        object->OnItemHighlighted(m_Items);
        m_GameObjects.push_back(object);
    }
    scene->CollectDescendants(m_ItemV2Pickups);
    std::erase_if(m_ItemV2Pickups,
                  [](const std::shared_ptr<CItemV2Pickup>& pickup) { return !IsCollectablePickup(*pickup); });
    scene->CollectDescendants(m_Hooks);
    const std::shared_ptr<CZoomContent> zoom = scene->FindZoomContent();
    std::erase_if(m_Hooks, [&zoom](const std::shared_ptr<CHintLogicObjectHook>& hook) {
        return hook->FindZoomContent() != zoom;
    });
    if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->CollectItems(m_Items);
    if (!m_Shuffle) return;
    Shuffle(m_Items);
    Shuffle(m_GameObjects);
    Shuffle(m_ItemV2Pickups);
    Shuffle(m_Hooks);
}

std::shared_ptr<CItem> CPAHintLogic::BeginSearch(bool shuffle) {
    m_Shuffle = shuffle;
    m_SceneCollections = 0;
    CActionLogic::SetFakeFireMode(true);
    const std::shared_ptr<CItem> held = GetItemInHand();
    m_Results.clear();
    return held;
}

bool CPAHintLogic::RunSearchSteps(bool stopAtFirst) {
    // The built-in steps in order; the hooks of priority p are asked right
    // before the step p.
    using Step = bool (CPAHintLogic::*)(bool);
    static constexpr Step kSteps[] = {&CPAHintLogic::SearchFor_MinigameHint,
                                      &CPAHintLogic::SearchFor_UseItemV2OnObjectHint,
                                      &CPAHintLogic::SearchFor_UseItemOnObjectHint, &CPAHintLogic::SearchFor_UseHint,
                                      &CPAHintLogic::SearchFor_CollectObject};
    bool found = false;
    for (int32_t priority = 0; priority < static_cast<int32_t>(std::size(kSteps)); ++priority) {
        found |= SearchFor_CustomHint(priority, stopAtFirst);
        if (found && stopAtFirst) return true;
        found |= (this->*kSteps[priority])(stopAtFirst);
        if (found && stopAtFirst) return true;
    }
    return found;
}

const std::shared_ptr<CPAHintLogic::ObjectList>& CPAHintLogic::GetSceneGameObjects(
    const std::shared_ptr<CHierarchyObject>& scene) {
    std::shared_ptr<ObjectList>& list = m_SceneCache[scene];
    if (!list) {
        list = std::make_shared<ObjectList>();
        if (scene) scene->CollectDescendants(*list);
        ++m_SceneCollections;
    }
    return list;
}

void CPAHintLogic::AddHint(const std::shared_ptr<SHintData>& hint) {
    if (hint) m_Results.push_back(hint);
}

// --- The generator ---

int32_t CPAHintLogic::NextRandom(int32_t n) {
    if (n <= 0) return 0;
    if (!CHintSystem::IsCustomSeedMode()) return Rand() % n;
    int64_t seed = CHintSystem::GetCustomSeed();
    const int32_t value = StepCustomSeed(seed, n);
    CHintSystem::StoreSearchSeed(seed);
    return value;
}

int32_t CPAHintLogic::StepCustomSeed(int64_t& seed, int32_t n) {
    int64_t value = seed % kSeedModulus;
    if (value < 0) value += kSeedModulus;
    value = (value * kSeedMultiplier + kSeedIncrement) % kSeedModulus;
    seed = value;
    return n > 0 ? static_cast<int32_t>(value % n) : 0;
}

// --- Helpers ---

std::shared_ptr<CItem> CPAHintLogic::GetItemInHand() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    return inventory ? inventory->GetItemInHand() : nullptr;
}

void CPAHintLogic::PutInHand(const std::shared_ptr<CItem>& item) {
    if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->SetItemInHand(item);
}

bool CPAHintLogic::IsUsableItem(const std::shared_ptr<CItem>& item) {
    return item && (!item->IsCollectable() || item->GetObjectState() == EItemObjectState::InInventory);
}

void CPAHintLogic::CollectItemV2Entries() {
    for (unsigned kind = 0; kind < kItemV2InventoryKinds; ++kind)
        if (std::shared_ptr<CItemV2Inventory> inventory = CItemV2Inventory::GetInstance(kind))
            inventory->CollectItems(m_ItemV2Entries);
    const unsigned count = CIHOSInstance::GetInstanceCount();
    for (unsigned index = 0; index < count; ++index)
        if (std::shared_ptr<CIHOSInstance> instance = CIHOSInstance::GetInstanceAt(index);
            instance && instance->IsIHOSEnabled())
            instance->CollectSuspendedItems(m_ItemV2Entries);
}

void CPAHintLogic::ClearCandidates() {
    m_GameObjects.clear();
    m_Items.clear();
    m_Hooks.clear();
    m_ItemV2Pickups.clear();
}

void CPAHintLogic::EndSearch(const std::shared_ptr<CItem>& held) {
    CActionLogic::SetFakeFireMode(false);
    PutInHand(held);
    ClearSearchState();
    CActionLogic::ResetFakeFireState();
}

bool CPAHintLogic::IsCollectablePickup(CItemV2Pickup& pickup) { return pickup.CanCollect() || pickup.IsCollectable(); }

void CPAHintLogic::ClearSearchState() {
    ClearCandidates();
    m_ItemV2Entries.clear();
    m_SceneCache.clear();
    m_Results.clear();
}

bool CPAHintLogic::SearchMapHint(const std::shared_ptr<CHierarchyObject>& scene) {
    std::shared_ptr<CProject> project = scene ? FindOwningProject(*scene) : nullptr;
    std::shared_ptr<CHierarchy> hierarchy = scene ? scene->GetOwnerHierarchy() : nullptr;
    if (!project || !hierarchy) return false;
    std::shared_ptr<CHierarchyObject> map;
    const bool found = CProjectParticipants::Any(
        [&](CProjectParticipant& participant) { return participant.FindMapHint(*project, hierarchy, map); });
    if (!found || !map) return false;
    auto hint = std::make_shared<SHintData>(SHintData::GameMap);
    hint->gameMap = map;
    AddHint(hint);
    return true;
}

void CPAHintLogic::AddGivenCandidate(const std::shared_ptr<CHierarchyObject>& object) {
    if (!object) return;
    if (std::shared_ptr<CGameObject> gameObject = rtti_pointer_cast<CGameObject>(object)) {
        if (!gameObject->IsActive()) return;
        gameObject->OnItemHighlighted(m_Items);
        m_GameObjects.push_back(gameObject);
    } else if (std::shared_ptr<CItemV2Pickup> pickup = rtti_pointer_cast<CItemV2Pickup>(object)) {
        if (IsCollectablePickup(*pickup)) m_ItemV2Pickups.push_back(pickup);
    } else if (std::shared_ptr<CHintLogicObjectHook> hook = rtti_pointer_cast<CHintLogicObjectHook>(object)) {
        m_Hooks.push_back(hook);
    }
}

}  // namespace zk
