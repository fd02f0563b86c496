// The subtitle in the played game over SDL's dummy audio: shown with a
// caption it speaks "<caption>.snd" from the game folder (by a direct show
// and by the reflected one actions call), with an empty caption it shows
// silently, and a caption that climbs out of the game folder is refused
// and logged while the label still shows.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Subtitle.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/GameObjects/HUD/TsGame.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/PlayedSounds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hudtest {
namespace {

using zk::CSubtitle;
using Names = std::vector<std::string>;

TEST(TsSubtitleClass, ALabelWithoutFieldsOfItsOwn) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CSubtitle", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CLabel::GetStaticTypeInfo());
    EXPECT_TRUE(type->GetOwnFields().empty());
}

class TsSubtitle : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.IsAudioOpen());
        ASSERT_TRUE(played.IsListening());
        ASSERT_TRUE(game.Enter("Room"));
        speaker = game.In<CSubtitle>("Speaker");
        ASSERT_TRUE(speaker);
        ASSERT_FALSE(speaker->IsVisibleLocal());
        played.Clear();
    }
    TsGame game;
    ZarnelTest::PlayedSounds played;
    projecttest::LogCapture log;
    std::shared_ptr<CSubtitle> speaker;
};

TEST_F(TsSubtitle, ShownWithACaptionItSpeaksTheVoiceNamedAfterIt) {
    struct Row {
        const char* name;
        void (*show)(CSubtitle&);
    };
    const Row rows[] = {
        {"direct show", [](CSubtitle& label) { label.Show(); }},
        {"reflected show", [](CSubtitle& label) { label.Show(zk::SEventCallInfo{}); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        speaker->Hide();
        speaker->SetCaption("LINE_A");
        played.Clear();
        row.show(*speaker);
        EXPECT_TRUE(speaker->IsVisibleLocal());
        EXPECT_EQ(played.Names(), (Names{"LINE_A.snd"}));
    }
}

TEST_F(TsSubtitle, AnEmptyCaptionShowsTheLabelAndPlaysNothing) {
    speaker->SetCaption("");
    speaker->Show();
    game.Frames(2);
    EXPECT_TRUE(speaker->IsVisibleLocal());
    EXPECT_TRUE(played.Names().empty());
}

TEST_F(TsSubtitle, ACaptionThatClimbsOutOfTheGameFolderIsRefusedAndLogged) {
    ASSERT_FALSE(ZarnelTest::ReadFileBytes(game.GameFile("../outside.snd")).empty()) << "the file is there";
    speaker->SetTranslatedCaption("../outside");
    speaker->Show();
    game.Frames(2);
    EXPECT_TRUE(speaker->IsVisibleLocal()) << "the label shows all the same";
    EXPECT_TRUE(log.Contains("Refused to open \"../outside.snd\""));
    EXPECT_TRUE(played.Names().empty()) << "nothing plays";
}

}  // namespace
}  // namespace hudtest
