// Playing mechanics sounds by name through the project's list: the exact
// name rule, the first of two entries, the log line, the sound loaded once,
// silence during a fast-forward and the single list of the process.

#include "Tests/Core/Audio/MechanicsSounds/MechanicsSoundsGame.h"

#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Morl.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace mechanicssoundstest {
namespace {

using zk::TestSupport::CapturedLogEntry;
using zk::TestSupport::LogCapture;

constexpr const char* kPlayFunction = "zk::CProject_MechanicsSounds::_PlayGameSound";

MSLayout MenuSounds() {
    MSLayout layout;
    layout.lists.push_back({{"Button_Click", "click.wav"},
                            {"Button_Over", "over.wav"},
                            {"Spare", "over2.wav"},
                            {"Close_up", "close.snd"},
                            {"Silent", ""}});
    return layout;
}

size_t PlayLines(const LogCapture& log, const std::string& name) {
    size_t count = 0;
    for (const CapturedLogEntry& entry : log.Entries())
        count +=
            entry.kind == 'm' && entry.function == kPlayFunction && entry.message == "Playing mechanics sound " + name;
    return count;
}

// The manager's update starts what was asked to play.
void StartFrame() { zk::CSoundManager::GetInstance()->Update(0.01f); }

size_t PlayingCount() { return zk::CSoundManager::GetInstance()->GetPlayingCount(); }

TEST(MechanicsSoundPlay, AWavOfTheListPlaysOnTheDeviceAndTheNameIsLogged) {
    MSGame game(MenuSounds());
    ASSERT_TRUE(game.project);
    ASSERT_TRUE(game.audioReady);
    ASSERT_TRUE(game.Clicker());
    LogCapture log;
    EXPECT_TRUE(game.Clicker()->PlayMechanicsSound("Button_Click"));
    EXPECT_EQ(PlayLines(log, "Button_Click"), 1u);
    std::shared_ptr<zk::CMechanicsSound> click = game.Entry(0, "Button_Click");
    ASSERT_TRUE(click && click->GetStoredSound());
    EXPECT_EQ(PlayingCount(), 1u);
    const auto sounds = LowSounds(click);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(sounds[0]->IsLoaded());
    EXPECT_NEAR(sounds[0]->GetDuration(), 0.2f, 0.01f);
    StartFrame();
    EXPECT_TRUE(sounds[0]->IsPlaying());
    // The device's thread reads the sound to its end.
    EXPECT_TRUE(PlayedToTheEnd(sounds));
    EXPECT_FALSE(log.Contains("Failed"));
}

TEST(MechanicsSoundPlay, ASoundScriptEntryPlaysItsSample) {
    MSGame game(MenuSounds());
    ASSERT_TRUE(game.project && game.audioReady);
    EXPECT_TRUE(game.Clicker()->PlayMechanicsSound("Close_up"));
    const auto sounds = LowSounds(game.Entry(0, "Close_up"));
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NEAR(sounds[0]->GetDuration(), 0.2f, 0.01f);
    StartFrame();
    EXPECT_TRUE(sounds[0]->IsPlaying());
    EXPECT_TRUE(PlayedToTheEnd(sounds));
}

TEST(MechanicsSoundPlay, NamesMatchExactlyAndOnlyTheFirstOfTwoEntriesPlays) {
    MSGame game(MenuSounds());
    ASSERT_TRUE(game.project && game.audioReady);
    // Loading keeps sibling names apart; a designer's rename does not.
    std::shared_ptr<zk::CMechanicsSound> first = game.Entry(0, "Button_Over");
    std::shared_ptr<zk::CMechanicsSound> second = game.Entry(0, "Spare");
    ASSERT_TRUE(first && second);
    second->SetName("Button_Over");
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"button_click", false}, {"BUTTON_CLICK", false}, {"Button_Click ", false}, {"Button_Clic", false}, {"", false},
        {"Spare", false},        {"Button_Over", true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const size_t playing = PlayingCount();
        EXPECT_EQ(game.Clicker()->PlayMechanicsSound(c.name), c.found) << c.name;
        EXPECT_EQ(PlayLines(log, c.name), c.found ? 1u : 0u) << c.name;
        EXPECT_EQ(PlayingCount(), playing + (c.found ? 1 : 0)) << c.name;
    }
    EXPECT_FALSE(game.Entry(0, "Button_Click")->GetStoredSound());
    ASSERT_TRUE(first->GetStoredSound());
    EXPECT_FALSE(second->GetStoredSound());
    EXPECT_NEAR(LowSounds(first)[0]->GetDuration(), 0.1f, 0.01f) << "over.wav, not over2.wav";
}

TEST(MechanicsSoundPlay, TheFileIsLoadedOnceAndLaterPlaysReuseIt) {
    MSGame game(MenuSounds());
    ASSERT_TRUE(game.project && game.audioReady);
    ASSERT_TRUE(game.Clicker()->PlayMechanicsSound("Button_Click"));
    std::shared_ptr<zk::CMechanicsSound> click = game.Entry(0, "Button_Click");
    const std::shared_ptr<zk::CSoundInstance> firstPlay = click->GetStoredSound();
    ASSERT_TRUE(firstPlay);
    // Gone from the disk: a play that read the file again would fail.
    ASSERT_EQ(std::remove((game.world.Game() + "/click.wav").c_str()), 0);
    LogCapture log;
    ASSERT_TRUE(game.Clicker()->PlayMechanicsSound("Button_Click"));
    ASSERT_TRUE(click->GetStoredSound());
    EXPECT_NE(click->GetStoredSound(), firstPlay) << "a new instance of the stored sound";
    const auto sounds = LowSounds(click);
    ASSERT_EQ(sounds.size(), 1u);
    StartFrame();
    EXPECT_TRUE(sounds[0]->IsPlaying());
    EXPECT_TRUE(PlayedToTheEnd(sounds));
    EXPECT_EQ(PlayLines(log, "Button_Click"), 1u);
    EXPECT_FALSE(log.Contains("Failed"));
}

