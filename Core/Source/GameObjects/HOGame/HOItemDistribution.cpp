// The distribution of an HO game's items over its instances: the
// candidates, the selection with its exclusions and similarity limit, the
// list entries, and the announcement and assignment of the arranged groups.
// The list planning and the arrangements are in HOItemArrangement.cpp.

#include "Core/Source/GameObjects/HOGame/HOItemDistribution.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <tuple>

namespace zk {

namespace {

using DistributedItem = std::shared_ptr<CHOGameItem>;
using DistributedItems = std::vector<DistributedItem>;

// Extra room of a label entry around its text.
constexpr float kLabelEntryMargin = 3.0f;
// The smallest icon entry side.
constexpr float kMinIconEntrySide = 10.0f;

bool HoldsItem(const DistributedItems& items, const CHOGameItem* item) {
    return std::any_of(items.begin(), items.end(),
                       [item](const DistributedItem& other) { return other.get() == item; });
}

DistributedItem ItemOfIdx(const DistributedItems& items, int index) {
    return index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)] : nullptr;
}

// The required items of every instance first (in instance order), then the
// game's other items in random order.
std::deque<DistributedItem> BuildDistributionCandidates(const std::vector<DistributedItems>& required,
                                                        const DistributedItems& items) {
    DistributedItems candidates;
    for (const DistributedItems& ofInstance : required)
        candidates.insert(candidates.end(), ofInstance.begin(), ofInstance.end());
    const size_t requiredCount = candidates.size();
    for (const DistributedItem& item : items)
        if (item && !std::any_of(candidates.begin(), candidates.begin() + static_cast<ptrdiff_t>(requiredCount),
                                 [&item](const DistributedItem& held) { return held == item; }))
            candidates.push_back(item);
    RandomShuffle(candidates.begin() + static_cast<ptrdiff_t>(requiredCount), candidates.end());
    return std::deque<DistributedItem>(candidates.begin(), candidates.end());
}

// The game decided not to use the item: it is told, hidden and counts as
// found, so that no later distribution takes it.
void TakeOutOfGame(CHOGameItem& item) {
    item.FireActions("OnRemovedFromGame");
    item.SetVisible(false);
    item.m_Found = true;
}

// What choosing the candidate takes out of play: the items it overlaps on
// any background and, once the similarity limit is reached, the remaining
// similar candidates. Items already chosen, assigned or removed stay as they
// are.
DistributedItems CollectDistributionRemovals(const DistributedItem& candidate,
                                             const std::deque<DistributedItem>& remaining,
                                             const DistributedItems& selection,
                                             const std::vector<std::shared_ptr<CHOBackground>>& backgrounds,
                                             const CHOMechanics& mechanics) {
    DistributedItems excluded;
    for (const std::shared_ptr<CHOBackground>& background : backgrounds)
        background->GetExcludedItems(candidate, excluded);
    const auto similar = std::count_if(selection.begin(), selection.end(), [&candidate](const DistributedItem& chosen) {
        return chosen == candidate || candidate->IsSimilarTo(*chosen);
    });
    if (similar >= mechanics.m_MaxMultipleItemCount)
        for (const DistributedItem& other : remaining)
            if (other && other != candidate && candidate->IsSimilarTo(*other)) excluded.push_back(other);
    DistributedItems removals;
    for (const DistributedItem& item : excluded)
        if (item && !item->m_Found && item->m_Instance.IsEmpty() && !HoldsItem(selection, item.get()) &&
            !HoldsItem(removals, item.get()))
            removals.push_back(item);
    return removals;
}

// The candidates that take part, in order of choice.
DistributedItems SelectDistributedItems(std::deque<DistributedItem> candidates, const DistributedItems& items,
                                        const std::vector<std::shared_ptr<CHOBackground>>& backgrounds,
                                        const CHOMechanics& mechanics, const CHOGame& game) {
    DistributedItems selection;
    while (!candidates.empty()) {
        DistributedItem candidate = candidates.front();
        candidates.pop_front();
        if (!candidate || candidate->m_Found || !candidate->m_Instance.IsEmpty() ||
            HoldsItem(selection, candidate.get()))
            continue;
        // Entries name their items by "Idx": an item outside the game's
        // backgrounds cannot be listed.
        if (ItemOfIdx(items, candidate->m_Idx) != candidate) {
            ZK_LOG_WARNING(0, "HO item %s is required but does not lie under a background of HOGame %s",
                           candidate->GetName().c_str(), game.GetName().c_str());
            continue;
        }
        selection.push_back(candidate);
        for (const DistributedItem& removed :
             CollectDistributionRemovals(candidate, candidates, selection, backgrounds, mechanics)) {
            TakeOutOfGame(*removed);
            candidates.erase(std::remove(candidates.begin(), candidates.end(), removed), candidates.end());
        }
    }
    return selection;
}

int FirstRequiringInstance(const std::vector<DistributedItems>& required, const CHOGameItem* item) {
    for (size_t k = 0; k < required.size(); ++k)
        if (HoldsItem(required[k], item)) return static_cast<int>(k);
    return -1;
}

