// The options dialog's controls on the live settings: the volume bars on the
// sound manager (the voice-over bar, or the sound bar for both without it),
// the voice-over sample once the bar settles, gamma on the renderer and its
// sub-dialog, the custom cursor, the expert check box and the difficulty
// level an OK writes back, the difficulty label, and the editor's checks.

#include "Tests/Core/GameObjects/Dialogs/Options/OptionsGame.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "Tests/Support/Core/QuietFeaturePack.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace optionstest {
namespace {

uint32_t Connections(const std::shared_ptr<zk::CRttiClass>& object, const char* trigger) {
    std::shared_ptr<zk::CTrigger> found = object ? object->FindTrigger(trigger) : nullptr;
    return found ? found->GetConnectionCount() : 0u;
}

// Counts the options-opened reports.
class OptionsOpenedReporter : public ZarnelTest::QuietEventReporter {
public:
    void ReportOptionsOpened() override { ++opened; }
    int opened = 0;
};

class OptionsReportingPack : public ZarnelTest::QuietFeaturePack {
public:
    std::shared_ptr<zk::IFeaturePackEventReporter> GetEventReporter() override { return reporter; }
    std::shared_ptr<OptionsOpenedReporter> reporter = std::make_shared<OptionsOpenedReporter>();
};

bool HeardVoiceSample(const ZarnelTest::PlayedSounds& played) {
    const std::vector<std::string> names = played.Names();
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& name) { return name.find(kVoiceSample) != std::string::npos; });
}

TEST(OptionsControls, VolumeBarsDriveTheSoundManagerAndTheProfile) {
    struct Case {
        bool voiceBar;
        float soundAfter, voiceAfter;  // after the sound bar moves to 0.3 with the voice-over volume at 0.7
        uint32_t soundConnections;
    };
    for (const Case c : {Case{true, 0.3f, 0.7f, 1u}, Case{false, 0.3f, 0.3f, 2u}}) {
        SCOPED_TRACE(c.voiceBar ? "own voice-over bar" : "sound bar for both");
        SOptionsSetup setup;
        setup.voiceBar = c.voiceBar;
        OptionsGame game(setup);
        ASSERT_TRUE(game.project);
        auto sounds = zk::CSoundManager::GetInstance();
        ASSERT_TRUE(game.ShowOptions());
        sounds->SetVoiceoverMasterVolume(0.7f);
        OptionsGame::Profile()->SetVoiceoversVolume(0.7f);
        auto sound = game.Get<zk::CScrollBar>("SoundBar");
        EXPECT_EQ(Connections(sound, "On change value"), c.soundConnections);
        // The bars run 0 to 1 in tenths, whatever the designer gave.
        EXPECT_FLOAT_EQ(sound->GetMinValue(), 0.0f);
        EXPECT_FLOAT_EQ(sound->GetMaxValue(), 1.0f);
        EXPECT_FLOAT_EQ(sound->GetStep(), 0.1f);
        sound->SetValue(0.3f);
        EXPECT_FLOAT_EQ(sounds->GetMasterVolume(), c.soundAfter);
        EXPECT_FLOAT_EQ(sounds->GetVoiceoverMasterVolume(), c.voiceAfter);
        EXPECT_FLOAT_EQ(OptionsGame::Profile()->GetSoundVolume(), c.soundAfter);
        EXPECT_FLOAT_EQ(OptionsGame::Profile()->GetVoiceoversVolume(), c.voiceAfter);
        if (c.voiceBar) {
            game.Get<zk::CScrollBar>("VoiceBar")->SetValue(0.5f);
            EXPECT_FLOAT_EQ(sounds->GetVoiceoverMasterVolume(), 0.5f);
            EXPECT_FLOAT_EQ(sounds->GetMasterVolume(), 0.3f);
            EXPECT_FLOAT_EQ(OptionsGame::Profile()->GetVoiceoversVolume(), 0.5f);
        }
    }
}

TEST(OptionsControls, TheVoiceOverSamplePlaysWhenTheVoiceBarSettles) {
    OptionsGame game;
    ASSERT_TRUE(game.project && game.audio);
    ASSERT_TRUE(game.ShowOptions());
    ZarnelTest::PlayedSounds played;
    ASSERT_TRUE(played.IsListening());
    auto voice = game.Get<zk::CScrollBar>("VoiceBar");
    voice->SetValue(0.4f);
    EXPECT_FALSE(HeardVoiceSample(played));
    voice->FireTrigger("ValueSteady");
    game.HostFrames(1);
    EXPECT_TRUE(HeardVoiceSample(played));
}

