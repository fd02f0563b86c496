// The achievement container's delivery of one event to 300 active
// achievements, each against plain work in the same run:
//
// - A game's events in a cycle (a minigame entered, started, a hint, its
//   finish and leave; a hidden-object scene entered, started, a wrong move,
//   its finish and leave) delivered by CAchievementContainer::
//   NotifyAchievements to 75 basic achievements (matching none of them), 75
//   finish-minigame achievements without hints (the hint cancels each
//   attempt), 75 finish-hidden-object achievements without mistakes (the
//   wrong move rejects each attempt) and 75 event achievements (they count
//   only their own Collect events). Nothing ever completes, so every round
//   does the same work: the context stack's groups opened and closed, every
//   achievement asked and its state stored.
// - The same container with an event none of them takes (a good move): the
//   plain overhead of asking an achievement.
// - Baseline: a loop over 300 objects of four classes calling an empty
//   virtual function with the event.
// - The state table alone: 300 achievements looked up and their state
//   stored in a std::map keyed by shared pointer (the container's), against
//   a std::unordered_map of the same keys.
// Each reports its time per achievement and event.
//
// Release build (GCC 12, -O3), this machine (shared with other builds, load
// 4-5), pinned to one core, medians of five: the game's cycle 113 us for ten
// events (38 ns per achievement and event), the ignored event 10.3 us (34
// ns per achievement), against 0.84 us for the empty virtual calls (2.8 ns;
// 12x-13x). The state table alone takes 9.5 ns per achievement with
// std::map and 5.1 ns with std::unordered_map: the map is about a quarter
// of the per-achievement time, and the unordered map would save an eighth
// of it (4 ns, 1.3 us an event for 300 achievements). The rest is the
// kinds' own verdicts (two virtual calls, the completion check, the
// context depth) over shared pointers.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/BasicAchievement.h"
#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/Achievements/FinishHiddenObjectAchievement.h"
#include "Core/Source/GameObjects/Achievements/FinishMiniGameAchievement.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace zk;
using benchguard::BenchExpect;
using benchguard::MakeObject;

constexpr int kAnbEachKind = 75;
constexpr int kAnbAchievements = 4 * kAnbEachKind;

namespace AnbEvent = EAchievementEvent;
namespace AnbCategory = EAchievementCategory;

// A project with its current content (achievements allowed), and one
// hierarchy of that project holding the container, its achievements and the
// minigame and scene the events are about.
struct SAnbWorld {
    CMorl root;
    std::shared_ptr<CHierarchy> projectFile = root.CreateHierarchy(false, false);
    std::shared_ptr<CProject> project = MakeObject<CProject>(*projectFile, "Project", nullptr);
    std::shared_ptr<CProject_GameContent> content = std::make_shared<CProject_GameContent>("Main");
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CAchievementContainer> container;
    std::shared_ptr<CRttiClass> minigame;
    std::shared_ptr<CRttiClass> scene;

    SAnbWorld() {
        if (!project) return;
        project->AddGameContent(content);
        project->SetGameContent(content);
        hierarchy = root.CreateHierarchy(false, false);
        hierarchy->SetProject(project->GetObjectSelf());
        container = MakeObject<CAchievementContainer>(*hierarchy, "Container", nullptr);
        minigame = MakeObject<CHierarchyObject>(*hierarchy, "Puzzle", nullptr);
        scene = MakeObject<CHierarchyObject>(*hierarchy, "Shelf", nullptr);
        if (!container) return;
        const HierarchyObjectPtr parent = container->GetObjectSelf();
        for (int i = 0; i < kAnbEachKind; ++i) {
            const std::string n = std::to_string(i);
            if (auto basic = MakeObject<CBasicAchievement>(*hierarchy, "Basic" + n, parent)) {
                basic->m_Type = AnbEvent::Use;
                basic->m_Category = AnbCategory::Item;
                basic->m_Count = 3;
            }
            if (auto finish = MakeObject<CFinishMiniGameAchievement>(*hierarchy, "Puzzles" + n, parent)) {
                finish->m_AllowHints = false;
                finish->m_Unique = false;
            }
            if (auto scenes = MakeObject<CFinishHiddenObjectAchievement>(*hierarchy, "Scenes" + n, parent)) {
                scenes->m_AllowedMistakes = 0;
                scenes->m_Unique = false;
            }
            if (auto collected = MakeObject<CEventAchievement>(*hierarchy, "Collected" + n, parent))
                collected->m_Count = 3;
        }
    }
    ~SAnbWorld() {
        container.reset();
        minigame.reset();
        scene.reset();
        if (hierarchy) hierarchy->Finalize();
        project.reset();
        if (projectFile) projectFile->Finalize();
    }
    SAchievementEventInfo Event(const std::shared_ptr<CRttiClass>& about, int32_t event, int32_t category,
                                int32_t attribute, float time) const {
        SAchievementEventInfo info(about, category, about, event, attribute);
        info.time = time;
        info.hasTime = true;
        return info;
    }
    // The cycle of a minigame and a scene played, with a hint and a mistake.
    std::vector<SAchievementEventInfo> Cycle() const {
        return {Event(minigame, AnbEvent::Enter, AnbCategory::Minigame, 0, 1.0f),
                Event(minigame, AnbEvent::Start, AnbCategory::Minigame, 0, 1.0f),
                Event(minigame, AnbEvent::Use, AnbCategory::Hint, 0, 2.0f),
                Event(minigame, AnbEvent::Finish, AnbCategory::Minigame, 0, 3.0f),
                Event(minigame, AnbEvent::Leave, AnbCategory::Minigame, 0, 3.0f),
                Event(scene, AnbEvent::Enter, AnbCategory::HiddenObject, 0, 4.0f),
                Event(scene, AnbEvent::Start, AnbCategory::HiddenObject, 0, 4.0f),
                Event(scene, AnbEvent::Move, AnbCategory::Action, EAchievementEventAttribute::Wrong, 5.0f),
                Event(scene, AnbEvent::Finish, AnbCategory::HiddenObject, 0, 6.0f),
                Event(scene, AnbEvent::Leave, AnbCategory::HiddenObject, 0, 6.0f)};
    }
    bool Ready(benchmark::State& state) const {
        return BenchExpect(state, container && container->GetActiveAchievements().size() == kAnbAchievements,
                           "the container holds every achievement as active");
    }
};

