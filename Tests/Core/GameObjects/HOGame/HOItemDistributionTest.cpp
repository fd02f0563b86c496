// The distribution of an HO game's items over its instances, on a hall
// written as a map file and entered through the real project, with the
// engine's seeded random source, a real dictionary and DejaVu Sans Mono:
// the similarity limit and the exclusions with their "OnRemovedFromGame",
// empty assignments, reproducible results, the element cap and the list
// grid, the required entries and the difficulty order, the smart-label
// search with its placements, the entries left out, a later distribution,
// and the entry sizes.

#include "Tests/Core/GameObjects/HOGame/HODistributionWorld.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOItemDistribution.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace projecttest {
namespace {

using HODNames = std::vector<std::string>;
using zk::TestSupport::LogCapture;

const std::vector<std::pair<std::string, std::string>> kHODWords = {
    {"HO_VASE", "Blue vase"}, {"HO_CLOCK", "Clock"},
    {"HO_COIN", "Old coin"},  {"HO_APPLE", "Apple"},
    {"HO_PEAR", "Pear"},      {"HO_PLUM", "Plum"},
    {"HO_FIG", "Fig"},        {"HO_KEY", "Rusty key"},
    {"HO_CUP", "Cup"},        {"HO_FEATHER", "Long feather"},
    {"HO_RING", "Ring"},      {"HO_BOOK", "Book of spells"}};

size_t HODLogCount(const LogCapture& log, const std::string& message) {
    const std::vector<std::string> lines = log.Messages('m');
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), message));
}

bool HODHolds(const HODNames& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Six items with distinct names of different lengths.
std::vector<SHODItem> HODSixItems() {
    return {{"Clock", "HO_CLOCK", 0}, {"Coin", "HO_COIN", 1},       {"Key", "HO_KEY", 2},
            {"Cup", "HO_CUP", 0},     {"Feather", "HO_FEATHER", 1}, {"Book", "HO_BOOK", 0}};
}

// Entries of the given widths (one item each, numbered), 20 high.
std::vector<zk::ListEntry> HODEntries(const std::vector<float>& widths) {
    std::vector<zk::ListEntry> entries;
    for (size_t i = 0; i < widths.size(); ++i) {
        zk::ListEntry entry;
        entry.ItemIndices = {static_cast<int>(i)};
        entry.Width = widths[i];
        entry.Height = 20.0f;
        entries.push_back(entry);
    }
    return entries;
}

std::vector<int> HODIds(const std::vector<zk::ListEntry>& groups) {
    std::vector<int> ids;
    for (const zk::ListEntry& group : groups) ids.push_back(group.ItemIndices.empty() ? -1 : group.ItemIndices[0]);
    return ids;
}

// A plan over the hall's own list, game and mechanics.
zk::ListPlan HODPlan(const HODistributionHall& hall, std::vector<zk::ListEntry> entries, int instances) {
    zk::ListPlan plan;
    plan.Entries = std::move(entries);
    plan.List = hall.List();
    plan.Game = hall.Game();
    plan.Mechanics = hall.Mechanics();
    plan.InstanceCount = instances;
    return plan;
}

TEST(HOItemDistribution, TheSimilarityLimitTakesLaterSimilarItemsOutOfTheGame) {
    const struct {
        const char* label;
        int32_t maxMultiple;
        int requiredVase;  // the vase Inst0 requires, -1 for none
        size_t vasesInPlay;
    } cases[] = {{"limit 0", 0, -1, 1},
                 {"limit 1", 1, -1, 1},
                 {"limit 1, Vase2 required", 1, 2, 1},
                 {"limit 2", 2, -1, 2},
                 {"limit 3", 3, -1, 3}};
    for (const auto& c : cases) {
        SHODHall layout;
        layout.items = HODItems("Vase", "HO_VASE", 3);
        for (SHODItem& vase : layout.items) vase.name = "HO_VASE";
        if (c.requiredVase >= 0) layout.items[static_cast<size_t>(c.requiredVase)].requiredBy = 0;
        layout.items.push_back({"Clock", "HO_CLOCK"});
        layout.items.push_back({"Coin", "HO_COIN"});
        layout.maxMultiple = c.maxMultiple;
        layout.allItemsOnList = false;
        layout.labelTemplate = false;
        layout.words = kHODWords;
        HODistributionHall hall(layout);
        ASSERT_TRUE(hall.ready) << c.label;
        LogCapture log;
        ASSERT_TRUE(hall.Distribute(11)) << c.label;

        const HODNames assigned = hall.Assigned(0);
        EXPECT_EQ(assigned.size(), 2 + c.vasesInPlay) << c.label;
        EXPECT_TRUE(HODHolds(assigned, "Clock") && HODHolds(assigned, "Coin")) << c.label;
        EXPECT_EQ(hall.Game()->m_ListLayoutItPerInst, 3) << c.label << ": the vases in play share one entry";
        if (c.requiredVase >= 0) EXPECT_TRUE(HODHolds(assigned, "Vase2")) << c.label << ": the required vase stays";
        HODNames inPlay;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Vase" + std::to_string(i);
            auto vase = hall.Item(name);
            ASSERT_TRUE(vase) << c.label;
            if (HODHolds(assigned, name)) {
                inPlay.push_back(name);
                EXPECT_FALSE(vase->m_Found) << c.label << " " << name;
                EXPECT_TRUE(vase->IsVisible()) << c.label << " " << name;
                EXPECT_EQ(HODLogCount(log, name + " on scene"), 1u) << c.label << " " << name;
                EXPECT_EQ(HODLogCount(log, name + " removed"), 0u) << c.label << " " << name;
            } else {
                EXPECT_TRUE(vase->m_Found) << c.label << " " << name << ": a removed item counts as found";
                EXPECT_FALSE(vase->IsVisible()) << c.label << " " << name;
                EXPECT_TRUE(vase->m_Instance.IsEmpty()) << c.label << " " << name;
                EXPECT_EQ(HODLogCount(log, name + " removed"), 1u) << c.label << " " << name;
                EXPECT_EQ(HODLogCount(log, name + " on scene"), 0u) << c.label << " " << name;
            }
        }
        ASSERT_EQ(inPlay.size(), c.vasesInPlay) << c.label;
        // The vases in play stand together; only the first is not linked.
        const auto first = std::find_if(assigned.begin(), assigned.end(),
                                        [&inPlay](const std::string& name) { return HODHolds(inPlay, name); });
        for (size_t i = 0; i < inPlay.size(); ++i) {
            ASSERT_LT(first + static_cast<ptrdiff_t>(i), assigned.end()) << c.label;
            auto vase = hall.Item(*(first + static_cast<ptrdiff_t>(i)));
            EXPECT_TRUE(HODHolds(inPlay, vase->GetName())) << c.label;
            EXPECT_EQ(vase->m_LinkedToSim, i > 0) << c.label << " " << vase->GetName();
        }
    }
}

