// The graph actions and the in-node condition on loaded graphs: invoking
// actions at a node (at once, on arrival, never when cut short), moving
// characters, the node and connection switches with their change notices,
// and the condition, with "Target Character" set or left to the default.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/Counter.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Core/GameObjects/PointClick/Graph/GraphWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <ostream>


namespace graphtest {

// Graph parts that count the change notices of their "Active" field.
class CNoticedGraphNode : public zk::CGraphNode {
    ZK_RTTI_CLASS(CNoticedGraphNode)
public:
    CNoticedGraphNode() noexcept = default;
    void OnPropertyChange(const std::shared_ptr<zk::CClassField>& field) override {
        zk::CGraphNode::OnPropertyChange(field);
        if (field && field == GetActiveField()) ++notices;
    }
    int notices = 0;
};

class CNoticedGraphConnection : public zk::CGraphConnection {
    ZK_RTTI_CLASS(CNoticedGraphConnection)
public:
    CNoticedGraphConnection() noexcept = default;
    void OnPropertyChange(const std::shared_ptr<zk::CClassField>& field) override {
        zk::CGraphConnection::OnPropertyChange(field);
        if (field && field == GetActiveField()) ++notices;
    }
    int notices = 0;
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CNoticedGraphNode, zk::CGraphNode, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CNoticedGraphConnection, zk::CGraphConnection, 0)

namespace {

// A(0,0) B(100,0) C(-100,0), joined to A, each 100 long; a counter "Steps"
// at 10 that the invoke action "Go" (to B) counts down through its
// "Actions_Count" child.
class GraphActions : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddNodes({{"A", 0, 0}, {"B", 100, 0}, {"C", -100, 0}, {"Far", 500, 500}});
        world.AddConnections({{"AB", "A", "B", true, 100}, {"AC", "A", "C", true, 100}});
        world.AddCharacter("Hero", 100.0f);
        actiontest::ActionWorld& w = world.World();
        zk::HierarchyObjectPtr steps = w.Add("CCounter", "Steps");
        ASSERT_TRUE(w.Set(steps, "Expired Counter", "10"));
        zk::HierarchyObjectPtr go = w.Add("CInvokeActionInNode", "Go");
        ASSERT_TRUE(w.Link(go, "Target Node", world.Written("B")));
        zk::HierarchyObjectPtr count = w.Add("CDecCounterAction", "Actions_Count", go);
        ASSERT_TRUE(w.Link(count, "Target", steps));
        zk::HierarchyObjectPtr move = w.Add("CMoveCharacterToNodeAction", "ToC");
        ASSERT_TRUE(w.Link(move, "Target Node", world.Written("C")));
        zk::HierarchyObjectPtr far = w.Add("CInvokeActionInNode", "GoFar");
        ASSERT_TRUE(w.Link(far, "Target Node", world.Written("Far")));
        zk::HierarchyObjectPtr inB = w.Add("CIsCharacterInNodeCondition", "InB");
        ASSERT_TRUE(w.Link(inB, "Target Node", world.Written("B")));
        ASSERT_TRUE(world.Load());
        hero = world.Character();
        ASSERT_TRUE(hero);
        ASSERT_TRUE(log.Listen(Action("Go"), {"OnFired"}));
        ASSERT_TRUE(log.Listen(Action("Actions_Count"), {"OnFired"}));
    }

    std::shared_ptr<zk::CActionLogic> Action(const std::string& name) {
        return world.World().FindAs<zk::CActionLogic>(name);
    }
    int Counted() { return 10 - world.World().FindAs<zk::CCounter>("Steps")->GetExpiredCounter(); }
    int Waiting(const std::string& action) {
        return ZarnelTest::CountConnections(hero, "OnMoveEnded", Action(action), "OnActionEnded");
    }
    bool InB() { return world.World().FindAs<zk::CCondition>("InB")->CheckCondition(); }

    GraphWorld world;
    std::shared_ptr<zk::CGraphCharacter> hero;
    projecttest::TriggerLog log;
};

TEST_F(GraphActions, AStandingCharacterFiresTheActionsAtOnceBeforeOnFired) {
    ASSERT_TRUE(hero->MoveToNode(world.Node("A")));
    ASSERT_TRUE(hero->MoveToNode(world.Node("B")));
    RunFrames(hero, 1.0f, 0.25f);
    ASSERT_TRUE(InB());
    EXPECT_TRUE(Action("Go")->FireAction());
    EXPECT_EQ(Counted(), 1);
    EXPECT_EQ(Waiting("Go"), 0);
    EXPECT_EQ(log.Heard(), (Names{"Actions_Count.OnFired", "Go.OnFired"}));
}

TEST_F(GraphActions, AnUnplacedDefaultCharacterIsPlacedAndTheActionsFireAtOnce) {
    EXPECT_TRUE(Action("Go")->FireAction());
    EXPECT_TRUE(InB());
    EXPECT_EQ(Counted(), 1);
    EXPECT_EQ(Waiting("Go"), 0);
}

