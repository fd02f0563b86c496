// Timers armed on scene objects: real hierarchies update them frame by frame
// and a real project destroys the timers handed over after its update.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Modifier.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Tests/Core/Objects/TimerTestClasses.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace timertest {
namespace {

// A scene hierarchy with an alarm clock under its root, and a project
// hierarchy whose project the scene hands killed timers to.
class TimerScene : public ::testing::Test {
protected:
    void SetUp() override { Build(false); }
    void TearDown() override {
        for (auto& hierarchy : {m_Scene, m_ProjectHierarchy})
            if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    }

    void Build(bool editorMode) {
        TearDown();
        m_ProjectHierarchy = CMorl::Morl()->CreateHierarchy(false, false);
        m_Project = rtti_pointer_cast<CProject>(
            CHierarchyObject::From(
                m_ProjectHierarchy->CreateObject("CProject", "Project", m_ProjectHierarchy->GetRoot()))
                ->GetSelf());
        m_Scene = CMorl::Morl()->CreateHierarchy(editorMode, false);
        m_Scene->SetProject(m_Project->GetObjectSelf());
        m_Clock = rtti_pointer_cast<CAlarmClock>(
            CHierarchyObject::From(m_Scene->CreateObject("CAlarmClock", "Clock", m_Scene->GetRoot()))->GetSelf());
    }

    // One frame: the scene updates, then the project.
    void Frame(float step) {
        m_Scene->Update(step);
        m_Project->Update(step);
    }

    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (CHierarchyObject* child : m_Clock->GetChildren()) names.push_back(child->GetName());
        return names;
    }

    std::shared_ptr<CTimer> TimerNamed(const std::string& name) const {
        return rtti_pointer_cast<CTimer>(CHierarchyObject::From(m_Clock->FindChild(name))->GetSelf());
    }

    std::shared_ptr<CHierarchy> m_Scene;
    std::shared_ptr<CHierarchy> m_ProjectHierarchy;
    std::shared_ptr<CProject> m_Project;
    std::shared_ptr<CAlarmClock> m_Clock;
};

TEST_F(TimerScene, OneShotTimerCallsItsFunctionOnceAndIsRemovedAfterTheFrame) {
    ASSERT_TRUE(m_Clock->SetTimer("click_anim", "Ring", 0.5f, true, false, false));
    ASSERT_EQ(ChildNames(), std::vector<std::string>{"Timers_click_anim"});
    std::shared_ptr<CTimer> timer = TimerNamed("Timers_click_anim");
    EXPECT_TRUE(timer->IsActive());
    EXPECT_FLOAT_EQ(timer->GetInterval(), 0.5f);
    EXPECT_TRUE(timer->IsAutoDelete());
    EXPECT_TRUE(timer->IsUsingFastForward());
    EXPECT_FALSE(timer->IsLooped());

    m_Scene->Update(0.3f);
    EXPECT_EQ(m_Clock->m_Rings, 0);
    m_Scene->Update(0.3f);
    EXPECT_EQ(m_Clock->m_Rings, 1);
    EXPECT_FALSE(timer->IsActive());
    // Handed to the project: still a child until the project's update ends.
    EXPECT_EQ(ChildNames().size(), 1u);
    m_Project->Update(0.0f);
    EXPECT_TRUE(ChildNames().empty());
    Frame(1.0f);
    EXPECT_EQ(m_Clock->m_Rings, 1);
}

TEST_F(TimerScene, SettingTheSameTimerTwiceInOneFrameLeavesOneRunningTimer) {
    ASSERT_TRUE(m_Clock->SetTimer("X", "Ring", 0.2f, false, false, false));
    ASSERT_TRUE(m_Clock->SetTimer("X", "Ring", 0.2f, false, false, false));
    // The first still exists (stopped), so the second gets the numbered name.
    ASSERT_EQ(ChildNames(), (std::vector<std::string>{"Timers_X", "Timers_X_1"}));
    EXPECT_FALSE(TimerNamed("Timers_X")->IsActive());
    EXPECT_TRUE(TimerNamed("Timers_X_1")->IsActive());

    Frame(0.1f);
    EXPECT_EQ(ChildNames(), std::vector<std::string>{"Timers_X_1"});
    Frame(0.15f);
    EXPECT_EQ(m_Clock->m_Rings, 1);
    EXPECT_TRUE(ChildNames().empty());
}

TEST_F(TimerScene, IntervalsBelowTheMinimumBecomeOneMillisecond) {
    for (float interval : {0.0f, -3.0f, 0.0004f}) {
        SCOPED_TRACE(interval);
        ASSERT_TRUE(m_Clock->SetTimer("short", "Ring", interval, false, false, false));
        EXPECT_FLOAT_EQ(TimerNamed("Timers_short")->GetInterval(), 0.001f);
        m_Clock->KillTimer("short");
        m_Project->Update(0.0f);
    }
    ASSERT_TRUE(m_Clock->SetTimer("short", "Ring", 0.0f, false, false, false));
    m_Scene->Update(0.001f);
    EXPECT_EQ(m_Clock->m_Rings, 1);
}

