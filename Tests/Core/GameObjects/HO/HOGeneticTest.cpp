// The genetic choice of hidden-object items on real map files through the
// real project: the column search of one share against the inventory's
// labels area, the difficulty classes and mix, the shares with their fixed
// entries, the fitness, the label entries measured in the inventory font,
// the first population, crossover and mutation over the engine's seeded
// random source, and the search with its log.

#include "Tests/Core/GameObjects/HO/HOGeneticWorld.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HOItemFindGeneticLogic.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using zk::CHOItemFindGeneticLogic;
using zk::CHOItemFindInstance;
using zk::CHOItemFindItem;
using zk::CHOItemFindSolution;
using zk::HOItemFindEntries;
using Names = std::vector<std::string>;

std::string Format(const char* format, double a, double b) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Entries of the given label widths, all measured in a font of size 20.
HOItemFindEntries Widths(const std::vector<float>& widths) {
    HOItemFindEntries entries;
    for (float width : widths) entries.push_back(std::make_shared<CHOItemFindItem>(nullptr, width, 20));
    return entries;
}

struct SFreeSpaceRow {
    const char* name;
    float areaWidth;
    float areaHeight;
    uint32_t maxColumns;
    std::vector<float> widths;
    float freeSpace;
    // The layouts tried, as (width, height).
    std::vector<std::pair<float, float>> checked;
};

TEST(HOGeneticFreeSpace, TheColumnSearchOfOneShare) {
    // Widths 100, 80, 60, 40 in font size 20 with "Item name spacing" and
    // "Min line spacing" 0.5: a line is 30 high; two columns of two are
    // 0.5 x 80 + 160 = 200 wide, one column is 100 wide and 120 high; three
    // columns of the first and third widths are 0.5 x 160 / 3 x 2 + 160.
    const float threeColumns = 0.5f * (160.0f / 3.0f) * 2.0f + 160.0f;
    const std::vector<SFreeSpaceRow> rows = {
        {"two columns of two fit", 260, 60, 4, {100, 80, 60, 40}, 60, {{200, 60}}},
        {"in any order", 260, 60, 4, {40, 100, 60, 80}, 60, {{200, 60}}},
        {"too narrow: the least overflow", 150, 60, 4, {100, 80, 60, 40}, -50, {{200, 60}, {100, 120}}},
        {"too low everywhere", 260, 50, 4, {100, 80, 60, 40}, -1000, {{200, 60}, {100, 120}, {threeColumns, 60}}},
        {"one column at most", 260, 200, 1, {100, 80, 60, 40}, 160, {{100, 120}}},
        {"one label", 260, 60, 4, {100}, 160, {{100, 30}}},
        {"exactly as wide as the area", 100, 60, 4, {100}, 0, {{100, 30}}},
        {"labels without width", 260, 60, 4, {0, 0}, -1000, {}},
        {"no labels", 260, 60, 4, {}, -1000, {}},
        {"no columns allowed", 260, 60, 0, {100, 80}, -1000, {}},
        {"an area narrower than the mean label", 50, 60, 4, {100, 80}, -1000, {}},
    };
    for (const SFreeSpaceRow& row : rows) {
        SCOPED_TRACE(row.name);
        SGeneticScene scene;
        scene.areaWidth = row.areaWidth;
        scene.areaHeight = row.areaHeight;
        scene.maxColumns = row.maxColumns;
        scene.font = false;
        GeneticGame game(scene);
        ASSERT_TRUE(game.Ready());
        const CHOItemFindInstance measure(game.Inventory());
        EXPECT_EQ(measure.GetFreeSpace(Widths(row.widths), false), row.freeSpace);
        LogCapture log;
        EXPECT_EQ(measure.GetFreeSpace(Widths(row.widths), true), row.freeSpace);
        Names expected = {Format("Inventory Size %f / %f", row.areaWidth, row.areaHeight), "Checked Layout Sizes:"};
        for (const auto& [width, height] : row.checked) expected.push_back(Format("  %f / %f", width, height));
        EXPECT_EQ(log.Messages('m'), expected);
    }
}

