// The HO list plan of an item distribution: the grid and the entries per
// instance, the plain arrangement (a shuffle with the required entries in
// their instances and each instance sorted by difficulty), and the smart-
// label arrangement (a scored random search) with its list placements.

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOItemDistribution.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

namespace zk {

namespace {

// The random search: restarts, and swap steps per restart.
constexpr int kSmartLabelRestarts = 10;
constexpr int kSmartLabelSteps = 100;
// A grid side is never taken larger than this, whatever the list's size.
constexpr int kMaxListGridSide = 4096;
// Difficulty windows: the first 70 % of an instance's entries for the
// easy ones, up to 90 % for the middle ones, the rest for the hard ones.
constexpr double kEasyEntriesShare = 0.7;
constexpr double kMiddleEntriesShare = 0.9;
constexpr int kEasyFirstColumnScore = 100;
constexpr int kDifficultyWindowScore = 10;
constexpr float kMaxColumnWidthScore = 50.0f;

// How many parts fit the total: at least 1.
int FitGridCount(float total, float part) {
    if (!(part > 0.0f)) return 1;
    const float count = std::floor(total / part);
    if (!(count >= 1.0f)) return 1;
    return count >= static_cast<float>(kMaxListGridSide) ? kMaxListGridSide : static_cast<int>(count);
}

// An odd element cap of 3 or more grows to the next even number while the
// list may show that many.
int MakeElementCapEven(int cap, int maxOnList) {
    return maxOnList >= cap && cap > 2 && cap % 2 != 0 && cap < INT_MAX ? cap + 1 : cap;
}

// floor(n x r / 32768) for the next value r of the engine's random source.
int64_t RandomArrangementIndex(int64_t n) { return n * Rand() / (kRandMax + 1); }

const ListEntry* ArrangedGroupAt(const std::vector<ListEntry>& groups, int64_t index) {
    return index >= 0 && index < std::ssize(groups) ? &groups[static_cast<size_t>(index)] : nullptr;
}

// Keeps the arrangement in plan.Groups (cut to the groups the instances
// use) when it scores above the best one so far.
void KeepArrangementIfBetter(ListPlan& plan, const std::vector<ListEntry>& groups) {
    const int score = ScoreArrangement(plan, groups);
    if (score <= plan.BestScore) return;
    const int64_t used =
        std::min<int64_t>(static_cast<int64_t>(plan.InstanceCount) * plan.PerInstance, std::ssize(groups));
    plan.Groups.assign(groups.begin(), groups.begin() + used);
    plan.BestScore = score;
}

// One step of the search: a random group of the instances' ranges swaps
// with a random position; a required group stays in its instance, and no
// other group pushes a required one out of its instance.
void SmartLabelSearchStep(ListPlan& plan, std::vector<ListEntry>& groups) {
    const int64_t perInstance = plan.PerInstance;
    const int64_t count = std::ssize(groups);
    const int64_t a = RandomArrangementIndex(static_cast<int64_t>(plan.InstanceCount) * perInstance);
    if (a >= count) return;
    const int requiredBy = groups[static_cast<size_t>(a)].RequiredBy;
    int64_t b = 0;
    if (requiredBy >= 0) {
        b = requiredBy * perInstance + RandomArrangementIndex(perInstance);
    } else {
        b = RandomArrangementIndex(count);
        if (b / perInstance != a / perInstance && groups[static_cast<size_t>(b)].RequiredBy >= 0) return;
    }
    if (b == a || b >= count) return;
    std::swap(groups[static_cast<size_t>(a)], groups[static_cast<size_t>(b)]);
    KeepArrangementIfBetter(plan, groups);
}

// The group of an instance's cell, column by column; none past its range.
const ListEntry* SmartLabelCellGroup(const ListPlan& plan, int64_t first, int column, int row) {
    const int64_t offset = static_cast<int64_t>(column) * plan.Rows + row;
    return offset < plan.PerInstance ? ArrangedGroupAt(plan.Groups, first + offset) : nullptr;
}

// Writes the list placement of instance k's entries: columns as wide as
// their widest entry, spread evenly over the list (the gaps capped by the
// mechanics' "Max space between items"), and centred.
void PlaceSmartLabelInstance(ListPlan& plan, int64_t first, float listWidth, float listHeight) {
    const ListEntry* lead = ArrangedGroupAt(plan.Groups, first);
    if (!lead) return;
    std::vector<float> widths(static_cast<size_t>(plan.Cols), 0.0f);
    float widthSum = 0.0f;
    for (int c = 0; c < plan.Cols; ++c) {
        for (int r = 0; r < plan.Rows; ++r)
            if (const ListEntry* group = SmartLabelCellGroup(plan, first, c, r))
                widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], group->Width);
        widthSum += widths[static_cast<size_t>(c)];
    }
    const float height = lead->Height;
    const auto rows = static_cast<float>(plan.Rows);
    const auto cols = static_cast<float>(plan.Cols);
    float dx = (listWidth - widthSum) / (cols + 1.0f);
    float dy = (listHeight - rows * height) / (rows + 1.0f);
    const vec2 maxSpace = plan.Mechanics ? plan.Mechanics->m_MaxSpaceBetweenItems : vec2{};
    if (maxSpace.x > 0.0f) dx = std::min(dx, maxSpace.x);
    if (maxSpace.y > 0.0f) dy = std::min(dy, maxSpace.y);
    float x = (listWidth - widthSum - (cols - 1.0f) * dx) / 2.0f;
    const float y0 = (listHeight - rows * height - (rows - 1.0f) * dy) / 2.0f;
    for (int c = 0; c < plan.Cols; ++c) {
        const float width = widths[static_cast<size_t>(c)];
        float y = y0;
        for (int r = 0; r < plan.Rows; ++r) {
            const ListEntry* group = SmartLabelCellGroup(plan, first, c, r);
            if (group && !group->ItemIndices.empty()) {
                const int index = group->ItemIndices.front();
                if (index >= 0 && static_cast<size_t>(index) < plan.Items.size())
                    if (CHOGameItem* item = plan.Items[static_cast<size_t>(index)].get()) {
                        item->m_ListPlacementTl = vec2{x, y};
                        item->m_ListPlacementBr = vec2{x + width, y + height};
                    }
            }
            y += height + dy;
        }
        x += width + dx;
    }
}

