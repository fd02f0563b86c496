#pragma once
// Classes: CHOItemFindItem, CHOItemFindConstraint, CHOItemFindSolution,
// CHOItemFindInstance, CHOItemFindInstanceSpace, CHOItemFindGeneticLogic
// The hierarchy-wide choice of hidden-object items: a genetic search over
// orderings of the free label entries. Cutting an ordering into consecutive
// shares, one per instance after the instance's fixed entries, gives every
// instance its list; a chromosome is fit when every instance's labels fit
// the inventory's labels area in columns, and fitter the closer each list
// comes to the wanted mix of 70 % easy, 20 % medium and 10 % hard items.
// Plain classes held by shared pointers; a search lives for one assignment.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CHOInstance;
class CHOInventory;
class CHOItemBase;
class IGfxFont;

// A label entry: the item standing for a display name, the width of its
// label text in the inventory font and that font's size (both 0 without a
// font). The slot is the entry's position in the list it was built for (-1:
// none); crossover uses it to mark genes without a search.
class CHOItemFindItem {
public:
    CHOItemFindItem(std::shared_ptr<CHOItemBase> item, float labelWidth, int32_t fontSize, int32_t slot = -1)
        : m_Item(std::move(item)), m_LabelWidth(labelWidth), m_FontSize(fontSize), m_Slot(slot) {}

    const std::shared_ptr<CHOItemBase>& GetItem() const { return m_Item; }
    float GetLabelWidth() const { return m_LabelWidth; }
    int32_t GetFontSize() const { return m_FontSize; }
    int32_t GetSlot() const { return m_Slot; }

private:
    std::shared_ptr<CHOItemBase> m_Item;
    float m_LabelWidth = 0.0f;
    int32_t m_FontSize = 0;
    int32_t m_Slot = -1;
};

using HOItemFindEntries = std::vector<std::shared_ptr<CHOItemFindItem>>;

// An entry an instance keeps whatever the ordering: one of its own items.
class CHOItemFindConstraint {
public:
    CHOItemFindConstraint(int32_t instanceIndex, std::shared_ptr<CHOItemFindItem> item)
        : m_InstanceIndex(instanceIndex), m_Item(std::move(item)) {}

    int32_t GetInstanceIndex() const { return m_InstanceIndex; }
    const std::shared_ptr<CHOItemFindItem>& GetItem() const { return m_Item; }

private:
    int32_t m_InstanceIndex = 0;
    std::shared_ptr<CHOItemFindItem> m_Item;
};

// A chromosome: an ordering of every free entry, each exactly once.
class CHOItemFindSolution {
public:
    // The fitness of a chromosome not evaluated yet.
    static constexpr float kUnevaluated = -100.0f;

    CHOItemFindSolution() = default;
    explicit CHOItemFindSolution(HOItemFindEntries genes) : m_Genes(std::move(genes)) {}

    float m_Fitness = kUnevaluated;
    HOItemFindEntries m_Genes;
};

// Measures the labels of one instance's share against the inventory.
class CHOItemFindInstance {
public:
    // What a share scores when no layout can even be tried.
    static constexpr float kNoLayout = -1000.0f;

    explicit CHOItemFindInstance(std::shared_ptr<CHOInventory> inventory) : m_Inventory(std::move(inventory)) {}

    // The width left over by the first column layout that fits the labels
    // area (positive), else the least overflow found (negative), or
    // kNoLayout. With log set, the area and the layouts tried are logged.
    float GetFreeSpace(const HOItemFindEntries& share, bool log) const;
    // The shares of difficulty classes 0, 1 and 2 in a non-empty share.
    void MeasureDifficultyMix(const HOItemFindEntries& share, float& class0, float& class1, float& class2) const;
    // "Item difficulty" 1 and 2 are classes 1 and 2; every other value is
    // the easy class 0, so unrated items count as easy.
    static int DifficultyClass(const CHOItemBase& item);

private:
    std::shared_ptr<CHOInventory> m_Inventory;
};

// The instances of one search, their fixed entries and the evaluation of a
// chromosome.
class CHOItemFindInstanceSpace {
public:
    CHOItemFindInstanceSpace(std::vector<std::shared_ptr<CHOInstance>> instances,
                             std::shared_ptr<CHOInventory> inventory,
                             std::vector<std::shared_ptr<CHOItemFindConstraint>> constraints);
    ~CHOItemFindInstanceSpace();

    // The lowest score of the instances: positive exactly when every
    // instance's labels fit.
    float Evaluate(const HOItemFindEntries& genes) const;
    // The entries from start (count of them, not beyond the end) of the
    // genes with every instance's fixed entries inserted before its part.
    void GetInstanceShare(const HOItemFindEntries& genes, int32_t start, int32_t count, HOItemFindEntries& out) const;
    void GetInstanceShareByIndex(const HOItemFindEntries& genes, int32_t index, HOItemFindEntries& out) const;
    void LogResult(const HOItemFindEntries& genes) const;