TEST(HOGeneticFreeSpace, WithoutALabelsAreaTheInventorysOwnSizeCounts) {
    SGeneticScene scene;
    scene.font = false;
    GeneticGame game(scene);
    ASSERT_TRUE(game.Ready());
    auto inventory = game.Inventory();
    inventory->m_LabelsArea = nullptr;
    inventory->SetWidth(150);
    inventory->SetHeight(60);
    EXPECT_EQ(CHOItemFindInstance(inventory).GetFreeSpace(Widths({100, 80, 60, 40}), false), -50);
    inventory->SetWidth(260);
    EXPECT_EQ(CHOItemFindInstance(inventory).GetFreeSpace(Widths({100, 80, 60, 40}), false), 60);
}

// Items of difficulties 0, 1, 2, 5 and -1, then more of class 0, 1 and 2.
SGeneticScene MixScene() {
    SGeneticScene scene;
    scene.font = false;
    scene.areaWidth = 2000;
    scene.maxColumns = 10;
    scene.items = {{"D0", "Zero", 0, ""},
                   {"D1", "One", 1, ""},
                   {"D2", "Two", 2, ""},
                   {"D5", "Five", 5, ""},
                   {"DM", "Minus", -1, ""}};
    for (const auto& more :
         {GeneticItems("E", "Easy", 10, 0), GeneticItems("M", "Medium", 2, 1), GeneticItems("H", "Hard", 10, 2)})
        scene.items.insert(scene.items.end(), more.begin(), more.end());
    scene.instances = {{"First", 10, 1}, {"Second", 10, 2}};
    return scene;
}

// Entries 10 wide in font size 20 for the named items.
HOItemFindEntries EntriesOf(const GeneticGame& game, const Names& names) {
    HOItemFindEntries entries;
    for (const std::string& name : names) entries.push_back(std::make_shared<CHOItemFindItem>(game.Item(name), 10, 20));
    return entries;
}

Names Repeat(const std::string& prefix, int count, int from = 0) {
    Names names;
    for (int i = from; i < from + count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}
Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(HOGeneticMix, OnlyDifficultiesOneAndTwoLeaveTheEasyClass) {
    GeneticGame game(MixScene());
    ASSERT_TRUE(game.Ready());
    const struct {
        const char* item;
        int difficultyClass;
    } classes[] = {{"D0", 0}, {"D1", 1}, {"D2", 2}, {"D5", 0}, {"DM", 0}};
    for (const auto& row : classes)
        EXPECT_EQ(CHOItemFindInstance::DifficultyClass(*game.Item(row.item)), row.difficultyClass) << row.item;
    float p0 = -1, p1 = -1, p2 = -1;
    CHOItemFindInstance(game.Inventory())
        .MeasureDifficultyMix(EntriesOf(game, {"D0", "D1", "D2", "D5", "DM"}), p0, p1, p2);
    EXPECT_FLOAT_EQ(p0, 3.0f / 5.0f);
    EXPECT_FLOAT_EQ(p1, 1.0f / 5.0f);
    EXPECT_FLOAT_EQ(p2, 1.0f / 5.0f);
}

TEST(HOGeneticMix, TheFitnessIsTheWorstInstancesScore) {
    GeneticGame game(MixScene());
    ASSERT_TRUE(game.Ready());
    // Two instances of ten entries each; every share fits (one row of ten).
    const Names wanted = Repeat("E", 7) + Repeat("M", 2) + Names{"H0"};
    const Names easy = Repeat("E", 10);
    const Names hard = Repeat("H", 10);
    const Names easyAndHard = Repeat("E", 3) + Repeat("H", 7, 1);
    const float kEasyScore = 1.0f - (0.3f + 0.2f + 0.1f) / 2.4f;
    const float kHardScore = 1.0f - (0.7f + 0.2f + 0.9f) / 2.4f;
    const struct {
        const char* name;
        Names genes;
        float fitness;
    } rows[] = {
        {"the wanted mix twice", wanted + wanted, 1.0f},
        {"the wanted mix, then easy items only", wanted + easy, kEasyScore},
        {"hard items only decide", easy + hard, kHardScore},
        {"nothing left for the second share", wanted, -1000.0f},
        {"an easy and hard share", wanted + easyAndHard, 1.0f - (0.4f + 0.2f + 0.6f) / 2.4f},
    };
    zk::CHOItemFindInstanceSpace space(game.Instances(), game.Inventory(), {});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(space.Evaluate(EntriesOf(game, row.genes)), row.fitness, 1e-6f);
    }
    // A count of 0 leaves the share empty: nothing can fit.
    game.Instance("Second")->m_RequiredItemsCount = 0;
    EXPECT_EQ(space.Evaluate(EntriesOf(game, wanted + wanted)), -1000.0f);
}