// Entries whose width is close to their column's mean score up to 50 each.
int ScoreArrangedColumn(const std::vector<ListEntry>& groups, int64_t first, int64_t count) {
    float sum = 0.0f;
    int64_t present = 0;
    for (int64_t i = 0; i < count; ++i)
        if (const ListEntry* group = ArrangedGroupAt(groups, first + i)) {
            sum += group->Width;
            ++present;
        }
    if (present == 0) return 0;
    const float mean = sum / static_cast<float>(present);
    if (!(mean > 0.0f)) return 0;
    int score = 0;
    for (int64_t i = 0; i < count; ++i)
        if (const ListEntry* group = ArrangedGroupAt(groups, first + i)) {
            const float percent = group->Width * 100.0f / mean;
            const float term = mean > group->Width ? percent - 50.0f : 150.0f - percent;
            score += static_cast<int>(std::clamp(term, 0.0f, kMaxColumnWidthScore));
        }
    return score;
}

}  // namespace

std::vector<ListEntry> PlanListLayout(ListPlan& plan) {
    if (plan.Entries.empty() || !plan.List || !plan.Mechanics || plan.InstanceCount <= 0) return {};
    const CHOMechanics& mechanics = *plan.Mechanics;
    float widest = 0.0f;
    for (const ListEntry& entry : plan.Entries) widest = std::max(widest, entry.Width);
    plan.Cols = FitGridCount(plan.List->GetWidth(), widest);
    plan.Rows = FitGridCount(plan.List->GetHeight(), plan.Entries.front().Height);

    const int maxOnList = mechanics.m_MaxVisibleItemsOnList;
    int cap = MakeElementCapEven(plan.Game ? plan.Game->m_ForcedMaxEl : 0, maxOnList);
    if (cap < 1) cap = MakeElementCapEven(mechanics.m_MaxElements, maxOnList);
    const int64_t shown = std::min<int64_t>(std::ssize(plan.Entries), mechanics.m_MaxVisibleItemsOnScene);
    plan.PerInstance = static_cast<int>(std::min<int64_t>(shown / plan.InstanceCount, cap));
    if (plan.PerInstance <= 0) return {};

    // The grid shrinks, along its longer side, to the entries one instance
    // shows at once.
    const int target = maxOnList > 0 && maxOnList < plan.PerInstance ? maxOnList : plan.PerInstance;
    while (target < plan.Rows * plan.Cols && plan.Rows * plan.Cols > 1) {
        if (static_cast<double>(plan.Rows) / static_cast<double>(plan.Cols) > 1.0)
            --plan.Rows;
        else
            --plan.Cols;
    }
    if (mechanics.m_AllItemsOnList) plan.PerInstance = plan.Rows * plan.Cols;

    if (mechanics.IsSmartLabelList())
        ArrangeSmartLabels(plan);
    else
        ArrangeSimple(plan);
    return plan.Groups;
}

