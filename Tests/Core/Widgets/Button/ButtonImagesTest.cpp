// Which state image a button loaded from disk shows: the fall-backs when
// only the up texture is set (the placeholder down texture counts as none,
// though its image exists), the over and down images under the real pointer,
// the Press gesture's two forced frames, and the "Pressed" property.

#include "Core/Source/Input/LowLevelInput.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Button/ButtonGame.h"

#include <gtest/gtest.h>

namespace buttontest {
namespace {

// The texture of the one visible state image; "(none)" or "(several)".
std::string Shown(const CButton& button) {
    std::string shown = "(none)";
    int visible = 0;
    for (const std::shared_ptr<IGfxImage2D>* image :
         {&button.GetUpImage(), &button.GetDownImage(), &button.GetOverImage()})
        if (*image && (*image)->IsVisible()) {
            shown = (*image)->GetTextureName();
            ++visible;
        }
    return visible > 1 ? "(several)" : shown;
}

class BTImages : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Menu()); }
    ButtonGame game;
};

TEST_F(BTImages, OnlyTheUpTextureServesEveryStateAndThePlaceholderDownCountsAsNone) {
    std::shared_ptr<CButton> button = game.Button("UpOnly");
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->GetUpImage());
    ASSERT_TRUE(button->GetDownImage()) << "the placeholder's image exists";
    EXPECT_EQ(button->GetDownImage()->GetTextureName(), "button_down.png");
    EXPECT_FALSE(button->GetOverImage());
    EXPECT_EQ(Shown(*button), "up.png");

    game.PointTo({50, 20});
    ASSERT_TRUE(button->IsPointerOver());
    EXPECT_EQ(Shown(*button), "up.png") << "over falls back to up";
    game.Low().MouseDown({50, 20}, 0, 0);
    game.Frames(1);
    ASSERT_TRUE(button->IsPressed());
    EXPECT_EQ(Shown(*button), "up.png") << "down falls back to over, then up";
    game.Low().MouseUp({50, 20}, 0, 0);
    game.Frames(1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Shown(*button), "up.png");
}

TEST_F(BTImages, AllThreeTexturesFollowThePointerAndThePress) {
    std::shared_ptr<CButton> button = game.Button("Full");
    ASSERT_TRUE(button);
    EXPECT_EQ(Shown(*button), "up.png");
    game.PointTo({250, 20});
    EXPECT_EQ(Shown(*button), "over.png");
    game.Low().MouseDown({250, 20}, 0, 0);
    game.Frames(1);
    EXPECT_EQ(Shown(*button), "down.png");
    // Pressed, then the pointer slides off: up while away, the flag cleared
    // by the leave.
    game.PointTo({250, 200});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Shown(*button), "up.png");
    game.Low().MouseUp({250, 200}, 0, 0);
    game.Frames(1);
    EXPECT_EQ(Shown(*button), "up.png");
}

TEST_F(BTImages, ALeftPressWhileThePointerIsNotOverSetsNothing) {
    std::shared_ptr<CButton> button = game.Button("Full");
    ASSERT_TRUE(button);
    ASSERT_FALSE(button->IsPointerOver());
    button->MouseButtonDown(1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Shown(*button), "up.png");
    // Over, the same press sets it; the right button never does.
    button->OnGamepadAction(1);
    button->MouseButtonDown(2);
    EXPECT_FALSE(button->IsPressed());
    button->MouseButtonDown(1);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(Shown(*button), "down.png");
}

TEST_F(BTImages, APressGestureOfOneFrameShowsTheDownImageForTwoUpdates) {
    std::shared_ptr<CButton> button = game.Button("Full");
    ASSERT_TRUE(button);
    Journal().clear();
    // A touch that begins and ends within one frame: the Press gesture
    // starts and ends in the same input pass.
    game.Low().TouchBegan(1, {250, 20}, true, 0);
    game.Low().TouchEnded(1, {250, 20}, true, 0);
    game.Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"action OnClick_1"})) << "the tap clicks once, as a left click";
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->IsPointerOver());
    // The frame's update used one of the two forced frames.
    EXPECT_EQ(button->GetPressCountdown(), 1);
    EXPECT_EQ(Shown(*button), "down.png");
    game.Frames(1);
    EXPECT_EQ(button->GetPressCountdown(), 0);
    EXPECT_EQ(Shown(*button), "up.png");
}

TEST_F(BTImages, TheCountdownStartsAtTwoWithATouchPress) {
    std::shared_ptr<CButton> button = game.Button("Full");
    ASSERT_TRUE(button);
    // A mouse's Press gesture is the button's down and up already.
    SGestureEventInfo mousePress;
    mousePress.InputDevice = 1;
    mousePress.GestureType = 8;
    button->GestureStart(&mousePress);
    EXPECT_EQ(button->GetPressCountdown(), 0);
    EXPECT_FALSE(button->IsPressed());
    SGestureEventInfo press;
    press.InputDevice = 8;
    press.GestureType = 8;
    press.Position = {250, 20};
    button->GestureStart(&press);
    EXPECT_EQ(button->GetPressCountdown(), 2);
    EXPECT_TRUE(button->IsPressed());
    button->GestureCancel(&press);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Shown(*button), "down.png");
    button->Update(0.01f);
    EXPECT_EQ(Shown(*button), "down.png");
    button->Update(0.01f);
    EXPECT_EQ(Shown(*button), "up.png");
    // Other gesture kinds leave the button alone.
    SGestureEventInfo tap;
    tap.InputDevice = 8;
    tap.GestureType = 0;
    button->GestureStart(&tap);
    EXPECT_EQ(button->GetPressCountdown(), 0);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(BTImages, SettingPressedThroughThePropertyChangesTheImageAtOnce) {
    std::shared_ptr<CButton> button = game.Button("Full");
    ASSERT_TRUE(button);
    button->OnGamepadAction(1);
    EXPECT_EQ(Shown(*button), "over.png");
    SetField(*button, "Pressed", "1");
    EXPECT_EQ(Shown(*button), "down.png");
    SetField(*button, "Pressed", "0");
    EXPECT_EQ(Shown(*button), "over.png");
}

TEST_F(BTImages, TexturesComeAndGoWithTheirFieldsAndAHiddenButtonShowsNone) {
    std::shared_ptr<CButton> button = game.Button("Full");
    ASSERT_TRUE(button);
    SetField(*button, "Texture Name (over)", "");
    EXPECT_FALSE(button->GetOverImage());
    button->OnGamepadAction(1);
    EXPECT_EQ(Shown(*button), "up.png") << "over falls back to up once its texture goes";
    SetField(*button, "Texture Name (over)", "down.png");
    ASSERT_TRUE(button->GetOverImage());
    EXPECT_EQ(Shown(*button), "down.png");
    EXPECT_FLOAT_EQ(button->GetOverImage()->GetWidth(), kButtonWidth);
    SetField(*button, "Width", "60");
    for (const auto* image : {&button->GetUpImage(), &button->GetDownImage(), &button->GetOverImage()})
        EXPECT_FLOAT_EQ((*image)->GetWidth(), 60.0f);
    SetField(*button, "Alpha Blend Mode", "2");
    for (const auto* image : {&button->GetUpImage(), &button->GetDownImage(), &button->GetOverImage()})
        EXPECT_EQ((*image)->GetAlphaMode(), 2);
    SetField(*button, "Image Color", "0.5:0.5:0.5:1");
    EXPECT_FLOAT_EQ(button->GetUpImage()->GetColor()->r, 0.5f);
    button->SetVisible(false);
    EXPECT_EQ(Shown(*button), "(none)");
}

}  // namespace
}  // namespace buttontest
