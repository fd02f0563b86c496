// The change-user and show-help actions and the guest condition in real
// action chains, on a map and a project file written by the engine's writer
// and loaded back: both actions run and never count as fired ("OnFired" is
// not heard), with or without the project's gamepad object, and an action
// that asks for a guest player never runs while one without the condition
// does.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/UserPresentation/ChangeUserAction.h"
#include "Core/Source/GameObjects/UserPresentation/IsGuestUserCondition.h"
#include "Core/Source/GameObjects/UserPresentation/ShowHelpAction.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace standintest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;

// "Owner" fires on "OnClick": the change-user action, the show-help action,
// a log action behind the guest condition and a plain log action.
void LayChain(actiontest::ActionWorld& world) {
    auto owner = world.Add("CWidget", "Owner");
    ASSERT_TRUE(owner);
    ASSERT_TRUE(world.Add("CXliveChangeUserAction", "OnClick_change", owner));
    ASSERT_TRUE(world.Add("CXliveShowHelpAction", "OnClick_help", owner));
    auto guarded = world.Add("CLogDebugInfoAction", "OnClick_guest", owner);
    ASSERT_TRUE(guarded);
    ASSERT_TRUE(world.Set(guarded, "Log text", "a guest plays"));
    ASSERT_TRUE(world.Add("CXliveIsGuestUserCondition", "Conditions_guest", guarded));
    auto plain = world.Add("CLogDebugInfoAction", "OnClick_plain", owner);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(world.Set(plain, "Log text", "somebody plays"));
}

TEST(UserStandIns, TheChainRunsTheActionsUnfiredAndTheGuestConditionHoldsBack) {
    actiontest::ActionWorld world;
    LayChain(world);
    ASSERT_TRUE(world.SaveAndLoad("standins.morlmap"));
    auto owner = world.FindAs<CHierarchyObject>("Owner");
    auto change = world.FindAs<CXliveChangeUserAction>("OnClick_change");
    auto help = world.FindAs<CXliveShowHelpAction>("OnClick_help");
    auto guest = world.FindAs<CXliveIsGuestUserCondition>("Conditions_guest");
    auto guarded = world.FindAs<CActionLogic>("OnClick_guest");
    auto plain = world.FindAs<CActionLogic>("OnClick_plain");
    ASSERT_TRUE(owner && change && help && guest && guarded && plain);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(change, {"OnFired"}));
    ASSERT_TRUE(heard.Listen(help, {"OnFired"}));
    ASSERT_TRUE(heard.Listen(guarded, {"OnFired"}));
    ASSERT_TRUE(heard.Listen(plain, {"OnFired"}));
    actiontest::LogLines log;

    owner->FireActions("OnClick");
    EXPECT_EQ(heard.Heard(), Lines{"OnClick_plain.OnFired"});
    EXPECT_EQ(log.Count('m', "a guest plays"), 0u);
    EXPECT_EQ(log.Count('m', "somebody plays"), 1u);
    EXPECT_FALSE(guest->CheckCondition());
    EXPECT_FALSE(guarded->CheckConditions());
    EXPECT_FALSE(change->FireAction());
    EXPECT_FALSE(help->FireAction());
    EXPECT_TRUE(log.Errors().empty());
}

// In a project with and without its gamepad object.
TEST(UserStandIns, ChangeUserAnswersFalseInAProjectWithOrWithoutItsGamepadObjectAndChangesNothing) {
    for (const bool withGamepad : {true, false}) {
        SCOPED_TRACE(withGamepad ? "with the gamepad object" : "without it");
        projecttest::ProjectWorld world;
        {
            projecttest::ProjectBuilder file;
            file.MainMenu();
            if (withGamepad) ASSERT_TRUE(file.Add<CProject_GamepadInput>("Gamepad"));
            auto owner = file.Add<CWidget>("Owner");
            ASSERT_TRUE(owner);
            ASSERT_TRUE(file.Add<CXliveChangeUserAction>("OnClick_change", owner->GetObjectSelf()));
            file.SaveProject(world.Game());
            projecttest::FileBuilder menu;
            menu.Save(world.Game(), "menu.morlmap");
        }
        world.Start();
        std::shared_ptr<CProject> project = world.LoadProject();
        ASSERT_TRUE(project);
        std::shared_ptr<CProject_GamepadInput> gamepad = FindGamepadInput(*project);
        ASSERT_EQ(bool(gamepad), withGamepad);
        auto owner = projecttest::FindAs<CHierarchyObject>(project->GetOwnerHierarchy(), "Owner");
        auto change = projecttest::FindAs<CXliveChangeUserAction>(project->GetOwnerHierarchy(), "OnClick_change");
        ASSERT_TRUE(owner && change);
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(change, {"OnFired"}));
        const size_t stack = gamepad ? gamepad->GetStack().size() : 0;
        const int active = world.input ? world.input->GetActiveGamepad() : -2;

        owner->FireActions("OnClick");
        EXPECT_FALSE(change->FireAction());
        EXPECT_TRUE(heard.Heard().empty());
        if (gamepad) {
            EXPECT_FALSE(gamepad->ChangeUser());
            EXPECT_EQ(gamepad->GetStack().size(), stack);
        }
        EXPECT_EQ(world.input ? world.input->GetActiveGamepad() : -2, active);
        project->GetOwnerHierarchy()->Finalize();
    }
}

}  // namespace
}  // namespace standintest