void BM_AchievementNotifyGameCycle300(benchmark::State& state) {
    SAnbWorld world;
    if (!world.Ready(state)) return;
    const std::vector<SAchievementEventInfo> cycle = world.Cycle();
    int results = 0;
    for (auto _ : state)
        for (const SAchievementEventInfo& event : cycle) results |= world.container->NotifyAchievements(event);
    BenchExpect(state, (results & CAchievementContainer::kChanged) != 0 && world.container->GetContextStack().empty(),
                "every group opened was closed again");
    BenchExpect(state, world.container->GetPresentationQueue().empty(), "nothing completed");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cycle.size()) * kAnbAchievements);
}
BENCHMARK(BM_AchievementNotifyGameCycle300);

void BM_AchievementNotifyIgnored300(benchmark::State& state) {
    SAnbWorld world;
    if (!world.Ready(state)) return;
    const SAchievementEventInfo good =
        world.Event(world.minigame, AnbEvent::Move, AnbCategory::Action, EAchievementEventAttribute::Good, 1.0f);
    int results = 0;
    for (auto _ : state) results |= world.container->NotifyAchievements(good);
    BenchExpect(state, results == CAchievementContainer::kHandled, "handled, nothing changed");
    state.SetItemsProcessed(state.iterations() * kAnbAchievements);
}
BENCHMARK(BM_AchievementNotifyIgnored300);

// Baseline: an empty virtual function per achievement.
struct SAnbListener {
    virtual ~SAnbListener() = default;
    virtual int32_t Notify(const SAchievementEventInfo& event) = 0;
};
template <int N>
struct SAnbKind : SAnbListener {
    int32_t Notify(const SAchievementEventInfo& event) override {
        benchmark::DoNotOptimize(&event);
        return N;
    }
};

void BM_AchievementEmptyVirtual300(benchmark::State& state) {
    std::vector<std::unique_ptr<SAnbListener>> listeners;
    for (int i = 0; i < kAnbEachKind; ++i) {
        listeners.push_back(std::make_unique<SAnbKind<0>>());
        listeners.push_back(std::make_unique<SAnbKind<1>>());
        listeners.push_back(std::make_unique<SAnbKind<2>>());
        listeners.push_back(std::make_unique<SAnbKind<3>>());
    }
    const SAchievementEventInfo event(nullptr, AnbCategory::Action, nullptr, AnbEvent::Move);
    for (auto _ : state) {
        int32_t sum = 0;
        for (const std::unique_ptr<SAnbListener>& listener : listeners) sum += listener->Notify(event);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kAnbAchievements);
}
BENCHMARK(BM_AchievementEmptyVirtual300);

// The state table's work per achievement and event: find (inserting
// Pending when absent) and store.
template <class Table>
void AnbStateTable(benchmark::State& state) {
    std::vector<std::shared_ptr<int>> keys;
    for (int i = 0; i < kAnbAchievements; ++i) keys.push_back(std::make_shared<int>(i));
    Table table;
    int32_t next = EAchievementState::Pending;
    for (auto _ : state) {
        next = next == EAchievementState::Pending ? EAchievementState::Possible : EAchievementState::Pending;
        for (const std::shared_ptr<int>& key : keys) {
            int32_t& stored = table.try_emplace(key, EAchievementState::Pending).first->second;
            benchmark::DoNotOptimize(stored != next);
            stored = next;
        }
    }
    state.SetItemsProcessed(state.iterations() * kAnbAchievements);
}

void BM_AchievementStateTableMap300(benchmark::State& state) {
    AnbStateTable<std::map<std::shared_ptr<int>, int32_t>>(state);
}
BENCHMARK(BM_AchievementStateTableMap300);

void BM_AchievementStateTableUnorderedMap300(benchmark::State& state) {
    AnbStateTable<std::unordered_map<std::shared_ptr<int>, int32_t>>(state);
}
BENCHMARK(BM_AchievementStateTableUnorderedMap300);

}  // namespace
