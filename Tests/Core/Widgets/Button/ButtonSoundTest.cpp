// The button's mechanics sounds from the project's list, played on SDL's
// audio device: "Button_Over" when the pointer enters and "Button_Click" on
// a left click while "Plays mechanics sounds" is set; a right click, a touch
// click and a button without the flag play nothing.

#include "Core/Source/Input/LowLevelInput.h"
#include "Tests/Core/Widgets/Button/ButtonGame.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace buttontest {
namespace {

using zk::TestSupport::LogCapture;

const std::string kPlayedOver = "Playing mechanics sound Button_Over";
const std::string kPlayedClick = "Playing mechanics sound Button_Click";

class BTSound : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Menu());
        ASSERT_TRUE(game.IsAudioOpen());
    }
    ButtonGame game;
};

TEST_F(BTSound, EnteringAndLeftClickingPlayTheirSounds) {
    LogCapture log;
    game.PointTo({50, 20});
    EXPECT_EQ(log.Count(kPlayedOver), 1u);
    EXPECT_EQ(log.Count(kPlayedClick), 0u);
    game.Low().MouseDown({50, 20}, 0, 0);
    game.Low().MouseUp({50, 20}, 0, 0);
    game.Frames(1);
    EXPECT_EQ(log.Count(kPlayedClick), 1u);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"action OnMouseEnter_1", "action OnClick_1"}));
}

TEST_F(BTSound, ARightClickAndATouchClickPlayNothing) {
    game.PointTo({50, 20});
    LogCapture log;
    game.Low().MouseDown({50, 20}, 1, 0);
    game.Low().MouseUp({50, 20}, 1, 0);
    game.Frames(1);
    game.Button("UpOnly")->MouseClick(3, {50, 20});
    EXPECT_EQ(log.Count(kPlayedClick), 0u);
    EXPECT_EQ(log.Count(kPlayedOver), 0u);
}

TEST_F(BTSound, ATapPlaysTheClickAsALeftClick) {
    LogCapture log;
    game.Low().TouchBegan(1, {50, 20}, true, 0);
    game.Low().TouchEnded(1, {50, 20}, true, 0);
    game.Frames(1);
    EXPECT_EQ(log.Count(kPlayedClick), 1u);
}

TEST_F(BTSound, WithoutTheFlagTheButtonIsSilent) {
    LogCapture log;
    game.PointTo({250, 20});
    game.Low().MouseDown({250, 20}, 0, 0);
    game.Low().MouseUp({250, 20}, 0, 0);
    game.Frames(1);
    ASSERT_EQ(Journal(), (std::vector<std::string>{"action OnClick_1"})) << "the click itself happened";
    EXPECT_FALSE(log.Contains("Playing mechanics sound"));
}

}  // namespace
}  // namespace buttontest
