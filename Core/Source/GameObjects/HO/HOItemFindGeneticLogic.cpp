// The genetic search of the hierarchy-wide item choice: the label entries
// and fixed entries built from the scene, the random first population, the
// crossover and mutation of orderings, and the generations. Every draw
// comes from the engine's random source, so a seed replays the search.
#include "Core/Source/GameObjects/HO/HOItemFindGeneticLogic.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace zk {

namespace {

constexpr const char* kNoName = "HO NO NAME";
constexpr float kCrossoverRate = 0.6f;
constexpr float kMutationRate = 0.1f;

// One draw in [0, 1), in single precision as every choice of the search.
float Draw() { return static_cast<float>(Rand()) / 32768.0f; }

// An index below count from one draw scaled as given (the draw squared
// favours the front of a sorted list).
size_t DrawIndex(size_t count, bool squared) {
    float r = Draw();
    if (squared) r *= r;
    const size_t index = static_cast<size_t>(static_cast<float>(count) * r);
    return index < count ? index : count - 1;
}

}  // namespace

CHOItemFindGeneticLogic::CHOItemFindGeneticLogic(int32_t generations, int32_t populationSize, const ItemList& pool,
                                                 const ItemList& sceneItems,
                                                 const std::vector<std::shared_ptr<CHOInstance>>& instances,
                                                 const std::shared_ptr<IGfxFont>& font,
                                                 const std::shared_ptr<CHOInventory>& inventory)
    : m_Generations(generations) {
    BuildEntries(pool, font, m_Candidates);
    std::vector<std::shared_ptr<CHOItemFindConstraint>> constraints;
    BuildConstraints(sceneItems, instances, font, constraints);
    m_Space = std::make_shared<CHOItemFindInstanceSpace>(instances, inventory, std::move(constraints));

    // Crossover needs two parents.
    const int32_t size = std::max(populationSize, 2);
    for (int32_t n = 0; n < size; ++n) {
        HOItemFindEntries genes;
        genes.reserve(m_Candidates.size());
        for (const std::shared_ptr<CHOItemFindItem>& entry : m_Candidates) {
            if (Draw() > 0.5f)
                genes.push_back(entry);
            else
                genes.insert(genes.begin(), entry);
        }
        m_Population.push_back(std::make_shared<CHOItemFindSolution>(std::move(genes)));
    }
}

CHOItemFindGeneticLogic::~CHOItemFindGeneticLogic() = default;

std::string CHOItemFindGeneticLogic::LabelText(const CHOItemBase& item, int count) {
    std::string text = item.GetDisplayName().empty() ? std::string(kNoName) : item.GetDisplayName();
    if (count <= 1) return text;
    const std::string number = std::to_string(count);
    text += ' ';
    text += number;
    text += '/';
    text += number;
    return text;
}

void CHOItemFindGeneticLogic::BuildEntries(const ItemList& items, const std::shared_ptr<IGfxFont>& font,
                                           HOItemFindEntries& out) {
    std::unordered_set<std::string> seen;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::shared_ptr<CHOItemBase>& item = items[i];
        if (!item || !seen.insert(item->GetDisplayName()).second) continue;
        int count = 0;
        for (size_t j = i; j < items.size(); ++j)
            if (items[j] && items[j]->GetDisplayName() == item->GetDisplayName()) ++count;
        float width = 0.0f;
        int32_t size = 0;
        if (font) {
            float top = 0.0f;
            float bottom = 0.0f;
            width = font->MeasureText(LabelText(*item, count), top, bottom);
            size = static_cast<int32_t>(font->GetSize());
        }
        out.push_back(std::make_shared<CHOItemFindItem>(item, width, size, static_cast<int32_t>(out.size())));
    }
}

void CHOItemFindGeneticLogic::BuildConstraints(const ItemList& sceneItems,
                                               const std::vector<std::shared_ptr<CHOInstance>>& instances,
                                               const std::shared_ptr<IGfxFont>& font,
                                               std::vector<std::shared_ptr<CHOItemFindConstraint>>& out) const {
    for (size_t index = 0; index < instances.size(); ++index) {
        if (!instances[index]) continue;
        ItemList listed;
        instances[index]->FindHoItems(listed);
        const size_t assigned = listed.size();
        // The scene's twins of an assigned item share its label; each item
        // is counted once, as the label the player sees counts it.
        for (const std::shared_ptr<CHOItemBase>& item : sceneItems) {
            if (!item || std::find(listed.begin(), listed.end(), item) != listed.end()) continue;
            for (size_t i = 0; i < assigned; ++i)
                if (listed[i]->GetDisplayName() == item->GetDisplayName()) {
                    listed.push_back(item);
                    break;
                }
        }
        HOItemFindEntries entries;
        BuildEntries(listed, font, entries);
        for (const std::shared_ptr<CHOItemFindItem>& entry : entries)
            out.push_back(std::make_shared<CHOItemFindConstraint>(static_cast<int32_t>(index), entry));
    }
}

