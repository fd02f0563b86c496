// The gamepad-event dialog on a map written and read back, fed by an SDL
// virtual controller, with its click sound heard through the real sound
// manager on SDL's dummy audio driver: shown through ShowPadActionDialog it
// closes accepted on A or Y only (every button plays the click sound);
// shown the plain way it ignores the pad; closing it stops the listening.
// Its template texts go to the fonts of its labels.

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Dialogs/HideDialogAction.h"
#include "Core/Source/GameObjects/UserPresentation/PadActionDialog.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/GameApp/Pad/PadPlayScene.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace padactiontest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;

constexpr const char* kClick = "click.snd";

// In the scene "Scene" the dialog "Notice" (click sound set, template texts,
// four labels of their own fonts) and the hide action "Close" naming it.
void BuildNotice(CHierarchy& h) {
    auto* scene = gamepadtest::AddAs<CHierarchyObject>(h, "CNonWideScene2D", "Scene");
    auto* notice = gamepadtest::AddAs<CXlivePadActionDialog>(h, "CXlivePadActionDialog", "Notice", scene);
    ASSERT_TRUE(scene && notice);
    notice->SetVisible(false);
    notice->SetWidth(400.0f);
    notice->SetHeight(300.0f);
    notice->m_WidgetClickSound = kClick;
    notice->m_DisconnectedTitle = "Pad lost";
    notice->m_DisconnectedMessage = "Reconnect it";
    notice->m_UserChangedTitle = "New player";
    notice->m_UserChangedMessage = "Someone else";
    notice->m_PlayAsText = "Play as";
    notice->m_ContinueText = "Go on";
    const std::pair<const char*, reference_ptr<CLabel> CXlivePadActionDialog::*> labels[] = {
        {"TitleFont", &CXlivePadActionDialog::m_TitleLabel},
        {"MessageFont", &CXlivePadActionDialog::m_MessageLabel},
        {"PlayAsFont", &CXlivePadActionDialog::m_PlayAsButton},
        {"ContinueFont", &CXlivePadActionDialog::m_ContinueButton},
    };
    for (const auto& [font, member] : labels) {
        auto* label = gamepadtest::AddAs<CLabel>(h, "CLabel", font, notice);
        ASSERT_TRUE(label);
        label->SetFont(font);
        notice->*member = label->GetSelf();
    }
    auto* close = gamepadtest::AddAs<CHideDialogAction>(h, "CHideDialogAction", "Close", scene);
    ASSERT_TRUE(close);
    close->m_Dialog = notice->GetSelf();
}

class PadActionDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ground.folder.Write("click.wav", audiotest::SquareWave(0.2f, 50, 8000));
        ground.folder.Write(kClick, "<Sound><CSample><CSampleFile FileName=\"click.wav\"/></CSample></Sound>");
        ground.files->Rescan(nullptr);
        ASSERT_TRUE(audio.Open(ground.files));
        sounds = CSoundManager::GetInstance();
        made = !sounds;
        if (made) sounds = CSoundManager::CreateInstance(CMorl::Instance()->Link());
        ASSERT_TRUE(sounds);
        play = std::make_unique<padtest::PadPlayScene>();
        ASSERT_TRUE(play->Ready()) << "no SDL virtual controller";
        ASSERT_TRUE(play->Build(&BuildNotice));
        notice = play->scene.Find<CXlivePadActionDialog>("Notice");
        ASSERT_TRUE(notice);
        ASSERT_TRUE(heard.Listen(notice, {"OnAccept", "OnCancel"}));
        played = std::make_unique<ZarnelTest::PlayedSounds>();
        ASSERT_TRUE(played->IsListening());
    }
    void TearDown() override {
        played.reset();
        notice.reset();
        play.reset();
        if (made) CSoundManager::DestroyInstance();
    }
    size_t Clicks() const {
        const Lines names = played->Names();
        return size_t(std::count(names.begin(), names.end(), std::string(kClick)));
    }
    void Settle() { play->scene.Advance(0.3f); }

    ZarnelTest::NullRendererGameFolder ground{"zarnel-pad-action-dialog", 800, 600};
    ZarnelTest::GameAudioDevice audio;
    std::shared_ptr<CSoundManager> sounds;
    bool made = false;
    std::unique_ptr<padtest::PadPlayScene> play;
    std::shared_ptr<CXlivePadActionDialog> notice;
    projecttest::TriggerLog heard;
    std::unique_ptr<ZarnelTest::PlayedSounds> played;
};