    const std::vector<std::shared_ptr<CHOInstance>>& GetInstances() const { return m_Instances; }
    const std::vector<std::shared_ptr<CHOItemFindConstraint>>& GetConstraints() const { return m_Constraints; }
    const std::vector<std::shared_ptr<CHOItemFindInstance>>& GetInstanceMeasures() const { return m_Measures; }

private:
    // The instance's "HO Required Items count"; a negative count takes no
    // room, so later shares never start before earlier ones.
    int32_t CountOf(size_t index) const;
    // The genes with the fixed entries inserted, up to the limit; the shares
    // are slices of it.
    void Arrange(const HOItemFindEntries& genes, size_t limit, HOItemFindEntries& out) const;
    // The sum of the counts: the entries the shares take.
    size_t TotalCount() const;
    static void Slice(const HOItemFindEntries& arranged, int32_t start, int32_t count, HOItemFindEntries& out);
    // The score of one share: its free space when that is not positive,
    // else how close its mix comes to the wanted one (0.25 to 1).
    float ScoreShare(size_t index, const HOItemFindEntries& share, float freeSpace) const;
    // The lowest score of the shares the genes give; with log set, each
    // share's layouts, mix and score are logged on the way.
    float ScoreShares(const HOItemFindEntries& genes, bool log) const;

    std::vector<std::shared_ptr<CHOInstance>> m_Instances;
    std::vector<std::shared_ptr<CHOItemFindInstance>> m_Measures;
    std::shared_ptr<CHOInventory> m_Inventory;
    std::vector<std::shared_ptr<CHOItemFindConstraint>> m_Constraints;
};

// The search: candidate and fixed entries built from the scene at
// construction, a population of random orderings, then generations of
// selection, crossover and mutation.
class CHOItemFindGeneticLogic {
public:
    using ItemList = std::vector<std::shared_ptr<CHOItemBase>>;

    // pool: the free items (CHOItemFindLogic::CollectFreeItems); sceneItems:
    // the first instance's items (FindAllHoItems); font: measures the label
    // texts (none: every width 0).
    CHOItemFindGeneticLogic(int32_t generations, int32_t populationSize, const ItemList& pool,
                            const ItemList& sceneItems, const std::vector<std::shared_ptr<CHOInstance>>& instances,
                            const std::shared_ptr<IGfxFont>& font, const std::shared_ptr<CHOInventory>& inventory);
    ~CHOItemFindGeneticLogic();

    // Runs the generations (stopping at the first positive best fitness when
    // asked); the population is left sorted, best first.
    void FindSolution(bool stopOnSolution);
    // The items of the instance's share in the best chromosome.
    void GetInstanceItems(int32_t index, std::vector<std::weak_ptr<CHOItemBase>>& out) const;

    const std::vector<std::shared_ptr<CHOItemFindSolution>>& GetPopulation() const { return m_Population; }
    const HOItemFindEntries& GetCandidates() const { return m_Candidates; }
    const std::shared_ptr<CHOItemFindInstanceSpace>& GetInstanceSpace() const { return m_Space; }

    // Entries grouped by display name in list order: the first item of each
    // name with its label text measured ("name N/N" for N items).
    static void BuildEntries(const ItemList& items, const std::shared_ptr<IGfxFont>& font, HOItemFindEntries& out);
    static std::string LabelText(const CHOItemBase& item, int count);

    // Order crossover at a cut point drawn from the engine's random source.
    static void Crossover(const CHOItemFindSolution& p, const CHOItemFindSolution& q,
                          std::shared_ptr<CHOItemFindSolution>& child1, std::shared_ptr<CHOItemFindSolution>& child2);
    // The crossover at a given cut: each child keeps its parent's first cut
    // genes and takes the rest in the other parent's order.
    static void CrossoverAt(const CHOItemFindSolution& p, const CHOItemFindSolution& q, size_t cut,
                            std::shared_ptr<CHOItemFindSolution>& child1, std::shared_ptr<CHOItemFindSolution>& child2);
    // Two genes exchanged in a new chromosome; one gene or none: the
    // chromosome itself.
    static std::shared_ptr<CHOItemFindSolution> Mutate(const std::shared_ptr<CHOItemFindSolution>& solution);

private:
    void BuildConstraints(const ItemList& sceneItems, const std::vector<std::shared_ptr<CHOInstance>>& instances,
                          const std::shared_ptr<IGfxFont>& font,
                          std::vector<std::shared_ptr<CHOItemFindConstraint>>& out) const;
    void EvaluateAndSort();
    void Breed();

    int32_t m_Generations = 0;
    std::shared_ptr<CHOItemFindInstanceSpace> m_Space;
    HOItemFindEntries m_Candidates;
    std::vector<std::shared_ptr<CHOItemFindSolution>> m_Population;
};

}  // namespace zk
