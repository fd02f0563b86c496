// The simulated firing through which the hint system and the inventory ask
// whether a use would progress the game, and the progression note a real
// use takes: on hierarchies loaded through the real loader, fired through
// the real FireActions.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Tests/Core/GameObjects/Actions/Base/AbWorld.h"

#include <cstdio>

namespace abtest {
namespace {

using zk::CActionLogic;
using zk::HierarchyObjectPtr;
using Lines = std::vector<std::string>;

class FakeFireRun : public AbWorldTest {
protected:
    // Mode on, state reset, the event fired, the answer read, mode off.
    bool Simulate(const std::string& owner, const std::string& event) {
        CActionLogic::SetFakeFireMode(true);
        CActionLogic::ResetFakeFireState();
        Fire(owner, event);
        const bool reached = CActionLogic::WasGameProgressionActionFired();
        CActionLogic::SetFakeFireMode(false);
        return reached;
    }
};

TEST_F(FakeFireRun, TheFirstProgressionActionEndsTheSimulation) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    Add("CAbAction", "OnUse_1", owner);
    Add("CAbAction", "OnUse_2", owner, {{"Progression", "1"}});
    Add("CAbAction", "OnUse_3", owner, {{"Progression", "1"}});
    Add("CAbAction", "OnUse_4", owner);
    Load();
    Listen("OnUse_1", "ear 1");
    Listen("OnUse_2", "ear 2");
    EXPECT_TRUE(Simulate("Owner", "OnUse"));
    // No real work, no "OnFired"; the progression action's own simulation
    // is not run, nor anything after it.
    EXPECT_EQ(Notes(), Lines{"fake OnUse_1"});
    EXPECT_FALSE(CActionLogic::IsFakeFireMode());
}

TEST_F(FakeFireRun, OnceReachedEveryFurtherActionAnswersAtOnce) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    Add("CAbAction", "OnUse_1", owner, {{"Result", "0"}});
    Add("CAbAction", "Reached", owner, {{"Progression", "1"}});
    Load();
    auto action = Loaded<CActionLogic>("OnUse_1");
    auto reached = Loaded<CActionLogic>("Reached");
    CActionLogic::SetFakeFireMode(true);
    EXPECT_FALSE(action->FireAction());
    EXPECT_EQ(Notes(), Lines{"fake OnUse_1"});
    log.Clear();
    EXPECT_TRUE(reached->FireAction());
    EXPECT_TRUE(CActionLogic::WasGameProgressionActionFired());
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(Notes(), Lines{});
}

TEST_F(FakeFireRun, AnActionWhoseConditionsFailIsNotSimulatedAndDoesNotCount) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    HierarchyObjectPtr guarded = Add("CAbAction", "OnUse_guarded", owner, {{"Progression", "1"}});
    Condition("Conditions_no", guarded, false);
    Add("CAbAction", "OnUse_plain", owner);
    Load();
    EXPECT_FALSE(Simulate("Owner", "OnUse"));
    EXPECT_EQ(Notes(), (Lines{"ask Conditions_no", "fake OnUse_plain"}));
}

struct SStatusCase {
    const char* name;
    bool own;
    std::vector<int> statuses;
    bool progression;
    bool error;
};

TEST_F(FakeFireRun, ConditionStatusesOverruleTheActionsOwnAnswer) {
    const std::vector<SStatusCase> cases = {
        {"own answer kept", true, {0, 0}, true, false},
        {"own no kept", false, {0}, false, false},
        {"status 1 makes progression", false, {0, 1}, true, false},
        {"status 2 makes none", true, {2}, false, false},
        {"1 and 2 contradict", true, {1, 2}, false, true},
        {"3 is a contradiction alone", false, {3}, false, true},
        {"unknown bits", true, {4}, false, true},
    };
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    for (size_t i = 0; i < cases.size(); ++i) {
        HierarchyObjectPtr action =
            Add("CAbAction", "Case" + std::to_string(i), owner, {{"Progression", cases[i].own ? "1" : "0"}});
        // A condition list where every condition holds; a non-condition
        // member is passed over.
        Add("CAbOwner", "Conditions_other", action);
        for (size_t k = 0; k < cases[i].statuses.size(); ++k)
            Condition("Conditions_" + std::to_string(k), action, true, cases[i].statuses[k]);
    }
    Load();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto action = Loaded<CActionLogic>("Case" + std::to_string(i));
        log.Clear();
        EXPECT_EQ(action->IsGameProgressionActionLow(), cases[i].progression);
        Lines expected;
        if (cases[i].error) {
            int combined = 0;
            for (int status : cases[i].statuses) combined |= status;
            char text[256];
            std::snprintf(text, sizeof text, "Action '%s' has invalid condition gpa status (0x%02X)",
                          action->GetPath().c_str(), combined);
            expected.push_back(text);
        }
        EXPECT_EQ(log.Errors(), expected);
        // Once per question.
        log.Clear();
        action->IsGameProgressionActionLow();
        EXPECT_EQ(log.Errors().size(), expected.size());
    }
}

