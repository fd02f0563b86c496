// The object an action belongs to, the target-or-owner look-up, and what an
// action leaves out of drawing and hit tests.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/GameObjects/Actions/Base/AbWorld.h"

namespace abtest {
namespace {

using zk::CActionLogic;
using zk::HierarchyObjectPtr;
using Lines = std::vector<std::string>;

using ActionOwner = AbWorldTest;

std::shared_ptr<zk::CRttiClass> Held(const HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

struct SOwnerCase {
    const char* action;
    const char* owner;  // empty: none
};

TEST_F(ActionOwner, TheOwnerIsTheNearestLogicObjectThroughFoldersAndActionsButNeverPastAWidget) {
    HierarchyObjectPtr logic = Add("CLogicObject", "Logic");
    Add("CAbAction", "Direct", logic);
    HierarchyObjectPtr folder = Add("CHierarchyObject", "Folder", logic);
    HierarchyObjectPtr outer = Add("CAbAction", "Outer", folder);
    Add("CAbAction", "Nested", outer);
    HierarchyObjectPtr inner = Add("CLogicObject", "Inner", folder);
    Add("CAbAction", "UnderInner", inner);
    HierarchyObjectPtr button = Add("CButton", "Button", logic);
    Add("CAbAction", "UnderButton", button);
    HierarchyObjectPtr loose = Add("CHierarchyObject", "Loose");
    Add("CAbAction", "Ownerless", loose);
    Load();
    const std::vector<SOwnerCase> cases = {
        {"Direct", "Logic"},     {"Outer", "Logic"},  {"Nested", "Logic"},
        {"UnderInner", "Inner"}, {"UnderButton", ""}, {"Ownerless", ""},
    };
    for (const SOwnerCase& c : cases) {
        SCOPED_TRACE(c.action);
        auto action = Loaded<CActionLogic>(c.action);
        ASSERT_TRUE(action);
        std::shared_ptr<zk::CLogicObject> owner = action->FindOwnerObject();
        std::shared_ptr<zk::CWidget> asWidget = action->ResolveTargetOrOwner(zk::reference_ptr<zk::CWidget>());
        if (*c.owner) {
            EXPECT_EQ(Held(world.Find(c.owner)), asWidget ? asWidget->GetSelf() : nullptr);
            EXPECT_TRUE(owner);
        } else {
            EXPECT_FALSE(owner);
            EXPECT_FALSE(asWidget);
        }
    }
}

TEST_F(ActionOwner, AReferenceNamesItsWidgetADeletedOneNamesNothingAndAnEmptyOneTheOwner) {
    HierarchyObjectPtr logic = Add("CLogicObject", "Logic");
    HierarchyObjectPtr target = Add("CButton", "Target", logic);
    HierarchyObjectPtr doomed = Add("CButton", "Doomed", logic);
    HierarchyObjectPtr other = Add("CAbOwner", "NotAWidget", logic);
    HierarchyObjectPtr toTarget = Add("CAbAction", "ToTarget", logic);
    ASSERT_TRUE(world.Link(toTarget, "Target", target));
    HierarchyObjectPtr toDoomed = Add("CAbAction", "ToDoomed", logic);
    ASSERT_TRUE(world.Link(toDoomed, "Target", doomed));
    HierarchyObjectPtr toOther = Add("CAbAction", "ToOther", logic);
    ASSERT_TRUE(world.Link(toOther, "Target", other));
    Add("CAbAction", "ToNothing", logic);
    Load();
    auto resolve = [&](const std::string& name) {
        auto action = Loaded<CAbAction>(name);
        std::shared_ptr<zk::CWidget> widget = action ? action->ResolveTargetOrOwner(action->m_Target) : nullptr;
        return widget ? widget->GetSelf() : nullptr;
    };
    EXPECT_EQ(resolve("ToTarget"), Held(world.Find("Target")));
    EXPECT_EQ(resolve("ToNothing"), Held(world.Find("Logic")));
    EXPECT_EQ(resolve("ToOther"), nullptr);
    EXPECT_NE(resolve("ToDoomed"), nullptr);
    world.Loaded()->DestroyObject(world.Find("Doomed"));
    EXPECT_EQ(resolve("ToDoomed"), nullptr);
}

TEST_F(ActionOwner, ActionsAndConditionsDrawNothingAndAreNeverHit) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    HierarchyObjectPtr action = Add("CAbAction", "OnClick_a", owner);
    Add("CAbDrawProbe", "under action", action);
    HierarchyObjectPtr condition = Condition("Conditions_c", action, true);
    Add("CAbDrawProbe", "under condition", condition);
    Add("CAbDrawProbe", "under owner", owner);
    Load();
    Loaded<zk::CHierarchyObject>("Owner")->PreRender();
    // The owner passes it on; the action and the condition do not.
    EXPECT_EQ(Notes(), Lines{"prerender under owner"});
    bool hit = true;
    EXPECT_FALSE(Loaded<CActionLogic>("OnClick_a")->FindObjectAt(zk::vec2{}, true, hit));
    EXPECT_FALSE(hit);
}

}  // namespace
}  // namespace abtest