TEST_F(TimerScene, UpdatedTimerCallsOnEveryStepWithItsProgress) {
    ASSERT_TRUE(m_Clock->SetTimer("fade", "Tick", 1.0f, false, true, false));
    for (int i = 0; i < 4; ++i) m_Scene->Update(0.25f);
    // The last step reports its progress, then the firing reports the end.
    EXPECT_EQ(m_Clock->m_Ticks, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_EQ(m_Clock->m_Rings, 0);
    EXPECT_FALSE(TimerNamed("Timers_fade")->IsActive());
}

TEST_F(TimerScene, LoopedTimerRestartsUntilKilled) {
    ASSERT_TRUE(m_Clock->SetTimer("blink", "Ring", 0.5f, false, false, true));
    for (int i = 0; i < 6; ++i) Frame(0.25f);
    EXPECT_EQ(m_Clock->m_Rings, 3);
    EXPECT_TRUE(TimerNamed("Timers_blink")->IsActive());
    m_Clock->KillTimer("blink");
    Frame(0.5f);
    EXPECT_EQ(m_Clock->m_Rings, 3);
    EXPECT_TRUE(ChildNames().empty());
}

TEST_F(TimerScene, TimerCallsAFunctionOfAnotherObject) {
    auto other = rtti_pointer_cast<CAlarmClock>(
        CHierarchyObject::From(m_Scene->CreateObject("CAlarmClock", "Other", m_Scene->GetRoot()))->GetSelf());
    ASSERT_TRUE(m_Clock->DoSetTimer("remote", other, "Ring", 0.1f, false, false, false));
    m_Scene->Update(0.2f);
    EXPECT_EQ(other->m_Rings, 1);
    EXPECT_EQ(m_Clock->m_Rings, 0);
    EXPECT_EQ(other->GetChildCount(), 0u);
}

TEST_F(TimerScene, FailedConnectionAnswersFalseAndLeavesNoTimer) {
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(m_Clock->SetTimer("bad", "NoSuchFunction", 1.0f, false, false, false));
    EXPECT_TRUE(ChildNames().empty());
    bool logged = false;
    for (const std::string& message : log.Messages('e'))
        logged |= message.find("no function NoSuchFunction in Clock") != std::string::npos;
    EXPECT_TRUE(logged);

    EXPECT_FALSE(m_Clock->DoSetTimer("none", nullptr, "Ring", 1.0f, false, false, false));
    EXPECT_TRUE(ChildNames().empty());
}

TEST_F(TimerScene, KillTimerStopsEveryTimerWhoseNameBeginsWithTheName) {
    for (const char* name : {"Fade", "Fade2", "FadeOut", "Other"})
        ASSERT_TRUE(m_Clock->SetTimer(name, "Ring", 0.5f, false, false, false));
    // A twin left by an earlier frame, and one placed in the "Timers" folder.
    m_Scene->CreateObject("CTimer", "Timers_Fade_1", m_Clock->GetObjectSelf());
    HierarchyObjectPtr folder = m_Scene->CreateObject("CHierarchyObject", "Timers", m_Clock->GetObjectSelf());
    auto placed = rtti_pointer_cast<CTimer>(
        CHierarchyObject::From(m_Scene->CreateObject("CTimer", "Timers_Fade", folder))->GetSelf());
    placed->StartTimer();
    TimerNamed("Timers_Fade_1")->StartTimer();

    m_Clock->KillTimer("Fade");
    for (const char* name : {"Timers_Fade", "Timers_Fade_1", "Timers_Fade2", "Timers_FadeOut"})
        EXPECT_FALSE(TimerNamed(name)->IsActive()) << name;
    EXPECT_FALSE(placed->IsActive());
    EXPECT_TRUE(TimerNamed("Timers_Other")->IsActive());
    m_Project->Update(0.0f);
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Timers_Other", "Timers"}));
    EXPECT_EQ(folder->GetChildCount(), 0u);

    m_Clock->KillTimer("Nothing");
    EXPECT_EQ(ChildNames().size(), 2u);
}

TEST_F(TimerScene, WithoutAProjectKilledTimersAreDestroyedByTheHierarchy) {
    m_Scene->SetProject(nullptr);
    ASSERT_TRUE(m_Clock->SetTimer("solo", "Ring", 0.1f, false, false, false));
    m_Clock->KillTimer("solo");
    EXPECT_TRUE(ChildNames().empty());
    // A finished timer inside the update goes at the end of that update.
    ASSERT_TRUE(m_Clock->SetTimer("solo", "Ring", 0.1f, false, false, false));
    m_Scene->Update(0.2f);
    EXPECT_EQ(m_Clock->m_Rings, 1);
    EXPECT_TRUE(ChildNames().empty());
}

TEST_F(TimerScene, ModifierIsCreatedConfiguredButNotStarted) {
    ASSERT_TRUE(m_Clock->SetTimer("rotator", "Ring", 1.0f, false, false, false));
    std::shared_ptr<CModifier> modifier = m_Clock->CreateModifier("rotator", -1.0f);
    ASSERT_TRUE(modifier);
    EXPECT_EQ(modifier->GetName(), "Timers_rotator_1");
    EXPECT_FALSE(TimerNamed("Timers_rotator")->IsActive());
    EXPECT_FALSE(modifier->IsActive());
    EXPECT_FLOAT_EQ(modifier->GetInterval(), 0.001f);
    EXPECT_TRUE(modifier->IsAutoDelete());
    EXPECT_TRUE(modifier->IsUsingFastForward());
    EXPECT_FALSE(modifier->IsLooped());
    EXPECT_FALSE(modifier->GetTarget());
    EXPECT_TRUE(modifier->GetPropName().empty());
}

TEST_F(TimerScene, EditorModeArmsNothing) {
    Build(true);
    EXPECT_FALSE(m_Clock->SetTimer("t", "Ring", 1.0f, false, false, false));
    EXPECT_FALSE(m_Clock->CreateModifier("m", 1.0f));
    EXPECT_TRUE(ChildNames().empty());
}

}  // namespace
}  // namespace timertest
