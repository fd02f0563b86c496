// The hierarchy-wide item assignment on real map files through the real
// project, started as the player starts a scene: who takes part and in
// which order, every instance served at the first start with labels that
// fit, the counts lowered while no layout fits, twins handed out together,
// the seeded random source replaying the choice, and the label placement
// given the best share of a search that found no layout.

#include "Tests/Core/GameObjects/HO/HOGeneticWorld.h"

#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HOItemFindGeneticLogic.h"
#include "Core/Source/GameObjects/HO/HOItemFindLogic.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kNoLayout = "Ho Genetic Logic. Could not create layout";
constexpr const char* kSolutionFound = "Ho Genetic Logic. Solution Found";

// Labels of six characters in the 20-pixel monospace font.
SGeneticScene ThreeInstances() {
    SGeneticScene scene;
    scene.instances = {{"First", 3, 2}, {"Second", 2, 1}, {"Third", 2, 3}};
    scene.items = GeneticItems("Item", "Thing", 12, 0);
    for (int i : {3, 7}) scene.items[static_cast<size_t>(i)].difficulty = 1;
    scene.items[10].difficulty = 2;
    scene.areaWidth = 400;
    scene.areaHeight = 90;
    scene.maxColumns = 3;
    return scene;
}

size_t Count(const Names& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

// The labels of the items, as the search measures them, leave room in the
// labels area.
float FreeSpaceOf(const GeneticGame& game, const zk::CHOInstance& instance) {
    std::vector<std::weak_ptr<zk::CHOItemBase>> listed;
    instance.GetItemsToCollect(listed);
    zk::CHOItemFindGeneticLogic::ItemList items;
    for (const auto& entry : listed) items.push_back(entry.lock());
    zk::HOItemFindEntries entries;
    zk::CHOItemFindGeneticLogic::BuildEntries(items, game.Font(), entries);
    return zk::CHOItemFindInstance(game.Inventory()).GetFreeSpace(entries, false);
}

TEST(HOAssignDriver, TheFirstStartServesEveryInstanceWithLabelsThatFit) {
    GeneticGame game(ThreeInstances());
    ASSERT_TRUE(game.Ready());
    auto second = game.Instance("Second");
    zk::SRand(21);
    LogCapture log;
    second->StartHoGame();
    ASSERT_TRUE(second->IsActive());
    EXPECT_EQ(Count(log.Messages('m'), kSolutionFound), 1u);
    EXPECT_EQ(Count(log.Messages('e'), kNoLayout), 0u) << ::testing::PrintToString(log.Messages('e'));
    std::set<std::string> handedOut;
    for (const auto& instance : game.Instances()) {
        SCOPED_TRACE(instance->GetName());
        EXPECT_TRUE(instance->m_ItemsAssigned);
        const Names names = CollectNames(*instance);
        EXPECT_EQ(names.size(), static_cast<size_t>(instance->m_RequiredItemsCount));
        EXPECT_EQ(instance->m_RealHoItemsToFound, static_cast<int32_t>(names.size()));
        for (const std::string& name : names) {
            EXPECT_TRUE(handedOut.insert(name).second) << name << " went to two instances";
            EXPECT_EQ(game.Item(name)->GetInstanceOwner(), instance) << name;
        }
        EXPECT_GT(FreeSpaceOf(game, *instance), 0.0f);
    }
    // The started instance lists what it was given.
    EXPECT_EQ(ItemNames(game.Inventory()->GetItemList()), CollectNames(*second));
}

TEST(HOAssignDriver, AnInstanceAssignedBeforeOnlyListsItsItems) {
    GeneticGame game(ThreeInstances());
    ASSERT_TRUE(game.Ready());
    auto first = game.Instance("First");
    auto third = game.Instance("Third");
    first->StartHoGame();
    ASSERT_TRUE(first->IsActive());
    const Names given = CollectNames(*third);
    ASSERT_EQ(given.size(), 2u);
    first->StopHoGame();
    LogCapture log;
    third->StartHoGame();
    ASSERT_TRUE(third->IsActive());
    EXPECT_FALSE(log.Contains("Ho Genetic Logic")) << "no new search";
    EXPECT_EQ(CollectNames(*third), given);
    EXPECT_EQ(ItemNames(game.Inventory()->GetItemList()), given);
}

TEST(HOAssignDriver, ParticipantsAreTheNewLogicsInstancesByOrderNumber) {
    SGeneticScene scene;
    scene.font = false;
    scene.instances = {{"A", 1, 3}, {"B", 1, 1}, {"Mini", 1, 0, true}, {"C", 1, 2}, {"D", 1, 1}, {"E", 1, -4}};
    GeneticGame game(scene);
    ASSERT_TRUE(game.Ready());
    std::vector<std::shared_ptr<zk::CHOInstance>> participants;
    zk::CHOItemFindLogic::CollectParticipants(game.Current().get(), participants);
    Names names;
    for (const auto& participant : participants) names.push_back(participant->GetName());
    // Equal numbers keep the hierarchy's order; the mini instance's
    // inventory keeps the old logic.
    EXPECT_EQ(names, (Names{"E", "B", "D", "C", "A"}));
    participants.clear();
    zk::CHOItemFindLogic::CollectParticipants(nullptr, participants);
    EXPECT_TRUE(participants.empty());
}

TEST(HOAssignDriver, AnInstanceOnAnOldLogicInventoryKeepsItsOwnSelection) {
    SGeneticScene scene = ThreeInstances();
    scene.instances.push_back({"Mini", 3, 0, true});
    GeneticGame game(scene);
    ASSERT_TRUE(game.Ready());
    game.Instance("First")->StartHoGame();
    auto mini = game.Instance("Mini");
    EXPECT_TRUE(game.Instance("Third")->m_ItemsAssigned);
    EXPECT_FALSE(mini->m_ItemsAssigned);
    EXPECT_TRUE(mini->m_ItemsToCollect.empty());
    EXPECT_EQ(mini->m_RequiredItemsCount, 3);
}

TEST(HOAssignDriver, LabelsAreMeasuredInTheInventorysFont) {
    for (bool script : {true, false}) {
        SCOPED_TRACE(script ? "font script loaded" : "no font script");
        SGeneticScene scene = ThreeInstances();
        scene.font = script;
        GeneticGame game(scene);
        ASSERT_TRUE(game.Ready());
        std::shared_ptr<zk::IGfxFont> font = zk::CHOItemFindLogic::FindMeasuringFont(*game.Inventory());
        EXPECT_EQ(font != nullptr, script);
        if (font) EXPECT_EQ(font->GetName(), game.Font()->GetName()) << "the registry's font of that name";
        game.Inventory()->m_Font = "Missing";
        EXPECT_EQ(zk::CHOItemFindLogic::FindMeasuringFont(*game.Inventory()), nullptr);
    }
}

TEST(HOAssignDriver, NoObjectAssignsNothing) {
    GeneticGame game(ThreeInstances());
    ASSERT_TRUE(game.Ready());
    LogCapture log;
    game.Inventory()->GetItemFindLogic()->AssignItemsToInstances(nullptr);
    EXPECT_TRUE(log.Empty());
    for (const auto& instance : game.Instances()) EXPECT_FALSE(instance->m_ItemsAssigned);
}

struct SCountsRow {
    const char* name;
    std::vector<int32_t> counts;
    float areaHeight;
    std::vector<int32_t> lowered;
    size_t failedSearches;
};

TEST(HOAssignDriver, CountsAreLoweredWhileNoLayoutFits) {
    // Two columns at most and lines 30 high: an area 60 high takes four
    // labels, one 10 high none.
    const std::vector<SCountsRow> rows = {
        {"5 and 1 become 4 and 1", {5, 1}, 60, {4, 1}, 1},
        {"3 and 1 fall to 1 and 1", {3, 1}, 10, {1, 1}, 3},
        {"a count of 1 is never lowered", {1, 1}, 10, {1, 1}, 1},
        {"7, 6 and 2 become 4, 3 and 1", {7, 6, 2}, 60, {4, 3, 1}, 3},
    };
    for (const SCountsRow& row : rows) {
        SCOPED_TRACE(row.name);
        SGeneticScene scene;
        for (size_t i = 0; i < row.counts.size(); ++i)
            scene.instances.push_back({"S" + std::to_string(i), row.counts[i], static_cast<int32_t>(i)});
        scene.items = GeneticItems("Item", "Thing", 16, 0);
        scene.areaWidth = 1000;
        scene.areaHeight = row.areaHeight;
        scene.maxColumns = 2;
        GeneticGame game(scene);
        ASSERT_TRUE(game.Ready());
        LogCapture log;
        game.Instance("S0")->StartHoGame();
        EXPECT_EQ(Count(log.Messages('e'), kNoLayout), row.failedSearches);
        const bool solved = row.areaHeight >= 60;
        EXPECT_EQ(Count(log.Messages('m'), kSolutionFound), solved ? 1u : 0u);
        for (size_t i = 0; i < row.counts.size(); ++i) {
            auto instance = game.Instance("S" + std::to_string(i));
            EXPECT_EQ(instance->m_RequiredItemsCount, row.lowered[i]) << i;
            // The last result is handed out even when it does not fit.
            EXPECT_TRUE(instance->m_ItemsAssigned);
            EXPECT_EQ(CollectNames(*instance).size(), static_cast<size_t>(row.lowered[i]));
            EXPECT_EQ(instance->m_RealHoItemsToFound, row.lowered[i]);
        }
    }
}

TEST(HOAssignDriver, TwinsAreHandedOutTogether) {
    SGeneticScene scene;
    scene.instances = {{"Search", 2, 1}};
    // The only free name is "Cup", shown by two items; "Search" owns a key
    // whose twin in the scene is free.
    scene.items = {
        {"CupA", "Cup", 0, ""}, {"Key1", "Key", 0, "Search"}, {"CupB", "Cup", 1, ""}, {"Key2", "Key", 0, ""}};
    GeneticGame game(scene);
    ASSERT_TRUE(game.Ready());
    auto search = game.Instance("Search");
    search->StartHoGame();
    ASSERT_TRUE(search->IsActive());
    EXPECT_EQ(CollectNames(*search), (Names{"Key1", "Key2", "CupA", "CupB"}));
    EXPECT_EQ(search->m_RealHoItemsToFound, 4) << "both twins count";
    for (const char* name : {"CupA", "CupB", "Key1", "Key2"})
        EXPECT_EQ(game.Item(name)->GetInstanceOwner(), search) << name;
}

Names AssignmentWithSeed(uint32_t seed) {
    GeneticGame game(ThreeInstances());
    if (!game.Ready()) return {"(no game)"};
    zk::SRand(seed);
    game.Instance("First")->StartHoGame();
    Names all;
    for (const auto& instance : game.Instances()) {
        const Names names = CollectNames(*instance);
        all.insert(all.end(), names.begin(), names.end());
        all.push_back("|");
    }
    return all;
}

TEST(HOAssignDriver, TheSameSeedGivesTheSameAssignment) {
    std::set<Names> seen;
    for (uint32_t seed : {4u, 5u, 6u}) {
        const Names first = AssignmentWithSeed(seed);
        EXPECT_EQ(AssignmentWithSeed(seed), first) << seed;
        seen.insert(first);
    }
    EXPECT_GT(seen.size(), 1u) << "the choice draws from the engine's random source";
}

TEST(HOAssignDriver, ThePlacementOfABestShareThatDoesNotFitIsReported) {
    // Two labels side by side need more than the area's 150 pixels, and
    // the area is lower than one line: no count fits.
    SGeneticScene scene;
    scene.instances = {{"Search", 4, 1}};
    scene.items = GeneticItems("Item", "Thing", 6, 0);
    scene.areaWidth = 150;
    scene.areaHeight = 20;
    GeneticGame game(scene);
    ASSERT_TRUE(game.Ready());
    auto search = game.Instance("Search");
    LogCapture log;
    search->StartHoGame();
    ASSERT_TRUE(search->IsActive());
    EXPECT_EQ(Count(log.Messages('e'), kNoLayout), 4u) << "counts 4, 3, 2 and 1";
    EXPECT_EQ(search->m_RequiredItemsCount, 1);
    auto effects = std::dynamic_pointer_cast<zk::CHOStdEffects>(game.Inventory()->GetEffects());
    ASSERT_TRUE(effects);
    std::vector<zk::CHOStdEffects::SPlacedLabel> placed = effects->GetPlacedLabels();
    ASSERT_EQ(placed.size(), CollectNames(*search).size());
    LogCapture placement;
    effects->SetPlacedLabels(placed);
    effects->SetHoItemLabelPositions();
    const Names errors = placement.Messages('e');
    const Names fallback = {"This should never be called. Error in Genetic logic",
                            "HoInventory - couldn't find good enough solution to place labels in inventory, sorry. "
                            "Trying to put things right"};
    EXPECT_TRUE(errors.empty() || errors == fallback) << ::testing::PrintToString(errors);
    ::testing::Test::RecordProperty("placement", errors.empty() ? "placed" : "fallback");
    EXPECT_EQ(effects->GetPlacedLabels().size(), placed.size());
}

}  // namespace
}  // namespace projecttest