// The entries of the names, for the share tests; names of entries back.
struct SShareWorld {
    // Entries numbered as the search numbers its candidates, not numbered
    // (-1), or all numbered alike.
    enum ESlots { kNoSlots, kSlots, kClashingSlots };
    explicit SShareWorld(const Names& names, ESlots slots = kNoSlots) {
        for (size_t i = 0; i < names.size(); ++i) {
            const int32_t slot = slots == kNoSlots ? -1 : slots == kSlots ? static_cast<int32_t>(i) : 0;
            entries.push_back(std::make_shared<CHOItemFindItem>(nullptr, 1, 20, slot));
        }
        this->names = names;
    }
    std::shared_ptr<CHOItemFindItem> operator[](const std::string& name) const {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return entries[i];
        return nullptr;
    }
    Names NamesOf(const HOItemFindEntries& share) const {
        Names out;
        for (const auto& entry : share)
            for (size_t i = 0; i < names.size(); ++i)
                if (entries[i] == entry) out.push_back(names[i]);
        return out;
    }
    HOItemFindEntries Genes(const Names& order) const {
        HOItemFindEntries genes;
        for (const std::string& name : order) genes.push_back((*this)[name]);
        return genes;
    }
    Names names;
    HOItemFindEntries entries;
};

TEST(HOGeneticShares, FixedEntriesGoToTheFrontOfTheirInstancesShare) {
    SGeneticScene scene;
    scene.font = false;
    scene.instances = {{"A", 2, 1}, {"B", 2, 2}, {"C", 3, 3}};
    GeneticGame game(scene);
    ASSERT_TRUE(game.Ready());
    const SShareWorld world({"x1", "x2", "x3", "x4", "x5", "f1", "f2", "g1"});
    const HOItemFindEntries genes = world.Genes({"x1", "x2", "x3", "x4", "x5"});
    const struct {
        const char* name;
        std::vector<std::pair<int, std::string>> fixed;
        int32_t countOfA;
        std::vector<Names> shares;
    } rows[] = {
        {"no fixed entries", {}, 2, {{"x1", "x2"}, {"x3", "x4"}, {"x5"}}},
        // A later fixed entry of one instance ends up before an earlier one.
        {"two for A, one for B",
         {{0, "f1"}, {0, "f2"}, {1, "g1"}},
         2,
         {{"f2", "f1"}, {"g1", "x1"}, {"x2", "x3", "x4"}}},
        // A fixed entry beyond A's count spills into B's share.
        {"a surplus for the next share", {{0, "f1"}, {0, "f2"}}, 1, {{"f2"}, {"f1", "x1"}, {"x2", "x3", "x4"}}},
        {"fixed entries of the last instance", {{2, "g1"}}, 2, {{"x1", "x2"}, {"x3", "x4"}, {"g1", "x5"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        game.Instance("A")->m_RequiredItemsCount = row.countOfA;
        std::vector<std::shared_ptr<zk::CHOItemFindConstraint>> constraints;
        for (const auto& [index, name] : row.fixed)
            constraints.push_back(std::make_shared<zk::CHOItemFindConstraint>(index, world[name]));
        zk::CHOItemFindInstanceSpace space(game.Instances(), game.Inventory(), constraints);
        HOItemFindEntries share;
        for (int32_t index = 0; index < 3; ++index) {
            space.GetInstanceShareByIndex(genes, index, share);
            EXPECT_EQ(world.NamesOf(share), row.shares[static_cast<size_t>(index)]) << index;
        }
        // A share from a start position stops at the end of the entries.
        space.GetInstanceShare(genes, 4, 10, share);
        EXPECT_EQ(share.size(), genes.size() + row.fixed.size() - 4);
        space.GetInstanceShare(genes, 100, 3, share);
        EXPECT_TRUE(share.empty());
        space.GetInstanceShareByIndex(genes, 3, share);
        EXPECT_TRUE(share.empty()) << "no such instance";
    }
}

// A pool of items with repeated display names for the label entries.
SGeneticScene EntryScene() {
    SGeneticScene scene;
    scene.instances = {{"Search", 2, 1}};
    scene.items = {{"Apple1", "Apple", 0, ""}, {"Pear1", "Pear", 1, ""},      {"Apple2", "Apple", 2, ""},
                   {"Apple3", "Apple", 0, ""}, {"Key1", "Key", 0, "Search"},  {"Key2", "Key", 0, ""},
                   {"Key3", "Key", 0, ""},     {"Lamp1", "Lamp", 0, "Search"}};
    return scene;
}

TEST(HOGeneticEntries, OneEntryPerDisplayNameMeasuredInTheInventoryFont) {
    GeneticGame game(EntryScene());
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::IGfxFont> font = game.Font();
    ASSERT_TRUE(font);
    const auto measure = [&](const std::string& text) {
        float top = 0, bottom = 0;
        return font->MeasureText(text, top, bottom);
    };
    ASSERT_GT(measure("Apple"), 0.0f);
    EXPECT_GT(measure("Apple 3/3"), measure("Apple")) << "the count widens the label";
    const CHOItemFindGeneticLogic::ItemList pool = {game.Item("Apple1"), game.Item("Pear1"), game.Item("Apple2"),
                                                    game.Item("Apple3")};
    const struct {
        const char* name;
        std::shared_ptr<zk::IGfxFont> font;
    } rows[] = {{"with the font", font}, {"without a font", nullptr}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HOItemFindEntries entries;
        CHOItemFindGeneticLogic::BuildEntries(pool, row.font, entries);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0]->GetItem(), game.Item("Apple1")) << "the first item of a name stands for it";
        EXPECT_EQ(entries[1]->GetItem(), game.Item("Pear1"));
        EXPECT_EQ(entries[0]->GetLabelWidth(), row.font ? measure("Apple 3/3") : 0.0f);
        EXPECT_EQ(entries[1]->GetLabelWidth(), row.font ? measure("Pear") : 0.0f);
        EXPECT_EQ(entries[0]->GetFontSize(), row.font ? static_cast<int32_t>(font->GetSize()) : 0);
    }
    EXPECT_EQ(font->GetSize(), 20.0f);
    EXPECT_EQ(CHOItemFindGeneticLogic::LabelText(*game.Item("Apple1"), 3), "Apple 3/3");
    EXPECT_EQ(CHOItemFindGeneticLogic::LabelText(*game.Item("Pear1"), 1), "Pear");
}

TEST(HOGeneticEntries, AnItemWithoutANameIsLabelledAsSuch) {
    SGeneticScene scene;
    scene.items = {{"Nameless", "", 0, ""}};
    GeneticGame game(scene);
    ASSERT_TRUE(game.Ready());
    EXPECT_EQ(CHOItemFindGeneticLogic::LabelText(*game.Item("Nameless"), 1), "HO NO NAME");
    EXPECT_EQ(CHOItemFindGeneticLogic::LabelText(*game.Item("Nameless"), 2), "HO NO NAME 2/2");
}

TEST(HOGeneticEntries, AnInstancesOwnItemsAreFixedEntriesWithTheirTwins) {
    GeneticGame game(EntryScene());
    ASSERT_TRUE(game.Ready());
    auto search = game.Instance("Search");
    std::vector<std::shared_ptr<zk::CHOItemBase>> scene;
    search->FindAllHoItems(scene);
    const CHOItemFindGeneticLogic::ItemList pool = {game.Item("Apple1"), game.Item("Pear1")};
    CHOItemFindGeneticLogic logic(0, 2, pool, scene, {search}, game.Font(), game.Inventory());
    const auto& constraints = logic.GetInstanceSpace()->GetConstraints();
    ASSERT_EQ(constraints.size(), 2u);
    float top = 0, bottom = 0;
    EXPECT_EQ(constraints[0]->GetInstanceIndex(), 0);
    EXPECT_EQ(constraints[0]->GetItem()->GetItem(), game.Item("Key1"));
    // The two free keys of the scene count with the owned one.
    EXPECT_EQ(constraints[0]->GetItem()->GetLabelWidth(), game.Font()->MeasureText("Key 3/3", top, bottom));
    EXPECT_EQ(constraints[1]->GetItem()->GetItem(), game.Item("Lamp1"));
    EXPECT_EQ(constraints[1]->GetItem()->GetLabelWidth(), game.Font()->MeasureText("Lamp", top, bottom));
    // The fixed entries open the instance's share, the later one first.
    std::vector<std::weak_ptr<zk::CHOItemBase>> items;
    logic.FindSolution(false);
    logic.GetInstanceItems(0, items);
    EXPECT_EQ(ItemNames(items), (Names{"Lamp1", "Key1"}));
}

// Every chromosome orders every candidate once.
bool OrdersEveryCandidateOnce(const CHOItemFindSolution& solution, const HOItemFindEntries& candidates) {
    if (solution.m_Genes.size() != candidates.size()) return false;
    std::set<const CHOItemFindItem*> genes;
    for (const auto& gene : solution.m_Genes) genes.insert(gene.get());
    for (const auto& candidate : candidates)
        if (!genes.count(candidate.get())) return false;
    return genes.size() == candidates.size();
}

SGeneticScene PoolScene(int items) {
    SGeneticScene scene;
    scene.instances = {{"Search", 2, 1}};
    scene.items = GeneticItems("Item", "Thing", items, 0);
    return scene;
}

CHOItemFindGeneticLogic::ItemList PoolOf(const GeneticGame& game, int items) {
    CHOItemFindGeneticLogic::ItemList pool;
    for (int i = 0; i < items; ++i) pool.push_back(game.Item("Item" + std::to_string(i)));
    return pool;
}

std::vector<Names> Orders(const CHOItemFindGeneticLogic& logic) {
    std::vector<Names> orders;
    for (const auto& solution : logic.GetPopulation()) {
        Names order;
        for (const auto& gene : solution->m_Genes) order.push_back(gene->GetItem()->GetName());
        orders.push_back(order);
    }
    return orders;
}

TEST(HOGeneticPopulation, RandomOrderingsOfEveryCandidate) {
    GeneticGame game(PoolScene(8));
    ASSERT_TRUE(game.Ready());
    const auto pool = PoolOf(game, 8);
    for (int32_t size : {-3, 0, 1, 2, 5}) {
        SCOPED_TRACE(size);
        zk::SRand(7);
        CHOItemFindGeneticLogic logic(1, size, pool, {}, game.Instances(), game.Font(), game.Inventory());
        ASSERT_EQ(logic.GetPopulation().size(), static_cast<size_t>(std::max(size, 2)))
            << "crossover needs two chromosomes";
        for (const auto& solution : logic.GetPopulation()) {
            EXPECT_EQ(solution->m_Fitness, CHOItemFindSolution::kUnevaluated);
            EXPECT_TRUE(OrdersEveryCandidateOnce(*solution, logic.GetCandidates()));
        }
        zk::SRand(7);
        CHOItemFindGeneticLogic again(1, size, pool, {}, game.Instances(), game.Font(), game.Inventory());
        EXPECT_EQ(Orders(again), Orders(logic)) << "the seed replays the population";
    }
    // Each candidate goes to the end on a draw above one half, else to the
    // front: the first chromosome replayed from the same seed's draws.
    zk::SRand(11);
    Names expected;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "Item" + std::to_string(i);
        if (static_cast<float>(zk::Rand()) / 32768.0f > 0.5f)
            expected.push_back(name);
        else
            expected.insert(expected.begin(), name);
    }
    zk::SRand(11);
    CHOItemFindGeneticLogic logic(1, 2, pool, {}, game.Instances(), game.Font(), game.Inventory());
    EXPECT_EQ(Orders(logic).front(), expected);
}