TEST(HOItemDistribution, ItemsWithoutNamesAreSimilarByTheirIcon) {
    SHODHall layout;
    layout.items = {
        {"StarA", "", 0, -1, "star.png"}, {"StarB", "", 0, -1, "star.png"}, {"Moon", "", 0, -1, "moon.png"}};
    layout.allItemsOnList = false;
    layout.labelTemplate = false;
    HODistributionHall hall(layout);
    ASSERT_TRUE(hall.ready);
    LogCapture log;
    ASSERT_TRUE(hall.Distribute(3));
    const HODNames assigned = hall.Assigned(0);
    ASSERT_EQ(assigned.size(), 2u);
    EXPECT_TRUE(HODHolds(assigned, "Moon"));
    const std::string gone = HODHolds(assigned, "StarA") ? "StarB" : "StarA";
    EXPECT_TRUE(hall.Item(gone)->m_Found);
    EXPECT_EQ(HODLogCount(log, gone + " removed"), 1u);
}

TEST(HOItemDistribution, OfTwoRequiredItemsThatExcludeEachOtherTheFirstStays) {
    const struct {
        const char* first;   // required by Inst0
        const char* second;  // required by Inst1
    } cases[] = {{"Pear", "Plum"}, {"Plum", "Pear"}};
    for (const auto& c : cases) {
        SHODHall layout;
        layout.items = {{"Apple", "HO_APPLE"}, {"Pear", "HO_PEAR"}, {"Plum", "HO_PLUM"}, {"Fig", "HO_FIG"}};
        for (SHODItem& item : layout.items) {
            if (item.object == c.first) item.requiredBy = 0;
            if (item.object == c.second) item.requiredBy = 1;
        }
        layout.instances = 2;
        // Pear (1) and Plum (2) overlap on the backdrop.
        layout.exclusionMap = "4097|8194";
        layout.allItemsOnList = false;
        layout.labelTemplate = false;
        layout.words = kHODWords;
        HODistributionHall hall(layout);
        ASSERT_TRUE(hall.ready) << c.first;
        LogCapture log;
        ASSERT_TRUE(hall.Distribute(5)) << c.first;

        // Three entries over two instances: one each.
        EXPECT_EQ(hall.Game()->m_ListLayoutItPerInst, 1) << c.first;
        EXPECT_EQ(hall.Assigned(0), HODNames{c.first}) << "the required item lies in its instance's range";
        const HODNames other = hall.Assigned(1);
        ASSERT_EQ(other.size(), 1u) << c.first;
        EXPECT_NE(other[0], c.second) << c.first;
        auto removed = hall.Item(c.second);
        EXPECT_TRUE(removed->m_Found) << c.first;
        EXPECT_FALSE(removed->IsVisible()) << c.first;
        EXPECT_TRUE(removed->m_Instance.IsEmpty()) << c.first;
        EXPECT_EQ(HODLogCount(log, std::string(c.second) + " removed"), 1u) << c.first;
        EXPECT_FALSE(hall.Item(c.first)->m_Found) << c.first;
        EXPECT_EQ(HODLogCount(log, std::string(c.first) + " removed"), 0u) << c.first;
    }
}

