// The start, stop and pause actions on a loaded timer: every combination of
// the timer's state and the action, with the action's answer, the timer's
// state afterwards, the events that fired and whether "OnFired" followed;
// targets that name nothing or no timer; and actions listed under the
// timer's own events.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Objects/Timer.h"
#include "Tests/Core/Objects/Timers/TimerTestObjects.h"
#include "Tests/Core/Objects/Timers/TimerWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace timerstest {
namespace {

using namespace zk;
using Journal = std::vector<std::string>;

enum class EClockState { Stopped, Running, Paused, StoppedWhilePaused };

const char* StateName(EClockState state) {
    switch (state) {
        case EClockState::Stopped:
            return "stopped";
        case EClockState::Running:
            return "running";
        case EClockState::Paused:
            return "paused";
        case EClockState::StoppedWhilePaused:
            return "stopped while paused";
    }
    return "";
}

// "Clock" (10 s), the four actions that name it ("Resume" is a start action
// with "Force Reset Timer" off), and the same actions with an empty target
// ("...Nothing") or one that names a plain object ("...Plain").
class TimerActionMap : public ::testing::Test {
protected:
    void SetUp() override {
        HierarchyObjectPtr clock = m_World.Make("CTimer", "Clock");
        HierarchyObjectPtr plain = m_World.Make("CHierarchyObject", "Plain");
        const char* named[][2] = {{"Start", "CStartTimerAction"},
                                  {"Resume", "CStartTimerAction"},
                                  {"Stop", "CStopTimerAction"},
                                  {"Pause", "CPauseTimerAction"}};
        for (const auto& action : named) {
            const std::string name = action[0];
            HierarchyObjectPtr made[] = {m_World.Make(action[1], name), m_World.Make(action[1], name + "Nothing"),
                                         m_World.Make(action[1], name + "Plain")};
            m_World.Refer(made[0], "Target Timer", clock);
            m_World.Refer(made[2], "Target Timer", plain);
            if (name == "Resume")
                for (const HierarchyObjectPtr& resume : made) m_World.Set(resume, "Force Reset Timer", "false");
        }
        m_Map = m_World.Load();
        m_Clock = Find<CTimer>(m_Map, "Clock");
        m_Probe = As<CTimerProbe>(m_Map->CreateObject("CTimerProbe", "Probe", m_Map->GetRoot()));
        ASSERT_TRUE(m_Clock && m_Probe && m_Probe->Listen(*m_Clock));
        for (const char* name : {"Start", "Resume", "Stop", "Pause"})
            for (const std::string& suffix : {"", "Nothing", "Plain"})
                ASSERT_TRUE(m_Probe->ListenToAction(*Action(name + suffix)));
    }

    std::shared_ptr<CActionLogic> Action(const std::string& name) {
        auto action = Find<CActionLogic>(m_Map, name);
        EXPECT_TRUE(action) << name;
        return action;
    }

    // Brings the clock into the state; running and paused ones have counted
    // 2 of their 10 s.
    void Prepare(EClockState state) {
        m_Clock->SetPaused(false);
        m_Clock->DoStopTimer();
        if (state != EClockState::Stopped) {
            m_Clock->StartTimer();
            m_World.Frames(m_Map, 0.5f, 4);
        }
        if (state == EClockState::Paused || state == EClockState::StoppedWhilePaused) m_Clock->SetPaused(true);
        if (state == EClockState::StoppedWhilePaused) m_Clock->DoStopTimer();
        m_Probe->Clear();
    }

    TimerWorld m_World;
    std::shared_ptr<CHierarchy> m_Map;
    std::shared_ptr<CTimer> m_Clock;
    std::shared_ptr<CTimerProbe> m_Probe;
};

struct SActionCase {
    EClockState state;
    const char* action;
    bool answer;
    bool active;
    bool paused;
    float timeLeft;  // 10: re-armed; 8: kept from the prepared state
    Journal heard;   // the timer's events, then "OnFired" of the action
};

TEST_F(TimerActionMap, EachActionOnEachStateAnswersAndChangesAsItShould) {
    using S = EClockState;
    const SActionCase cases[] = {
        {S::Stopped, "Start", true, true, false, 10.0f, {"OnStart", "OnFired"}},
        {S::Running, "Start", true, true, false, 10.0f, {"OnStart", "OnFired"}},
        {S::Paused, "Start", true, true, false, 10.0f, {"OnStart", "OnFired"}},
        {S::StoppedWhilePaused, "Start", true, true, false, 10.0f, {"OnStart", "OnFired"}},
        // Without the reset only a paused timer resumes, silently.
        {S::Running, "Resume", false, true, false, 8.0f, {}},
        {S::Paused, "Resume", true, true, false, 8.0f, {"OnFired"}},
        {S::StoppedWhilePaused, "Resume", true, true, false, 8.0f, {"OnFired"}},
        {S::Running, "Pause", true, true, true, 8.0f, {"OnFired"}},
        {S::Paused, "Pause", false, true, true, 8.0f, {}},
        {S::StoppedWhilePaused, "Pause", false, false, true, 8.0f, {}},
        {S::Running, "Stop", true, false, false, 8.0f, {"OnStop", "OnFired"}},
        // Stopping leaves the pause flag; the next reset start clears it.
        {S::Paused, "Stop", true, false, true, 8.0f, {"OnStop", "OnFired"}},
    };
    for (const SActionCase& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " on a " + StateName(c.state) + " timer");
        Prepare(c.state);
        EXPECT_EQ(Action(c.action)->FireAction(), c.answer);
        EXPECT_EQ(m_Clock->IsActive(), c.active);
        EXPECT_EQ(m_Clock->IsPaused(), c.paused);
        EXPECT_FLOAT_EQ(m_Clock->GetTimeLeft(), c.timeLeft);
        EXPECT_EQ(m_Probe->journal, c.heard);
    }
}