TEST(HOGeneticOperators, CrossoverKeepsAHeadAndTakesTheRestInTheOtherParentsOrder) {
    for (SShareWorld::ESlots slots : {SShareWorld::kNoSlots, SShareWorld::kSlots, SShareWorld::kClashingSlots}) {
        SCOPED_TRACE(slots);
        const SShareWorld world({"a", "b", "c", "d", "e"}, slots);
        const auto names = [&](const std::shared_ptr<CHOItemFindSolution>& s) { return world.NamesOf(s->m_Genes); };
        const struct {
            Names p, q;
            size_t cut;
            Names child1, child2;
        } rows[] = {
            {{"a", "b", "c", "d", "e"},
             {"e", "d", "c", "b", "a"},
             0,
             {"e", "d", "c", "b", "a"},
             {"a", "b", "c", "d", "e"}},
            {{"a", "b", "c", "d", "e"},
             {"e", "d", "c", "b", "a"},
             2,
             {"a", "b", "e", "d", "c"},
             {"e", "d", "a", "b", "c"}},
            {{"a", "b", "c", "d", "e"},
             {"c", "a", "e", "b", "d"},
             3,
             {"a", "b", "c", "e", "d"},
             {"c", "a", "e", "b", "d"}},
            {{"a", "b", "c", "d", "e"},
             {"c", "a", "e", "b", "d"},
             1,
             {"a", "c", "e", "b", "d"},
             {"c", "a", "b", "d", "e"}},
            {{"a", "b", "c", "d", "e"},
             {"e", "d", "c", "b", "a"},
             5,
             {"a", "b", "c", "d", "e"},
             {"e", "d", "c", "b", "a"}},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.cut);
            CHOItemFindSolution p(world.Genes(row.p));
            CHOItemFindSolution q(world.Genes(row.q));
            p.m_Fitness = q.m_Fitness = 0.5f;
            std::shared_ptr<CHOItemFindSolution> child1, child2;
            CHOItemFindGeneticLogic::CrossoverAt(p, q, row.cut, child1, child2);
            ASSERT_TRUE(child1 && child2);
            EXPECT_EQ(names(child1), row.child1);
            EXPECT_EQ(names(child2), row.child2);
            EXPECT_EQ(child1->m_Fitness, CHOItemFindSolution::kUnevaluated);
            EXPECT_EQ(child2->m_Fitness, CHOItemFindSolution::kUnevaluated);
            EXPECT_NE(child1.get(), &p);
        }
        // The drawn cut: the integer part of the length times one draw.
        const CHOItemFindSolution p(world.Genes({"a", "b", "c", "d", "e"}));
        const CHOItemFindSolution q(world.Genes({"c", "a", "e", "b", "d"}));
        std::set<size_t> cuts;
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            zk::SRand(seed * 2654435761u);
            const size_t cut = static_cast<size_t>(5.0f * (static_cast<float>(zk::Rand()) / 32768.0f));
            cuts.insert(cut);
            std::shared_ptr<CHOItemFindSolution> expected1, expected2, child1, child2;
            CHOItemFindGeneticLogic::CrossoverAt(p, q, cut, expected1, expected2);
            zk::SRand(seed * 2654435761u);
            CHOItemFindGeneticLogic::Crossover(p, q, child1, child2);
            EXPECT_EQ(names(child1), names(expected1)) << seed;
            EXPECT_EQ(names(child2), names(expected2)) << seed;
        }
        EXPECT_GT(cuts.size(), 2u);
    }
}