TEST_F(GraphActions, AWalkFiresTheActionsOnceOnArrivalAndDisconnects) {
    ASSERT_TRUE(hero->MoveToNode(world.Node("A")));
    EXPECT_TRUE(Action("Go")->FireAction());
    EXPECT_EQ(Counted(), 0);
    EXPECT_EQ(Waiting("Go"), 1);
    EXPECT_FALSE(InB());
    EXPECT_EQ(log.Heard(), (Names{"Go.OnFired"}));
    RunFrames(hero, 1.0f, 0.25f);
    EXPECT_TRUE(InB());
    EXPECT_EQ(Counted(), 1);
    EXPECT_EQ(Waiting("Go"), 0);
    RunFrames(hero, 1.0f, 0.25f);
    EXPECT_EQ(Counted(), 1);
}

TEST_F(GraphActions, AWalkCutShortByAnotherOrderFiresNothing) {
    ASSERT_TRUE(hero->MoveToNode(world.Node("A")));
    ASSERT_TRUE(Action("Go")->FireAction());
    hero->Update(0.5f);
    EXPECT_TRUE(Action("ToC")->FireAction());
    EXPECT_EQ(Waiting("Go"), 0);
    RunFrames(hero, 2.0f, 0.25f);
    EXPECT_TRUE(hero->IsInNode(world.Node("C")));
    EXPECT_EQ(Counted(), 0);
}

TEST_F(GraphActions, FiringAgainDuringTheWalkKeepsOneConnectionAndFiresOnce) {
    ASSERT_TRUE(hero->MoveToNode(world.Node("A")));
    ASSERT_TRUE(Action("Go")->FireAction());
    hero->Update(0.25f);
    ASSERT_TRUE(Action("Go")->FireAction());
    EXPECT_EQ(Waiting("Go"), 1);
    RunFrames(hero, 1.0f, 0.25f);
    EXPECT_EQ(Counted(), 1);
    EXPECT_EQ(Waiting("Go"), 0);
}

TEST_F(GraphActions, AnUnreachableNodeFailsConnectsNothingAndFiresNothing) {
    ASSERT_TRUE(hero->MoveToNode(world.Node("A")));
    EXPECT_FALSE(Action("GoFar")->FireAction());
    EXPECT_EQ(Waiting("GoFar"), 0);
    EXPECT_TRUE(log.Heard().empty());
}

TEST_F(GraphActions, AnOrderForTheNodeJustReachedDuringTheArrivalTransitionFiresAtOnce) {
    world.WriteImage("walk_right_to_idle.png");
    ASSERT_TRUE(hero->MoveToNode(world.Node("A")));
    ASSERT_TRUE(hero->MoveToNode(world.Node("B")));
    RunFrames(hero, 1.0f, 0.25f);
    ASSERT_TRUE(hero->IsTransitionPlaying());
    EXPECT_FALSE(InB());
    EXPECT_TRUE(Action("Go")->FireAction());
    EXPECT_EQ(Counted(), 1);
    EXPECT_EQ(Waiting("Go"), 0);
}

TEST(GraphNoCharacter, WithoutAnyCharacterTheCharacterActionsFailAndTheConditionIsFalse) {
    GraphWorld other;
    other.AddNodes({{"A", 0, 0}});
    zk::HierarchyObjectPtr move = other.World().Add("CMoveCharacterToNodeAction", "Move");
    ASSERT_TRUE(other.World().Link(move, "Target Node", other.Written("A")));
    zk::HierarchyObjectPtr play = other.World().Add("CPlayCharacterAnimationAction", "Play");
    ASSERT_TRUE(other.World().Link(play, "Target Node", other.Written("A")));
    ASSERT_TRUE(other.World().Set(play, "Animation", "wave"));
    zk::HierarchyObjectPtr in = other.World().Add("CIsCharacterInNodeCondition", "In");
    ASSERT_TRUE(other.World().Link(in, "Target Node", other.Written("A")));
    ASSERT_TRUE(other.Load());
    ASSERT_FALSE(zk::CGraphCharacter::GetInstance());
    EXPECT_FALSE(other.World().FindAs<zk::CActionLogic>("Move")->FireAction());
    EXPECT_FALSE(other.World().FindAs<zk::CActionLogic>("Play")->FireAction());
    EXPECT_FALSE(other.World().FindAs<zk::CCondition>("In")->CheckCondition());
}

TEST_F(GraphActions, PlayCharacterAnimationNeverFires) {
    actiontest::ActionWorld& w = world.World();
    ASSERT_TRUE(hero->MoveToNode(world.Node("A")));
    // Made at run time in the loaded hierarchy, like a designer's action.
    zk::HierarchyObjectPtr made = w.Loaded()->CreateObject("CPlayCharacterAnimationAction", "Wave", w.Loaded()->GetRoot());
    std::shared_ptr<zk::CActionLogic> wave = w.FindAs<zk::CActionLogic>("Wave");
    ASSERT_TRUE(made && wave);
    EXPECT_FALSE(wave->FireAction());
    EXPECT_TRUE(hero->IsInNode(world.Node("A")));
    EXPECT_EQ(hero->GetTextureName(), "idle.png");
}

