// CHOInstance's minigames (one of the minigame framework or an HO minigame
// loaded into its target node), the finds it counts, its cheats (only in
// cheat mode) and its play clock over the project's game time.
#include "Core/Source/GameObjects/HO/HOInstance.h"

#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/ProjectObjects/ProjectCustomMap.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <vector>

namespace zk {

namespace {

// The first T strictly below the node, in the scene graph's order.
template <class T>
std::shared_ptr<T> FirstHoBelow(const std::shared_ptr<CWidget>& node) {
    if (!node) return nullptr;
    std::vector<std::shared_ptr<T>> found;
    for (CHierarchyObject* child : node->GetChildren()) {
        child->CollectDescendants(found);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

}  // namespace

// --- The loaded minigame ---

bool CHOInstance::IsMinigameLoaded() const {
    if (!m_MinigameHierarchy.lock()) return false;
    std::shared_ptr<CWidget> target = m_MinigameTargetNode.lock();
    if (!target) return false;
    for (const CHierarchyObject* child : target->GetChildren())
        if (!child->GetTemplateFlag()) return true;
    return false;
}

std::shared_ptr<CBaseMinigame> CHOInstance::GetHoMinigame() const {
    if (!IsMinigameLoaded()) return nullptr;
    return FirstHoBelow<CBaseMinigame>(m_MinigameTargetNode.lock());
}

std::shared_ptr<CBaseMinigame> CHOInstance::GetRunningMinigame() {
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    std::shared_ptr<CHOInstance> instance = inventory ? inventory->GetCurrentHoInstance() : nullptr;
    return instance ? instance->GetHoMinigame() : nullptr;
}

bool CHOInstance::IsMinigameRunning() const {
    if (!IsMinigameLoaded()) return false;
    if (std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase())
        if (minigame->IsMinigameActive() && !minigame->IsMinigamePaused()) return true;
    // A paused game stays "Active" in the hidden-object minigames.
    std::shared_ptr<CBaseMinigame> minigame = GetHoMinigame();
    return minigame && minigame->IsActive() && !minigame->IsPaused();
}

void CHOInstance::SetupMinigame(bool show) {
    if (!IsMinigameLoaded()) return;
    std::shared_ptr<CBaseMinigame> minigame = GetHoMinigame();
    if (!minigame) return;
    m_MinigamePlayed = true;
    if (!show) {
        minigame->OnHintRequested(true);
    } else if (!minigame->IsActive()) {
        minigame->LaunchGame();
        minigame->OnHintRequested(false);
    } else if (minigame->IsPaused()) {
        minigame->OnHintRequested(false);
    }
    // The list's labels make room for the game shown, or take it back.
    if (std::shared_ptr<CHOInventory> inventory = GetHoInventory()) inventory->ActualizeLabels(nullptr);
}

void CHOInstance::OnMinigameLoaded() {
    m_MinigameJustLoaded = true;
    if (std::shared_ptr<CProject_CustomMap> hierarchy = m_MinigameHierarchy.lock())
        hierarchy->DisconnectTrigger("OnLoad", GetSelf(), "OnMinigameLoaded");
    // Loaded for a scene that is over or was left meanwhile: not needed.
    if (IsFinished(false) || !m_Running) RemoveMinigameContent();
    if (IsMinigameLoaded()) {
        // A framework minigame waits put away until the scene shows it.
        if (std::shared_ptr<CBaseMinigame> minigame = GetHoMinigame()) minigame->OnHintRequested(true);
        AdoptLoadedHoMinigame();
    }
    FireTrigger("OnMinigameLoaded");
}

void CHOInstance::AdoptLoadedHoMinigame() {
    if (m_HoMinigame.lock()) return;
    std::shared_ptr<CHoMinigameBase> minigame = FirstHoBelow<CHoMinigameBase>(m_MinigameTargetNode.lock());
    if (!minigame) return;
    minigame->PrepareHoMinigame(rtti_pointer_cast<CHOInstance>(GetSelf()));
    m_HoMinigame = minigame->GetSelf();
}

void CHOInstance::RemoveMinigameContent() {
    std::shared_ptr<CWidget> target = m_MinigameTargetNode.lock();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!target || !hierarchy) return;
    // A snapshot: the hierarchy may take each one away at once or later.
    std::vector<HierarchyObjectPtr> children;
    for (CHierarchyObject* child : target->GetChildren()) children.push_back(child->GetObjectSelf());
    for (const HierarchyObjectPtr& child : children) hierarchy->DestroyObject(child);
}

// --- The HO minigame ---

std::shared_ptr<CHoMinigameBase> CHOInstance::GetHoMinigameBase() const { return m_HoMinigame.lock(); }

bool CHOInstance::HasHoMinigame() const { return GetHoMinigameBase() != nullptr; }

bool CHOInstance::IsPlayedAsMinigame() const { return IsHoMinigameShown() || IsMinigameRunning(); }

bool CHOInstance::IsHoMinigameActive() const {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    return minigame && minigame->IsMinigameActive();
}

bool CHOInstance::IsHoMinigameShown() const {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    return minigame && minigame->IsMinigameShown();
}

bool CHOInstance::StartHoMinigame() {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    if (!minigame) return false;
    minigame->ShowMinigame();
    minigame->StartMinigame();
    m_MinigamePlayed = true;
    return true;
}

bool CHOInstance::PauseHoMinigame() {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    if (!minigame) return false;
    minigame->PauseMinigame();
    minigame->HideMinigame();
    return true;
}

bool CHOInstance::ResumeHoMinigame() {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    if (!minigame) return false;
    minigame->ShowMinigame();
    minigame->ResumeMinigame();
    return true;
}

bool CHOInstance::IsHintAvailable() const {
    if (!IsMinigameLoaded()) return false;
    // A running framework minigame of the hidden-object kind takes hints.
    if (IsMinigameRunning())
        if (std::shared_ptr<CBaseMinigame> minigame = GetHoMinigame(); minigame && minigame->IsHOMinigame())
            return true;
    if (!IsHoMinigameActive()) return false;
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    return minigame->SupportsHints() && minigame->IsMinigameShown();
}

// --- Finds and cheats ---

void CHOInstance::IncreaseFoundItems() {
    ++m_FoundItems;
    if (m_ItemsInPlay > 0) --m_ItemsInPlay;
    if (m_FoundItems < m_RealHoItemsToFound) return;
    // The search is solved: a framework minigame still in play is asked to
    // give way.
    if (IsMinigameLoaded())
        if (std::shared_ptr<CBaseMinigame> game = GetHoMinigame(); game && !game->IsPaused()) game->OnSkipRequested();
    // Every item is found while the HO minigame waits paused: it is over.
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    if (minigame && minigame->IsMinigamePaused()) minigame->CancelMinigame();
}

void CHOInstance::CheatFinish() {
    if (AreCheatsEnabled()) FinishInstance();
}

void CHOInstance::FinishInstance() {
    if (IsMinigameLoaded() && HasHoMinigame() && IsHoMinigameShown()) {
        std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
        if (minigame->IsMinigameActive() && !minigame->IsMinigameFinished()) minigame->DoSkipMinigame();
        return;
    }
    std::vector<std::shared_ptr<CHOItemBase>> items;
    FindHoItems(items);
    for (const std::shared_ptr<CHOItemBase>& item : items)
        if (item) item->ActivateItem();
    for (const std::shared_ptr<CHOItemBase>& item : items)
        if (item) item->PickItem();
}

void CHOInstance::CheatFindItem() {
    if (!AreCheatsEnabled()) return;
    if (IsMinigameLoaded() && HasHoMinigame() && IsHoMinigameShown()) return;
    std::vector<std::shared_ptr<CHOItemBase>> items;
    FindHoItems(items);
    // Found items cannot be picked again: the cheat takes one still hidden.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const std::shared_ptr<CHOItemBase>& item) { return !item || item->IsItemFound(); }),
                items.end());
    if (items.empty()) return;
    for (size_t i = items.size() - 1; i > 0; --i) std::swap(items[i], items[static_cast<size_t>(Rand()) % (i + 1)]);
    items.front()->ActivateItem();
    items.front()->PickItem();
}

// --- Play clock ---

void CHOInstance::StartPlayTimer() {
    if (m_PlayClockStart < 0) m_PlayClockStart = CurrentGameTime();
}

void CHOInstance::StopPlayTimer() {
    if (m_PlayClockStart < 0) return;
    m_PlayTime = std::max(0, m_PlayTime) + std::max(0, CurrentGameTime() - m_PlayClockStart);
    m_PlayClockStart = -1;
}

int32_t CHOInstance::GetPlayTime() const {
    // A damaged saved game may hold a negative time: it counts as none.
    const int32_t stored = std::max(0, m_PlayTime);
    if (m_PlayClockStart < 0) return stored;
    return stored + std::max(0, CurrentGameTime() - m_PlayClockStart);
}

}  // namespace zk