TEST(HOGeneticOperators, MutationExchangesTwoGenesOfACopy) {
    const SShareWorld world({"a", "b", "c", "d", "e"});
    for (const Names& short_ : {Names{}, Names{"a"}}) {
        auto solution = std::make_shared<CHOItemFindSolution>(world.Genes(short_));
        solution->m_Fitness = 0.5f;
        EXPECT_EQ(CHOItemFindGeneticLogic::Mutate(solution), solution) << short_.size() << " genes stay as they are";
        EXPECT_EQ(solution->m_Fitness, 0.5f);
    }
    const Names order = {"a", "b", "c", "d", "e"};
    auto solution = std::make_shared<CHOItemFindSolution>(world.Genes(order));
    solution->m_Fitness = 0.5f;
    std::set<Names> seen;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        zk::SRand(seed * 2654435761u);
        auto mutated = CHOItemFindGeneticLogic::Mutate(solution);
        ASSERT_TRUE(mutated);
        ASSERT_NE(mutated, solution);
        EXPECT_EQ(world.NamesOf(solution->m_Genes), order) << "the parent is kept";
        EXPECT_EQ(mutated->m_Fitness, CHOItemFindSolution::kUnevaluated);
        const Names genes = world.NamesOf(mutated->m_Genes);
        std::vector<size_t> moved;
        for (size_t i = 0; i < order.size(); ++i)
            if (genes[i] != order[i]) moved.push_back(i);
        ASSERT_EQ(moved.size(), 2u) << seed;
        EXPECT_EQ(genes[moved[0]], order[moved[1]]);
        EXPECT_EQ(genes[moved[1]], order[moved[0]]);
        zk::SRand(seed * 2654435761u);
        EXPECT_EQ(world.NamesOf(CHOItemFindGeneticLogic::Mutate(solution)->m_Genes), genes) << "seeded";
        seen.insert(genes);
    }
    EXPECT_GT(seen.size(), 3u);
}

