// The player is signed in when the check leaves profiles (and again when the
// corrupted notice has closed) and when the first profile has been created;
// the fonts the profile names need; the delete question's kept template.

#include "Tests/Core/GameObjects/Dialogs/Profiles/ProfileGame.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/InfoCorruptedProfilesDialog.h"
#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionDeleteProfileDialog.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/EditBox.h"
#include "Tests/Support/Game/GameAudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace profiletest {
namespace {

// Counts the sign-in attempts: the manager asks for the login service of
// the project's automatic credential each time it starts one.
struct SignInCounter {
    explicit SignInCounter(ProfileGame& game) {
        game.project->m_AutoLoginCredentials = {zk::Credentials::Steam};
        game.Manager()->SetLoginServiceLookup([this](zk::Credentials::Type) {
            ++asked;
            return std::shared_ptr<zk::ILoginService>();
        });
    }
    int asked = 0;
};

TEST(ProfileSignIn, ComesWhenTheFirstProfileIsCreated) {
    ZarnelTest::GameAudioDevice device;
    ProfileGame game;
    ASSERT_TRUE(game.project);
    ASSERT_TRUE(device.Open(game.world.fileSystem));
    SignInCounter signIn(game);
    game.Check();
    ASSERT_EQ(game.Top(), "NewProfile");
    EXPECT_EQ(signIn.asked, 0) << "no profile yet";
    game.Fire("NameOK", "OnClick");
    game.Frames(4);
    ASSERT_EQ(game.Names(), std::vector<std::string>{kDefaultPlayerText});
    EXPECT_EQ(signIn.asked, 1);

    // A second profile made later signs nobody in again.
    game.Profiles()->ShowDialog(game.Current(), 0.125f);
    game.Frames(4);
    game.Fire("New", "OnClick");
    game.Frames(4);
    game.Fire("NameOK", "OnClick");
    game.Frames(4);
    EXPECT_EQ(game.Names().size(), 2u);
    EXPECT_EQ(signIn.asked, 1);
}

TEST(ProfileSignIn, ComesAtTheCheckAndAgainOnceTheCorruptedNoticeHasClosed) {
    ZarnelTest::GameAudioDevice device;
    ProfileGame game;
    ASSERT_TRUE(game.Seed({"Amy", "Bob"}, {2}));
    ASSERT_TRUE(device.Open(game.world.fileSystem));
    SignInCounter signIn(game);
    game.Check();
    ASSERT_EQ(game.Top(), "Corrupted");
    EXPECT_EQ(signIn.asked, 1) << "a profile is left: the check signs in";
    game.Frames(4);
    game.Key(ProfileGame::kEnterKey);
    game.Frames(4);
    EXPECT_EQ(signIn.asked, 2) << "and the notice's end does again";

    ASSERT_TRUE(game.Restart());
    SignInCounter again(game);
    game.Check();
    EXPECT_EQ(game.Top(), "(none)");
    EXPECT_EQ(again.asked, 1);
}

bool HasPair(const std::vector<std::pair<std::string, std::string>>& pairs, const std::string& font,
             const std::string& text) {
    return std::find(pairs.begin(), pairs.end(), std::make_pair(font, text)) != pairs.end();
}

TEST(ProfileFonts, EveryFontShowingNamesHoldsTheCharset) {
    ProfileGame game;
    ASSERT_TRUE(game.project);
    game.Row(0)->SetFont("RowFont");
    game.Get<zk::CBaseLabel>("ActiveName")->SetFont("ActiveFont");
    game.NameBox()->SetFontName("BoxFont");
    auto profiles = game.Profiles();
    std::vector<std::string> fonts;
    std::string extra;
    EXPECT_TRUE(profiles->GetTextFontName("Valid charset for profile name", 0, fonts, extra));
    EXPECT_EQ(fonts.size(), 6u) << "four rows, the active-profile label, the edit box";
    for (const char* font : {"RowFont", "ActiveFont", "BoxFont"})
        EXPECT_NE(std::find(fonts.begin(), fonts.end(), font), fonts.end()) << font;
    std::vector<std::pair<std::string, std::string>> texts;
    profiles->GatherFontTexts(texts);
    for (const char* font : {"RowFont", "ActiveFont", "BoxFont"})
        EXPECT_TRUE(HasPair(texts, font, zk::CProfileDialog::kDefaultValidCharset)) << font;

    auto notice = game.Get<zk::CInfoCorruptedProfilesDialog>("Corrupted");
    game.Get<zk::CBaseLabel>("Damaged1")->SetFont("NoticeFont");
    std::vector<std::pair<std::string, std::string>> noticeTexts;
    notice->GatherFontTexts(noticeTexts);
    EXPECT_TRUE(HasPair(noticeTexts, "NoticeFont", " 0123456789"));
    EXPECT_TRUE(HasPair(noticeTexts, "NoticeFont", "CORRUPTED_PROFILE_NAME"));
}

TEST(ProfileQuestion, TheTemplateIsTakenFromTheLabelOnce) {
    SProfileGameSetup setup;
    setup.questionCaption = "Drop $(PLAYER_NAME)?";
    ZarnelTest::GameAudioDevice device;
    ProfileGame game(setup);
    ASSERT_TRUE(game.Seed({"Ann", "Ben"}));
    ASSERT_TRUE(device.Open(game.world.fileSystem));
    game.Check();
    auto question = game.Get<zk::CQuestionDeleteProfileDialog>("DeleteQuestion");
    auto label = game.Get<zk::CBaseLabel>("Question");
    game.Profiles()->SetSelectedIndex(0);
    question->ShowDialog(game.Current(), 0.125f);
    EXPECT_EQ(label->BuildDisplayText(), "Drop Ann?");
    question->HideDialog(true, 0.125f);
    game.Frames(4);
    label->SetCaption("DELETE_QUESTION");
    game.Profiles()->SetSelectedIndex(1);
    question->ShowDialog(game.Current(), 0.125f);
    EXPECT_EQ(label->BuildDisplayText(), "Drop Ben?") << "the kept template holds";
    question->HideDialog(true, 0.125f);
    game.Frames(4);
    question->m_DefaultQuestion.clear();
    label->SetCaption("DELETE_QUESTION");
    question->ShowDialog(game.Current(), 0.125f);
    EXPECT_EQ(label->BuildDisplayText(), "Delete Ben? $(PLAYER_NAME) goes for good.");
}

}  // namespace
}  // namespace profiletest
