// The animation controller stepping its states over real panels with a
// stop-motion image, loaded from a map the engine's writer saved: the
// default state, the queue of a pass with the displayed panel, loops, a
// change requested through the change-state action (after the pass or at
// once), a state whose panels all fail, and requests for unknown IDs.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Visual/AnimationController.h"
#include "Core/Source/GameObjects/Visual/AnimationControllerState.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/GameObjects/Visual/Animation/AnimationWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace animtest {
namespace {

using Lines = std::vector<std::string>;
using zk::CAnimationControllerState;

// A character "Hero" with the panels "Blink", "Nod" and "Wave"; the state
// "Idle" plays Blink and Nod in a loop, "Greet" plays Wave once. A
// change-state action "Ask" asks for "greet".
class ANController : public ::testing::Test {
protected:
    void Build(bool immediately, const std::string& defaultId = "idle") {
        zk::HierarchyObjectPtr blink = world.AddPanel("Blink");
        zk::HierarchyObjectPtr nod = world.AddPanel("Nod");
        zk::HierarchyObjectPtr wave = world.AddPanel("Wave");
        // Played by the tests that need the hierarchy busy for a fast-forward.
        world.AddPanel("Busy");
        zk::HierarchyObjectPtr hero = world.Add("CAnimationController", "Hero");
        ASSERT_TRUE(hero);
        ASSERT_TRUE(world.Set(hero, "Default State ID", defaultId));
        ASSERT_TRUE(world.Set(hero, "Change Immediately", immediately ? "1" : "0"));
        zk::HierarchyObjectPtr idle = world.Add("CAnimationControllerState", "States_Idle", hero);
        zk::HierarchyObjectPtr greet = world.Add("CAnimationControllerState", "States_Greet", hero);
        ASSERT_TRUE(world.Set(idle, "State ID", "idle"));
        ASSERT_TRUE(world.Set(idle, "Loop", "1"));
        ASSERT_TRUE(world.Set(greet, "State ID", "greet"));
        AnimationWorld::Written<CAnimationControllerState>(idle)->m_AnimatedObjects = {Held(blink), Held(nod)};
        AnimationWorld::Written<CAnimationControllerState>(greet)->m_AnimatedObjects = {Held(wave)};
        for (const auto& [state, tag] : {std::pair{idle, "Idle"}, std::pair{greet, "Greet"}}) {
            world.Record(state, "OnStateStarted", tag);
            world.Record(state, "OnStateEnded", tag);
        }
        zk::HierarchyObjectPtr ask = world.Add("CChangeAnimStateAction", "Ask");
        ASSERT_TRUE(world.Link(ask, "Controller", hero));
        ASSERT_TRUE(world.Set(ask, "State ID", "greet"));
        ASSERT_TRUE(world.Load());
        controller = world.Find<zk::CAnimationController>("Hero");
        ASSERT_TRUE(controller);
        for (const char* name : {"Blink", "Nod", "Wave"}) {
            panels[name] = world.Find<zk::CPanel>(name);
            ASSERT_TRUE(panels[name] && panels[name]->GetImage()) << name;
            panels[name]->SetVisible(false);
        }
        action = world.Find<zk::CActionLogic>("Ask");
        ASSERT_TRUE(action);
    }
    static std::shared_ptr<zk::CRttiClass> Held(const zk::HierarchyObjectPtr& object) {
        return zk::CHierarchyObject::From(object)->GetSelf();
    }
    std::string Current() const {
        auto state = controller->GetCurrentState();
        return state ? state->GetStateID() : "";
    }
    std::string Next() const {
        auto state = controller->GetNextState();
        return state ? state->GetStateID() : "";
    }
    // The names of the panels that play and are visible.
    std::set<std::string> Playing() {
        std::set<std::string> names;
        for (auto& [name, panel] : panels)
            if (panel->IsPlaying()) names.insert(name);
        return names;
    }
    std::set<std::string> Shown() {
        std::set<std::string> names;
        for (auto& [name, panel] : panels)
            if (panel->IsVisible()) names.insert(name);
        return names;
    }

