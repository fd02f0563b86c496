// Timers counting on loaded maps frame by frame: the progress they report,
// firing and looping, repeats, fast-forward, the random extra of "Interval
// Var" from the engine's seeded source, edited fields, saved games, editor
// hierarchies and the removal of timers that have run out.

#include "Core/Source/Objects/Timer.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/Objects/Timers/TimerTestObjects.h"
#include "Tests/Core/Objects/Timers/TimerWorld.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace timerstest {
namespace {

using namespace zk;
using Journal = std::vector<std::string>;

struct SClockSetup {
    std::string timer = "10";
    bool looped = false;
    int repeats = 0;
    std::string intervalVar = "0";
    bool autoDelete = false;
};

// A map with the timer "Clock" under "Owner", loaded in the form; the probe
// "Probe" listens to the timer.
struct SClockMap {
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CTimer> clock;
    std::shared_ptr<CTimerProbe> probe;
};

SClockMap LoadClock(TimerWorld& world, const SClockSetup& setup, EMapForm form = EMapForm::Xml, bool editor = false) {
    HierarchyObjectPtr owner = world.Make("CHierarchyObject", "Owner");
    HierarchyObjectPtr clock = world.Make("CTimer", "Clock", owner);
    world.Set(clock, "Timer", setup.timer);
    world.Set(clock, "Looped", setup.looped ? "true" : "false");
    world.Set(clock, "Repeat Count", std::to_string(setup.repeats));
    world.Set(clock, "Interval Var", setup.intervalVar);
    world.Set(clock, "Auto Delete", setup.autoDelete ? "true" : "false");
    SClockMap loaded;
    loaded.map = world.Load(form, editor);
    loaded.clock = Find<CTimer>(loaded.map, "Clock");
    loaded.probe = As<CTimerProbe>(loaded.map->CreateObject("CTimerProbe", "Probe", loaded.map->GetRoot()));
    EXPECT_TRUE(loaded.clock && loaded.probe && loaded.probe->Listen(*loaded.clock));
    return loaded;
}

TEST(TimerCounting, ReportsItsProgressEachFrameAndTheEndOnceMoreWhenItFires) {
    for (EMapForm form : {EMapForm::Xml, EMapForm::Binary}) {
        SCOPED_TRACE(form == EMapForm::Xml ? "XML" : "binary");
        TimerWorld world;
        SClockMap loaded = LoadClock(world, {}, form);
        ASSERT_TRUE(loaded.clock);
        loaded.clock->StartTimer();
        EXPECT_EQ(loaded.probe->journal, Journal{"OnStart"});
        EXPECT_FLOAT_EQ(loaded.clock->GetTimeLeft(), 10.0f);
        loaded.probe->Clear();

        for (int frame = 1; frame < 20; ++frame) world.Frame(loaded.map, 0.5f);
        ASSERT_EQ(loaded.probe->progress.size(), 19u);
        for (size_t i = 0; i < 19; ++i) EXPECT_NEAR(loaded.probe->progress[i], 0.05 * (i + 1), 1e-6) << i;
        EXPECT_EQ(loaded.probe->Count("OnTimer"), 0);

        loaded.probe->Clear();
        world.Frame(loaded.map, 0.5f);
        EXPECT_EQ(loaded.probe->journal, (Journal{"OnUpdated", "OnTimer", "OnUpdated"}));
        EXPECT_EQ(loaded.probe->progress, (std::vector<float>{1.0f, 1.0f}));
        EXPECT_FALSE(loaded.clock->IsActive());
        // Without "Auto Delete" it stays, stopped, keeping its last time.
        EXPECT_EQ(ChildNamesOf(*CHierarchyObject::From(loaded.clock->GetParent())), Journal{"Clock"});
        EXPECT_FLOAT_EQ(loaded.clock->GetTimeLeft(), 0.0f);
        world.Frames(loaded.map, 0.5f, 4);
        EXPECT_EQ(loaded.probe->Count("OnTimer"), 1);
    }
}

struct SLoopCase {
    const char* what;
    SClockSetup setup;
    float step;
    int frames;
    int fired;
    bool activeAtEnd;
    int repeatLeftAtEnd;
};

TEST(TimerCounting, FiresAsOftenAsItsLoopAndRepeatsSay) {
    const SLoopCase cases[] = {
        {"one shot", {"1"}, 0.25f, 40, 1, false, 0},
        {"one shot ignores repeats", {"1", false, 3}, 0.25f, 40, 1, false, 3},
        {"looped with 2 repeats fires three times", {"1", true, 2}, 0.25f, 40, 3, false, 0},
        {"looped with 1 repeat", {"2", true, 1}, 0.5f, 40, 2, false, 0},
        {"looped without end", {"1", true, 0}, 0.25f, 400, 100, true, 0},
        // One firing per frame, however long the frame.
        {"a long frame fires once", {"1", true, 5}, 30.0f, 3, 3, true, 2},
    };
    for (const SLoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        TimerWorld world;
        SClockMap loaded = LoadClock(world, c.setup);
        ASSERT_TRUE(loaded.clock);
        loaded.clock->StartTimer();
        for (int i = 0; i < c.frames; ++i) {
            world.Frame(loaded.map, c.step);
            float left = 0.0f;
            // A looped timer never holds up the game.
            if (c.setup.looped) EXPECT_FALSE(loaded.clock->IsBusy(left));
        }
        EXPECT_EQ(loaded.probe->Count("OnTimer"), c.fired);
        EXPECT_EQ(loaded.clock->IsActive(), c.activeAtEnd);
        EXPECT_EQ(loaded.clock->GetRepeatLeft(), c.repeatLeftAtEnd);
    }
}

TEST(TimerCounting, AFrameThatOvershootsReportsBeyondOneAndTheLoopStartsWhole) {
    TimerWorld world;
    SClockMap loaded = LoadClock(world, {"10", true});
    loaded.clock->StartTimer();
    loaded.probe->Clear();
    world.Frame(loaded.map, 25.0f);
    EXPECT_EQ(loaded.probe->journal, (Journal{"OnUpdated", "OnTimer", "OnUpdated"}));
    EXPECT_EQ(loaded.probe->progress, (std::vector<float>{2.5f, 1.0f}));
    EXPECT_TRUE(loaded.clock->IsActive());
    EXPECT_FLOAT_EQ(loaded.clock->GetTimeLeft(), 10.0f) << "the overshoot is dropped";
}

TEST(TimerCounting, AZeroSecondTimerReportsOneAndFiresOnItsFirstUpdate) {
    TimerWorld world;
    SClockMap loaded = LoadClock(world, {"0"});
    loaded.clock->StartTimer();
    loaded.probe->Clear();
    world.Frame(loaded.map, 0.016f);
    EXPECT_EQ(loaded.probe->journal, (Journal{"OnUpdated", "OnTimer", "OnUpdated"}));
    EXPECT_EQ(loaded.probe->progress, (std::vector<float>{1.0f, 1.0f}));
    for (float progress : loaded.probe->progress) EXPECT_FALSE(std::isnan(progress));
    EXPECT_FALSE(loaded.clock->IsActive());
}

// The remaining time is drawn from ["Timer", "Timer" + "Interval Var") by the
// engine's source: r = value / 32768, then r x (hi - lo) + lo in floats.
TEST(TimerCounting, IntervalVarDrawsTheTimeFromTheSeededSource) {
    TimerWorld world;
    SClockMap loaded = LoadClock(world, {"2", true, 0, "3"});
    for (uint32_t seed : {7u, 4242u, 90001u}) {
        SCOPED_TRACE(seed);
        Random expected(seed);
        const float lo = 2.0f;
        const float hi = 3.0f + 2.0f;
        SRand(seed);
        loaded.clock->StartTimer();
        for (int run = 0; run < 3; ++run) {
            const float r = static_cast<float>(expected.Next()) * (1.0f / 32768.0f);
            const float drawn = r * (hi - lo) + lo;
            EXPECT_EQ(loaded.clock->GetTimeLeft(), drawn) << "run " << run;
            EXPECT_GE(drawn, 2.0f);
            EXPECT_LT(drawn, 5.0f);
            // Just up: the loop re-arms with the next draw.
            world.Frame(loaded.map, loaded.clock->GetTimeLeft());
        }
    }
}

TEST(TimerCounting, ATimerActiveInTheFileCountsOnLoadWithoutStarting) {
    TimerWorld world;
    HierarchyObjectPtr running = world.Make("CTimer", "Running");
    world.Store(running, "Active", "true");
    world.Store(running, "TimeLeft", "1.5");
    HierarchyObjectPtr due = world.Make("CTimer", "Due");
    world.Store(due, "Active", "true");
    std::shared_ptr<CHierarchy> map = world.Load();
    auto probe = As<CTimerProbe>(map->CreateObject("CTimerProbe", "Probe", map->GetRoot()));
    ASSERT_TRUE(probe->Listen(*Find<CTimer>(map, "Running")) && probe->Listen(*Find<CTimer>(map, "Due")));
    EXPECT_TRUE(Find<CTimer>(map, "Running")->IsActive());
    // The default "TimeLeft" 0 is due at once.
    world.Frame(map, 0.5f);
    EXPECT_EQ(probe->Count("OnStart"), 0);
    EXPECT_EQ(probe->Count("OnTimer"), 1);
    EXPECT_FLOAT_EQ(Find<CTimer>(map, "Running")->GetTimeLeft(), 1.0f);
    world.Frames(map, 0.5f, 2);
    EXPECT_EQ(probe->Count("OnTimer"), 2);
}

TEST(TimerCounting, EditedFieldsStartStopAndResetTheTimer) {
    TimerWorld world;
    SClockMap loaded = LoadClock(world, {"10", false, 0, "5"});
    std::shared_ptr<IProperty> active = loaded.clock->FindProperty("Active", "");
    ASSERT_TRUE(active && active->SetBool(true));
    EXPECT_EQ(loaded.probe->journal, Journal{"OnStart"});
    EXPECT_TRUE(loaded.clock->IsActive());
    EXPECT_GE(loaded.clock->GetTimeLeft(), 10.0f);
    ASSERT_TRUE(active->SetBool(false));
    EXPECT_EQ(loaded.probe->journal, (Journal{"OnStart", "OnStop"}));
    EXPECT_FALSE(loaded.clock->IsActive());
    // "Timer" sets the remaining time without the random part.
    ASSERT_TRUE(loaded.clock->FindProperty("Timer", "")->SetFloat(4.0f));
    EXPECT_FLOAT_EQ(loaded.clock->GetTimeLeft(), 4.0f);
    EXPECT_FALSE(loaded.clock->IsActive());
}

TEST(TimerCounting, ASavedGameResumesTheRunningTimerWhereItStood) {
    TimerWorld world;
    SClockMap loaded = LoadClock(world, {"10", true, 3});
    loaded.clock->StartTimer();
    world.Frames(loaded.map, 0.5f, 28);  // fired once at 10 s, 4 s into the second run
    ASSERT_EQ(loaded.probe->Count("OnTimer"), 1);
    std::shared_ptr<CHierarchy> resumed = world.SaveAndReload(loaded.map);
    auto clock = Find<CTimer>(resumed, "Clock");
    ASSERT_TRUE(clock);
    EXPECT_TRUE(clock->IsActive());
    EXPECT_FLOAT_EQ(clock->GetTimeLeft(), 6.0f);
    EXPECT_EQ(clock->GetRepeatLeft(), 2);
    auto probe = As<CTimerProbe>(resumed->CreateObject("CTimerProbe", "Probe", resumed->GetRoot()));
    ASSERT_TRUE(probe->Listen(*clock));
    world.Frames(resumed, 0.5f, 11);
    EXPECT_EQ(probe->Count("OnTimer"), 0);
    world.Frame(resumed, 0.5f);
    EXPECT_EQ(probe->Count("OnTimer"), 1);
    EXPECT_EQ(probe->Count("OnStart"), 0);

    // A paused timer stays paused across the save.
    clock->SetPaused(true);
    std::shared_ptr<CHierarchy> paused = world.SaveAndReload(resumed);
    auto again = Find<CTimer>(paused, "Clock");
    EXPECT_TRUE(again->IsActive() && again->IsPaused());
    world.Frames(paused, 1.0f, 20);
    EXPECT_FLOAT_EQ(again->GetTimeLeft(), 10.0f);
}

TEST(TimerCounting, InAnEditorHierarchyATimerNeitherCountsNorFires) {
    TimerWorld world;
    SClockMap loaded = LoadClock(world, {"1"}, EMapForm::Xml, true);
    ASSERT_TRUE(loaded.map->IsEditorMode());
    loaded.clock->StartTimer();
    EXPECT_TRUE(loaded.clock->IsActive());
    EXPECT_FLOAT_EQ(loaded.clock->GetTimeLeft(), 1.0f);
    world.Frames(loaded.map, 0.5f, 10);
    EXPECT_FLOAT_EQ(loaded.clock->GetTimeLeft(), 1.0f);
    loaded.clock->StopTimer();
    EXPECT_FALSE(loaded.clock->IsActive());
    EXPECT_TRUE(loaded.probe->journal.empty()) << ::testing::PrintToString(loaded.probe->journal);
}

TEST(TimerCounting, IsBusyOnlyWhileRunningUnpausedNotLoopedAndInFastForward) {
    TimerWorld world;
    SClockMap loaded = LoadClock(world, {});
    for (int bits = 0; bits < 16; ++bits) {
        const bool active = bits & 1, paused = bits & 2, looped = bits & 4, fastForward = bits & 8;
        SCOPED_TRACE(bits);
        loaded.clock->DoStopTimer();
        if (active) loaded.clock->StartTimer();
        loaded.clock->SetPaused(paused);
        loaded.clock->SetLooped(looped);
        loaded.clock->SetUseFastForward(fastForward);
        float left = -1.0f;
        EXPECT_EQ(loaded.clock->IsBusy(left), active && !paused && !looped && fastForward);
    }
}

TEST(TimerCounting, FastForwardFiresABusyTimerAndRemovesAnEndedAutoDeleteOne) {
    TimerWorld world;
    SClockMap loaded = LoadClock(world, {"10", false, 0, "0", true});
    loaded.clock->StartTimer();
    world.Frames(loaded.map, 0.5f, 4);
    loaded.probe->Clear();
    loaded.clock->FastForward();
    EXPECT_EQ(loaded.probe->journal, (Journal{"OnTimer", "OnUpdated"}));
    EXPECT_EQ(loaded.probe->progress, std::vector<float>{1.0f});
    EXPECT_FALSE(loaded.clock->IsActive());
    // Handed over like a timer that ran out: gone after the frame.
    auto owner = Find<CHierarchyObject>(loaded.map, "Owner");
    EXPECT_EQ(ChildNamesOf(*owner), Journal{"Clock"});
    world.Project().Update(0.0f);
    EXPECT_TRUE(ChildNamesOf(*owner).empty());
}

TEST(TimerCounting, FastForwardLeavesOneMoreRunOfARepeatingTimer) {
    TimerWorld world;
    SClockMap loaded = LoadClock(world, {"4", false, 2, "0", true});
    loaded.clock->StartTimer();
    world.Frame(loaded.map, 1.0f);
    loaded.clock->FastForward();
    EXPECT_EQ(loaded.probe->Count("OnTimer"), 1);
    EXPECT_TRUE(loaded.clock->IsActive());
    EXPECT_EQ(loaded.clock->GetRepeatLeft(), 0);
    EXPECT_FLOAT_EQ(loaded.clock->GetTimeLeft(), 3.0f) << "the running interval goes on";
    world.Frames(loaded.map, 1.0f, 3);
    EXPECT_EQ(loaded.probe->Count("OnTimer"), 2);
    EXPECT_FALSE(loaded.clock->IsActive());
    EXPECT_FALSE(Find<CTimer>(loaded.map, "Clock")) << "removed after its last firing";
}

// Looped, paused, stopped or not in fast-forward: nothing happens.
TEST(TimerCounting, FastForwardSkipsTimersThatDoNotHoldUpTheGame) {
    TimerWorld idleWorld;
    SClockMap idle = LoadClock(idleWorld, {"4", true});
    const std::vector<std::function<void(CTimer&)>> setups = {
        [](CTimer& t) { t.StartTimer(); },
        [](CTimer& t) {
            t.SetLooped(false);
            t.StartTimer();
            t.SetPaused(true);
        },
        [](CTimer& t) {
            t.SetLooped(false);
            t.StopTimer();
        },
        [](CTimer& t) {
            t.SetLooped(false);
            t.SetUseFastForward(false);
            t.StartTimer();
        },
    };
    for (size_t i = 0; i < setups.size(); ++i) {
        SCOPED_TRACE(i);
        setups[i](*idle.clock);
        idle.probe->Clear();
        const bool wasActive = idle.clock->IsActive();
        idle.clock->FastForward();
        EXPECT_TRUE(idle.probe->journal.empty());
        EXPECT_EQ(idle.clock->IsActive(), wasActive);
    }
}

TEST(TimerCounting, AnAutoDeleteTimerThatRanOutLeavesAtTheEndOfTheFrame) {
    TimerWorld world;
    SClockMap loaded = LoadClock(world, {"1", false, 0, "0", true});
    loaded.clock->StartTimer();
    auto owner = Find<CHierarchyObject>(loaded.map, "Owner");
    loaded.map->Update(1.0f);
    EXPECT_EQ(loaded.probe->Count("OnTimer"), 1);
    EXPECT_EQ(ChildNamesOf(*owner), Journal{"Clock"}) << "still there until the project's update";
    world.Project().Update(1.0f);
    EXPECT_TRUE(ChildNamesOf(*owner).empty());
}

TEST(TimerCounting, ALoopedAutoDeleteTimerStaysWhenItsRepeatsAreSpent) {
    TimerWorld loopWorld;
    SClockMap looped = LoadClock(loopWorld, {"1", true, 1, "0", true});
    looped.clock->StartTimer();
    loopWorld.Frames(looped.map, 1.0f, 4);
    EXPECT_EQ(looped.probe->Count("OnTimer"), 2);
    EXPECT_TRUE(Find<CTimer>(looped.map, "Clock"));
}

}  // namespace
}  // namespace timerstest
