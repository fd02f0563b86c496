// Controllers on the project's stack: switched on and off by their
// activation objects' events in a hierarchy loaded from disk, sorted by the
// priority list, blocking the controllers below them and taking buttons
// from lower controllers.

#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include <gtest/gtest.h>

namespace gamepadtest {
namespace {

using namespace zk;

// A controller of the given activation object with one action per button;
// each action's "OnTrigger" records "fired OnTrigger_<controller><button>".
CGamepadInput* AddController(CHierarchy& h, const std::string& name, CHierarchyObject* activation,
                             const std::vector<int>& buttons, int type = 0) {
    auto* controller = AddAs<CGamepadInput>(h, "CGamepadInput", name);
    controller->SetInputType(type);
    if (activation) controller->SetActivationObject(activation->GetSelf());
    for (int button : buttons) {
        auto* action = AddAs<CGamepadInputAction>(h, "CGamepadInputAction", "Gamepad Actions_" + std::to_string(button),
                                                  controller);
        action->SetInput(button, 0, 0);
        action->SetDescription(name + " " + std::to_string(button));
        AddProbe(h, action, "OnTrigger", name + std::to_string(button));
    }
    return controller;
}

CGamepadProbeOwner* AddOwner(CHierarchy& h, const std::string& name, int declaredType) {
    auto* owner = AddAs<CGamepadProbeOwner>(h, "CGamepadProbeOwner", name);
    owner->m_DeclaredType = declaredType;
    return owner;
}

std::vector<std::string> StackNames(CProject_GamepadInput& project) {
    std::vector<std::string> names;
    for (const auto& controller : project.GetStack()) names.push_back(controller->GetName());
    return names;
}

class GamepadStackTest : public ::testing::Test {
protected:
    void BuildLocationAndDialog() {
        ASSERT_TRUE(scene.Build([](CHierarchy& h) {
            auto* gamepad = AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
            gamepad->SetPriorityList({0, 3});
            AddController(h, "Loc", AddOwner(h, "Location", 0), {1, 2});
            AddController(h, "Dlg", AddOwner(h, "Dialog", 3), {1});
        }));
        gamepad = CProject_GamepadInput::GetInstance();
        ASSERT_TRUE(gamepad);
    }

    GamepadScene scene;
    std::shared_ptr<CProject_GamepadInput> gamepad;
};

TEST_F(GamepadStackTest, ActivationObjectEventsSwitchControllersAndTheDialogBlocksTheLocation) {
    BuildLocationAndDialog();
    auto loc = scene.Find<CGamepadInput>("Loc");
    auto dlg = scene.Find<CGamepadInput>("Dlg");
    ASSERT_TRUE(loc && dlg);
    EXPECT_EQ(dlg->GetInputType(), 3);  // declared by its activation object
    EXPECT_FALSE(loc->IsActive());

    scene.Tap(1);  // nothing is switched on yet
    EXPECT_TRUE(GamepadJournal().empty());

    scene.Fire("Location", "OnOpen");
    EXPECT_TRUE(loc->IsActive());
    EXPECT_EQ(StackNames(*gamepad), (std::vector<std::string>{"Loc"}));
    scene.Tap(1);
    scene.Tap(2);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"fired OnTrigger_Loc1", "fired OnTrigger_Loc2"}));

    GamepadJournal().clear();
    scene.Fire("Dialog", "OnOpen");
    EXPECT_EQ(StackNames(*gamepad), (std::vector<std::string>{"Loc", "Dlg"}));
    EXPECT_TRUE(loc->IsBlocked());
    EXPECT_FALSE(dlg->IsBlocked());
    scene.Tap(1);
    scene.Tap(2);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"fired OnTrigger_Dlg1"}));

    GamepadJournal().clear();
    scene.Fire("Dialog", "OnClose");
    EXPECT_FALSE(dlg->IsActive());
    EXPECT_FALSE(loc->IsBlocked());
    scene.Tap(1);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"fired OnTrigger_Loc1"}));

    GamepadJournal().clear();
    scene.Fire("Location", "OnClose");
    EXPECT_TRUE(gamepad->GetStack().empty());
    scene.Tap(1);
    EXPECT_TRUE(GamepadJournal().empty());
}

TEST_F(GamepadStackTest, PauseBlocksAndUnpausePushesAgain) {
    BuildLocationAndDialog();
    auto loc = scene.Find<CGamepadInput>("Loc");
    scene.Fire("Location", "OnOpen");
    scene.Fire("Location", "OnHold");
    EXPECT_TRUE(loc->IsPaused());
    EXPECT_TRUE(loc->IsBlocked());
    scene.Tap(1);
    EXPECT_TRUE(GamepadJournal().empty());
    scene.Fire("Location", "OnResume");
    EXPECT_FALSE(loc->IsPaused());
    EXPECT_TRUE(loc->IsActive());
    EXPECT_EQ(StackNames(*gamepad), (std::vector<std::string>{"Loc"}));
    scene.Tap(1);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"fired OnTrigger_Loc1"}));
}