// The log lines of one instance in LogResult, after its free-space lines.
Names ResultLines(const Names& freeSpaceLines, float p0, float p1, float p2, float partial) {
    char text[160];
    Names lines = freeSpaceLines;
    std::snprintf(text, sizeof text, "Proportions: %f:%f:%f", p0, p1, p2);
    lines.push_back(text);
    std::snprintf(text, sizeof text, "PartialResult: %f", partial);
    lines.push_back(text);
    return lines;
}

TEST(HOGeneticSearch, AFailingSearchReportsThatNoLayoutWasFound) {
    // "Second" asks for no item: its share is empty, so nothing can fit.
    SGeneticScene scene = PoolScene(4);
    scene.instances = {{"First", 2, 1}, {"Second", 0, 2}};
    GeneticGame game(scene);
    ASSERT_TRUE(game.Ready());
    zk::SRand(3);
    CHOItemFindGeneticLogic logic(5, 4, PoolOf(game, 4), {}, game.Instances(), game.Font(), game.Inventory());
    LogCapture log;
    logic.FindSolution(false);
    const Names reported = log.Messages('m');
    EXPECT_EQ(log.Messages('e'), Names{"Ho Genetic Logic. Could not create layout"});
    const auto& best = logic.GetPopulation().front();
    EXPECT_EQ(best->m_Fitness, -1000.0f);
    // The report: the first instance's share fits, the empty one does not.
    HOItemFindEntries first;
    logic.GetInstanceSpace()->GetInstanceShareByIndex(best->m_Genes, 0, first);
    const CHOItemFindInstance measure(game.Inventory());
    LogCapture measured;
    const float freeSpace = measure.GetFreeSpace(first, true);
    ASSERT_GT(freeSpace, 0.0f);
    Names expected = {"Instances: 2", "Instance: 0"};
    const Names firstLines = ResultLines(measured.Messages('m'), 1, 0, 0, 1.0f - (0.3f + 0.2f + 0.1f) / 2.4f);
    expected.insert(expected.end(), firstLines.begin(), firstLines.end());
    expected.push_back("Instance: 1");
    const Names second =
        ResultLines({"Inventory Size 260.000000 / 60.000000", "Checked Layout Sizes:"}, 0, 0, 0, -1000);
    expected.insert(expected.end(), second.begin(), second.end());
    expected.push_back("Overall result: -1000.000000");
    EXPECT_EQ(reported, expected);
}