TEST_F(FakeFireRun, ContradictingStatusesLogOnceInASimulationAndCountAsNoProgression) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    HierarchyObjectPtr action = Add("CAbAction", "OnUse_1", owner, {{"Progression", "1"}});
    Condition("Conditions_yes", action, true, 1);
    Condition("Conditions_no", action, true, 2);
    Load();
    EXPECT_FALSE(Simulate("Owner", "OnUse"));
    EXPECT_EQ(log.Errors().size(), 1u);
    const Lines notes = Notes();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), "fake OnUse_1");
}

struct SEventCase {
    const char* event;
    bool counts;
};

TEST_F(FakeFireRun, ARealFiringNotesProgressionOnlyUnderOnUseAndOnUseItem) {
    const std::vector<SEventCase> cases = {
        {"OnUse", true}, {"OnUseItem", true}, {"OnClick", false}, {"OnUsed", false}, {"onUse", false},
    };
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    for (const SEventCase& c : cases)
        Add("CAbAction", std::string(c.event) + "_progression", owner,
            {{"Progression", "1"}, {"Progress Until Fired", "1"}});
    Load();
    for (const SEventCase& c : cases) {
        SCOPED_TRACE(c.event);
        CActionLogic::ResetFakeFireState();
        log.Clear();
        EXPECT_TRUE(Fire("Owner", c.event));
        // The work ran for real, and the note was taken before it (the
        // action stops counting once it has run).
        EXPECT_EQ(Notes(), Lines{std::string("fire ") + c.event + "_progression"});
        EXPECT_EQ(CActionLogic::WasGameProgressionActionFired(), c.counts);
    }
    // A firing outside any event counts nowhere.
    CActionLogic::ResetFakeFireState();
    auto action = Loaded<CAbAction>("OnUse_progression");
    action->m_Progression = true;
    EXPECT_TRUE(action->FireAction());
    EXPECT_FALSE(CActionLogic::WasGameProgressionActionFired());
}

TEST_F(FakeFireRun, TwoRunsInARowStartClean) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    Add("CAbAction", "OnUse_1", owner, {{"Progression", "1"}});
    Add("CAbAction", "OnClick_1", owner);
    Load();
    auto counted = Loaded<CActionLogic>("OnClick_1");
    EXPECT_TRUE(Simulate("Owner", "OnUse"));
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(counted), 0);
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(counted), 1);
    // Switching the mode off cleared neither the flag nor the counts.
    EXPECT_TRUE(CActionLogic::WasGameProgressionActionFired());
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(counted), 2);
    log.Clear();
    EXPECT_FALSE(Simulate("Owner", "OnClick"));
    EXPECT_EQ(Notes(), Lines{"fake OnClick_1"});
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(counted), 0);
}

TEST_F(FakeFireRun, VisitCountsAreKeptPerActionAndSurviveTheActionsDeletion) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    Add("CAbAction", "A", owner);
    Add("CAbAction", "B", owner);
    Load();
    auto a = Loaded<CActionLogic>("A");
    auto b = Loaded<CActionLogic>("B");
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(a), 0);
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(b), 0);
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(a), 1);
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(a), 2);
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(b), 1);
    // A deleted action's entry stays a valid key until the next reset; a new
    // action starts its own count.
    world.Loaded()->DestroyObject(a->GetObjectSelf());
    a.reset();
    world.Loaded()->CreateObject(CAbAction::GetStaticTypeInfo(), "C", nullptr);
    auto c = Loaded<CActionLogic>("C");
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(c), 0);
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(b), 2);
    CActionLogic::ResetFakeFireState();
    EXPECT_EQ(CActionLogic::CountFakeFireVisit(b), 0);
}

}  // namespace
}  // namespace abtest