TEST(GamepadPriority, KeysOutsideTheListComeFirstByValueThenListedByPosition) {
    const std::vector<int32_t> list = {9, 3, 5};
    struct Case {
        int32_t a, b;
        bool less;
    };
    const Case cases[] = {
        {0, 3, true}, {12, 9, true}, {3, 12, false}, {1, 2, true},  {2, 1, false},
        {9, 3, true}, {3, 9, false}, {5, 3, false},  {3, 3, false}, {7, 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CProject_GamepadInput::PriorityLess(list, c.a, c.b), c.less) << c.a << " " << c.b;
}

TEST_F(GamepadStackTest, PushesSortByTypeWithTheLaterOfEqualsAbove) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad")->SetPriorityList({0, 3});
        AddController(h, "Dialog1", nullptr, {}, 3);
        AddController(h, "Panel", nullptr, {}, 5);
        AddController(h, "Location", nullptr, {}, 0);
        AddController(h, "Dialog2", nullptr, {}, 3);
        AddController(h, "Map", nullptr, {}, 10);
    }));
    gamepad = CProject_GamepadInput::GetInstance();
    for (const char* name : {"Dialog1", "Panel", "Location", "Dialog2", "Map"}) {
        auto controller = scene.Find<CGamepadInput>(name);
        controller->SetBlockInputStack(false);
        controller->ActivateGamepadInput();
    }
    // Unlisted types (5, 10) lie below the listed ones, by value.
    EXPECT_EQ(StackNames(*gamepad), (std::vector<std::string>{"Panel", "Map", "Location", "Dialog1", "Dialog2"}));
}

TEST_F(GamepadStackTest, BlockingKeepsControllersOfTheBlockersRootFreeAndButtonsGoToTheHighest) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad")->SetPriorityList({0, 3, 5});
        CGamepadProbeOwner* dialog = AddOwner(h, "Dialog", 3);
        AddController(h, "Loc", nullptr, {1, 3}, 0);
        AddController(h, "Shared", nullptr, {2}, 0)->SetCustomRoot(dialog->GetSelf());
        AddController(h, "Dlg", dialog, {1}, 3);
        CGamepadInput* top = AddController(h, "Top", nullptr, {4}, 5);
        top->SetBlockInputStack(false);
    }));
    gamepad = CProject_GamepadInput::GetInstance();
    auto loc = scene.Find<CGamepadInput>("Loc");
    auto shared = scene.Find<CGamepadInput>("Shared");
    auto dlg = scene.Find<CGamepadInput>("Dlg");
    auto top = scene.Find<CGamepadInput>("Top");
    for (auto& c : {loc, shared, dlg, top}) c->ActivateGamepadInput();
    EXPECT_EQ(StackNames(*gamepad), (std::vector<std::string>{"Loc", "Shared", "Dlg", "Top"}));
    EXPECT_FALSE(top->IsBlocked());
    EXPECT_FALSE(dlg->IsBlocked());
    EXPECT_FALSE(shared->IsBlocked());  // its custom root is the dialog
    EXPECT_TRUE(loc->IsBlocked());
    scene.Tap(1);
    scene.Tap(2);
    scene.Tap(3);
    scene.Tap(4);
    EXPECT_EQ(GamepadJournal(),
              (std::vector<std::string>{"fired OnTrigger_Dlg1", "fired OnTrigger_Shared2", "fired OnTrigger_Top4"}));

    // Two free controllers using one button: only the higher one's action acts.
    GamepadJournal().clear();
    dlg->SetBlockInputStack(false);
    shared->SetBlockInputStack(false);
    dlg->DeactivateGamepadInput();
    dlg->ActivateGamepadInput();
    EXPECT_FALSE(loc->IsBlocked());
    const auto locActions = loc->GetActions();
    EXPECT_TRUE(locActions[0]->IsBlocked());   // button 1 belongs to the dialog
    EXPECT_FALSE(locActions[1]->IsBlocked());  // button 3 is its own
    scene.Tap(1);
    scene.Tap(3);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"fired OnTrigger_Dlg1", "fired OnTrigger_Loc3"}));
}

