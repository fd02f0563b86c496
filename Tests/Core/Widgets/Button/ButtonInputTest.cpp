// The button under the real input stack: enter and leave run their action
// lists, the cursor type is requested from the real cursor service on the
// button's layer (18 inside a dialog) and cleared on leave, the cursor-context
// text reaches the HUD, a right click runs the widget's click handling
// without the button's own, a touch click does nothing, and the gamepad
// selects and presses.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Core/Widgets/Button/ButtonGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace buttontest {
namespace {

class BTInput : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Menu()); }
    std::string LayerCursor(int layer) { return GetCursor()->GetCursor(layer).Name; }

    ButtonGame game;
};

TEST_F(BTInput, EnterAndLeaveRunTheirActionListsOnce) {
    std::shared_ptr<CButton> button = game.Button("UpOnly");
    ASSERT_TRUE(button);
    game.PointTo({10, 10});
    game.PointTo({20, 10});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"action OnMouseEnter_1"}));
    game.PointTo({10, 300});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"action OnMouseEnter_1", "action OnMouseLeave_1"}));
    EXPECT_FALSE(button->IsPointerOver());
}

TEST_F(BTInput, TheCursorTypeIsRequestedOnTheButtonsLayerAndClearedOnLeave) {
    std::shared_ptr<CButton> cursored = game.Button("Cursored");
    ASSERT_TRUE(cursored);
    ASSERT_TRUE(GetCursor());
    EXPECT_EQ(cursored->GetCursorLayer(), 3);
    game.PointTo({50, 120});
    ASSERT_TRUE(cursored->IsPointerOver());
    EXPECT_EQ(LayerCursor(3), "Hand");
    game.PointTo({50, 250});
    EXPECT_EQ(LayerCursor(3), "") << "the layer's request is gone";
    // A button with the default cursor asks nothing.
    game.PointTo({250, 20});
    EXPECT_EQ(LayerCursor(3), "");
}

TEST_F(BTInput, InsideADialogTheCursorLayerIs18) {
    std::shared_ptr<CButton> inDialog = game.Button("InDialog");
    ASSERT_TRUE(inDialog);
    EXPECT_TRUE(inDialog->FindParentDialog());
    EXPECT_FALSE(game.Button("Cursored")->FindParentDialog());
    EXPECT_EQ(inDialog->GetCursorLayer(), 18);
    inDialog->MouseEnter(nullptr, {50, 320});
    EXPECT_EQ(LayerCursor(18), "Hand");
    EXPECT_EQ(LayerCursor(3), "");
    inDialog->MouseLeave(nullptr, {50, 500});
    EXPECT_EQ(LayerCursor(18), "");
}

TEST_F(BTInput, TheCursorContextTextReachesTheHud) {
    std::shared_ptr<CHUD> hud = game.Hud();
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->IsCursorContextTextShown());
    game.PointTo({50, 120});
    ASSERT_TRUE(hud->IsCursorContextTextShown());
    EXPECT_EQ(hud->GetCursorContextText(), "MENU_HINT");
    EXPECT_EQ(hud->GetCursorContextColor(), (color{1.0f, 0.5f, 0.25f, 1.0f}));
    EXPECT_EQ(hud->GetCursorContextBackground(), "over.png");
    game.PointTo({50, 250});
    EXPECT_FALSE(hud->IsCursorContextTextShown());
    // A button without a context text does not touch the HUD's text.
    hud->ShowCursorContextTextPlain("kept", color{}, "");
    game.PointTo({250, 20});
    game.PointTo({250, 250});
    EXPECT_TRUE(hud->IsCursorContextTextShown());
    EXPECT_EQ(hud->GetCursorContextText(), "kept");
}

TEST_F(BTInput, FontTextsPairTheContextTextWithTheGamepadsFonts) {
    std::shared_ptr<CButton> cursored = game.Button("Cursored");
    ASSERT_TRUE(cursored);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    Pairs gathered;
    cursored->GatherFontTexts(gathered);
    // The button's own texts in its font, and the context text in the font
    // of the HUD's cursor-context label.
    EXPECT_EQ(gathered, (Pairs{{"Default", ""}, {"Default", "MENU_HINT"}, {"Context", "MENU_HINT"}}));
    std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance();
    ASSERT_TRUE(gamepad);
    gamepad->AddLabelFontName("Caption");
    gamepad->AddLabelFontName("Small");
    gathered.clear();
    cursored->GatherFontTexts(gathered);
    EXPECT_EQ(gathered, (Pairs{{"Default", ""},
                               {"Default", "MENU_HINT"},
                               {"Context", "MENU_HINT"},
                               {"Caption", "MENU_HINT"},
                               {"Small", "MENU_HINT"}}));
}

TEST_F(BTInput, ARightClickRunsOnlyTheWidgetsClickHandlingAndATouchClickNothing) {
    std::shared_ptr<CButton> button = game.Button("UpOnly");
    ASSERT_TRUE(button);
    projecttest::TriggerLog log;
    ASSERT_TRUE(log.Listen(button, {"OnMouseClick", "OnMouseRightClick", "OnMouseLeftClick", "OnTouchClick"}));
    game.PointTo({50, 20});
    Journal().clear();
    game.Low().MouseDown({50, 20}, 1, 0);
    game.Low().MouseUp({50, 20}, 1, 0);
    game.Frames(1);
    EXPECT_EQ(log.Heard(), (std::vector<std::string>{"UpOnly.OnMouseClick", "UpOnly.OnMouseRightClick"}));
    EXPECT_TRUE(Journal().empty()) << "no OnClick actions for a right click";
    log.Clear();
    button->MouseClick(3, {50, 20});
    EXPECT_TRUE(log.Heard().empty()) << "touch clicks belong to the Press gesture";
    EXPECT_TRUE(Journal().empty());
    button->MouseClick(0, {50, 20});
    EXPECT_EQ(log.Heard(), (std::vector<std::string>{"UpOnly.OnMouseClick", "UpOnly.OnMouseLeftClick"}));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"action OnClick_1"}));
}

TEST_F(BTInput, TheGamepadSelectsDeselectsAndPresses) {
    std::shared_ptr<CButton> button = game.Button("UpOnly");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->OnGamepadAction(1));
    EXPECT_TRUE(button->IsPointerOver());
    EXPECT_TRUE(button->IsLayoutPending());
    EXPECT_TRUE(button->OnGamepadAction(2));
    EXPECT_FALSE(button->IsPointerOver());
    EXPECT_TRUE(button->OnGamepadAction(1));
    Journal().clear();
    EXPECT_TRUE(button->OnGamepadAction(3));
    EXPECT_FALSE(button->IsPointerOver());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"action OnClick_1"}));
}

}  // namespace
}  // namespace buttontest
