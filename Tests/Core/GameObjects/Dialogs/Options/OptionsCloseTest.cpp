// The options dialog's snapshot and its three ways out, played through SDL
// events of an offscreen window: Cancel (the button or Escape) writes back
// every snapshot value but gamma, OK keeps the changes and writes the
// profile file, Enter keeps them without writing it; the reset of settings.

#include "Tests/Core/GameObjects/Dialogs/Options/OptionsGame.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace optionstest {
namespace {

// The live settings and the player's values the dialog is shown over.
struct CloseSettings {
    float music = 0.3f, sound = 0.5f, voice = 0.6f, gamma = 1.1f;
    bool cursor = false, voiceovers = false, tutorial = false, leftHanded = true, vibrations = false;
};

void ApplyCloseSettings(const CloseSettings& s) {
    zk::CMusicManager::GetInstance()->SetVolume(s.music);
    zk::CSoundManager::GetInstance()->SetMasterVolume(s.sound);
    zk::CSoundManager::GetInstance()->SetVoiceoverMasterVolume(s.voice);
    zk::GetRenderer()->SetGamma(s.gamma);
    zk::GetCursor()->SetCustomCursor(s.cursor);
    std::shared_ptr<zk::IProfile> profile = OptionsGame::Profile();
    profile->SetMusicVolume(s.music);
    profile->SetSoundVolume(s.sound);
    profile->SetVoiceoversVolume(s.voice);
    profile->SetCustomCursor(s.cursor);
    profile->SetVoiceoversEnabled(s.voiceovers);
    profile->SetTutorialEnabled(s.tutorial);
    profile->SetLeftHandedMode(s.leftHanded);
    profile->SetVibrationsEnabled(s.vibrations);
}

bool Checked(OptionsGame& game, const std::string& name) {
    std::shared_ptr<zk::CCheckbox> box = game.Get<zk::CCheckbox>(name);
    return box && box->IsChecked();
}

void MoveBar(OptionsGame& game, const std::string& name, float value) {
    std::shared_ptr<zk::CScrollBar> bar = game.Get<zk::CScrollBar>(name);
    ASSERT_TRUE(bar) << name;
    bar->SetValue(value);
}

TEST(OptionsClose, ShowingTakesTheSnapshotAndSetsTheControlsWithoutRunningTheirHandlers) {
    OptionsGame game;
    ASSERT_TRUE(game.project && game.Options());
    const CloseSettings s;
    ApplyCloseSettings(s);
    zk::TestSupport::LogCapture log;
    ASSERT_TRUE(game.ShowOptions());
    auto options = game.Options();
    EXPECT_FLOAT_EQ(game.Get<zk::CScrollBar>("MusicBar")->GetValue(), s.music);
    EXPECT_FLOAT_EQ(game.Get<zk::CScrollBar>("SoundBar")->GetValue(), s.sound);
    EXPECT_FLOAT_EQ(game.Get<zk::CScrollBar>("VoiceBar")->GetValue(), s.voice);
    EXPECT_FLOAT_EQ(game.Get<zk::CScrollBar>("GammaBar")->GetValue(), s.gamma);
    EXPECT_FLOAT_EQ(options->GetSavedGamma(), s.gamma);
    EXPECT_FALSE(game.Get<zk::CToggleButton>("CursorToggle")->IsToggled());
    EXPECT_FALSE(Checked(game, "VoiceoversBox"));
    EXPECT_FALSE(Checked(game, "TutorialBox"));
    EXPECT_TRUE(Checked(game, "LeftHandedBox"));
    EXPECT_FALSE(Checked(game, "VibrationsBox"));
    EXPECT_TRUE(log.Has('m', "custom kursor: 0"));
    // Refreshing the boxes ran none of their handlers.
    for (const char* line : {"Voiceovers changed to: 0", "Left handed mode: 1", "Tutorial enabled: 0",
                             "Custom cursor enabled: 0", "Gamepad vibrations changed to: 0"})
        EXPECT_FALSE(log.Has('m', line)) << line;
    // Aspect correction is never seen in play.
    EXPECT_FALSE(game.Get<zk::CWidget>("AspectParent")->IsVisible());
}

TEST(OptionsClose, CancelWritesBackEverySnapshotValueButGamma) {
    struct Way {
        const char* name;
        bool escape;
    };
    for (const Way way : {Way{"CancelButton", false}, Way{"Escape", true}}) {
        SCOPED_TRACE(way.name);
        OptionsGame game;
        ASSERT_TRUE(game.project && game.host.Created());
        const CloseSettings s;
        ApplyCloseSettings(s);
        ASSERT_TRUE(game.ShowOptions());
        MoveBar(game, "MusicBar", 0.9f);
        MoveBar(game, "SoundBar", 0.8f);
        MoveBar(game, "VoiceBar", 0.2f);
        MoveBar(game, "GammaBar", 1.6f);
        for (const char* box : {"VoiceoversBox", "TutorialBox", "LeftHandedBox", "VibrationsBox", "CursorToggle"})
            game.SdlClick(box);
        auto profile = OptionsGame::Profile();
        // Every change is live at once.
        ASSERT_FLOAT_EQ(zk::CMusicManager::GetInstance()->GetVolume(), 0.9f);
        ASSERT_FLOAT_EQ(zk::CSoundManager::GetInstance()->GetMasterVolume(), 0.8f);
        ASSERT_FLOAT_EQ(zk::CSoundManager::GetInstance()->GetVoiceoverMasterVolume(), 0.2f);
        ASSERT_TRUE(zk::GetCursor()->IsCustomCursor());
        ASSERT_TRUE(profile->AreVoiceoversEnabled());
        ASSERT_FALSE(profile->IsLeftHandedMode());
        ASSERT_TRUE(profile->IsTutorialEnabled());
        ASSERT_TRUE(profile->AreVibrationsEnabled());

        if (way.escape)
            game.SdlKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
        else
            game.SdlClick("CancelButton");
        game.HostFrames(6);
        EXPECT_FALSE(game.Options()->IsVisible());
        EXPECT_FLOAT_EQ(zk::CMusicManager::GetInstance()->GetVolume(), s.music);
        EXPECT_FLOAT_EQ(zk::CSoundManager::GetInstance()->GetMasterVolume(), s.sound);
        EXPECT_FLOAT_EQ(zk::CSoundManager::GetInstance()->GetVoiceoverMasterVolume(), s.voice);
        EXPECT_FALSE(zk::GetCursor()->IsCustomCursor());
        EXPECT_FLOAT_EQ(profile->GetMusicVolume(), s.music);
        EXPECT_FLOAT_EQ(profile->GetSoundVolume(), s.sound);
        EXPECT_FLOAT_EQ(profile->GetVoiceoversVolume(), s.voice);
        EXPECT_FALSE(profile->IsCustomCursor());
        EXPECT_FALSE(profile->AreVoiceoversEnabled());
        EXPECT_FALSE(profile->IsTutorialEnabled());
        EXPECT_TRUE(profile->IsLeftHandedMode());
        EXPECT_FALSE(profile->AreVibrationsEnabled());
        // Gamma belongs to its own sub-dialog: it stays.
        EXPECT_FLOAT_EQ(zk::GetRenderer()->GetGamma(), 1.6f);
        EXPECT_FLOAT_EQ(profile->GetGamma(), 1.6f);
    }
}

TEST(OptionsClose, AShowingAgainTakesANewSnapshotThatTheNextCancelReturnsTo) {
    OptionsGame game;
    ASSERT_TRUE(game.project);
    ApplyCloseSettings({});
    ASSERT_TRUE(game.ShowOptions());
    MoveBar(game, "MusicBar", 0.7f);
    game.SdlClick("OKButton");
    game.HostFrames(6);
    ASSERT_TRUE(game.ShowOptions());
    MoveBar(game, "MusicBar", 0.1f);
    game.SdlKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    game.HostFrames(6);
    EXPECT_FLOAT_EQ(zk::CMusicManager::GetInstance()->GetVolume(), 0.7f);
    EXPECT_FLOAT_EQ(OptionsGame::Profile()->GetMusicVolume(), 0.7f);
}

TEST(OptionsClose, OkWritesTheProfileFileAndEnterAcceptsWithoutWriting) {
    struct Way {
        const char* name;
        bool enter;
        bool written;
    };
    for (const Way way : {Way{"OKButton", false, true}, Way{"Enter", true, false}}) {
        SCOPED_TRACE(way.name);
        OptionsGame game;
        ASSERT_TRUE(game.project && game.host.Created());
        const std::string before = ZarnelTest::ReadFileBytes(game.ProfileFile());
        ASSERT_FALSE(before.empty());
        ASSERT_TRUE(game.ShowOptions());
        const bool leftHanded = OptionsGame::Profile()->IsLeftHandedMode();
        game.SdlClick("LeftHandedBox");
        MoveBar(game, "SoundBar", 0.2f);
        if (way.enter)
            game.SdlKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
        else
            game.SdlClick("OKButton");
        game.HostFrames(6);
        EXPECT_FALSE(game.Options()->IsVisible());
        // Accepted: the live values stay either way.
        EXPECT_NE(OptionsGame::Profile()->IsLeftHandedMode(), leftHanded);
        EXPECT_FLOAT_EQ(zk::CSoundManager::GetInstance()->GetMasterVolume(), 0.2f);
        const std::string after = ZarnelTest::ReadFileBytes(game.ProfileFile());
        EXPECT_EQ(after != before, way.written);
    }
}

TEST(OptionsClose, ResetOfSettingsTakesTheProjectDefaultsAndCannotBeCancelled) {
    OptionsGame game;
    ASSERT_TRUE(game.project);
    ApplyCloseSettings({});
    ASSERT_TRUE(game.ShowOptions());
    MoveBar(game, "VoiceBar", 0.9f);
    zk::CComment::SetVoiceoversEnabled(false);
    // The reset question closes accepted.
    game.Get<zk::CDialog>("ResetQuestion")->FireTrigger("OnAccept");
    auto profile = OptionsGame::Profile();
    EXPECT_FLOAT_EQ(zk::CMusicManager::GetInstance()->GetVolume(), kDefaultSoundVolume);
    EXPECT_FLOAT_EQ(zk::CSoundManager::GetInstance()->GetMasterVolume(), kDefaultSoundVolume);
    EXPECT_FLOAT_EQ(zk::GetRenderer()->GetGamma(), kDefaultGamma);
    EXPECT_FLOAT_EQ(profile->GetMusicVolume(), kDefaultSoundVolume);
    EXPECT_FLOAT_EQ(profile->GetGamma(), kDefaultGamma);
    EXPECT_TRUE(profile->AreVoiceoversEnabled());
    EXPECT_TRUE(zk::CComment::AreVoiceoversEnabled());
    EXPECT_TRUE(profile->AreVibrationsEnabled());
    // The voice-over volume and the player's other choices are not reset.
    EXPECT_FLOAT_EQ(zk::CSoundManager::GetInstance()->GetVoiceoverMasterVolume(), 0.9f);
    EXPECT_TRUE(profile->IsLeftHandedMode());
    EXPECT_TRUE(Checked(game, "VoiceoversBox"));
    // A new snapshot: Cancel keeps the reset values.
    game.SdlClick("CancelButton");
    game.HostFrames(6);
    EXPECT_FLOAT_EQ(zk::CMusicManager::GetInstance()->GetVolume(), kDefaultSoundVolume);
    EXPECT_FLOAT_EQ(zk::CSoundManager::GetInstance()->GetMasterVolume(), kDefaultSoundVolume);
    EXPECT_TRUE(profile->AreVoiceoversEnabled());
}

TEST(OptionsClose, LeavingTheLocationHidesTheDialogWithoutRestoringOrSaving) {
    OptionsGame game;
    ASSERT_TRUE(game.project);
    ApplyCloseSettings({});
    const std::string before = ZarnelTest::ReadFileBytes(game.ProfileFile());
    ASSERT_TRUE(game.ShowOptions());
    MoveBar(game, "SoundBar", 0.9f);
    game.Options()->LeaveLocation();
    game.HostFrames(2);
    EXPECT_FALSE(game.Options()->IsVisible());
    EXPECT_EQ(game.TopDialogName(), "(none)");
    EXPECT_FLOAT_EQ(zk::CSoundManager::GetInstance()->GetMasterVolume(), 0.9f);
    EXPECT_EQ(ZarnelTest::ReadFileBytes(game.ProfileFile()), before);
}

}  // namespace
}  // namespace optionstest