TEST(HOItemDistribution, ARequiredItemOutsideTheBackgroundsIsPassedOverWithAWarning) {
    SHODHall layout;
    layout.items = {{"Clock", "HO_CLOCK"}, {"Stray", "HO_KEY", 0, 0}, {"Coin", "HO_COIN", 0, 0}};
    layout.items[1].outside = true;
    layout.allItemsOnList = false;
    layout.words = kHODWords;
    HODistributionHall hall(layout);
    ASSERT_TRUE(hall.ready);
    LogCapture log;
    ASSERT_TRUE(hall.Distribute(6));
    EXPECT_TRUE(log.Has('w', "HO item Stray is required but does not lie under a background of HOGame Game"));
    const HODNames assigned = hall.Assigned(0);
    EXPECT_EQ(assigned.size(), 2u);
    EXPECT_FALSE(HODHolds(assigned, "Stray"));
    EXPECT_TRUE(hall.Item("Stray")->m_Instance.IsEmpty());
    EXPECT_TRUE(hall.Item("Stray")->IsVisible());
    EXPECT_EQ(hall.Item("Stray")->m_Idx, -1);
}

TEST(HOItemDistribution, NoSceneRoomOrMoreInstancesThanEntriesGiveEmptyAssignments) {
    const struct {
        const char* label;
        int32_t maxOnScene;
        int instances;
    } cases[] = {{"no item visible on the scene", 0, 1}, {"four instances for three entries", 40, 4}};
    for (const auto& c : cases) {
        SHODHall layout;
        layout.items = {{"Clock", "HO_CLOCK"}, {"Coin", "HO_COIN"}, {"Cup", "HO_CUP"}};
        layout.maxOnScene = c.maxOnScene;
        layout.instances = c.instances;
        layout.words = kHODWords;
        HODistributionHall hall(layout);
        ASSERT_TRUE(hall.ready) << c.label;
        for (int k = 0; k < c.instances; ++k) hall.Instance(k)->m_AssignedItems.emplace_back(hall.Item("Cup"));
        LogCapture log;
        ASSERT_TRUE(hall.Distribute(2)) << c.label;
        EXPECT_EQ(hall.Game()->m_ListLayoutItPerInst, 0) << c.label;
        for (int k = 0; k < c.instances; ++k) EXPECT_TRUE(hall.Assigned(k).empty()) << c.label << " Inst" << k;
        for (const char* name : {"Clock", "Coin", "Cup"}) {
            auto item = hall.Item(name);
            EXPECT_TRUE(item->m_Instance.IsEmpty()) << c.label << " " << name;
            EXPECT_FALSE(item->m_Found) << c.label << " " << name;
            EXPECT_TRUE(item->IsVisible()) << c.label << " " << name;
            EXPECT_EQ(HODLogCount(log, std::string(name) + " on scene"), 0u) << c.label << " " << name;
            EXPECT_EQ(HODLogCount(log, std::string(name) + " removed"), 0u) << c.label << " " << name;
        }
    }
}

TEST(HOItemDistribution, TheSameSeedGivesTheSameDistribution) {
    struct SOutcome {
        HODNames first, second;
        std::vector<float> placements;
        bool operator==(const SOutcome&) const = default;
    };
    for (bool smart : {false, true}) {
        auto run = [smart](uint32_t seed) {
            SHODHall layout;
            layout.items = HODSixItems();
            for (SHODItem& extra : HODItems("Ring", "HO_RING", 6, 1)) layout.items.push_back(extra);
            layout.instances = 2;
            layout.maxMultiple = 1;
            layout.labelTemplate = smart;
            layout.words = kHODWords;
            HODistributionHall hall(layout);
            SOutcome outcome;
            if (!hall.ready || !hall.Distribute(seed)) return outcome;
            outcome.first = hall.Assigned(0);
            outcome.second = hall.Assigned(1);
            for (const std::string& name : outcome.first) {
                auto item = hall.Item(name);
                outcome.placements.insert(outcome.placements.end(),
                                          {item->m_ListPlacementTl.x, item->m_ListPlacementTl.y,
                                           item->m_ListPlacementBr.x, item->m_ListPlacementBr.y});
            }
            return outcome;
        };
        const SOutcome reference = run(7);
        ASSERT_FALSE(reference.first.empty()) << "smart " << smart;
        EXPECT_FALSE(reference.second.empty()) << "smart " << smart;
        EXPECT_EQ(run(7), reference) << "smart " << smart;
        bool differs = false;
        for (uint32_t seed = 1; seed <= 6 && !differs; ++seed) differs = !(run(seed) == reference);
        EXPECT_TRUE(differs) << "smart " << smart << ": another seed arranges the items otherwise";
    }
}