TEST(HOGeneticSearch, ASearchThatFitsReportsItsSolutionAndSortsThePopulation) {
    GeneticGame game(PoolScene(6));
    ASSERT_TRUE(game.Ready());
    zk::SRand(5);
    CHOItemFindGeneticLogic logic(3, 6, PoolOf(game, 6), {}, game.Instances(), game.Font(), game.Inventory());
    LogCapture log;
    logic.FindSolution(false);
    EXPECT_TRUE(log.Messages('e').empty());
    const Names messages = log.Messages('m');
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Ho Genetic Logic. Solution Found");
    EXPECT_EQ(messages.back(), Format("Overall result: %f", logic.GetPopulation().front()->m_Fitness, 0));
    const auto& population = logic.GetPopulation();
    EXPECT_EQ(population.size(), 6u);
    for (size_t i = 0; i < population.size(); ++i) {
        EXPECT_EQ(population[i]->m_Fitness, logic.GetInstanceSpace()->Evaluate(population[i]->m_Genes)) << i;
        if (i > 0) EXPECT_GE(population[i - 1]->m_Fitness, population[i]->m_Fitness) << "best first";
        EXPECT_TRUE(OrdersEveryCandidateOnce(*population[i], logic.GetCandidates()));
    }
    EXPECT_GT(population.front()->m_Fitness, 0.0f);
    std::vector<std::weak_ptr<zk::CHOItemBase>> items;
    logic.GetInstanceItems(0, items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].lock(), population.front()->m_Genes[0]->GetItem());
    EXPECT_EQ(items[1].lock(), population.front()->m_Genes[1]->GetItem());
    logic.GetInstanceItems(1, items);
    EXPECT_TRUE(items.empty()) << "no such instance";
}

