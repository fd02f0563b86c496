// Show, hide, activate and deactivate actions without a set target act on
// their owning logic object; a set target that no longer resolves never
// falls back to the owner. Created in an editor hierarchy, their target
// lists start with one empty entry.

#include "Core/Source/GameObjects/Actions/HideAction.h"
#include "Core/Source/GameObjects/Actions/Objects/ActivateAction.h"
#include "Core/Source/GameObjects/Actions/Objects/DeactivateAction.h"
#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace objectstatetest {
namespace {

using projecttest::TriggerLog;

// The game object "Owner" with one action of the class under "OnEnter";
// entries: the number of empty entries in its target list, or -1 for one
// entry naming an object deleted after the load.
std::shared_ptr<CHierarchy> LoadOwned(ObjectStateWorld& world, const std::string& className, int entries,
                                      bool ownerVisible, bool ownerInput) {
    std::shared_ptr<CHierarchy> loaded = world.Load("owned", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto gone = Add<CWidget>(h, scene, "Gone");
        auto owner = Add<CGameObject>(h, scene, "Owner");
        if (!ownerVisible) owner->Hide();
        owner->SetNoInput(!ownerInput);
        auto action = Add<CHierarchyObject>(h, owner, className, "OnEnter_Act");
        if (auto show = std::dynamic_pointer_cast<CShowAction>(action)) {
            if (entries < 0)
                show->m_Target.push_back(RefTo<CWidget>(gone));
            else
                show->m_Target.resize(static_cast<size_t>(entries));
        } else if (auto hide = std::dynamic_pointer_cast<CHideAction>(action)) {
            if (entries < 0)
                hide->m_Target.push_back(RefTo<CWidget>(gone));
            else
                hide->m_Target.resize(static_cast<size_t>(entries));
        } else if (auto activate = std::dynamic_pointer_cast<CActivateAction>(action)) {
            if (entries < 0)
                activate->m_Target.push_back(RefTo<CHierarchyObject>(gone));
            else
                activate->m_Target.resize(static_cast<size_t>(entries));
        } else if (auto deactivate = std::dynamic_pointer_cast<CDeactivateAction>(action)) {
            if (entries < 0)
                deactivate->m_Target.push_back(RefTo<CWidget>(gone));
            else
                deactivate->m_Target.resize(static_cast<size_t>(entries));
        }
    });
    if (auto gone = world.Find<CHierarchyObject>("Gone"))
        if (entries < 0) gone->GetOwnerHierarchy()->DestroyObject(gone->GetObjectSelf());
    return loaded;
}

// An empty list: the owner is shown or hidden, and nothing is logged.
class EmptyListOwnerTest : public ::testing::TestWithParam<bool> {};

TEST_P(EmptyListOwnerTest, ActsOnTheOwnerSilently) {
    const bool show = GetParam();
    ObjectStateWorld world;
    ASSERT_TRUE(LoadOwned(world, show ? "CShowAction" : "CHideAction", 0, !show, true));
    auto owner = world.Find<CGameObject>("Owner");
    auto action = world.Find<CActionLogic>("OnEnter_Act");
    ASSERT_TRUE(owner && action);
    // Only the show action counts as progression.
    EXPECT_EQ(action->IsGameProgressionAction(), show);
    EXPECT_TRUE(owner->FireActions("OnEnter"));
    EXPECT_EQ(owner->IsVisible(), show);
    EXPECT_TRUE(world.log.Messages('w').empty());
    EXPECT_TRUE(world.log.Messages('e').empty());
}

INSTANTIATE_TEST_SUITE_P(ShowAndHide, EmptyListOwnerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Show" : "Hide");
                         });

TEST(OwnerFallbackTest, OneEmptyEntryLogsBothLinesThenShowsTheOwner) {
    ObjectStateWorld world;
    ASSERT_TRUE(LoadOwned(world, "CShowAction", 1, false, true));
    auto owner = world.Find<CGameObject>("Owner");
    auto show = world.Find<CShowAction>("OnEnter_Act");
    ASSERT_TRUE(owner && show);
    EXPECT_TRUE(owner->FireActions("OnEnter"));
    EXPECT_TRUE(owner->IsVisible());
    EXPECT_EQ(world.log.Messages('w'),
              std::vector<std::string>{"Show Action: '" + show->GetPath() +
                                       "' could not lock some of its targets (wrong GUID or incorrect content)."});
    EXPECT_EQ(world.log.Messages('e'),
              std::vector<std::string>{"Show Action '" + show->GetPath() +
                                       "', has targets but will show parent object, this is probably an error."});
}

