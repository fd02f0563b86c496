// The measures of the genetic item choice: the column search that tells how
// much room one instance's labels leave in the labels area, the difficulty
// mix of a share, the shares a chromosome gives the instances and its
// fitness, and the report of one chromosome in the log.
#include "Core/Source/GameObjects/HO/HOItemFindGeneticLogic.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zk {

namespace {

// The wanted shares of difficulty classes 0, 1 and 2.
constexpr float kWantedMix[3] = {0.7f, 0.2f, 0.1f};
// The deviations from the wanted mix add up to at most 1.8 (a share of hard
// items only), so a share that fits scores between 0.25 and 1.
constexpr float kMixDeviationScale = 2.4f;

}  // namespace

float CHOItemFindInstance::GetFreeSpace(const HOItemFindEntries& share, bool log) const {
    float result = kNoLayout;
    HOItemFindEntries sorted = share;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->GetLabelWidth() > b->GetLabelWidth(); });
    const int32_t count = static_cast<int32_t>(sorted.size());
    int64_t summed = 0;
    for (const std::shared_ptr<CHOItemFindItem>& entry : sorted) summed += static_cast<int64_t>(entry->GetLabelWidth());

    const float areaWidth = m_Inventory ? m_Inventory->GetLabelsAreaWidth() : 0.0f;
    const float areaHeight = m_Inventory ? m_Inventory->GetLabelsAreaHeight() : 0.0f;
    std::vector<std::pair<float, float>> checked;

    if (count > 0 && summed > 0 && m_Inventory) {
        const float mean = static_cast<float>(summed) / static_cast<float>(count);
        const float byWidth = std::floor(areaWidth / mean);
        int32_t firstColumns = byWidth < static_cast<float>(count) ? static_cast<int32_t>(byWidth) : count;
        firstColumns = std::min(firstColumns, static_cast<int32_t>(m_Inventory->m_MaxLabelColumnsCount));
        const float lineHeight = static_cast<float>(sorted.front()->GetFontSize());
        bool fitted = false;
        for (int32_t slack = 0; firstColumns >= 1 && slack <= firstColumns + 1 && !fitted; ++slack) {
            for (int32_t columns = firstColumns; columns >= 1; --columns) {
                const int32_t rows = (count + columns - 1) / columns;
                // A grid with more empty cells than the slack allows waits
                // for a later slack, so fuller grids are preferred.
                if (columns * rows - count > slack) continue;
                float firstWidths = 0.0f;
                for (int32_t i = 0; i < count; i += rows)
                    firstWidths += sorted[static_cast<size_t>(i)]->GetLabelWidth();
                const float height =
                    static_cast<float>(rows) * (lineHeight * m_Inventory->m_MinLineSpacing + lineHeight);
                const float meanColumn = firstWidths / static_cast<float>(columns);
                const float width =
                    m_Inventory->m_ItemNameSpacing * meanColumn * static_cast<float>(columns - 1) + firstWidths;
                const std::pair<float, float> size{width, height};
                if (std::find(checked.begin(), checked.end(), size) == checked.end()) checked.push_back(size);
                if (width >= areaWidth) {
                    result = std::max(result, areaWidth - width);
                    continue;
                }
                if (height <= areaHeight) {
                    result = std::max(result, areaWidth - width);
                    fitted = true;
                    break;
                }
            }
        }
    }

    if (log) {
        ZK_LOG_MESSAGE(0, "Inventory Size %f / %f", areaWidth, areaHeight);
        ZK_LOG_MESSAGE(0, "Checked Layout Sizes:");
        for (const std::pair<float, float>& size : checked) ZK_LOG_MESSAGE(0, "  %f / %f", size.first, size.second);
    }
    return result;
}

void CHOItemFindInstance::MeasureDifficultyMix(const HOItemFindEntries& share, float& class0, float& class1,
                                               float& class2) const {
    float counts[3] = {0.0f, 0.0f, 0.0f};
    for (const std::shared_ptr<CHOItemFindItem>& entry : share)
        if (entry->GetItem()) counts[DifficultyClass(*entry->GetItem())] += 1.0f;
    const float size = static_cast<float>(share.size());
    class0 = share.empty() ? 0.0f : counts[0] / size;
    class1 = share.empty() ? 0.0f : counts[1] / size;
    class2 = share.empty() ? 0.0f : counts[2] / size;
}

int CHOItemFindInstance::DifficultyClass(const CHOItemBase& item) {
    const int32_t difficulty = item.GetItemDifficulty();
    return difficulty == 1 || difficulty == 2 ? difficulty : 0;
}

CHOItemFindInstanceSpace::CHOItemFindInstanceSpace(std::vector<std::shared_ptr<CHOInstance>> instances,
                                                   std::shared_ptr<CHOInventory> inventory,
                                                   std::vector<std::shared_ptr<CHOItemFindConstraint>> constraints)
    : m_Instances(std::move(instances)), m_Inventory(std::move(inventory)), m_Constraints(std::move(constraints)) {
    // Every instance of one search measures against the same inventory.
    for (size_t i = 0; i < m_Instances.size(); ++i)
        m_Measures.push_back(std::make_shared<CHOItemFindInstance>(m_Inventory));
}

