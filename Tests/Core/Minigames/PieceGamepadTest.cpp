// The gamepad's actions on a minigame piece through a real controller of a
// loaded scene: the pad's buttons select the piece (its highlighter starts),
// deselect it (the highlighter shrinks away) and press it (a click at the
// piece, which fires "OnClick"); other actions are refused, and a piece
// without input takes no press.

#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace piecetest {
namespace {

using Journal = std::vector<std::string>;

// The pad buttons of the controller's four actions.
constexpr int kSelectButton = 1;
constexpr int kDeselectButton = 2;
constexpr int kPressButton = 3;
constexpr int kPickButton = 4;

class PieceGamepad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Build([](zk::CHierarchy& h) {
            using gamepadtest::AddAs;
            AddAs<zk::CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
            auto* owner = AddAs<zk::CGamepadProbeOwner>(h, "CGamepadProbeOwner", "Owner");
            auto* controller = AddAs<zk::CGamepadInput>(h, "CGamepadInput", "C");
            auto* board = AddAs<zk::CHierarchyObject>(h, "CNonWideScene2D", "Board");
            auto* tile = AddAs<zk::CMinigameObject>(h, "CMinigameObject", "Tile", board);
            ASSERT_TRUE(owner && controller && board && tile);
            tile->SetWidth(100.0f);
            tile->SetHeight(100.0f);
            tile->SetPosition(zk::vec2{200.0f, 150.0f});
            gamepadtest::AddProbe(h, tile, "OnClick", "tile");
            controller->SetActivationObject(owner->GetSelf());
            controller->SetAllowAnyGamepad(true);
            const struct {
                const char* name;
                int button;
                int32_t action;
            } actions[] = {{"Gamepad Actions_Select", kSelectButton, zk::EGamepadInputAction::Select},
                           {"Gamepad Actions_Deselect", kDeselectButton, zk::EGamepadInputAction::Deselect},
                           {"Gamepad Actions_Press", kPressButton, zk::EGamepadInputAction::Press},
                           {"Gamepad Actions_Pick", kPickButton, zk::EGamepadInputAction::Pick}};
            for (const auto& a : actions) {
                auto* entry = AddAs<zk::CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction", a.name, controller);
                ASSERT_TRUE(entry);
                entry->SetInput(a.button, 0, 0);
                entry->SetAction(a.action);
                entry->SetActionWidget(tile->GetSelf());
                gamepadtest::AddProbe(h, entry, "OnWrongAction", a.name + 16);
            }
        }));
        tile = scene.Find<zk::CMinigameObject>("Tile");
        controller = scene.Find<zk::CGamepadInput>("C");
        ASSERT_TRUE(tile && controller);
        controller->ActivateGamepadInput();
        zk::GamepadJournal().clear();
    }
    Journal Take() {
        Journal taken = zk::GamepadJournal();
        zk::GamepadJournal().clear();
        return taken;
    }

    gamepadtest::GamepadScene scene;
    std::shared_ptr<zk::CMinigameObject> tile;
    std::shared_ptr<zk::CGamepadInput> controller;
};

TEST_F(PieceGamepad, ThePieceOffersSelectDeselectAndPress) {
    std::vector<int32_t> actions;
    tile->GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(PieceGamepad, SelectStartsTheHighlighterAndDeselectEndsIt) {
    ASSERT_FALSE(tile->HasHighlighter());
    scene.Tap(kSelectButton);
    EXPECT_TRUE(tile->HasHighlighter());
    EXPECT_TRUE(Take().empty()) << "handled, so no wrong action";
    scene.Tap(kDeselectButton);
    EXPECT_TRUE(Take().empty());
    ASSERT_TRUE(tile->HasHighlighter()) << "it shrinks away first";
    scene.Advance(2.0f);
    EXPECT_FALSE(tile->HasHighlighter());
}

TEST_F(PieceGamepad, PressClicksThePieceAndOtherActionsAreRefused) {
    scene.Tap(kPressButton);
    EXPECT_EQ(Take(), (Journal{"fired OnClick_tile"}));
    scene.Tap(kPickButton);
    EXPECT_EQ(Take(), (Journal{"fired OnWrongAction_Pick"}));
    EXPECT_FALSE(tile->OnGamepadAction(zk::EGamepadInputAction::SlideLeft));
    EXPECT_TRUE(Take().empty());
}

TEST_F(PieceGamepad, APieceWithoutInputTakesNoPressButStillSelects) {
    tile->DisableInput();
    EXPECT_TRUE(tile->IsNoInput());
    EXPECT_FALSE(tile->OnGamepadAction(zk::EGamepadInputAction::Press));
    EXPECT_TRUE(Take().empty()) << "no click";
    EXPECT_TRUE(tile->OnGamepadAction(zk::EGamepadInputAction::Select));
    EXPECT_TRUE(tile->HasHighlighter());
    EXPECT_TRUE(tile->OnGamepadAction(zk::EGamepadInputAction::Deselect));
    tile->EnableInput();
    EXPECT_FALSE(tile->IsNoInput());
    EXPECT_TRUE(tile->OnGamepadAction(zk::EGamepadInputAction::Press));
    EXPECT_EQ(Take(), (Journal{"fired OnClick_tile"}));
}

}  // namespace
}  // namespace piecetest