TEST(OptionsControls, WithoutItsOwnBarNoVoiceOverSampleIsPlayed) {
    SOptionsSetup setup;
    setup.voiceBar = false;
    OptionsGame shared(setup);
    ASSERT_TRUE(shared.project && shared.audio);
    ASSERT_TRUE(shared.ShowOptions());
    ZarnelTest::PlayedSounds played;
    ASSERT_TRUE(played.IsListening());
    auto sound = shared.Get<zk::CScrollBar>("SoundBar");
    EXPECT_EQ(Connections(sound, "ValueSteady"), 0u);
    sound->SetValue(0.6f);
    sound->FireTrigger("ValueSteady");
    shared.HostFrames(1);
    EXPECT_FALSE(HeardVoiceSample(played));
}

TEST(OptionsControls, GammaReachesTheRendererAndItsSubDialogKeepsOrRestoresIt) {
    OptionsGame game;
    ASSERT_TRUE(game.project);
    auto renderer = zk::GetRenderer();
    ASSERT_TRUE(renderer);
    renderer->SetGamma(1.0f);
    ASSERT_TRUE(game.ShowOptions());
    auto bar = game.Get<zk::CScrollBar>("GammaBar");
    auto gammaDialog = game.Get<zk::CDialog>("GammaDialog");
    // The designer's range stays: the bar's value is the gamma itself.
    EXPECT_FLOAT_EQ(bar->GetMaxValue(), 2.0f);
    bar->SetValue(1.5f);
    EXPECT_FLOAT_EQ(renderer->GetGamma(), 1.5f);
    EXPECT_FLOAT_EQ(OptionsGame::Profile()->GetGamma(), 1.5f);
    // Cancelled, the gamma dialog returns to the snapshot.
    gammaDialog->FireTrigger("OnCancel");
    EXPECT_FLOAT_EQ(renderer->GetGamma(), 1.0f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    // Accepted, its value becomes the one a later cancel returns to.
    bar->SetValue(1.3f);
    gammaDialog->FireTrigger("OnAccept");
    bar->SetValue(1.8f);
    gammaDialog->FireTrigger("OnCancel");
    EXPECT_FLOAT_EQ(renderer->GetGamma(), 1.3f);
    // The reset button takes the project's default, which a cancel keeps.
    auto reset = game.Get<zk::CWidget>("GammaReset");
    zk::FireTriggerWith<void (*)(zk::vec2)>(*reset, "OnClick", reset->GetPositionAbsolute());
    EXPECT_FLOAT_EQ(renderer->GetGamma(), kDefaultGamma);
    EXPECT_FLOAT_EQ(game.Options()->GetSavedGamma(), kDefaultGamma);
    bar->SetValue(0.6f);
    gammaDialog->FireTrigger("OnCancel");
    EXPECT_FLOAT_EQ(renderer->GetGamma(), kDefaultGamma);
}

TEST(OptionsControls, EachOpeningIsReportedOnceAndAShowOfTheOpenDialogIsNot) {
    OptionsGame game;
    ASSERT_TRUE(game.project);
    auto pack = std::make_shared<OptionsReportingPack>();
    projecttest::PackInstalled installed(pack);
    ASSERT_TRUE(game.ShowOptions());
    EXPECT_EQ(pack->reporter->opened, 1);
    // Shown again while open: a new snapshot, no new report.
    zk::GetRenderer()->SetGamma(1.5f);
    game.Options()->Show();
    EXPECT_EQ(pack->reporter->opened, 1);
    EXPECT_FLOAT_EQ(game.Options()->GetSavedGamma(), 1.5f);
    game.SdlClick("OKButton");
    game.HostFrames(6);
    ASSERT_TRUE(game.ShowOptions());
    EXPECT_EQ(pack->reporter->opened, 2);
}

TEST(OptionsControls, TheCursorToggleSwitchesTheRealCursor) {
    OptionsGame game;
    ASSERT_TRUE(game.project && game.host.Created());
    auto cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    cursor->SetCustomCursor(true);
    ASSERT_TRUE(game.ShowOptions());
    zk::TestSupport::LogCapture log;
    for (const bool expected : {false, true}) {
        game.SdlClick("CursorToggle");
        EXPECT_EQ(cursor->IsCustomCursor(), expected);
        EXPECT_EQ(OptionsGame::Profile()->IsCustomCursor(), expected);
        EXPECT_TRUE(log.Has('m', std::string("Custom cursor enabled: ") + (expected ? "1" : "0")));
    }
}

TEST(OptionsControls, TheExpertBoxStoresTwoAndZeroNeverOne) {
    OptionsGame game;
    ASSERT_TRUE(game.project && game.host.Created());
    OptionsGame::Profile()->SetDifficulty(1);
    ASSERT_TRUE(game.ShowOptions());
    zk::TestSupport::LogCapture log;
    game.SdlClick("ExpertBox");
    EXPECT_EQ(OptionsGame::Profile()->GetDifficulty(), 2);
    EXPECT_TRUE(log.Has('m', "Difficulty changed to: 2"));
    game.SdlClick("ExpertBox");
    EXPECT_EQ(OptionsGame::Profile()->GetDifficulty(), 0);
    EXPECT_TRUE(log.Has('m', "Difficulty changed to: 0"));
    // Shown again over level 2, the box is checked.
    game.SdlClick("ExpertBox");
    game.SdlClick("OKButton");
    game.HostFrames(6);
    ASSERT_TRUE(game.ShowOptions());
    EXPECT_TRUE(game.Get<zk::CCheckbox>("ExpertBox")->IsChecked());
}

TEST(OptionsControls, AnOkWithoutTheLevelDialogWritesThePlayersOwnLevelBack) {
    SOptionsSetup setup;
    setup.changeDifficulty = true;
    setup.expertBox = false;
    for (const int level : {0, 3}) {
        SCOPED_TRACE(level);
        OptionsGame game(setup);
        ASSERT_TRUE(game.project && game.host.Created());
        OptionsGame::Profile()->SetDifficulty(level);
        ASSERT_TRUE(game.ShowOptions());
        EXPECT_EQ(game.Options()->GetPendingDifficultyLevel(), level);
        game.SdlClick("OKButton");
        game.HostFrames(6);
        EXPECT_EQ(OptionsGame::Profile()->GetDifficulty(), level);
    }
}

TEST(OptionsControls, TheDifficultyLabelNamesThePlayersPresetOrTheCustomLevel) {
    struct Case {
        const char* preset;  // empty: custom
        bool settings;
        const char* caption;
    };
    for (const Case c : {Case{"Hard", true, kHardName}, Case{"Easy", true, kEasyName}, Case{"", true, kCustomName},
                         Case{"", false, "Custom"}}) {
        SCOPED_TRACE(c.caption);
        SOptionsSetup setup;
        setup.difficultySettings = c.settings;
        OptionsGame game(setup);
        ASSERT_TRUE(game.project);
        auto& parameters = OptionsGame::Profile()->GetDifficultyParameters();
        parameters.DifficultyLevel.clear();
        if (*c.preset) {
            auto level = game.Level(c.preset);
            ASSERT_TRUE(level);
            parameters = level->GetParameters();
        }
        ASSERT_TRUE(game.ShowOptions());
        EXPECT_EQ(game.Get<zk::CLabel>("DifficultyLabel")->GetCaption(), c.caption);
        EXPECT_EQ(game.Options()->GetCurrentPredefinedDifficulty() != nullptr, *c.preset != 0);
    }
}

TEST(OptionsControls, EditorCheckReportsEachEmptyLevelTextAndFontsGetEveryLevelName) {
    SOptionsSetup setup;
    setup.levelTexts[0] = "";
    setup.levelTexts[2] = "";
    OptionsGame game(setup);
    ASSERT_TRUE(game.project);
    auto options = game.Options();
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(options->Validate(options->GetObjectSelf()));
    const std::string path = options->GetPath();
    EXPECT_TRUE(log.Has('e', "Options Dialog's errors: " + path + ": \"Casual\" difficulty level text is empty"));
    EXPECT_TRUE(log.Has('e', "Options Dialog's errors: " + path + ": \"Expert\" difficulty level text is empty"));
    EXPECT_FALSE(log.Contains("\"Advanced\" difficulty level text is empty"));

    std::vector<std::pair<std::string, std::string>> texts;
    options->GatherFontTexts(texts);
    const std::string font = game.Get<zk::CLabel>("DifficultyLabel")->GetFont();
    for (const char* text : {"TEXT_ADVANCED", "Casual", "Advanced", "Expert", kEasyName, kHardName, kCustomName})
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::make_pair(font, std::string(text))), texts.end()) << text;

    // Without the label nothing is checked, and the fonts' list says why.
    options->m_CurrentDifficultyLabel.reset();
    log.Clear();
    EXPECT_TRUE(options->Validate(options->GetObjectSelf()));
    EXPECT_FALSE(log.Contains("difficulty level text is empty"));
    texts.clear();
    options->GatherFontTexts(texts);
    EXPECT_TRUE(log.Has('e', "[GatherFontTexts] Unable to get font name for DifficultyLabel in " + path + "!"));
}

}  // namespace
}  // namespace optionstest