TEST_F(GamepadStackTest, ASecondPushIsLoggedAndOneDeactivationRemovesBoth) {
    BuildLocationAndDialog();
    auto loc = scene.Find<CGamepadInput>("Loc");
    loc->ActivateGamepadInput();
    reftest::LogCapture log;
    loc->ActivateGamepadInput();
    EXPECT_TRUE(log.Contains("Gamepad Input already on stack"));
    EXPECT_EQ(StackNames(*gamepad), (std::vector<std::string>{"Loc", "Loc"}));
    loc->DeactivateGamepadInput();
    EXPECT_TRUE(gamepad->GetStack().empty());
}

TEST_F(GamepadStackTest, WaitForInputActivatesActionsAtTheFirstAcceptedInput) {
    BuildLocationAndDialog();
    auto loc = scene.Find<CGamepadInput>("Loc");
    loc->SetWaitForInput(true);
    loc->ActivateGamepadInput();
    EXPECT_TRUE(loc->IsWaitingForInput());
    EXPECT_FALSE(loc->GetActions()[0]->IsActivated());
    scene.Tap(2);  // the first press pairs the pad and wakes the actions
    EXPECT_FALSE(loc->IsWaitingForInput());
    EXPECT_TRUE(loc->GetActions()[0]->IsActivated());
    scene.Tap(1);
    EXPECT_EQ(GamepadJournal().back(), "fired OnTrigger_Loc1");
}

TEST_F(GamepadStackTest, APressOnAnotherPadPairsItUnlessAnyPadIsAllowed) {
    BuildLocationAndDialog();
    auto loc = scene.Find<CGamepadInput>("Loc");
    loc->ActivateGamepadInput();
    scene.Tap(1);
    EXPECT_EQ(scene.input->GetActiveGamepad(), 0);
    scene.Press(1, 1);
    EXPECT_EQ(scene.input->GetActiveGamepad(), 1);
    EXPECT_TRUE(loc->AcceptsGamepad(1));
    EXPECT_FALSE(loc->AcceptsGamepad(0));
    loc->SetAllowAnyGamepad(true);
    EXPECT_TRUE(loc->AcceptsGamepad(0));
}

// A controller's actions: the actions under its child "Gamepad Actions"
// first, then its own children named "Gamepad Actions_..." in child order;
// other names and other classes are not actions.
TEST_F(GamepadStackTest, ActionsAreTheContainersChildrenThenThePrefixedChildren) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* c = AddAs<CGamepadInput>(h, "CGamepadInput", "Pad");
        const std::pair<const char*, const char*> direct[] = {
            {"CGamepadInputAction", "Gamepad Actions_2"},
            {"CGamepadInputAction", "Gamepad ActionsX"},
            {"CWidget", "Gamepad Actions_9"},
            {"CGamepadInputAction", "Other"},
            {"CGamepadInputAction", "Gamepad Actions_"},
            {"CGamepadInputAction", "gamepad actions_1"},
        };
        for (const auto& [cls, name] : direct) Add(h, cls, name, c);
        CHierarchyObject* container = Add(h, "CHierarchyObject", "Gamepad Actions", c);
        for (const auto& [cls, name] : {std::pair<const char*, const char*>{"CGamepadInputAction", "Y"},
                                        {"CWidget", "NotAnAction"},
                                        {"CGamepadInputAction", "X"}})
            Add(h, cls, name, container);
        Add(h, "CGamepadInputAction", "Gamepad Actions_1", c);
    }));
    auto pad = scene.Find<CGamepadInput>("Pad");
    ASSERT_TRUE(pad);
    std::vector<std::string> names;
    for (const auto& action : pad->GetActions()) names.push_back(action->GetName());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Y", "X", "Gamepad Actions_2", "Gamepad Actions_", "Gamepad Actions_1"}));
}

TEST_F(GamepadStackTest, UnresolvedReferencesAndUnknownTypesDoNoHarm) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        CGamepadProbeOwner* gone = AddOwner(h, "Gone", 3);
        CGamepadInput* c = AddController(h, "Orphan", gone, {1}, 77);
        c->SetRelatedGamepadInput(gone->GetSelf());  // not a controller
        c->SetCustomRoot(gone->GetSelf());
        h.DestroyObject(gone->GetObjectSelf());
    }));
    auto orphan = scene.Find<CGamepadInput>("Orphan");
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->GetInputType(), 77);
    EXPECT_FALSE(orphan->GetControllerRoot());
    orphan->ActivateGamepadInput();
    orphan->CancelOwner();
    orphan->CloseActivationObject();
    scene.Tap(1);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"fired OnTrigger_Orphan1"}));
    orphan->DeactivateGamepadInput();
    EXPECT_TRUE(CProject_GamepadInput::GetInstance()->GetStack().empty());
}

}  // namespace
}  // namespace gamepadtest