TEST_F(TimerActionMap, ThePauseAndResumeActionsOfAStoppedTimerChangeNothing) {
    Prepare(EClockState::Running);
    m_Clock->DoStopTimer();
    m_Probe->Clear();
    EXPECT_FALSE(Action("Pause")->FireAction());
    EXPECT_FALSE(Action("Resume")->FireAction());
    EXPECT_FALSE(m_Clock->IsActive());
    EXPECT_FALSE(m_Clock->IsPaused());
    EXPECT_TRUE(m_Probe->journal.empty());
}

TEST_F(TimerActionMap, APausedTimerHoldsItsTimeUntilResumed) {
    Prepare(EClockState::Running);
    ASSERT_TRUE(Action("Pause")->FireAction());
    m_World.Frames(m_Map, 1.0f, 30);
    EXPECT_FLOAT_EQ(m_Clock->GetTimeLeft(), 8.0f);
    float left = 0.0f;
    EXPECT_FALSE(m_Clock->IsBusy(left));
    ASSERT_TRUE(Action("Resume")->FireAction());
    m_World.Frames(m_Map, 1.0f, 8);
    EXPECT_EQ(m_Probe->Count("OnTimer"), 1);
}

TEST_F(TimerActionMap, ActionsWithoutATimerFailWithoutFiring) {
    Prepare(EClockState::Paused);
    for (const char* name : {"Start", "Resume", "Stop", "Pause"})
        for (const std::string& suffix : {"Nothing", "Plain"}) {
            SCOPED_TRACE(name + suffix);
            EXPECT_FALSE(Action(name + suffix)->FireAction());
        }
    EXPECT_TRUE(m_Probe->journal.empty());
    EXPECT_TRUE(m_Clock->IsActive() && m_Clock->IsPaused());
    EXPECT_FLOAT_EQ(m_Clock->GetTimeLeft(), 8.0f);
}

// "Relay" starts "Second" when it fires and stops it when it is stopped;
// "Second" pauses "Third" when it starts: the timers' own event lists.
TEST(TimerEventActions, ActionsListedUnderTheTimersEventsFireWithThem) {
    TimerWorld world;
    // "Second" comes first, so it does not count in the frame that starts it.
    HierarchyObjectPtr second = world.Make("CTimer", "Second");
    world.Set(second, "Timer", "3");
    HierarchyObjectPtr relay = world.Make("CTimer", "Relay");
    world.Set(relay, "Timer", "1");
    HierarchyObjectPtr third = world.Make("CTimer", "Third");
    world.Refer(world.Make("CStartTimerAction", "OnTimer_StartSecond", relay), "Target Timer", second);
    world.Refer(world.Make("CStopTimerAction", "OnStop_StopSecond", relay), "Target Timer", second);
    world.Refer(world.Make("CPauseTimerAction", "OnStart_PauseThird", second), "Target Timer", third);
    std::shared_ptr<CHierarchy> map = world.Load(EMapForm::Binary);
    auto relayTimer = Find<CTimer>(map, "Relay");
    auto secondTimer = Find<CTimer>(map, "Second");
    auto thirdTimer = Find<CTimer>(map, "Third");
    ASSERT_TRUE(relayTimer && secondTimer && thirdTimer);
    thirdTimer->StartTimer();
    relayTimer->StartTimer();
    world.Frame(map, 0.5f);
    EXPECT_FALSE(secondTimer->IsActive());
    world.Frame(map, 0.5f);
    EXPECT_TRUE(secondTimer->IsActive());
    EXPECT_FLOAT_EQ(secondTimer->GetTimeLeft(), 3.0f);
    EXPECT_TRUE(thirdTimer->IsPaused());
    relayTimer->StopTimer();
    EXPECT_FALSE(secondTimer->IsActive());
}

}  // namespace
}  // namespace timerstest