void CHOItemFindGeneticLogic::CrossoverAt(const CHOItemFindSolution& p, const CHOItemFindSolution& q, size_t cut,
                                          std::shared_ptr<CHOItemFindSolution>& child1,
                                          std::shared_ptr<CHOItemFindSolution>& child2) {
    // Genes are compared by the entry they point to. Entries numbered for
    // one list are found through a table by their slot; others, or slots
    // that clash, among the sorted head.
    const auto cross = [cut](const HOItemFindEntries& head, const HOItemFindEntries& tail) {
        const size_t kept = std::min(cut, head.size());
        HOItemFindEntries genes;
        genes.reserve(std::max(head.size(), tail.size()));
        genes.assign(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(kept));
        const size_t slots = std::max(head.size(), tail.size());
        std::vector<const CHOItemFindItem*> bySlot(slots, nullptr);
        bool numbered = true;
        for (const std::shared_ptr<CHOItemFindItem>& gene : tail) numbered = numbered && gene->GetSlot() >= 0;
        for (size_t i = 0; numbered && i < kept; ++i) {
            const int32_t slot = genes[i]->GetSlot();
            numbered = slot >= 0 && static_cast<size_t>(slot) < slots && !bySlot[static_cast<size_t>(slot)];
            if (numbered) bySlot[static_cast<size_t>(slot)] = genes[i].get();
        }
        if (numbered) {
            for (const std::shared_ptr<CHOItemFindItem>& gene : tail) {
                const size_t slot = static_cast<size_t>(gene->GetSlot());
                if (slot >= slots || bySlot[slot] != gene.get()) genes.push_back(gene);
            }
        } else {
            std::vector<const CHOItemFindItem*> taken;
            taken.reserve(kept);
            for (size_t i = 0; i < kept; ++i) taken.push_back(genes[i].get());
            std::sort(taken.begin(), taken.end());
            for (const std::shared_ptr<CHOItemFindItem>& gene : tail)
                if (!std::binary_search(taken.begin(), taken.end(), gene.get())) genes.push_back(gene);
        }
        return std::make_shared<CHOItemFindSolution>(std::move(genes));
    };
    child1 = cross(p.m_Genes, q.m_Genes);
    child2 = cross(q.m_Genes, p.m_Genes);
}

void CHOItemFindGeneticLogic::Crossover(const CHOItemFindSolution& p, const CHOItemFindSolution& q,
                                        std::shared_ptr<CHOItemFindSolution>& child1,
                                        std::shared_ptr<CHOItemFindSolution>& child2) {
    const size_t cut = static_cast<size_t>(static_cast<float>(p.m_Genes.size()) * Draw());
    CrossoverAt(p, q, cut, child1, child2);
}

std::shared_ptr<CHOItemFindSolution> CHOItemFindGeneticLogic::Mutate(
    const std::shared_ptr<CHOItemFindSolution>& solution) {
    if (!solution || solution->m_Genes.size() < 2) return solution;
    const size_t length = solution->m_Genes.size();
    const size_t i = DrawIndex(length, false);
    size_t j = DrawIndex(length, false);
    while (j == i) j = DrawIndex(length, false);
    auto mutated = std::make_shared<CHOItemFindSolution>(solution->m_Genes);
    std::swap(mutated->m_Genes[i], mutated->m_Genes[j]);
    return mutated;
}

void CHOItemFindGeneticLogic::EvaluateAndSort() {
    // A parent carried over unchanged keeps the fitness it was given: the
    // counts do not change during a search, so evaluating it again would
    // give the same value.
    for (const std::shared_ptr<CHOItemFindSolution>& solution : m_Population)
        if (solution->m_Fitness == CHOItemFindSolution::kUnevaluated)
            solution->m_Fitness = m_Space->Evaluate(solution->m_Genes);
    std::stable_sort(m_Population.begin(), m_Population.end(),
                     [](const auto& a, const auto& b) { return a->m_Fitness > b->m_Fitness; });
}

void CHOItemFindGeneticLogic::Breed() {
    const size_t size = m_Population.size();
    std::vector<std::shared_ptr<CHOItemFindSolution>> next;
    next.reserve(size + 1);
    while (next.size() < size) {
        const size_t a = DrawIndex(size, true);
        size_t b = DrawIndex(size, true);
        while (b == a) b = DrawIndex(size, true);
        std::shared_ptr<CHOItemFindSolution> children[2] = {m_Population[a], m_Population[b]};
        if (Draw() < kCrossoverRate) Crossover(*m_Population[a], *m_Population[b], children[0], children[1]);
        for (std::shared_ptr<CHOItemFindSolution>& child : children) {
            if (Draw() < kMutationRate) child = Mutate(child);
            next.push_back(child);
        }
    }
    m_Population = std::move(next);
}

void CHOItemFindGeneticLogic::FindSolution(bool stopOnSolution) {
    for (int32_t generation = 0; generation < m_Generations; ++generation) {
        EvaluateAndSort();
        if (stopOnSolution && m_Population.front()->m_Fitness > 0.0f) break;
        Breed();
    }
    EvaluateAndSort();
    // A fitness of exactly 0 is a share that fits nowhere: not a solution.
    const std::shared_ptr<CHOItemFindSolution>& best = m_Population.front();
    if (best->m_Fitness > 0.0f)
        ZK_LOG_MESSAGE(0, "Ho Genetic Logic. Solution Found");
    else
        ZK_LOG_ERROR(0, "Ho Genetic Logic. Could not create layout");
    m_Space->LogResult(best->m_Genes);
}

void CHOItemFindGeneticLogic::GetInstanceItems(int32_t index, std::vector<std::weak_ptr<CHOItemBase>>& out) const {
    out.clear();
    if (m_Population.empty()) return;
    HOItemFindEntries share;
    m_Space->GetInstanceShareByIndex(m_Population.front()->m_Genes, index, share);
    for (const std::shared_ptr<CHOItemFindItem>& entry : share) out.push_back(entry->GetItem());
}

}  // namespace zk