    AnimationWorld world;
    std::shared_ptr<zk::CAnimationController> controller;
    std::shared_ptr<zk::CActionLogic> action;
    std::map<std::string, std::shared_ptr<zk::CPanel>> panels;
};

TEST_F(ANController, TheDefaultStatePlaysItsQueueInOrderAndLoops) {
    Build(false);
    auto idle = world.Find<CAnimationControllerState>("States_Idle");
    ASSERT_TRUE(idle);
    ASSERT_TRUE(idle->m_Controller.lock()) << "the controller hands itself to its states on load";
    EXPECT_EQ(idle->m_Controller.lock(), controller);

    world.Frames(1, 0.01f);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(Next(), "idle") << "the default is requested first and starts on the next frame";
    world.Frames(1, 0.01f);
    EXPECT_EQ(Current(), "idle");
    EXPECT_EQ(AnimJournal(), (Lines{"action OnStateStarted_Idle"}));
    EXPECT_EQ(Playing(), (std::set<std::string>{"Blink"}));
    EXPECT_EQ(Shown(), (std::set<std::string>{"Blink"}));
    EXPECT_EQ(controller->GetDisplayedPanel(), panels["Blink"]);

    world.Frames(7, 0.1f);
    EXPECT_EQ(Playing(), (std::set<std::string>{"Nod"}));
    EXPECT_EQ(Shown(), (std::set<std::string>{"Nod"})) << "the panel shown before is hidden";
    world.Frames(7, 0.1f);
    EXPECT_EQ(Playing(), (std::set<std::string>{"Blink"})) << "a looped state starts a new pass";
    EXPECT_TRUE(idle->IsActive());
    EXPECT_FALSE(idle->IsFinished());
    EXPECT_EQ(AnimJournal(), (Lines{"action OnStateStarted_Idle"})) << "a new pass is no new start";
}

TEST_F(ANController, TheActionAsksForAStateThatStartsAfterTheCurrentPass) {
    Build(false);
    world.Frames(2, 0.01f);
    ASSERT_EQ(Current(), "idle");
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(Next(), "greet");
    world.Frames(1, 0.01f);
    EXPECT_EQ(Current(), "idle") << "the current state plays out its queue first";
    EXPECT_EQ(Playing(), (std::set<std::string>{"Blink"}));
    world.Frames(7, 0.1f);
    EXPECT_EQ(Playing(), (std::set<std::string>{"Nod"}));
    AnimJournal().clear();
    ASSERT_TRUE(world.FramesUntilHeard("action OnStateStarted_Greet", 8, 0.1f));
    EXPECT_EQ(Current(), "greet");
    EXPECT_EQ(Playing(), (std::set<std::string>{"Wave"}));
    EXPECT_EQ(Shown(), (std::set<std::string>{"Wave"}));
    EXPECT_EQ(AnimJournal(), (Lines{"action OnStateEnded_Idle", "action OnStateStarted_Greet"}));

    AnimJournal().clear();
    ASSERT_TRUE(world.FramesUntilHeard("action OnStateEnded_Greet", 8, 0.1f));
    EXPECT_EQ(AnimJournal(), (Lines{"action OnStateEnded_Greet"}));
    EXPECT_EQ(Current(), "") << "a finished state that allows auto change is dropped in the same step";
    EXPECT_EQ(Next(), "idle") << "and the default asked for";
    world.Frames(1, 0.01f);
    EXPECT_EQ(Current(), "idle");
}

TEST_F(ANController, ASavedControllerResumesInItsStateWithItsConnections) {
    Build(false);
    world.Frames(2, 0.01f);
    world.Frames(7, 0.1f);
    ASSERT_EQ(Playing(), (std::set<std::string>{"Nod"}));
    std::shared_ptr<zk::CHierarchy> resumed = world.Reload("resumed.morlmap");
    ASSERT_TRUE(resumed);
    auto hero = projecttest::FindAs<zk::CAnimationController>(resumed, "Hero");
    auto idle = projecttest::FindAs<CAnimationControllerState>(resumed, "States_Idle");
    auto nod = projecttest::FindAs<zk::CPanel>(resumed, "Nod");
    auto blink = projecttest::FindAs<zk::CPanel>(resumed, "Blink");
    ASSERT_TRUE(hero && idle && nod && blink);
    EXPECT_EQ(hero->GetCurrentState(), idle);
    EXPECT_EQ(hero->GetDisplayedPanel(), nod);
    EXPECT_TRUE(idle->m_Running);
    EXPECT_EQ(idle->m_CurObject.lock(), nod);
    EXPECT_TRUE(idle->m_Queue.empty());
    EXPECT_EQ(idle->m_Controller.lock(), hero);
    AnimJournal().clear();
    nod->FireTrigger("OnEnd");
    EXPECT_EQ(idle->m_CurObject.lock(), blink) << "the panel's end still reaches its state";
    EXPECT_TRUE(blink->IsPlaying());
}

TEST_F(ANController, ChangeImmediatelyStopsTheCurrentStateAtOnce) {
    Build(true);
    world.Frames(2, 0.01f);
    ASSERT_EQ(Current(), "idle");
    AnimJournal().clear();
    EXPECT_TRUE(action->FireAction());
    world.Frames(1, 0.01f);
    EXPECT_EQ(Current(), "greet");
    EXPECT_EQ(Playing(), (std::set<std::string>{"Wave"}));
    EXPECT_EQ(AnimJournal(), (Lines{"action OnStateStarted_Greet"})) << "a stopped state fires no end";
    auto idle = world.Find<CAnimationControllerState>("States_Idle");
    EXPECT_FALSE(idle->IsActive());
    EXPECT_TRUE(idle->m_Queue.empty());
}

TEST_F(ANController, RequestsForTheOwnOrAnUnknownIdRestartOrClear) {
    Build(true);
    world.Frames(2, 0.01f);
    world.Frames(7, 0.1f);
    ASSERT_EQ(Playing(), (std::set<std::string>{"Nod"}));
    controller->ChangeState("greet");
    controller->ChangeState("nobody");
    EXPECT_EQ(Next(), "") << "an unknown ID clears the pending request";
    controller->ChangeState("Idle");
    EXPECT_EQ(Next(), "") << "IDs compare exactly";
    AnimJournal().clear();
    controller->ChangeState("idle");
    world.Frames(1, 0.01f);
    EXPECT_EQ(Current(), "idle");
    EXPECT_EQ(Playing(), (std::set<std::string>{"Blink"})) << "the own ID starts the state again";
    EXPECT_EQ(AnimJournal(), (Lines{"action OnStateStarted_Idle"}));
}

TEST_F(ANController, DuringAFastForwardNoDefaultIsAskedForAndStartsWait) {
    Build(false);
    auto busy = world.Find<zk::CPanel>("Busy");
    ASSERT_TRUE(busy);
    busy->Play();
    world.Loaded()->FastForward(1);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(Next(), "") << "no default during the pass";
    world.Frames(1, 0.01f);
    EXPECT_EQ(Next(), "idle") << "asked for on the first normal frame";

    busy->Play();
    world.Loaded()->FastForward(1);
    auto idle = world.Find<CAnimationControllerState>("States_Idle");
    EXPECT_EQ(Current(), "idle");
    EXPECT_TRUE(idle->m_StartRequest) << "the start is parked";
    EXPECT_TRUE(idle->IsActive());
    EXPECT_FALSE(idle->m_Running);
    EXPECT_TRUE(Playing().empty());
    EXPECT_TRUE(AnimJournal().empty());
    world.Frames(1, 0.01f);
    EXPECT_EQ(Playing(), (std::set<std::string>{"Blink"})) << "and started on the first normal frame";
    EXPECT_FALSE(idle->m_StartRequest);
    EXPECT_EQ(AnimJournal(), (Lines{"action OnStateStarted_Idle"}));
}

TEST_F(ANController, AStoppedParkedStartStillFiresBothEvents) {
    Build(true);
    world.Frames(1, 0.01f);
    auto busy = world.Find<zk::CPanel>("Busy");
    busy->Play();
    world.Loaded()->FastForward(1);
    auto idle = world.Find<CAnimationControllerState>("States_Idle");
    ASSERT_TRUE(idle->m_StartRequest);
    idle->StopNow();
    EXPECT_EQ(AnimJournal(), (Lines{"action OnStateStarted_Idle", "action OnStateEnded_Idle"}));
    EXPECT_TRUE(idle->m_StartRequest) << "the request itself stays";
    EXPECT_FALSE(idle->IsFinished());
}

TEST(ANEditedController, AControllerOpenInTheEditorDoesNotStep) {
    AnimationWorld world;
    std::shared_ptr<zk::CHierarchy> edited = ZarnelTest::MakeHierarchy("Edited", true);
    ASSERT_TRUE(edited && edited->IsEditorMode());
    zk::HierarchyObjectPtr hero =
        edited->CreateObject(zk::CAnimationController::GetStaticTypeInfo(), "Hero", edited->GetRoot());
    zk::HierarchyObjectPtr idle =
        edited->CreateObject(CAnimationControllerState::GetStaticTypeInfo(), "States_Idle", hero);
    auto controller = AnimationWorld::Written<zk::CAnimationController>(hero);
    auto state = AnimationWorld::Written<CAnimationControllerState>(idle);
    ASSERT_TRUE(controller && state);
    controller->m_DefaultStateID = "idle";
    state->m_StateID = "idle";
    for (int i = 0; i < 3; ++i) edited->Update(0.1f);
    EXPECT_FALSE(controller->GetNextState()) << "no default asked for in the editor";
    controller->ChangeState("idle");
    controller->Step(0.1f);
    EXPECT_FALSE(controller->GetCurrentState()) << "nor a state started";
    edited->Finalize();
}

TEST(ANBrokenState, AStateWhosePanelsAllFailNeverRunsAndTheDefaultIsAskedAgain) {
    AnimationWorld world;
    zk::HierarchyObjectPtr gone = world.AddPanel("Gone");
    zk::HierarchyObjectPtr hero = world.Add("CAnimationController", "Hero");
    ASSERT_TRUE(world.Set(hero, "Default State ID", "broken"));
    zk::HierarchyObjectPtr broken = world.Add("CAnimationControllerState", "States_Broken", hero);
    ASSERT_TRUE(world.Set(broken, "State ID", "broken"));
    // One entry names an object that is no panel, one a panel deleted below.
    AnimationWorld::Written<CAnimationControllerState>(broken)->m_AnimatedObjects = {
        zk::CHierarchyObject::From(world.Scene())->GetSelf(), zk::CHierarchyObject::From(gone)->GetSelf()};
    world.Record(broken, "OnStateStarted", "Broken");
    world.Record(broken, "OnStateEnded", "Broken");
    ASSERT_TRUE(world.Load());
    auto controller = world.Find<zk::CAnimationController>("Hero");
    auto state = world.Find<CAnimationControllerState>("States_Broken");
    auto panel = world.Find<zk::CPanel>("Gone");
    ASSERT_TRUE(controller && state && panel);
    world.Loaded()->DestroyObject(*panel->GetGuid());
    panel.reset();
    world.Frames(1, 0.01f);

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        world.Frames(1, 0.01f);
        EXPECT_EQ(controller->GetCurrentState(), state) << "started";
        EXPECT_FALSE(state->IsActive());
        EXPECT_FALSE(state->IsFinished()) << "a state that never ran does not finish";
        world.Frames(1, 0.01f);
        EXPECT_FALSE(controller->GetCurrentState()) << "dropped on the next frame";
        EXPECT_EQ(controller->GetNextState(), state) << "and the default asked for again";
    }
    EXPECT_TRUE(AnimJournal().empty()) << "neither started nor ended";
}