// A target named but deleted: show fails, the others answer true; none
// touches the owner.
struct SDeletedTargetCase {
    const char* className;
    bool fires;
};

class DeletedTargetOwnerTest : public ::testing::TestWithParam<SDeletedTargetCase> {};

TEST_P(DeletedTargetOwnerTest, NeverFallsBackToTheOwner) {
    const SDeletedTargetCase& c = GetParam();
    ObjectStateWorld world;
    const bool show = std::string(c.className) == "CShowAction";
    const bool activate = std::string(c.className) == "CActivateAction";
    ASSERT_TRUE(LoadOwned(world, c.className, -1, !show, !activate));
    auto owner = world.Find<CGameObject>("Owner");
    ASSERT_TRUE(owner);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(owner, {"OnActivated", "OnDeactivated"}));
    EXPECT_EQ(owner->FireActions("OnEnter"), c.fires);
    EXPECT_EQ(owner->IsVisible(), !show);
    EXPECT_EQ(owner->IsNoInput(), activate);
    EXPECT_TRUE(heard.Heard().empty());
}

INSTANTIATE_TEST_SUITE_P(Classes, DeletedTargetOwnerTest,
                         ::testing::Values(SDeletedTargetCase{"CShowAction", false},
                                           SDeletedTargetCase{"CHideAction", true},
                                           SDeletedTargetCase{"CActivateAction", true},
                                           SDeletedTargetCase{"CDeactivateAction", true}),
                         [](const ::testing::TestParamInfo<SDeletedTargetCase>& info) {
                             return std::string(info.param.className).substr(1);
                         });

TEST(OwnerFallbackTest, NoTargetActivatesAndDeactivatesTheOwner) {
    for (bool activate : {true, false}) {
        SCOPED_TRACE(activate ? "activate" : "deactivate");
        ObjectStateWorld world;
        ASSERT_TRUE(LoadOwned(world, activate ? "CActivateAction" : "CDeactivateAction", 0, true, !activate));
        auto owner = world.Find<CGameObject>("Owner");
        auto action = world.Find<CActionLogic>("OnEnter_Act");
        ASSERT_TRUE(owner && action);
        EXPECT_TRUE(action->IsGameProgressionAction());
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(owner, {"OnActivated", "OnDeactivated"}));
        ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
        EXPECT_TRUE(owner->FireActions("OnEnter"));
        EXPECT_EQ(owner->IsNoInput(), !activate);
        EXPECT_EQ(heard.Heard(), (std::vector<std::string>{activate ? "Owner.OnActivated" : "Owner.OnDeactivated",
                                                           "OnEnter_Act.OnFired"}));
    }
}

// Created in an editor hierarchy: one empty entry to fill. Created in a game
// hierarchy, or loaded into an editor one: the list as it is.
TEST(EditorCreationTest, TargetListsStartWithOneEmptyEntryInTheEditor) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load(
        "editor",
        [](CHierarchy& h, const HierarchyObjectPtr& scene) {
            for (const char* className : {"CShowAction", "CHideAction", "CActivateAction", "CDeactivateAction"})
                Add<CHierarchyObject>(h, scene, className, std::string("Saved") + className);
        },
        true));
    auto sizeOf = [](const std::shared_ptr<CHierarchyObject>& action) -> int {
        if (auto a = std::dynamic_pointer_cast<CShowAction>(action)) return static_cast<int>(a->m_Target.size());
        if (auto a = std::dynamic_pointer_cast<CHideAction>(action)) return static_cast<int>(a->m_Target.size());
        if (auto a = std::dynamic_pointer_cast<CActivateAction>(action)) return static_cast<int>(a->m_Target.size());
        if (auto a = std::dynamic_pointer_cast<CDeactivateAction>(action)) return static_cast<int>(a->m_Target.size());
        return -1;
    };
    std::shared_ptr<CHierarchy> game = CMorl::Morl()->CreateHierarchy(false, false);
    for (const char* className : {"CShowAction", "CHideAction", "CActivateAction", "CDeactivateAction"}) {
        SCOPED_TRACE(className);
        std::shared_ptr<CHierarchyObject> loaded = world.Find<CHierarchyObject>(std::string("Saved") + className);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(sizeOf(loaded), 0);
        CHierarchy& editor = *loaded->GetOwnerHierarchy();
        ASSERT_TRUE(editor.IsEditorMode());
        EXPECT_EQ(sizeOf(Add<CHierarchyObject>(editor, editor.GetRoot(), className, "Fresh")), 1);
        EXPECT_EQ(sizeOf(Add<CHierarchyObject>(*game, game->GetRoot(), className, "Fresh")), 0);
    }
    game->Finalize();
}

}  // namespace
}  // namespace objectstatetest
