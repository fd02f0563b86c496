// The definition objects of the project's gamepad object (class-global
// inputs and button pairs) and the hold and highlight actions.

#include "Tests/Core/InputObjects/ActionListSupport.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/InputObjects/GamepadDefinitions.h"
#include "Core/Source/InputObjects/HoldGamepadInputActions.h"

#include <gtest/gtest.h>

namespace gamepadtest {
namespace {

using namespace zk;

class DefinitionTest : public ::testing::Test {
protected:
    GamepadScene scene;
};

TEST_F(DefinitionTest, ClassGlobalInputsFollowTheRegisteredObjectsOfTheirClass) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        auto* gamepad = AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* first = AddAs<CGamepadInput>(h, "CGamepadInput", "First");
        auto* second = AddAs<CGamepadInput>(h, "CGamepadInput", "Second");
        auto* widgets = AddAs<CClassGlobalGamepadInput>(h, "CClassGlobalGamepadInput",
                                                        "Class Global Input Definitions_Widgets", gamepad);
        widgets->SetServedClassName("CWidget");
        widgets->AddGamepadInput(first->GetSelf());
        auto* probes = AddAs<CClassGlobalGamepadInput>(h, "CClassGlobalGamepadInput",
                                                       "Class Global Input Definitions_Probes", gamepad);
        probes->SetServedClassName("CGamepadProbeWidget");
        probes->AddGamepadInput(second->GetSelf());
        AddAs<CGamepadProbeWidget>(h, "CGamepadProbeWidget", "P1");
        AddAs<CGamepadProbeWidget>(h, "CGamepadProbeWidget", "P2");
        AddAs<CGamepadInput>(h, "CGamepadInput", "NotAWidget");
    }));
    auto gamepad = CProject_GamepadInput::GetInstance();
    auto first = scene.Find<CGamepadInput>("First");
    auto second = scene.Find<CGamepadInput>("Second");
    auto p1 = scene.Find<CHierarchyObject>("P1");
    auto p2 = scene.Find<CHierarchyObject>("P2");
    auto definition = gamepad->FindClassGlobalInput(p1);
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->GetName(), "Class Global Input Definitions_Widgets");  // the first that matches
    EXPECT_FALSE(gamepad->FindClassGlobalInput(scene.Find<CHierarchyObject>("NotAWidget")));
    EXPECT_FALSE(gamepad->FindClassGlobalInput(nullptr));

    gamepad->RegisterClassInstance(p1);
    gamepad->RegisterClassInstance(p1);
    gamepad->RegisterClassInstance(p2);
    EXPECT_EQ(definition->GetInstances().size(), 2u);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(gamepad->GetStack().size(), 1u);  // switched on once
    gamepad->UnregisterClassInstance(p2);
    EXPECT_TRUE(first->IsActive());
    gamepad->UnregisterClassInstance(p1);
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(gamepad->GetStack().empty());
}

// Two bumper actions of one text; the pair's texture goes to the property
// its filter names, and the shared row's single icon is cleared.
struct PairFilterCase {
    const char* filter;
    const char* row;  // text|icon|highlight of the one row
};

TEST_F(DefinitionTest, APairDefinitionGivesTwoActionsOfOneTextACombinedIcon) {
    const PairFilterCase cases[] = {{"icon", "Turn page|bumpers.png|0"}, {"highlight", "Turn page||bumpers.png"}};
    for (const PairFilterCase& c : cases) {
        GamepadScene pairScene;
        ASSERT_TRUE(pairScene.Build([&](CHierarchy& h) {
            auto* gamepad = AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
            gamepad->SetGlobalActionsList(AddActionList(h)->GetSelf());
            gamepad->SetButtonIcon(11, "lb.png");
            auto* pair = AddAs<CPairGamepadButtons>(h, "CPairGamepadButtons",
                                                    "Pair Gamepad Buttons Definitions_Bumpers", gamepad);
            pair->Set(12, 11, "bumpers.png", c.filter);
            auto* controller = AddAs<CGamepadInput>(h, "CGamepadInput", "C");
            for (int button : {11, 12}) {
                auto* a = AddAs<CGamepadInputAction>(h, "CGamepadInputAction",
                                                     "Gamepad Actions_" + std::to_string(button), controller);
                a->SetInput(button, 0, 0);
                a->SetDescription("Turn page");
            }
        }));
        auto gamepad = CProject_GamepadInput::GetInstance();
        ASSERT_TRUE(gamepad->FindPairGamepadButtons(11, 12));
        ASSERT_TRUE(gamepad->FindPairGamepadButtons(12, 11));
        EXPECT_FALSE(gamepad->FindPairGamepadButtons(11, 11));
        pairScene.Find<CGamepadInput>("C")->ActivateGamepadInput();
        EXPECT_EQ(ListRows(*gamepad->GetGlobalActionsList()), (std::vector<std::string>{c.row})) << c.filter;
    }
}

TEST_F(DefinitionTest, TheHoldActionWrapsPressAndReleaseAndADeactivationEndsNoHold) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* c = AddAs<CGamepadInput>(h, "CGamepadInput", "C");
        c->SetAllowAnyGamepad(true);
        auto* a = AddAs<CGamepadInputAction>(h, "CHoldGamepadInputAction", "Gamepad Actions_Hold", c);
        a->SetInput(1, 0, 0);
        for (const char* event : {"OnTrigger", "OnReleased", "OnHoldStart", "OnHoldEnd"}) AddProbe(h, a, event, "h");
        auto* highlight = AddAs<CHighlightGamepadInputAction>(h, "CHighlightGamepadInputAction", "Highlight");
        highlight->SetTarget(a->GetSelf(), true);
        auto* dangling = AddAs<CHighlightGamepadInputAction>(h, "CHighlightGamepadInputAction", "Dangling");
        auto* gone = AddAs<CGamepadInputAction>(h, "CGamepadInputAction", "Gone");
        dangling->SetTarget(gone->GetSelf(), true);
        h.DestroyObject(gone->GetObjectSelf());
    }));
    auto c = scene.Find<CGamepadInput>("C");
    c->ActivateGamepadInput();
    scene.Tap(1);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"fired OnTrigger_h", "fired OnHoldStart_h",
                                                          "fired OnReleased_h", "fired OnHoldEnd_h"}));
    GamepadJournal().clear();
    scene.Press(1);
    c->DeactivateGamepadInput();
    EXPECT_EQ(GamepadJournal(),
              (std::vector<std::string>{"fired OnTrigger_h", "fired OnHoldStart_h", "fired OnReleased_h"}));
    auto action = scene.Find<CGamepadInputAction>("Gamepad Actions_Hold");
    EXPECT_TRUE(scene.Find<CHighlightGamepadInputAction>("Highlight")->FireAction());
    EXPECT_TRUE(action->IsHighlighted());
    EXPECT_TRUE(scene.Find<CHighlightGamepadInputAction>("Highlight")->FireAction());  // no change, still fired
    EXPECT_FALSE(scene.Find<CHighlightGamepadInputAction>("Dangling")->FireAction());
    EXPECT_EQ(action->GetDebugDescription(), "Hold action on A");
}

}  // namespace
}  // namespace gamepadtest