struct SSwitchRow {
    const char* title;
    const char* actionClass;
    bool targetIsNode;
    bool startActive;
    bool expectedActive;
    int expectedNotices;
};

void PrintTo(const SSwitchRow& row, std::ostream* out) { *out << row.title; }

const SSwitchRow kSwitchRows[] = {
    {"DeactivateNode", "CDeactivateGraphNodeAction", true, true, false, 1},
    {"ActivateNode", "CActivateGraphNodeAction", true, false, true, 1},
    {"ActivateActiveNodeSendsNoNotice", "CActivateGraphNodeAction", true, true, true, 0},
    {"DeactivateInactiveNodeSendsNoNotice", "CDeactivateGraphNodeAction", true, false, false, 0},
    {"DeactivateConnection", "CDeactivateGraphConnectionAction", false, true, false, 1},
    {"ActivateConnection", "CActivateGraphConnectionAction", false, false, true, 1},
    {"ActivateActiveConnectionSendsNoNotice", "CActivateGraphConnectionAction", false, true, true, 0},
};

class GraphSwitchActions : public ::testing::TestWithParam<SSwitchRow> {};

TEST_P(GraphSwitchActions, TheSwitchSetsActiveAndNoticesOnlyAChange) {
    const SSwitchRow& row = GetParam();
    GraphWorld world;
    actiontest::ActionWorld& w = world.World();
    zk::HierarchyObjectPtr a = w.Add("CNoticedGraphNode", "A");
    zk::HierarchyObjectPtr b = w.Add("CNoticedGraphNode", "B");
    zk::HierarchyObjectPtr ab = w.Add("CNoticedGraphConnection", "AB", world.GraphObject());
    ASSERT_TRUE(w.Link(ab, "Start Node", a));
    ASSERT_TRUE(w.Link(ab, "End Node", b));
    ASSERT_TRUE(w.Set(row.targetIsNode ? a : ab, "Active", row.startActive ? "1" : "0"));
    zk::HierarchyObjectPtr action = w.Add(row.actionClass, "Switch");
    ASSERT_TRUE(w.Link(action, row.targetIsNode ? "Target Node" : "Target Connection", row.targetIsNode ? a : ab));
    zk::HierarchyObjectPtr loose = w.Add(row.actionClass, "Loose");
    ASSERT_TRUE(world.Load());
    projecttest::TriggerLog fired;
    ASSERT_TRUE(fired.Listen(w.FindAs<zk::CActionLogic>("Switch"), {"OnFired"}));
    EXPECT_TRUE(w.FindAs<zk::CActionLogic>("Switch")->FireAction());
    EXPECT_EQ(fired.Heard(), (Names{"Switch.OnFired"}));
    if (row.targetIsNode) {
        EXPECT_EQ(w.FindAs<CNoticedGraphNode>("A")->m_Active, row.expectedActive);
        EXPECT_EQ(w.FindAs<CNoticedGraphNode>("A")->notices, row.expectedNotices);
    } else {
        EXPECT_EQ(w.FindAs<CNoticedGraphConnection>("AB")->m_Active, row.expectedActive);
        EXPECT_EQ(w.FindAs<CNoticedGraphConnection>("AB")->notices, row.expectedNotices);
    }
    EXPECT_EQ(world.Path("A", "B").empty(), !row.expectedActive);
    // Without a target the switch fails.
    EXPECT_FALSE(w.FindAs<zk::CActionLogic>("Loose")->FireAction());
}

INSTANTIATE_TEST_SUITE_P(Tables, GraphSwitchActions, ::testing::ValuesIn(kSwitchRows),
                         [](const ::testing::TestParamInfo<SSwitchRow>& info) { return info.param.title; });

TEST(GraphTargetCharacter, ANamedCharacterIsDrivenInsteadOfTheDefault) {
    GraphWorld world;
    world.AddNodes({{"A", 0, 0}, {"B", 100, 0}});
    world.AddConnections({{"AB", "A", "B", true, 100}});
    world.AddCharacter("Hero", 100.0f);
    zk::HierarchyObjectPtr sidekick = world.AddCharacter("Sidekick", 100.0f);
    actiontest::ActionWorld& w = world.World();
    zk::HierarchyObjectPtr move = w.Add("CMoveCharacterToNodeAction", "Move");
    ASSERT_TRUE(w.Link(move, "Target Node", world.Written("B")));
    ASSERT_TRUE(w.Link(move, "Target Character", sidekick));
    zk::HierarchyObjectPtr in = w.Add("CIsCharacterInNodeCondition", "In");
    ASSERT_TRUE(w.Link(in, "Target Node", world.Written("B")));
    ASSERT_TRUE(w.Link(in, "Target Character", sidekick));
    ASSERT_TRUE(world.Load());
    EXPECT_FALSE(w.FindAs<zk::CCondition>("In")->CheckCondition());
    EXPECT_TRUE(w.FindAs<zk::CActionLogic>("Move")->FireAction());
    EXPECT_TRUE(w.FindAs<zk::CCondition>("In")->CheckCondition());
    EXPECT_FALSE(world.Character("Hero")->GetCurrentNode());
}

}  // namespace
}  // namespace graphtest
