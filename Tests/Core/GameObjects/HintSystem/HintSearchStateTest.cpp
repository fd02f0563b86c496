// The hint search on the hints' game: the hidden-object step, the quick
// check of a scene, the log lines of found hints, the scene cache, what a
// search leaves behind with an item in hand, and the search's generator.

#include "Tests/Support/Game/HintWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hstest {
namespace {

using hintworld::Describe;
using hintworld::HintList;
using hintworld::HintWorld;
using hintworld::SHintWorldFiles;
using hintworld::SHintWorldOptions;
using Strings = std::vector<std::string>;
using zk::CActionLogic;

// Only the HO zoom in A.
SHintWorldOptions HoOnly() {
    SHintWorldOptions options;
    options.lever = options.closeup = options.switcherToB = false;
    return options;
}

bool SearchIn(HintWorld& world, const std::string& scene, HintList& found) {
    return world.Logic()->SearchHint(world.In<zk::CHierarchyObject>(scene), true, found, false, false, nullptr);
}

// --- The hidden-object step ---

TEST(HsSearchHo, AnAutomaticInstanceNotRunningIsItselfTheHint) {
    HintWorld world(HoOnly());
    ASSERT_TRUE(world.Ready());
    auto hunt = world.In<zk::CHOInstance>("Hunt");
    ASSERT_TRUE(hunt);
    // Paused and waiting to start again with its zoom, as a refused start
    // leaves it.
    hunt->StopHoGame();
    hunt->m_LaunchOnEnter = true;
    ASSERT_TRUE(!hunt->IsActive() && hunt->IsLaunchedAutomatically());
    zk::TestSupport::LogCapture log;
    HintList found;
    ASSERT_TRUE(SearchIn(world, "HOZoom", found));
    EXPECT_EQ(Describe(found), Strings{"4:-"});
    EXPECT_EQ(found[0]->hoInstance, hunt);
    EXPECT_FALSE(found[0]->hoItem);
    EXPECT_EQ(log.Messages('m'), Strings{"Found hint on Ho Instance: " + hunt->GetPath()});

    // Not launched by itself: no hidden-object hint.
    hunt->m_LaunchOnEnter = false;
    found.clear();
    EXPECT_FALSE(SearchIn(world, "HOZoom", found));
}

TEST(HsSearchHo, ARunningInstancePointsAtAListedItemAndWithNoneLeftGivesNoHoHint) {
    HintWorld world(HoOnly());
    ASSERT_TRUE(world.Ready());
    auto hunt = world.In<zk::CHOInstance>("Hunt");
    ASSERT_TRUE(hunt);
    world.OpenZoom("HOZoom");
    hunt->StartHoGame();
    world.game.Frames(2);
    ASSERT_TRUE(hunt->IsActive()) << "the hunt runs";
    ASSERT_FALSE(hunt->IsPlayedAsMinigame());
    zk::TestSupport::LogCapture log;
    HintList found;
    ASSERT_TRUE(SearchIn(world, "HOZoom", found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->kind, zk::SHintData::HoInstance);
    EXPECT_EQ(found[0]->hoInstance, hunt);
    auto item = zk::rtti_pointer_cast<zk::CHOItemBase>(found[0]->hoItem);
    ASSERT_TRUE(item);
    EXPECT_EQ(found[0]->target, found[0]->hoItem);
    EXPECT_TRUE(item->IsItemActive() && !item->IsItemFound()) << "a listed item still to find";
    EXPECT_EQ(log.Messages('m'), Strings{"Found hint on Ho Item: " + item->GetDisplayName()});

    // No listed item left: no hidden-object hint; the search goes on to the
    // open zoom.
    for (const char* name : {"Item0", "Item1"})
        if (auto listed = world.In<zk::CHOItemBase>(name)) listed->DeactivateItem();
    ASSERT_TRUE(hunt->IsActive());
    found.clear();
    ASSERT_TRUE(SearchIn(world, "HOZoom", found));
    EXPECT_EQ(Describe(found), Strings{"8:-"});
    EXPECT_FALSE(CActionLogic::IsFakeFireMode());
}

// --- The quick check of a scene ---

TEST(HsSearchQuick, HasHintInSceneAsksTheActiveObjectsForAUseOrACollectHint) {
    HintWorld world;
    ASSERT_TRUE(world.Ready());
    auto logic = world.Logic();
    EXPECT_TRUE(logic->HasHintInScene(world.RootA())) << "the lever";
    EXPECT_FALSE(logic->HasHintInScene(world.In<zk::CHierarchyObject>("Closeup"))) << "a closed zoom is not opened";
    EXPECT_FALSE(logic->HasHintInScene(nullptr));
    EXPECT_FALSE(CActionLogic::IsFakeFireMode());
    EXPECT_FALSE(CActionLogic::WasGameProgressionActionFired());
    world.OpenZoom("Closeup");
    EXPECT_TRUE(logic->HasHintInScene(world.In<zk::CHierarchyObject>("Closeup"))) << "the key's object";
    // Inside fake firing the mode stays on.
    CActionLogic::SetFakeFireMode(true);
    EXPECT_TRUE(logic->HasHintInScene(world.RootA()));
    EXPECT_TRUE(CActionLogic::IsFakeFireMode());
    CActionLogic::SetFakeFireMode(false);
    CActionLogic::ResetFakeFireState();
}

// --- Log lines, the cache, the hand ---

TEST(HsSearchLog, EachFoundHintWritesItsLineOnlyWhileLoggingIsOn) {
    HintWorld world;
    ASSERT_TRUE(world.Ready());
    {
        zk::TestSupport::LogCapture log;
        HintList found;
        ASSERT_TRUE(world.Search(found));
        EXPECT_EQ(log.Messages('m'), Strings{"Found Hint Use Object: Lever"});
    }
    {
        zk::TestSupport::LogCapture log;
        HintList found;
        ASSERT_TRUE(SearchIn(world, "Closeup", found));
        EXPECT_EQ(log.Messages('m'), Strings{"Found Hint Pick ItemObject : KeyObject(Key)"});
    }
    world.Logic()->SetLogFoundHints(false);
    zk::TestSupport::LogCapture log;
    HintList found;
    ASSERT_TRUE(world.Search(found));
    EXPECT_TRUE(log.Messages('m').empty());
    world.Logic()->SetLogFoundHints(true);
}

TEST(HsSearchCache, EachSceneIsCollectedOncePerSearch) {
    HintWorld world;
    ASSERT_TRUE(world.Ready());
    auto logic = world.Logic();
    HintList found;
    ASSERT_TRUE(world.Search(found));
    EXPECT_EQ(logic->GetSceneCollectionCount(), 1u);
    ASSERT_TRUE(world.Search(found));
    EXPECT_EQ(logic->GetSceneCollectionCount(), 1u) << "counted per search, the cache emptied between";
    const auto& first = logic->GetSceneGameObjects(world.RootA());
    const auto& again = logic->GetSceneGameObjects(world.RootA());
    EXPECT_EQ(first, again);
    EXPECT_EQ(logic->GetSceneCollectionCount(), 2u);
    size_t levers = 0;
    for (const auto& object : *first) levers += object->GetName() == "Lever";
    EXPECT_EQ(levers, 1u);
}

TEST(HsSearchHand, TheItemInHandAndTheFakeFiringAreAsBeforeAfterEverySearch) {
    HintWorld world;
    ASSERT_TRUE(world.Ready());
    auto key = world.In<zk::CItem>("Key");
    ASSERT_TRUE(key && world.Stock(key));
    world.inventory->TakeItemFromBar(key, 0);
    ASSERT_EQ(world.inventory->GetItemInHand(), key);
    auto logic = world.Logic();
    HintList found;
    std::vector<std::shared_ptr<zk::CHierarchyObject>> relevant;
    const std::vector<std::pair<const char*, std::function<void()>>> searches = {
        {"SearchHint", [&] { world.Search(found, true); }},
        {"SearchHint from B", [&] { logic->SearchHint(world.RootB(), false, found, true, true, nullptr); }},
        {"CheckHintFor", [&] { logic->CheckHintFor({world.In<zk::CHierarchyObject>("Lever")}, relevant); }},
        {"SearchItemUseHint", [&] { logic->SearchItemUseHint(world.RootA(), key); }},
        {"HasHintInScene", [&] { logic->HasHintInScene(world.RootA()); }},
    };
    for (const auto& [name, search] : searches) {
        SCOPED_TRACE(name);
        search();
        EXPECT_EQ(world.inventory->GetItemInHand(), key);
        EXPECT_EQ(key->GetObjectState(), zk::EItemObjectState::TakenOut);
        EXPECT_FALSE(CActionLogic::IsFakeFireMode());
        EXPECT_FALSE(CActionLogic::WasGameProgressionActionFired());
        EXPECT_TRUE(logic->GetResults().empty());
    }
}

// --- The generator ---

// The search generator as 32-bit code computes it, for seeds in range.
int32_t ReferenceStep(int32_t& seed, int32_t n) {
    seed = (seed * 32719 + 3) % 32749;
    return seed % n;
}

TEST(HsSearchSeed, TheCustomSeedGeneratorStaysInRangeForAnySeedAndRepeats) {
    const std::vector<int64_t> seeds = {1, 32748, -5, 2147483647LL, int64_t{1} << 40, 0, 32749, -32749 * 3LL};
    const std::vector<int32_t> sizes = {1, 2, 3, 7, 10, 1000, 40000};
    for (int64_t start : seeds) {
        SCOPED_TRACE("seed " + std::to_string(start));
        // Brought into [0, 32749) first; from there the 32-bit sequence.
        int32_t reference = static_cast<int32_t>(((start % 32749) + 32749) % 32749);
        for (int32_t n : sizes) {
            int64_t seed = start;
            int64_t again = start;
            int32_t expected = reference;
            for (int step = 0; step < 40; ++step) {
                const int32_t value = zk::CPAHintLogic::StepCustomSeed(seed, n);
                ASSERT_GE(value, 0);
                ASSERT_LT(value, n);
                ASSERT_GE(seed, 0);
                ASSERT_LT(seed, 32749);
                EXPECT_EQ(value, zk::CPAHintLogic::StepCustomSeed(again, n)) << "the same seed, the same answer";
                EXPECT_EQ(value, ReferenceStep(expected, n));
            }
        }
    }
    int64_t seed = 5;
    EXPECT_EQ(zk::CPAHintLogic::StepCustomSeed(seed, 0), 0);
    EXPECT_EQ(seed, (5 * 32719 + 3) % 32749) << "the seed steps all the same";
}

TEST(HsSearchSeed, OutsideTheCustomSeedModeTheEnginesRandomSourceDecides) {
    ASSERT_FALSE(zk::CHintSystem::IsCustomSeedMode());
    zk::CPAHintLogic logic;
    for (uint32_t seed : {1u, 77u, 32748u}) {
        zk::SRand(seed);
        std::vector<int32_t> drawn;
        for (int32_t n = 1; n < 30; ++n) drawn.push_back(logic.NextRandom(n));
        zk::SRand(seed);
        std::vector<int32_t> expected;
        for (int32_t n = 1; n < 30; ++n) expected.push_back(zk::Rand() % n);
        EXPECT_EQ(drawn, expected);
    }
    EXPECT_EQ(logic.NextRandom(0), 0);
    EXPECT_EQ(logic.NextRandom(-3), 0);
    // The shuffle: i = 1 .. size-1 swapped with NextRandom(i + 1).
    zk::SRand(9);
    std::vector<int> shuffled = {0, 1, 2, 3, 4, 5};
    logic.Shuffle(shuffled);
    zk::SRand(9);
    std::vector<int> expected = {0, 1, 2, 3, 4, 5};
    for (size_t i = 1; i < expected.size(); ++i)
        std::swap(expected[i], expected[static_cast<size_t>(zk::Rand() % static_cast<int>(i + 1))]);
    EXPECT_EQ(shuffled, expected);
}

TEST(HsSearchSeed, TheCustomSeedSearchOfTheHintSystemGivesTheSameAnswerForTheSameSeed) {
    // Two levers: the shuffle decides which one is reported.
    SHintWorldOptions options;
    options.closeup = false;
    options.extra = hintworld::AddSecondLever;
    HintWorld world(options);
    ASSERT_TRUE(world.Ready());
    for (int64_t seed : {int64_t{1}, int64_t{32748}, int64_t{-5}, int64_t{2147483647}, int64_t{1} << 40}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Strings answers;
        for (int run = 0; run < 3; ++run) {
            zk::CHintSystem::SetCustomSeed(seed);
            HintList found;
            ASSERT_TRUE(world.hints->SearchHintWithCustomSeed(found));
            ASSERT_EQ(found.size(), 1u);
            answers.push_back(Describe(found).at(0));
            EXPECT_FALSE(zk::CHintSystem::IsCustomSeedMode());
            EXPECT_GE(zk::CHintSystem::GetCustomSeed(), 0) << "the stored seed is in range";
            EXPECT_LT(zk::CHintSystem::GetCustomSeed(), 32749);
        }
        EXPECT_EQ(answers, Strings(3, answers.front()));
        EXPECT_TRUE(answers.front() == "1:Lever" || answers.front() == "1:Lever2") << answers.front();
    }
}

}  // namespace
}  // namespace hstest