TEST(MechanicsSoundPlay, AnEntryWithoutAFileFailsQuietlyButCountsAsFound) {
    MSGame game(MenuSounds());
    ASSERT_TRUE(game.project && game.audioReady);
    LogCapture log;
    EXPECT_TRUE(game.Clicker()->PlayMechanicsSound("Silent"));
    EXPECT_EQ(PlayLines(log, "Silent"), 1u);
    EXPECT_FALSE(game.Entry(0, "Silent")->Play());
    EXPECT_FALSE(game.Entry(0, "Silent")->GetStoredSound());
}

TEST(MechanicsSoundPlay, WithoutASoundManagerTheEntryFailsAndTheListStillAnswersTrue) {
    MSGame game(MenuSounds());
    ASSERT_TRUE(game.project && game.audioReady);
    zk::CSoundManager::DestroyInstance();
    LogCapture log;
    EXPECT_TRUE(game.Clicker()->PlayMechanicsSound("Button_Click"));
    EXPECT_EQ(PlayLines(log, "Button_Click"), 1u);
    EXPECT_FALSE(game.Entry(0, "Button_Click")->Play());
    EXPECT_FALSE(game.Entry(0, "Button_Click")->GetStoredSound());
    zk::CSoundManager::CreateInstance(zk::CMorl::Instance()->Link());
}

TEST(MechanicsSoundPlay, NothingPlaysAndNothingIsLoggedWhileTheProjectFastForwards) {
    MSGame game(MenuSounds());
    ASSERT_TRUE(game.project && game.audioReady);
    ASSERT_TRUE(game.project->FastForward(nullptr, false));
    ASSERT_TRUE(game.project->IsFastForwarding());
    {
        LogCapture log;
        // Any object: one in the map and the list in the project itself.
        EXPECT_TRUE(game.Clicker()->PlayMechanicsSound("Button_Click"));
        EXPECT_TRUE(game.List(0)->PlayMechanicsSound("Button_Click"));
        EXPECT_TRUE(game.Clicker()->PlayMechanicsSound("No such sound"));
        EXPECT_EQ(PlayLines(log, "Button_Click"), 0u);
        EXPECT_EQ(PlayingCount(), 0u);
        EXPECT_FALSE(game.Entry(0, "Button_Click")->GetStoredSound());
    }
    game.project->StopFastForward();
    LogCapture log;
    EXPECT_TRUE(game.Clicker()->PlayMechanicsSound("Button_Click"));
    EXPECT_EQ(PlayLines(log, "Button_Click"), 1u);
    EXPECT_EQ(PlayingCount(), 1u);
}

TEST(MechanicsSoundPlay, WithoutAListPlayingAnswersFalseExceptDuringAFastForward) {
    MSGame game(MSLayout{});
    ASSERT_TRUE(game.project);
    EXPECT_FALSE(zk::CProject_MechanicsSounds::GetInstance());
    LogCapture log;
    EXPECT_FALSE(game.Clicker()->PlayMechanicsSound("Button_Click"));
    EXPECT_FALSE(zk::PlayMechanicsSound("Button_Click"));
    ASSERT_TRUE(game.project->FastForward(nullptr, false));
    EXPECT_TRUE(game.Clicker()->PlayMechanicsSound("Button_Click"));
    game.project->StopFastForward();
    EXPECT_FALSE(log.Contains("Playing mechanics sound"));
}

TEST(MechanicsSoundPlay, ASecondListIsRefusedAndTheFirstStays) {
    LogCapture log;
    MSLayout layout;
    layout.lists.push_back({{"Button_Click", "click.wav"}});
    layout.lists.push_back({{"Button_Click", "over.wav"}, {"Only_Second", "over.wav"}});
    MSGame game(layout);
    ASSERT_TRUE(game.project && game.audioReady);
    size_t errors = 0;
    for (const CapturedLogEntry& entry : log.Entries())
        errors += entry.kind == 'e' && entry.function == "zk::CProject_MechanicsSounds::Initialize" &&
                  entry.message == "Second instance of singleton MechanicsSounds";
    // Once when the file was written, once when the game loaded it.
    EXPECT_EQ(errors, 2u);
    EXPECT_EQ(zk::CProject_MechanicsSounds::GetInstance(), game.List(0));
    EXPECT_TRUE(game.Clicker()->PlayMechanicsSound("Button_Click"));
    EXPECT_TRUE(game.Entry(0, "Button_Click")->GetStoredSound());
    EXPECT_FALSE(game.Entry(1, "Button_Click")->GetStoredSound());
    EXPECT_FALSE(game.Clicker()->PlayMechanicsSound("Only_Second"));
}

TEST(MechanicsSoundPlay, TheListEndsWithItsProject) {
    {
        MSGame game(MenuSounds());
        ASSERT_TRUE(game.project);
        EXPECT_EQ(zk::CProject_MechanicsSounds::GetInstance(), game.List(0));
    }
    EXPECT_FALSE(zk::CProject_MechanicsSounds::GetInstance());
    EXPECT_FALSE(zk::PlayMechanicsSound("Button_Click"));
}

}  // namespace
}  // namespace mechanicssoundstest
