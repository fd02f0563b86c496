// Objectives shown one after another through the real object queue: with a
// show scenario each addition plays its own self-deleting copy and the next
// waits for the copy's end; without one the generator's event fires and the
// queue is left as it is.

#include "Tests/Core/GameObjects/Diary/Generator/GeneratorWorld.h"
#include "Tests/Support/Game/ActionWorld.h"

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/HierarchyObjectQueue.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace diarygentest {
namespace {

using actiontest::LogLines;
using Lines = std::vector<std::string>;

constexpr float kShowSeconds = 0.5f;

// The queue "NewQueue" on the generator, and with a scenario the half-second
// "NewShow" under "Shows" moving the panel "Badge".
SGeneratorOptions QueuedOptions(bool scenario) {
    SGeneratorOptions options;
    options.sort = false;
    options.extra = [scenario](projecttest::FileBuilder& map, const SGeneratorParts& parts) {
        auto generator = projecttest::HeldAs<zk::CDiaryPageGenerator>(parts.generator);
        auto queue = map.Add<zk::CHierarchyObjectQueue>("NewQueue", parts.scene);
        generator->m_NewObjectiveQueue = queue;
        if (!scenario) return;
        auto badge = map.Add<zk::CPanel>("Badge", parts.scene);
        auto show = map.Add<zk::CScenario>("NewShow", parts.shows);
        auto track = map.Add<zk::CTrack>("Position", show->GetObjectSelf());
        track->SetObject(*badge->GetGuid());
        track->SetProperty("Position", "Transformation");
        map.Add<zk::CKeyVec2>("K0", track->GetObjectSelf());
        map.Add<zk::CKeyVec2>("K1", track->GetObjectSelf())->SetTimeOffset(kShowSeconds);
        generator->m_NewObjectiveShowScenario = show;
    };
    return options;
}

// The copies of "NewShow" beside it.
std::vector<std::shared_ptr<zk::CScenario>> Copies(const GeneratorWorld& world) {
    std::vector<std::shared_ptr<zk::CScenario>> copies;
    auto shows = world.Find<zk::CWidget>("Shows");
    auto original = world.Find<zk::CScenario>("NewShow");
    for (const auto& scenario : projecttest::ChildrenAs<zk::CScenario>(*shows))
        if (scenario != original) copies.push_back(scenario);
    return copies;
}

TEST(DiaryGeneratorQueue, ObjectivesGivenInOneFrameAppearOneAfterAnotherWithTheirOwnShow) {
    GeneratorWorld world(QueuedOptions(true));
    auto generator = world.Generator();
    auto queue = world.Find<zk::CHierarchyObjectQueue>("NewQueue");
    ASSERT_TRUE(generator && queue);
    EXPECT_EQ(queue->m_ObjectsProvider.lock(), generator) << "set up at load: queue and scenario both exist";

    LogLines lines;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(world.Unlock(i));
    EXPECT_TRUE(generator->GetEntries().empty()) << "queued, not yet shown";
    EXPECT_EQ(queue->GetEntryCount(), 3u);
    // Each entry appears alone; a copy plays while its entry is the newest.
    std::vector<size_t> seen;
    size_t mostCopies = 0;
    std::vector<std::weak_ptr<zk::CScenario>> allCopies;
    for (int frame = 0; frame < 80; ++frame) {
        world.Frames(0.05f);
        const size_t entries = generator->GetEntries().size();
        if (seen.empty() || seen.back() != entries) seen.push_back(entries);
        const auto copies = Copies(world);
        mostCopies = std::max(mostCopies, copies.size());
        for (const auto& copy : copies) {
            EXPECT_TRUE(copy->IsAutoDelete());
            bool known = false;
            for (const auto& weak : allCopies) known = known || weak.lock() == copy;
            if (!known) allCopies.push_back(copy);
        }
    }
    EXPECT_EQ(seen, (std::vector<size_t>{0, 1, 2, 3}));
    EXPECT_EQ(world.EntryNames(), (Lines{"Quest0", "Quest1", "Quest2"}));
    EXPECT_EQ(mostCopies, 1u) << "one show at a time";
    EXPECT_EQ(allCopies.size(), 3u) << "each addition its own copy";
    EXPECT_TRUE(Copies(world).empty()) << "every copy deleted itself at its end";
    EXPECT_EQ(queue->GetEntryCount(), 0u);
    EXPECT_EQ(lines.Count('m', "generator: added"), 0u) << "the show replaces the event";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(world.Objective(i)->GetState(), zk::CDiaryObjective::kStateGiven);
}

TEST(DiaryGeneratorQueue, WithoutAShowTheEventFiresForEachInTurn) {
    GeneratorWorld world(QueuedOptions(false));
    auto generator = world.Generator();
    auto queue = world.Find<zk::CHierarchyObjectQueue>("NewQueue");
    ASSERT_TRUE(generator && queue);
    EXPECT_FALSE(queue->m_ObjectsProvider.lock()) << "a queue without a show scenario stays unconfigured";
    LogLines lines;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(world.Unlock(i));
    EXPECT_EQ(queue->GetEntryCount(), 3u);
    world.Frames(0.15f);
    EXPECT_EQ(world.EntryNames(), Lines{"Quest0"});
    world.Frames(2.0f);
    EXPECT_EQ(world.EntryNames(), (Lines{"Quest0", "Quest1", "Quest2"}));
    EXPECT_EQ(lines.Count('m', "generator: added"), 3u);
    EXPECT_EQ(queue->GetEntryCount(), 0u);
    // An objective already listed is not queued again.
    ASSERT_TRUE(world.Unlock(1));
    EXPECT_EQ(queue->GetEntryCount(), 0u);
}

// Completions go through their own queue, each performed in turn; the queue
// takes the same objective twice, and the second pass styles it again.
TEST(DiaryGeneratorQueue, CompletionsAreQueuedWithoutADuplicateTest) {
    SGeneratorOptions options;
    options.sort = false;
    options.extra = [](projecttest::FileBuilder& map, const SGeneratorParts& parts) {
        auto generator = projecttest::HeldAs<zk::CDiaryPageGenerator>(parts.generator);
        generator->m_CompletedObjectiveQueue = map.Add<zk::CHierarchyObjectQueue>("DoneQueue", parts.scene);
    };
    GeneratorWorld world(options);
    auto queue = world.Find<zk::CHierarchyObjectQueue>("DoneQueue");
    ASSERT_TRUE(queue);
    ASSERT_TRUE(world.Unlock(0));
    ASSERT_EQ(world.EntryNames(), Lines{"Quest0"}) << "additions are not queued";
    LogLines lines;
    ASSERT_TRUE(world.Complete(0));
    ASSERT_TRUE(world.Complete(0));
    EXPECT_EQ(queue->GetEntryCount(), 2u);
    EXPECT_EQ(world.Objective(0)->GetState(), zk::CDiaryObjective::kStateGiven) << "queued, not yet performed";
    world.Frames(2.0f);
    EXPECT_EQ(queue->GetEntryCount(), 0u);
    EXPECT_EQ(world.Objective(0)->GetState(), zk::CDiaryObjective::kStateCompleted);
    EXPECT_EQ(lines.Count('m', "generator: completed"), 2u);
    EXPECT_EQ(world.EntryNames(), Lines{"Quest0"});
}

}  // namespace
}  // namespace diarygentest