// One entry per group of similar selected items, the first item first.
std::vector<ListEntry> BuildDistributionEntries(const DistributedItems& selection,
                                                const std::vector<DistributedItems>& required,
                                                const CHOMechanics& mechanics) {
    std::vector<ListEntry> entries;
    std::vector<size_t> entryOf;  // entry index of each selected item
    for (size_t i = 0; i < selection.size(); ++i) {
        const CHOGameItem& item = *selection[i];
        size_t earlier = 0;
        while (earlier < i && !item.IsSimilarTo(*selection[earlier])) ++earlier;
        if (earlier < i) {
            ListEntry& entry = entries[entryOf[earlier]];
            entry.ItemIndices.push_back(item.m_Idx);
            entry.MaxDifficulty = std::max(entry.MaxDifficulty, item.m_Difficulty);
            std::tie(entry.Width, entry.Height) = MeasureEntry(mechanics, item, true);
            entryOf.push_back(entryOf[earlier]);
            continue;
        }
        ListEntry entry;
        entry.ItemIndices.push_back(item.m_Idx);
        entry.MaxDifficulty = item.m_Difficulty;
        std::tie(entry.Width, entry.Height) = MeasureEntry(mechanics, item, false);
        entry.RequiredBy = FirstRequiringInstance(required, &item);
        entryOf.push_back(entries.size());
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The groups within the scene's limit are left on the scene; the others
// are taken out of it.
void AnnounceDistributedGroups(const std::vector<ListEntry>& groups, const DistributedItems& items, int maxOnScene) {
    for (size_t i = 0; i < groups.size(); ++i)
        for (int index : groups[i].ItemIndices) {
            DistributedItem item = ItemOfIdx(items, index);
            if (!item) continue;
            if (static_cast<int64_t>(i) < maxOnScene) {
                item->FireActions("OnAddedToScene");
            } else {
                item->FireActions("OnRemovedFromGame");
                item->SetVisible(false);
            }
        }
}

// Instance k takes the groups of its range; an empty range gives an empty
// assignment.
void AssignDistributedGroups(const std::shared_ptr<CHOGame>& game,
                             const std::vector<std::shared_ptr<CHOGameInstance>>& instances,
                             const std::vector<ListEntry>& groups, const DistributedItems& items, int perInstance) {
    for (size_t k = 0; k < instances.size(); ++k) {
        DistributedItems assigned;
        const int64_t first = perInstance > 0 ? static_cast<int64_t>(k) * perInstance : 0;
        const int64_t end = perInstance > 0 ? std::min<int64_t>(first + perInstance, std::ssize(groups)) : 0;
        for (int64_t g = first; g < end; ++g) {
            bool leading = true;
            for (int index : groups[static_cast<size_t>(g)].ItemIndices) {
                DistributedItem item = ItemOfIdx(items, index);
                if (!item) continue;
                item->m_LinkedToSim = !leading;
                leading = false;
                assigned.push_back(item);
            }
        }
        if (instances[k]) instances[k]->AssignItems(game, assigned);
    }
}

}  // namespace

bool DistributeItems(const std::shared_ptr<CHOGame>& game, const std::shared_ptr<CHOGameInstance>& /*start*/,
                     const std::vector<std::shared_ptr<CHOGameInstance>>& instances, const DistributedItems& items) {
    std::shared_ptr<CHOMechanics> mechanics = game ? game->GetMechanics() : nullptr;
    if (!mechanics) return false;
    std::vector<DistributedItems> required;
    for (const std::shared_ptr<CHOGameInstance>& instance : instances)
        required.push_back(instance ? instance->GetRequiredItems() : DistributedItems{});
    std::deque<DistributedItem> candidates = BuildDistributionCandidates(required, items);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->m_Idx = static_cast<int32_t>(i);
    const DistributedItems selection =
        SelectDistributedItems(std::move(candidates), items, game->GetBackgrounds(), *mechanics, *game);

    ListPlan plan;
    plan.Entries = BuildDistributionEntries(selection, required, *mechanics);
    plan.Items = items;
    plan.List = game->GetList();
    plan.Game = game;
    plan.Mechanics = mechanics;
    plan.InstanceCount = static_cast<int>(instances.size());
    const std::vector<ListEntry> groups = PlanListLayout(plan);
    game->m_ListLayoutRows = plan.Rows;
    game->m_ListLayoutCols = plan.Cols;
    game->m_ListLayoutItPerInst = plan.PerInstance;

    AnnounceDistributedGroups(groups, items, mechanics->m_MaxVisibleItemsOnScene);
    AssignDistributedGroups(game, instances, groups, items, plan.PerInstance);
    return true;
}

std::pair<float, float> MeasureEntry(const CHOMechanics& mechanics, const CHOGameItem& item, bool multiple) {
    const SHOAppearance& look = mechanics.m_ActiveAppearance;
    if (look.Presentation == SHOAppearance::kLabel) {
        std::shared_ptr<CLabel> label = look.LabelTemplate.lock();
        std::shared_ptr<IGfxFont> font = label ? label->FindFont() : nullptr;
        if (font) {
            IMorl* root = label->GetCore();
            std::shared_ptr<ILocaleSystem> locale = root ? root->GetLocaleSystem() : GetLocaleSystem();
            const std::string text = locale ? locale->Translate(item.m_Name) : item.m_Name;
            float top = 0.0f, bottom = 0.0f;
            float width = font->MeasureText(text, top, bottom);
            if (multiple) width += font->MeasureText(" 9/9", top, bottom);
            return {width + kLabelEntryMargin, static_cast<float>(font->GetLineHeight()) + kLabelEntryMargin};
        }
    }
    if (look.Presentation == SHOAppearance::kIcon || look.Presentation == SHOAppearance::kShadow)
        return {look.Size.x > kMinIconEntrySide ? look.Size.x : kMinIconEntrySide,
                look.Size.y > kMinIconEntrySide ? look.Size.y : kMinIconEntrySide};
    return {kMinIconEntrySide, kMinIconEntrySide};
}

}  // namespace zk