TEST(HOGeneticSearch, AFitnessOfExactlyZeroIsNoSolution) {
    // One label exactly as wide as the area leaves 0 free: not a fit.
    SGeneticScene scene = PoolScene(1);
    scene.instances = {{"Search", 1, 1}};
    GeneticGame game(scene);
    ASSERT_TRUE(game.Ready());
    float top = 0, bottom = 0;
    game.In<zk::CPanel>("LabelsArea")->SetWidth(game.Font()->MeasureText("Thing0", top, bottom));
    CHOItemFindGeneticLogic logic(2, 2, PoolOf(game, 1), {}, game.Instances(), game.Font(), game.Inventory());
    LogCapture log;
    logic.FindSolution(false);
    EXPECT_EQ(logic.GetPopulation().front()->m_Fitness, 0.0f);
    EXPECT_EQ(log.Messages('e'), Names{"Ho Genetic Logic. Could not create layout"});
    EXPECT_FALSE(log.Has('m', "Ho Genetic Logic. Solution Found"));
}

TEST(HOGeneticSearch, StoppingAtTheFirstSolutionBreedsNoFurther) {
    GeneticGame game(PoolScene(6));
    ASSERT_TRUE(game.Ready());
    // The next draw after the search tells how many draws it made.
    const auto nextDrawAfter = [&](int32_t generations, bool stop) {
        zk::SRand(9);
        CHOItemFindGeneticLogic logic(generations, 4, PoolOf(game, 6), {}, game.Instances(), game.Font(),
                                      game.Inventory());
        logic.FindSolution(stop);
        return zk::Rand();
    };
    zk::SRand(9);
    CHOItemFindGeneticLogic built(0, 4, PoolOf(game, 6), {}, game.Instances(), game.Font(), game.Inventory());
    const int afterConstruction = zk::Rand();
    EXPECT_EQ(nextDrawAfter(10, true), afterConstruction) << "every share fits at once: no breeding";
    EXPECT_NE(nextDrawAfter(10, false), afterConstruction);
    EXPECT_EQ(nextDrawAfter(0, false), afterConstruction) << "no generations: evaluation only";
}

}  // namespace
}  // namespace projecttest