TEST(ANRandomState, RandomOrderWithFinishAfterFirstPlaysOneShuffledPanelPerPass) {
    AnimationWorld world;
    std::vector<std::shared_ptr<zk::CRttiClass>> listed;
    for (const char* name : {"A", "B", "C", "D"})
        listed.push_back(zk::CHierarchyObject::From(world.AddPanel(name))->GetSelf());
    zk::HierarchyObjectPtr hero = world.Add("CAnimationController", "Hero");
    ASSERT_TRUE(world.Set(hero, "Default State ID", "fidget"));
    zk::HierarchyObjectPtr fidget = world.Add("CAnimationControllerState", "States_Fidget", hero);
    ASSERT_TRUE(world.Set(fidget, "State ID", "fidget"));
    for (const char* flag : {"Loop", "Random Order", "Finish After First"}) ASSERT_TRUE(world.Set(fidget, flag, "1"));
    ASSERT_TRUE(world.Set(fidget, "Control Visibility", "0"));
    auto written = AnimationWorld::Written<CAnimationControllerState>(fidget);
    written->m_AnimatedObjects.assign(listed.begin(), listed.end());
    ASSERT_TRUE(world.Load());
    auto controller = world.Find<zk::CAnimationController>("Hero");
    auto state = world.Find<CAnimationControllerState>("States_Fidget");
    ASSERT_TRUE(controller && state);
    zk::SRand(58);
    world.Frames(2, 0.01f);
    std::set<std::string> seen;
    for (int pass = 0; pass < 24; ++pass) {
        int playing = 0;
        for (const char* name : {"A", "B", "C", "D"}) {
            auto panel = world.Find<zk::CPanel>(name);
            if (panel->IsPlaying()) {
                ++playing;
                seen.insert(name);
            }
        }
        EXPECT_EQ(playing, 1) << "one panel per pass";
        EXPECT_TRUE(state->m_Queue.empty()) << "only the first of the shuffled list";
        world.Frames(7, 0.1f);
    }
    EXPECT_EQ(seen.size(), 4u) << "the shuffle reaches every panel";
    EXPECT_FALSE(controller->GetDisplayedPanel()) << "without visibility control nothing is displayed";
}

}  // namespace
}  // namespace animtest