CHOItemFindInstanceSpace::~CHOItemFindInstanceSpace() = default;

int32_t CHOItemFindInstanceSpace::CountOf(size_t index) const {
    const std::shared_ptr<CHOInstance>& instance = m_Instances[index];
    return instance ? std::max(instance->m_RequiredItemsCount, 0) : 0;
}

void CHOItemFindInstanceSpace::Arrange(const HOItemFindEntries& genes, size_t limit, HOItemFindEntries& out) const {
    // An entry at a position below the limit comes from a gene at or before
    // that position, so the genes beyond it need not be copied.
    out.assign(genes.begin(), genes.begin() + static_cast<std::ptrdiff_t>(std::min(limit, genes.size())));
    size_t position = 0;
    for (size_t i = 0; i < m_Instances.size(); ++i) {
        // Each fixed entry goes in at the instance's start, so later ones of
        // the same instance end up before earlier ones; a surplus beyond the
        // count spills into the next instance's share.
        for (const std::shared_ptr<CHOItemFindConstraint>& constraint : m_Constraints) {
            if (constraint->GetInstanceIndex() != static_cast<int32_t>(i)) continue;
            const size_t at = std::min(position, out.size());
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), constraint->GetItem());
        }
        position += static_cast<size_t>(CountOf(i));
    }
    if (out.size() > limit) out.resize(limit);
}

size_t CHOItemFindInstanceSpace::TotalCount() const {
    size_t total = 0;
    for (size_t i = 0; i < m_Instances.size(); ++i) total += static_cast<size_t>(CountOf(i));
    return total;
}

void CHOItemFindInstanceSpace::Slice(const HOItemFindEntries& arranged, int32_t start, int32_t count,
                                     HOItemFindEntries& out) {
    out.clear();
    if (start < 0 || count <= 0) return;
    const size_t first = std::min(static_cast<size_t>(start), arranged.size());
    const size_t last = std::min(first + static_cast<size_t>(count), arranged.size());
    out.assign(arranged.begin() + static_cast<std::ptrdiff_t>(first),
               arranged.begin() + static_cast<std::ptrdiff_t>(last));
}

void CHOItemFindInstanceSpace::GetInstanceShare(const HOItemFindEntries& genes, int32_t start, int32_t count,
                                                HOItemFindEntries& out) const {
    HOItemFindEntries arranged;
    Arrange(genes, genes.size() + m_Constraints.size(), arranged);
    Slice(arranged, start, count, out);
}

void CHOItemFindInstanceSpace::GetInstanceShareByIndex(const HOItemFindEntries& genes, int32_t index,
                                                       HOItemFindEntries& out) const {
    out.clear();
    if (index < 0 || static_cast<size_t>(index) >= m_Instances.size()) return;
    int32_t start = 0;
    for (int32_t i = 0; i < index; ++i) start += CountOf(static_cast<size_t>(i));
    GetInstanceShare(genes, start, CountOf(static_cast<size_t>(index)), out);
}

float CHOItemFindInstanceSpace::ScoreShare(size_t index, const HOItemFindEntries& share, float freeSpace) const {
    if (freeSpace <= 0.0f) return freeSpace;
    float mix[3];
    m_Measures[index]->MeasureDifficultyMix(share, mix[0], mix[1], mix[2]);
    float deviation = 0.0f;
    for (int c = 0; c < 3; ++c) deviation += std::fabs(mix[c] - kWantedMix[c]);
    return 1.0f - deviation / kMixDeviationScale;
}

float CHOItemFindInstanceSpace::Evaluate(const HOItemFindEntries& genes) const { return ScoreShares(genes, false); }

void CHOItemFindInstanceSpace::LogResult(const HOItemFindEntries& genes) const {
    ZK_LOG_MESSAGE(0, "Instances: %i", static_cast<int>(m_Instances.size()));
    const float fitness = ScoreShares(genes, true);
    ZK_LOG_MESSAGE(0, "Overall result: %f", fitness);
}

float CHOItemFindInstanceSpace::ScoreShares(const HOItemFindEntries& genes, bool log) const {
    float fitness = std::numeric_limits<float>::max();
    int32_t start = 0;
    HOItemFindEntries arranged;
    Arrange(genes, TotalCount(), arranged);
    HOItemFindEntries share;
    for (size_t i = 0; i < m_Instances.size(); ++i) {
        const int32_t count = CountOf(i);
        Slice(arranged, start, count, share);
        if (log) ZK_LOG_MESSAGE(0, "Instance: %i", static_cast<int>(i));
        const float freeSpace = m_Measures[i]->GetFreeSpace(share, log);
        if (log) {
            float mix[3];
            m_Measures[i]->MeasureDifficultyMix(share, mix[0], mix[1], mix[2]);
            ZK_LOG_MESSAGE(0, "Proportions: %f:%f:%f", mix[0], mix[1], mix[2]);
        }
        const float score = ScoreShare(i, share, freeSpace);
        if (log) ZK_LOG_MESSAGE(0, "PartialResult: %f", score);
        fitness = std::min(fitness, score);
        start += count;
    }
    return fitness;
}

}  // namespace zk