TEST(HOItemDistribution, TheElementCapIsMadeEvenWhileTheListShowsThatMany) {
    SHODHall layout;
    layout.allItemsOnList = false;
    layout.labelTemplate = false;
    HODistributionHall hall(layout);
    ASSERT_TRUE(hall.ready);
    const struct {
        int32_t forced, maxOnList, maxElements, maxOnScene;
        size_t entries;
        int perInstance;
    } cases[] = {
        {5, 8, 25, 40, 20, 6}, {5, 5, 25, 40, 20, 6},  {5, 4, 25, 40, 20, 5},   {2, 8, 25, 40, 20, 2},
        {4, 8, 25, 40, 20, 4}, {0, 0, 25, 40, 30, 25}, {0, 30, 25, 40, 30, 26}, {0, 30, 25, 40, 20, 20},
        {-1, 8, 3, 40, 20, 4}, {0, 2, 3, 40, 20, 3},   {7, 8, 25, 5, 20, 5},    {0, 0, 0, 40, 20, 0},
    };
    for (const auto& c : cases) {
        hall.Game()->m_ForcedMaxEl = c.forced;
        hall.Mechanics()->m_MaxVisibleItemsOnList = c.maxOnList;
        hall.Mechanics()->m_MaxElements = c.maxElements;
        hall.Mechanics()->m_MaxVisibleItemsOnScene = c.maxOnScene;
        zk::ListPlan plan = HODPlan(hall, HODEntries(std::vector<float>(c.entries, 30.0f)), 1);
        zk::SRand(1);
        const std::vector<zk::ListEntry> groups = zk::PlanListLayout(plan);
        EXPECT_EQ(plan.PerInstance, c.perInstance)
            << "forced " << c.forced << ", on list " << c.maxOnList << ", max elements " << c.maxElements;
        EXPECT_EQ(groups.size(), c.perInstance > 0 ? c.entries : 0u) << "the plain arrangement keeps every entry";
    }
}

TEST(HOItemDistribution, TheGridFollowsTheListAndShrinksToTheEntriesShown) {
    SHODHall layout;
    layout.listWidth = 300.0f;
    layout.listHeight = 100.0f;
    layout.labelTemplate = false;
    HODistributionHall hall(layout);
    ASSERT_TRUE(hall.ready);
    // Entries 100 x 20 (the widest 100): 3 columns and 5 rows fit.
    const struct {
        const char* label;
        bool allOnList;
        int32_t maxOnList;
        size_t entries;
        int rows, cols, perInstance;
    } cases[] = {
        {"all on the list", true, 0, 20, 5, 3, 15},
        {"all on the list, five shown", true, 5, 20, 2, 2, 4},
        {"all on the list, five entries", true, 0, 5, 2, 2, 4},
        {"all on the list, one entry", true, 0, 1, 1, 1, 1},
        {"a scrolled list", false, 0, 20, 5, 3, 20},
        {"a scrolled list, five shown", false, 5, 20, 2, 2, 20},
    };
    for (const auto& c : cases) {
        hall.Mechanics()->m_AllItemsOnList = c.allOnList;
        hall.Mechanics()->m_MaxVisibleItemsOnList = c.maxOnList;
        std::vector<float> widths(c.entries, 60.0f);
        widths[0] = 100.0f;
        zk::ListPlan plan = HODPlan(hall, HODEntries(widths), 1);
        zk::PlanListLayout(plan);
        EXPECT_EQ(plan.Rows, c.rows) << c.label;
        EXPECT_EQ(plan.Cols, c.cols) << c.label;
        EXPECT_EQ(plan.PerInstance, c.perInstance) << c.label;
    }
    zk::ListPlan none = HODPlan(hall, {}, 1);
    EXPECT_TRUE(zk::PlanListLayout(none).empty()) << "no entries";
    zk::ListPlan noInstance = HODPlan(hall, HODEntries({30.0f}), 0);
    EXPECT_TRUE(zk::PlanListLayout(noInstance).empty()) << "no instance";
    zk::ListPlan noList = HODPlan(hall, HODEntries({30.0f}), 1);
    noList.List.reset();
    EXPECT_TRUE(zk::PlanListLayout(noList).empty()) << "no list";
    EXPECT_EQ(noList.Rows, 1);
    EXPECT_EQ(noList.PerInstance, 1);
}

