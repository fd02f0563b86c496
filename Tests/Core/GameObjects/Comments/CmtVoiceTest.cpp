// The voice-overs of comments over SDL's dummy audio driver: "<key>.snd"
// from the game folder, the voice that speaks not started again, a new one
// stopping the old, the player's switch and the cut-scenes' switch stopping
// it for good, and a key that climbs out of the game folder refused.

#include "Tests/Core/GameObjects/Comments/CmtGame.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/PlayedSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace commenttest {
namespace {

using namespace zk;

class CmtVoice : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.IsAudioOpen());
        ASSERT_TRUE(played.IsListening());
        ASSERT_TRUE(game.Enter("Room"));
        CComment::SetVoiceoversEnabled(true);
        CComment::SetCommentVoicesAllowed(true);
    }
    void TearDown() override {
        CComment::SetVoiceoversEnabled(true);
        CComment::SetCommentVoicesAllowed(true);
    }
    bool Say(const std::string& key, bool voice = true) {
        return InvokeComment("Minor", "Default", key, 30.0f, game.Current(), voice, true);
    }
    static bool Speaking(const std::shared_ptr<CSoundInstance>& sound) { return sound && sound->IsActive(); }

    CmtGame game;
    ZarnelTest::PlayedSounds played;
    projecttest::LogCapture log;
};

TEST_F(CmtVoice, TheTextKeySpeaksAndTheSameVoiceIsNotStartedAgain) {
    ASSERT_TRUE(Say("LINE_A"));
    std::shared_ptr<CSoundInstance> voice = CComment::GetCurrentCommentSound();
    ASSERT_TRUE(Speaking(voice));
    EXPECT_EQ(CComment::GetCurrentCommentKey(), "LINE_A");
    game.Frames(2);
    ASSERT_TRUE(Say("LINE_A"));
    EXPECT_EQ(CComment::GetCurrentCommentSound(), voice) << "the speaking voice goes on";
    EXPECT_EQ(played.Names(), std::vector<std::string>{"LINE_A.snd"});

    ASSERT_TRUE(Say("LINE_B"));
    std::shared_ptr<CSoundInstance> next = CComment::GetCurrentCommentSound();
    ASSERT_TRUE(Speaking(next));
    EXPECT_NE(next, voice);
    EXPECT_FALSE(Speaking(voice)) << "one comment voice at a time";
    EXPECT_EQ(CComment::GetCurrentCommentKey(), "LINE_B");

    ASSERT_TRUE(Say("NO_SUCH_VOICE"));
    EXPECT_EQ(CComment::GetCurrentCommentSound(), next) << "a missing voice does not replace the speaking one";
    ASSERT_TRUE(Say("LINE_A", false));
    EXPECT_EQ(CComment::GetCurrentCommentSound(), next) << "a comment without voice leaves it";
}

// Either switch off stops the voice; on again does not bring it back.
TEST_F(CmtVoice, EitherSwitchStopsTheVoiceForGood) {
    struct Row {
        const char* name;
        void (*set)(bool);
    };
    const Row rows[] = {{"voice-overs", &CComment::SetVoiceoversEnabled},
                        {"comment voices", &CComment::SetCommentVoicesAllowed}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Say("LINE_A"));
        std::shared_ptr<CSoundInstance> voice = CComment::GetCurrentCommentSound();
        ASSERT_TRUE(Speaking(voice));
        row.set(false);
        EXPECT_FALSE(Speaking(voice));
        EXPECT_FALSE(CComment::GetCurrentCommentSound());
        played.Clear();
        ASSERT_TRUE(Say("LINE_B"));
        EXPECT_FALSE(CComment::GetCurrentCommentSound()) << "no voice while the switch is off";
        EXPECT_TRUE(played.Names().empty());
        row.set(true);
        game.Frames(2);
        EXPECT_FALSE(CComment::GetCurrentCommentSound()) << "nothing resumes";
        EXPECT_FALSE(Speaking(voice));
    }
}

TEST_F(CmtVoice, AKeyThatClimbsOutOfTheGameFolderIsRefusedAndLogged) {
    ASSERT_FALSE(ZarnelTest::ReadFileBytes(game.GameFile("../outside.snd")).empty()) << "the file is there";
    ASSERT_TRUE(Say("LINE_A"));
    std::shared_ptr<CSoundInstance> voice = CComment::GetCurrentCommentSound();
    played.Clear();
    ASSERT_TRUE(Say("../outside"));
    EXPECT_TRUE(log.Contains("Refused to open \"../outside.snd\""));
    EXPECT_TRUE(played.Names().empty()) << "nothing plays";
    EXPECT_EQ(CComment::GetCurrentCommentSound(), voice);
    EXPECT_TRUE(Speaking(voice));
    EXPECT_EQ(CComment::GetCurrentCommentKey(), "LINE_A");
}

}  // namespace
}  // namespace commenttest