TEST_F(PadActionDialog, OnlyAOrYClosesItAcceptedAndEveryButtonClicks) {
    struct Case {
        SDL_GameControllerButton button;
        bool closes;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, true},           {SDL_CONTROLLER_BUTTON_Y, true},
        {SDL_CONTROLLER_BUTTON_B, false},          {SDL_CONTROLLER_BUTTON_X, false},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, false},    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, false},
        {SDL_CONTROLLER_BUTTON_START, false},      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        heard.Clear();
        played->Clear();
        notice->ShowPadActionDialog(play->scene.scene, CXlivePadActionDialog::kGamepadDisconnected, 0.0f);
        ASSERT_TRUE(notice->IsVisible());
        play->Press(c.button);
        Settle();
        EXPECT_EQ(Clicks(), 1u);
        EXPECT_EQ(notice->IsVisible(), !c.closes);
        EXPECT_EQ(heard.Heard(), c.closes ? Lines{"Notice.OnAccept"} : Lines{});
        if (!c.closes) {
            notice->HideDialog(true, 0.0f);
            Settle();
        }
        ASSERT_FALSE(notice->IsVisible());
        // Closed either way, it no longer listens.
        played->Clear();
        play->Press(SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(Clicks(), 0u);
    }
}

TEST_F(PadActionDialog, ShownThePlainWayItIgnoresThePad) {
    notice->ShowDialog(play->scene.scene, 0.0f);
    ASSERT_TRUE(notice->IsVisible());
    EXPECT_TRUE(notice->IsPausingGame());
    for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_X})
        play->Press(button);
    Settle();
    EXPECT_TRUE(notice->IsVisible());
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_TRUE(heard.Heard().empty());
}

TEST_F(PadActionDialog, ClosedByTheHideActionItStopsListening) {
    notice->ShowPadActionDialog(play->scene.scene, CXlivePadActionDialog::kUserChanged, 0.0f);
    auto close = play->scene.Find<CHideDialogAction>("Close");
    ASSERT_TRUE(close);
    ASSERT_TRUE(close->FireAction());
    Settle();
    ASSERT_FALSE(notice->IsVisible());
    heard.Clear();
    played->Clear();
    play->Press(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(Clicks(), 0u);
    // Shown again the plain way, the earlier listening does not come back.
    notice->ShowDialog(play->scene.scene, 0.0f);
    play->Press(SDL_CONTROLLER_BUTTON_Y);
    Settle();
    EXPECT_TRUE(notice->IsVisible());
}

TEST_F(PadActionDialog, FontTextsPairEveryLabelWithTheNameCharactersAndItsTemplates) {
    std::vector<std::pair<std::string, std::string>> texts;
    notice->GatherFontTexts(texts);
    const std::string names = GetBasicGlyphSet();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"TitleFont", names},      {"TitleFont", "Pad lost"},        {"TitleFont", "New player"},
        {"MessageFont", names},    {"MessageFont", "Reconnect it"},  {"MessageFont", "Someone else"},
        {"PlayAsFont", names},     {"PlayAsFont", "Play as"},        {"ContinueFont", names},
        {"ContinueFont", "Go on"},
    };
    for (const auto& pair : expected)
        EXPECT_EQ(std::count(texts.begin(), texts.end(), pair), 1) << pair.first << ": " << pair.second;
    // A label that does not resolve adds nothing.
    notice->m_PlayAsButton = reference_ptr<CLabel>();
    texts.clear();
    notice->GatherFontTexts(texts);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const auto& p) { return p.first == "PlayAsFont"; }), 0);
    EXPECT_NE(names.find("\xE2\x96\xAF"), std::string::npos);
}

}  // namespace
}  // namespace padactiontest