TEST(HOItemDistribution, RequiredEntriesMoveIntoTheirInstancesRange) {
    const struct {
        const char* label;
        int perInstance, instances;
        std::vector<int> requiredBy;
        std::vector<int> ids;
    } cases[] = {
        {"one for each end", 2, 3, {2, -1, -1, 0, -1, -1}, {3, 1, 2, 4, 0, 5}},
        {"two for the first instance", 2, 2, {-1, -1, 0, 0}, {2, 3, 0, 1}},
        {"one in place moves out and back", 2, 2, {-1, -1, 1, -1}, {0, 1, 2, 3}},
        {"a range past the groups ends the pass", 2, 3, {2, 1, -1, -1}, {0, 1, 2, 3}},
        {"a range filled to the end ends the pass", 2, 2, {1, -1, 1, 1}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        zk::ListPlan plan;
        plan.PerInstance = c.perInstance;
        plan.InstanceCount = c.instances;
        std::vector<zk::ListEntry> groups = HODEntries(std::vector<float>(c.requiredBy.size(), 10.0f));
        for (size_t i = 0; i < groups.size(); ++i) groups[i].RequiredBy = c.requiredBy[i];
        zk::PlaceRequired(plan, groups);
        EXPECT_EQ(HODIds(groups), c.ids) << c.label;
    }
}

TEST(HOItemDistribution, EachInstancesRangeIsSortedByDifficultyKeepingEqualOnesInOrder) {
    zk::ListPlan plan;
    plan.PerInstance = 3;
    plan.InstanceCount = 2;
    std::vector<zk::ListEntry> groups = HODEntries(std::vector<float>(7, 10.0f));
    const int difficulties[] = {2, 0, 1, 1, 1, 0, 0};
    for (size_t i = 0; i < groups.size(); ++i) groups[i].MaxDifficulty = difficulties[i];
    zk::SortByDifficulty(plan, groups);
    EXPECT_EQ(HODIds(groups), (std::vector<int>{1, 2, 0, 5, 3, 4, 6})) << "the entry past the ranges stays";
}

TEST(HOItemDistribution, TheScoreRewardsEasyEntriesFirstAndEvenColumns) {
    zk::ListPlan plan;
    plan.InstanceCount = 2;
    plan.PerInstance = 10;
    plan.Rows = 5;
    plan.Cols = 2;
    // Difficulty: 0 in the first column (+100 each), 1 at position 8 (between
    // 7 and 9, +10), 2 at position 9 (+10): 520 an instance.
    std::vector<zk::ListEntry> groups = HODEntries(std::vector<float>(20, 40.0f));
    for (int k = 0; k < 2; ++k) {
        for (int i = 5; i < 10; ++i) groups[static_cast<size_t>(k * 10 + i)].MaxDifficulty = 3;
        groups[static_cast<size_t>(k * 10 + 8)].MaxDifficulty = 1;
        groups[static_cast<size_t>(k * 10 + 9)].MaxDifficulty = 2;
    }
    // Equal widths: 50 each, 500 an instance.
    EXPECT_EQ(zk::ScoreArrangement(plan, groups), 2 * (520 + 500));
    // Instance 1's second column: widths 20, 60 (mean 40) score 0 and 0.
    groups[15].Width = 20.0f;
    groups[16].Width = 60.0f;
    groups[17].Width = 40.0f;
    groups[18].Width = 40.0f;
    groups[19].Width = 40.0f;
    EXPECT_EQ(zk::ScoreArrangement(plan, groups), 2 * (520 + 500) - 100);
    // A hard entry at the front of instance 0 loses its first-column score.
    groups[0].MaxDifficulty = 2;
    EXPECT_EQ(zk::ScoreArrangement(plan, groups), 2 * (520 + 500) - 200);
}

TEST(HOItemDistribution, SmartLabelsArePlacedInsideTheListInCentredColumns) {
    const struct {
        const char* label;
        zk::vec2 maxSpace;
    } cases[] = {{"spread", {0.0f, 0.0f}}, {"gaps capped", {4.0f, 2.0f}}};
    for (const auto& c : cases) {
        SHODHall layout;
        layout.items = HODSixItems();
        layout.maxSpace = c.maxSpace;
        layout.listHeight = 120.0f;
        layout.words = kHODWords;
        HODistributionHall hall(layout);
        ASSERT_TRUE(hall.ready) << c.label;
        ASSERT_TRUE(hall.Mechanics()->IsSmartLabelList()) << c.label;
        LogCapture log;
        ASSERT_TRUE(hall.Distribute(9)) << c.label;
        const HODNames assigned = hall.Assigned(0);
        ASSERT_FALSE(assigned.empty()) << c.label;
        const int rows = hall.Game()->m_ListLayoutRows, cols = hall.Game()->m_ListLayoutCols;
        EXPECT_EQ(static_cast<int>(assigned.size()), hall.Game()->m_ListLayoutItPerInst) << c.label;
        EXPECT_EQ(rows * cols, hall.Game()->m_ListLayoutItPerInst) << c.label;
        const float height = hall.LineHeight() + 3.0f;
        std::map<float, float> columns;  // left edge -> right edge
        std::set<float> tops;
        std::vector<std::pair<zk::vec2, zk::vec2>> boxes;
        for (const std::string& name : assigned) {
            auto item = hall.Item(name);
            const zk::vec2 tl = item->m_ListPlacementTl, br = item->m_ListPlacementBr;
            EXPECT_GE(tl.x, 0.0f) << c.label << " " << name;
            EXPECT_GE(tl.y, 0.0f) << c.label << " " << name;
            EXPECT_LE(br.x, layout.listWidth) << c.label << " " << name;
            EXPECT_LE(br.y, layout.listHeight) << c.label << " " << name;
            EXPECT_FLOAT_EQ(br.y - tl.y, height) << c.label << " " << name;
            const auto word = std::find_if(kHODWords.begin(), kHODWords.end(),
                                           [&item](const auto& entry) { return entry.first == item->m_Name; });
            ASSERT_NE(word, kHODWords.end()) << name;
            EXPECT_GE(br.x - tl.x, hall.TextWidth(word->second) + 3.0f - 0.01f)
                << c.label << " " << name << ": the column is as wide as its widest entry";
            for (const auto& [otherTl, otherBr] : boxes)
                EXPECT_TRUE(br.x <= otherTl.x || otherBr.x <= tl.x || br.y <= otherTl.y || otherBr.y <= tl.y)
                    << c.label << " " << name << " overlaps another entry";
            boxes.emplace_back(tl, br);
            const auto [column, added] = columns.emplace(tl.x, br.x);
            EXPECT_FLOAT_EQ(column->second, br.x) << c.label << " " << name << ": one width a column";
            tops.insert(tl.y);
            EXPECT_EQ(HODLogCount(log, name + " on scene"), 1u) << c.label << " " << name;
        }
        ASSERT_EQ(columns.size(), static_cast<size_t>(cols)) << c.label;
        ASSERT_EQ(tops.size(), static_cast<size_t>(rows)) << c.label;
        const float left = columns.begin()->first, right = columns.rbegin()->second;
        const float upper = *tops.begin(), lower = *tops.rbegin() + height;
        EXPECT_NEAR(left, layout.listWidth - right, 0.01f) << c.label << ": centred across";
        EXPECT_NEAR(upper, layout.listHeight - lower, 0.01f) << c.label << ": centred down";
        // The gaps between columns and rows: capped, or as wide as the margins.
        for (auto next = std::next(columns.begin()); next != columns.end(); ++next)
            EXPECT_NEAR(next->first - std::prev(next)->second, c.maxSpace.x > 0.0f ? c.maxSpace.x : left, 0.01f)
                << c.label;
        for (auto next = std::next(tops.begin()); next != tops.end(); ++next)
            EXPECT_NEAR(*next - *std::prev(next) - height, c.maxSpace.y > 0.0f ? c.maxSpace.y : upper, 0.01f)
                << c.label;
    }
}

TEST(HOItemDistribution, ThePlainArrangementKeepsLeftOutEntriesAndTheSmartOneDropsThem) {
    // Plain: three entries an instance, four on the scene.
    {
        SHODHall layout;
        layout.items = HODSixItems();
        layout.allItemsOnList = false;
        layout.labelTemplate = false;
        layout.forcedMaxEl = 3;
        layout.maxOnScene = 4;
        layout.words = kHODWords;
        HODistributionHall hall(layout);
        ASSERT_TRUE(hall.ready);
        LogCapture log;
        ASSERT_TRUE(hall.Distribute(4));
        const HODNames assigned = hall.Assigned(0);
        ASSERT_EQ(assigned.size(), 3u);
        size_t onScene = 0, removed = 0;
        for (const SHODItem& row : HODSixItems()) {
            auto item = hall.Item(row.object);
            const bool shown = HODLogCount(log, row.object + " on scene") == 1;
            const bool gone = HODLogCount(log, row.object + " removed") == 1;
            EXPECT_NE(shown, gone) << row.object << ": one of the two events";
            onScene += shown;
            removed += gone;
            EXPECT_EQ(item->IsVisible(), shown) << row.object;
            EXPECT_FALSE(item->m_Found) << row.object << ": the scene's limit leaves \"Found\" alone";
            if (HODHolds(assigned, row.object)) EXPECT_TRUE(shown) << row.object;
        }
        EXPECT_EQ(onScene, 4u);
        EXPECT_EQ(removed, 2u);
    }
    // Smart: the list shows at most three, the rest is left out silently.
    {
        SHODHall layout;
        layout.items = HODSixItems();
        layout.maxOnList = 3;
        layout.words = kHODWords;
        HODistributionHall hall(layout);
        ASSERT_TRUE(hall.ready);
        ASSERT_TRUE(hall.Mechanics()->IsSmartLabelList());
        LogCapture log;
        ASSERT_TRUE(hall.Distribute(4));
        const int perInstance = hall.Game()->m_ListLayoutItPerInst;
        ASSERT_GT(perInstance, 0);
        ASSERT_LE(perInstance, 3);
        const HODNames assigned = hall.Assigned(0);
        EXPECT_EQ(static_cast<int>(assigned.size()), perInstance);
        for (const SHODItem& row : HODSixItems()) {
            auto item = hall.Item(row.object);
            const bool used = HODHolds(assigned, row.object);
            EXPECT_EQ(HODLogCount(log, row.object + " on scene"), used ? 1u : 0u) << row.object;
            EXPECT_EQ(HODLogCount(log, row.object + " removed"), 0u) << row.object;
            EXPECT_TRUE(item->IsVisible()) << row.object;
            EXPECT_FALSE(item->m_Found) << row.object;
            EXPECT_EQ(item->m_Instance.IsEmpty(), !used) << row.object;
        }
    }
}

TEST(HOItemDistribution, ASingleEntryForASingleInstanceStillGetsItsSmartLabel) {
    SHODHall layout;
    layout.items = {{"Book", "HO_BOOK"}};
    layout.words = kHODWords;
    HODistributionHall hall(layout);
    ASSERT_TRUE(hall.ready);
    ASSERT_TRUE(hall.Mechanics()->IsSmartLabelList());
    ASSERT_TRUE(hall.Distribute(1));
    EXPECT_EQ(hall.Assigned(0), HODNames{"Book"});
    auto book = hall.Item("Book");
    EXPECT_EQ(book->GetInstance(), hall.Instance(0));
    EXPECT_EQ(book->GetGame(), hall.Game());
    EXPECT_FALSE(book->m_LinkedToSim);
    EXPECT_LT(book->m_ListPlacementTl.x, book->m_ListPlacementBr.x);
    EXPECT_LT(book->m_ListPlacementTl.y, book->m_ListPlacementBr.y);
    EXPECT_NEAR(book->m_ListPlacementTl.x, 600.0f - book->m_ListPlacementBr.x, 0.01f);
    EXPECT_EQ(hall.Game()->m_ListLayoutRows, 1);
    EXPECT_EQ(hall.Game()->m_ListLayoutCols, 1);
    EXPECT_EQ(hall.Game()->m_ListLayoutItPerInst, 1);
}

TEST(HOItemDistribution, WithoutMechanicsNothingChanges) {
    SHODHall layout;
    layout.items = {{"Clock", "HO_CLOCK"}, {"Coin", "HO_COIN"}};
    layout.mechanics = false;
    layout.words = kHODWords;
    HODistributionHall hall(layout);
    ASSERT_TRUE(hall.ready);
    LogCapture log;
    EXPECT_FALSE(hall.Distribute(1));
    EXPECT_TRUE(hall.Assigned(0).empty());
    for (const char* name : {"Clock", "Coin"}) {
        EXPECT_EQ(hall.Item(name)->m_Idx, -1) << name;
        EXPECT_TRUE(hall.Item(name)->m_Instance.IsEmpty()) << name;
    }
    EXPECT_EQ(hall.Game()->m_ListLayoutItPerInst, 0);
    EXPECT_TRUE(log.Messages('m').empty());
}

TEST(HOItemDistribution, TheMechanicsDefaultListServesAGameWithoutItsOwn) {
    SHODHall layout;
    layout.items = {{"Clock", "HO_CLOCK"}, {"Coin", "HO_COIN"}};
    layout.defaultList = true;
    layout.listWidth = 120.0f;
    layout.listHeight = 40.0f;
    layout.labelTemplate = false;
    HODistributionHall hall(layout);
    ASSERT_TRUE(hall.ready);
    ASSERT_TRUE(hall.Distribute(1));
    // Entries 10 x 10 on a 120 x 40 list, shrunk to the two entries.
    EXPECT_EQ(hall.Game()->m_ListLayoutItPerInst, 2);
    EXPECT_EQ(hall.Game()->m_ListLayoutRows * hall.Game()->m_ListLayoutCols, 2);
    EXPECT_EQ(hall.Assigned(0).size(), 2u);
}

TEST(HOItemDistribution, ALaterDistributionMovesNoAssignedItem) {
    SHODHall layout;
    layout.items = {{"Clock", "HO_CLOCK"}, {"Coin", "HO_COIN"}, {"Cup", "HO_CUP"}, {"Key", "HO_KEY"}};
    layout.instances = 2;
    layout.forcedMaxEl = 1;
    layout.allItemsOnList = false;
    layout.labelTemplate = false;
    layout.words = kHODWords;
    HODistributionHall hall(layout);
    ASSERT_TRUE(hall.ready);
    ASSERT_TRUE(hall.Distribute(21));
    const HODNames first0 = hall.Assigned(0), first1 = hall.Assigned(1);
    ASSERT_EQ(first0.size(), 1u);
    ASSERT_EQ(first1.size(), 1u);
    hall.Instance(0)->m_WasCompleted = true;

    ASSERT_TRUE(hall.Distribute(22));
    const HODNames second0 = hall.Assigned(0), second1 = hall.Assigned(1);
    ASSERT_EQ(second0.size(), 1u) << "the completed instance's list is replaced too";
    ASSERT_EQ(second1.size(), 1u);
    const std::set<std::string> leftovers{second0[0], second1[0]};
    EXPECT_EQ(leftovers.size(), 2u);
    EXPECT_FALSE(leftovers.count(first0[0]) || leftovers.count(first1[0])) << "only the leftover items take part";
    EXPECT_EQ(hall.Item(first0[0])->GetInstance(), hall.Instance(0)) << "an assigned item keeps its instance";
    EXPECT_EQ(hall.Item(first1[0])->GetInstance(), hall.Instance(1));
    EXPECT_EQ(hall.Item(second0[0])->GetInstance(), hall.Instance(0));
    EXPECT_EQ(hall.Item(second1[0])->GetInstance(), hall.Instance(1));
}

TEST(HOItemDistribution, EntrySizesComeFromTheTranslatedNameOrTheIconSize) {
    SHODHall layout;
    layout.items = {{"Vase", "HO_VASE"}};
    layout.words = kHODWords;
    HODistributionHall hall(layout);
    ASSERT_TRUE(hall.ready);
    const float name = hall.TextWidth("Blue vase");
    const float counter = hall.TextWidth(" 9/9");
    const float line = hall.LineHeight();
    ASSERT_GT(counter, 0.0f);
    ASSERT_GT(name, hall.TextWidth("HO_VASE")) << "the translation is longer than its key";
    ASSERT_GT(line, 0.0f);
    auto mechanics = hall.Mechanics();
    auto label = mechanics->m_ActiveAppearance.LabelTemplate.lock();
    ASSERT_TRUE(label);
    const struct {
        const char* label;
        int32_t presentation;
        zk::vec2 size;
        const char* font;
        bool withTemplate;
        bool multiple;
        float width, height;
    } cases[] = {
        {"a label: \"Blue vase\"", 0, {}, kHODFont, true, false, name + 3.0f, line + 3.0f},
        {"a label with its counter \" 9/9\"", 0, {}, kHODFont, true, true, name + counter + 3.0f, line + 3.0f},
        {"a label without a template", 0, {}, kHODFont, false, false, 10.0f, 10.0f},
        {"a label in an unknown font", 0, {}, "NoSuchFont", true, false, 10.0f, 10.0f},
        {"an icon", 1, {40.0f, 5.0f}, kHODFont, true, false, 40.0f, 10.0f},
        {"a shadow icon", 2, {8.0f, 64.0f}, kHODFont, true, true, 10.0f, 64.0f},
        {"an icon of no size", 1, {}, kHODFont, false, false, 10.0f, 10.0f},
        {"nothing shown", 5, {40.0f, 40.0f}, kHODFont, true, false, 10.0f, 10.0f},
    };
    for (const auto& c : cases) {
        mechanics->m_ActiveAppearance.Presentation = c.presentation;
        mechanics->m_ActiveAppearance.Size = c.size;
        label->SetFont(c.font);
        if (c.withTemplate)
            mechanics->m_ActiveAppearance.LabelTemplate = label;
        else
            mechanics->m_ActiveAppearance.LabelTemplate.reset();
        const auto [width, height] = zk::MeasureEntry(*mechanics, *hall.Item("Vase"), c.multiple);
        EXPECT_NEAR(width, c.width, 0.01f) << c.label;
        EXPECT_NEAR(height, c.height, 0.01f) << c.label;
    }
}

}  // namespace
}  // namespace projecttest