void ArrangeSimple(ListPlan& plan) {
    plan.Groups = plan.Entries;
    RandomShuffle(plan.Groups.begin(), plan.Groups.end());
    PlaceRequired(plan, plan.Groups);
    SortByDifficulty(plan, plan.Groups);
}

void ArrangeSmartLabels(ListPlan& plan) {
    if (plan.Entries.empty() || plan.PerInstance <= 0 || plan.InstanceCount <= 0) return;
    for (int restart = 0; restart < kSmartLabelRestarts; ++restart) {
        std::vector<ListEntry> groups = plan.Entries;
        RandomShuffle(groups.begin(), groups.end());
        PlaceRequired(plan, groups);
        // The restart's own start counts, so the best arrangement is never
        // missing while there are entries.
        KeepArrangementIfBetter(plan, groups);
        for (int step = 0; step < kSmartLabelSteps; ++step) SmartLabelSearchStep(plan, groups);
    }
    if (!plan.List) return;
    const float listWidth = plan.List->GetWidth();
    const float listHeight = plan.List->GetHeight();
    for (int k = 0; k < plan.InstanceCount; ++k)
        PlaceSmartLabelInstance(plan, static_cast<int64_t>(k) * plan.PerInstance, listWidth, listHeight);
}

void PlaceRequired(const ListPlan& plan, std::vector<ListEntry>& groups) {
    const int64_t perInstance = plan.PerInstance;
    const int64_t count = std::ssize(groups);
    if (perInstance <= 0) return;
    for (int64_t i = 0; i < count; ++i) {
        const int requiredBy = groups[static_cast<size_t>(i)].RequiredBy;
        if (requiredBy < 0) continue;
        int64_t j = requiredBy * perInstance;
        if (j >= count) return;
        while (groups[static_cast<size_t>(j)].RequiredBy == requiredBy)
            if (++j >= count) return;
        std::swap(groups[static_cast<size_t>(i)], groups[static_cast<size_t>(j)]);
    }
}

void SortByDifficulty(const ListPlan& plan, std::vector<ListEntry>& groups) {
    const int64_t perInstance = plan.PerInstance;
    const int64_t count = std::ssize(groups);
    if (perInstance <= 0) return;
    for (int64_t k = 0; k < plan.InstanceCount; ++k) {
        const int64_t first = k * perInstance;
        if (first >= count) break;
        const int64_t end = std::min(first + perInstance, count);
        std::stable_sort(groups.begin() + first, groups.begin() + end,
                         [](const ListEntry& a, const ListEntry& b) { return a.MaxDifficulty < b.MaxDifficulty; });
    }
}

int ScoreArrangement(const ListPlan& plan, const std::vector<ListEntry>& groups) {
    const int64_t perInstance = plan.PerInstance;
    if (perInstance <= 0) return 0;
    const auto easyEnd = static_cast<int64_t>(static_cast<double>(perInstance) * kEasyEntriesShare);
    const int64_t hardStart = std::min<int64_t>(
        perInstance - 1, static_cast<int64_t>(static_cast<double>(perInstance) * kMiddleEntriesShare));
    int score = 0;
    for (int64_t k = 0; k < plan.InstanceCount; ++k) {
        const int64_t first = k * perInstance;
        for (int64_t i = 0; i < perInstance; ++i) {
            const ListEntry* group = ArrangedGroupAt(groups, first + i);
            if (!group) break;
            switch (group->MaxDifficulty) {
                case 0:
                    if (i < plan.Rows)
                        score += kEasyFirstColumnScore;
                    else if (i < easyEnd)
                        score += kDifficultyWindowScore;
                    break;
                case 1:
                    if (easyEnd < i && i < hardStart) score += kDifficultyWindowScore;
                    break;
                case 2:
                    if (i >= hardStart) score += kDifficultyWindowScore;
                    break;
                default:
                    break;
            }
        }
        // Each column of the instance's grid, as the placement lays it out.
        for (int64_t c = 0; c < plan.Cols; ++c) {
            const int64_t offset = c * plan.Rows;
            if (offset >= perInstance) break;
            score += ScoreArrangedColumn(groups, first + offset, std::min<int64_t>(plan.Rows, perInstance - offset));
        }
    }
    return score;
}

}  // namespace zk
