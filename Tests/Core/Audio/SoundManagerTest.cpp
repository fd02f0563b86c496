// The sound manager's own rules over real scripts in a real package: the
// instance cap, the name filter, the ambient fade, pausing, disabling,
// voice-overs, console words, sample-file gathering and bad input.

#include "Tests/Core/Audio/SoundTestSupport.h"

#include "Core/Source/GameObjects/Comment.h"

#include <thread>

using namespace soundtest;

namespace {

const fstest::Files& ManagerFiles() {
    static const fstest::Files files = {
        {"step.wav", AsText(ConstantWave(1.0f))},
        {"twin.wav", AsText(ConstantWave(0.1f))},
        {"twin.caf", "not read here"},
        {"click.snd", "<Sound><CSample><CSampleFile FileName=\"step.wav\"/></CSample></Sound>"},
        {"door.snd", "<Sound><CSample><CSampleFile FileName=\"step.wav\"/></CSample></Sound>"},
        {"wind.snd",
         "<Sound Ambient=\"1\" Looped=\"1\"><CSample><CSampleFile FileName=\"step.wav\" "
         "Looped=\"1\"/></CSample></Sound>"},
        {"again.snd", "<Sound Looped=\"1\"><CSample><CSampleFile FileName=\"step.wav\"/></CSample></Sound>"},
        {"twins.snd",
         "<Sound><CSample><CSampleFile FileName=\"twin.wav\"/><CSampleFile FileName=\"step.wav\"/></CSample></Sound>"},
        {"broken.snd", "<Sound><CSample><CSampleFile FileName=\"step.wav\"/>"},
        {"garbage.snd", "<<< not xml &&& >"},
        {"missing.snd", "<Sound><CSample><CSampleFile FileName=\"nowhere.wav\"/></CSample></Sound>"},
    };
    return files;
}

TEST(SoundManager, TheTenthLiveCopyOfASoundIsRefusedUntilOneIsReleased) {
    SoundRig rig(ManagerFiles());
    ASSERT_TRUE(rig.Ready());
    zk::TestSupport::LogCapture log;
    std::vector<zk::SoundInstancePtr> copies;
    for (int i = 0; i < 9; ++i) {
        copies.push_back(rig.Manager().Play("click.snd", false));
        ASSERT_TRUE(copies.back()) << i;
    }
    EXPECT_FALSE(rig.Manager().Play("click.snd", false));
    EXPECT_TRUE(log.Has('e', "More than 10 instances of sound 'click.snd' are playing already - skipping play!"));
    copies.back()->Stop();
    copies.pop_back();
    rig.Frame();  // the stopped copy leaves the playing list and is released
    EXPECT_EQ(rig.Manager().GetPlayingCount(), 8u);
    EXPECT_TRUE(rig.Manager().Play("click.snd", false));
}

TEST(SoundManager, TheFilterLetsOnlyMatchingNamesPlayAndABadPatternPlaysNothing) {
    SoundRig rig(ManagerFiles());
    ASSERT_TRUE(rig.Ready());
    rig.Manager().SetSoundFilter("click");
    EXPECT_FALSE(rig.Manager().Play("door.snd", false));
    EXPECT_TRUE(rig.Manager().Play("click.snd", false));
    rig.Manager().SetSoundFilter("([unclosed");
    EXPECT_FALSE(rig.Manager().Play("click.snd", false));
    EXPECT_FALSE(rig.Manager().PlaySample("step.wav"));
    rig.Manager().SetSoundFilter("");
    EXPECT_TRUE(rig.Manager().PlaySample("step.wav"));
}

TEST(SoundManager, AmbientFadeMovesAmbientSoundsAndReportsItsTarget) {
    SoundRig rig(ManagerFiles());
    ASSERT_TRUE(rig.Ready());
    auto wind = rig.Manager().Play("wind.snd", false);
    auto click = rig.Manager().Play("click.snd", false);
    ASSERT_TRUE(wind && click);
    rig.Manager().SetAmbientMasterVolume(0.2f, 2.0f);
    EXPECT_FLOAT_EQ(rig.Manager().GetAmbientMasterVolume(), 0.2f);
    rig.Manager().Update(1.0f);
    EXPECT_NEAR(wind->GetAmbientFactor(), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(rig.Manager().GetAmbientMasterVolume(), 0.2f);
    EXPECT_EQ(click->GetAmbientFactor(), 1.0f);
    rig.Manager().Update(1.5f);
    EXPECT_FLOAT_EQ(wind->GetAmbientFactor(), 0.2f);
    EXPECT_FLOAT_EQ(rig.Manager().GetAmbientMasterVolume(), 0.2f);
    // The ambient volume reaches the speakers.
    rig.Manager().StopSound("click.snd", false);
    const double level = Rms(rig.Frame());
    EXPECT_NEAR(level, 16000.0 * GainOf(0.2), 0.02 * 16000.0);
}

TEST(SoundManager, SetActivePausesEverythingAndResumesOnlyWhatTheOwnerDidNotPause) {
    SoundRig rig(ManagerFiles());
    ASSERT_TRUE(rig.Ready());
    auto first = rig.Manager().Play("click.snd", false);
    auto second = rig.Manager().Play("door.snd", false);
    ASSERT_TRUE(first && second);
    rig.Frame();
    rig.Manager().PauseAll(true);
    EXPECT_EQ(Rms(rig.Frame()), 0.0);
    rig.Manager().PauseAll(false);
    rig.Manager().StopSound("door.snd", false);
    first->SetUserPaused(true);
    rig.Manager().SetActive(false);
    EXPECT_TRUE(rig.Manager().IsPaused());
    auto late = rig.Manager().Play("door.snd", false);
    ASSERT_TRUE(late);
    EXPECT_EQ(Rms(rig.Frame()), 0.0);  // nothing is updated: the late sound waits
    rig.Manager().SetActive(true);
    EXPECT_NEAR(Rms(rig.Frame()), 16000.0, 2.0);  // only the late sound
    first->SetUserPaused(false);
    EXPECT_NEAR(Rms(rig.Frame()), 2 * 16000.0, 4.0);
}

TEST(SoundManager, DisableStillPlaysCachedSoundsButLoadsNoNewOnes) {
    SoundRig rig(ManagerFiles());
    ASSERT_TRUE(rig.Ready());
    ASSERT_TRUE(rig.Manager().Play("click.snd", false));
    rig.Manager().ExecuteCommand("disable");
    EXPECT_TRUE(rig.Manager().AreSoundsDisabled());
    EXPECT_EQ(rig.Manager().GetPlayingCount(), 0u);
    EXPECT_TRUE(rig.Manager().Play("click.snd", false));
    EXPECT_FALSE(rig.Manager().Play("door.snd", false));
}

TEST(SoundManager, VoiceoversFollowTheirOwnMasterVolume) {
    SoundRig rig(ManagerFiles());
    ASSERT_TRUE(rig.Ready());
    rig.Manager().SetVoiceoverMasterVolume(0.5f);
    auto voice = rig.Manager().PlayVoiceover("click.snd", true);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(voice->IsVoiceover());
    EXPECT_NEAR(Rms(rig.Frame()), 16000.0 * GainOf(0.5), 0.02 * 16000.0);
    rig.Manager().SetMasterVolume(0.1f);  // not for voice-overs
    EXPECT_NEAR(Rms(rig.Frame()), 16000.0 * GainOf(0.5), 0.02 * 16000.0);
    rig.Manager().SetVoiceoverMasterVolume(2.0f);
    EXPECT_EQ(rig.Manager().GetVoiceoverMasterVolume(), 1.0f);
}

TEST(SoundManager, ConsoleWordsSwitchTheWorkLogAndUnknownWordsWarn) {
    SoundRig rig(ManagerFiles());
    ASSERT_TRUE(rig.Ready());
    zk::TestSupport::LogCapture log;
    rig.Manager().ExecuteCommand("logwork 1");
    EXPECT_TRUE(rig.Manager().m_LogSoundWork);
    EXPECT_TRUE(log.Has('w', "Sound Manager - Log Sound Work 1"));
    rig.Manager().ExecuteCommand("logwork");
    EXPECT_TRUE(log.Has('w', "Unknown sound command 'logwork'"));
    rig.Manager().ExecuteCommand("Disable");
    EXPECT_FALSE(rig.Manager().AreSoundsDisabled());
    rig.Manager().ExecuteCommand("   ");
    EXPECT_TRUE(rig.Manager().ToggleDebugLog());
}

TEST(SoundManager, GatheringNamesTheFilesOfAScriptAndTwinsArePreferred) {
    SoundRig rig(ManagerFiles());
    ASSERT_TRUE(rig.Ready());
    std::vector<std::string> names{"earlier"};
    EXPECT_TRUE(rig.Manager().GatherSampleFiles("twins.snd", names, true));
    EXPECT_EQ(names, (std::vector<std::string>{"earlier", "twin.caf", "step.wav"}));
    EXPECT_FALSE(rig.Manager().FindSound("twins.snd"));  // not cached
    EXPECT_TRUE(rig.Manager().GatherSampleFiles("absent.snd", names, false));
    EXPECT_EQ(names.size(), 3u);
}

TEST(SoundManager, BadScriptsAndMissingFilesAreLoggedAndNeverHang) {
    SoundRig rig(ManagerFiles());
    ASSERT_TRUE(rig.Ready());
    rig.Manager().SetWorkLog(true);
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(rig.Manager().Play("broken.snd", false));
    EXPECT_TRUE(log.Has('e', "Failed to create xml for file broken.snd"));
    EXPECT_FALSE(rig.Manager().Play("garbage.snd", false));
    EXPECT_TRUE(log.Has('e', "Failed to create xml for file garbage.snd"));
    EXPECT_FALSE(rig.Manager().Play("absent.snd", false));
    EXPECT_TRUE(log.Has('e', "Failed to open file absent.snd"));
    auto missing = rig.Manager().Play("missing.snd", false);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(log.Contains("Can't load sample file 'nowhere.wav'"));
    for (int i = 0; i < 5; ++i) rig.Frame();
    EXPECT_FALSE(missing->IsActive());
    EXPECT_EQ(rig.Manager().GetPlayingCount(), 0u);
    EXPECT_FALSE(rig.Manager().PlayScript("<Sound><CSample>"));
    auto given = rig.Manager().PlayScript("<Sound><CSample><CSampleFile FileName=\"step.wav\"/></CSample></Sound>");
    ASSERT_TRUE(given);
    EXPECT_EQ(given->GetName(), "CustomGivenSound");
    EXPECT_NEAR(Rms(rig.Frame()), 16000.0, 2.0);
}

}  // namespace

namespace {

TEST(SoundManager, OneCommentVoiceSpeaksAtATimeAndTheSwitchesStopIt) {
    SoundRig rig(ManagerFiles());
    ASSERT_TRUE(rig.Ready());
    rig.Manager().SetVoiceoverMasterVolume(1.0f);
    zk::CComment::SetVoiceoversEnabled(true);
    zk::CComment::SetCommentVoicesAllowed(true);
    zk::PlayCommentVoice("click", true);
    std::shared_ptr<zk::CSoundInstance> voice = zk::CComment::GetCurrentCommentSound();
    ASSERT_TRUE(voice) << "\"click.snd\" speaks";
    EXPECT_EQ(zk::CComment::GetCurrentCommentKey(), "click");
    EXPECT_NEAR(Rms(rig.Frame()), 16000.0, 2.0);
    zk::PlayCommentVoice("click", false);
    EXPECT_EQ(zk::CComment::GetCurrentCommentSound(), voice) << "the speaking voice is not started again";
    zk::PlayCommentVoice("", true);
    EXPECT_EQ(zk::CComment::GetCurrentCommentSound(), voice) << "an empty key starts no voice: the current one stays";
    EXPECT_EQ(zk::CComment::GetCurrentCommentKey(), "click");

    zk::CComment::PauseCurrentCommentSound(true, true);
    EXPECT_EQ(Rms(rig.Frame()), 0.0);
    zk::CComment::PauseCurrentCommentSound(false, false);
    EXPECT_NEAR(Rms(rig.Frame()), 8000.0, 2.0);  // lowered to one half

    // Leaving the location stops a voice that asked for it, and only then.
    zk::CComment::StopVoiceOnLocationLeave();
    EXPECT_FALSE(zk::CComment::GetCurrentCommentSound());
    EXPECT_EQ(Rms(rig.Frame()), 0.0);
    zk::PlayCommentVoice("click", false);
    voice = zk::CComment::GetCurrentCommentSound();
    ASSERT_TRUE(voice);
    zk::CComment::StopVoiceOnLocationLeave();
    EXPECT_EQ(zk::CComment::GetCurrentCommentSound(), voice);

    // Switching voice-overs off stops the voice; on again does not resume it.
    zk::CComment::SetVoiceoversEnabled(false);
    EXPECT_FALSE(zk::CComment::GetCurrentCommentSound());
    EXPECT_EQ(Rms(rig.Frame()), 0.0);
    zk::PlayCommentVoice("click", true);
    EXPECT_FALSE(zk::CComment::GetCurrentCommentSound()) << "no voice while the switch is off";
    zk::CComment::SetVoiceoversEnabled(true);
    EXPECT_EQ(Rms(rig.Frame()), 0.0);
    zk::PlayCommentVoice("click", true);
    ASSERT_TRUE(zk::CComment::GetCurrentCommentSound());
    zk::CComment::SetCommentVoicesAllowed(false);  // a cut-scene starts
    EXPECT_FALSE(zk::CComment::GetCurrentCommentSound());
    zk::CComment::SetCommentVoicesAllowed(true);
    zk::CComment::PauseCurrentCommentSound(true, false);  // no voice: nothing
}

}  // namespace

namespace {

TEST(SoundManager, AQueuedFadeOutIsCancelledByAReusingPlayAndRunsOtherwise) {
    SoundRig rig(ManagerFiles());
    ASSERT_TRUE(rig.Ready());
    auto wind = rig.Manager().Play("wind.snd", false);
    auto click = rig.Manager().Play("click.snd", false);
    ASSERT_TRUE(wind && click);
    rig.Manager().ForceEndLater(wind);
    rig.Manager().ForceEndLater(wind);  // queued once
    rig.Manager().ForceEndLater(click);
    EXPECT_EQ(rig.Manager().Play("wind.snd", true), wind);
    EXPECT_EQ(rig.Manager().GetPlayingCount(), 2u);
    rig.Frame();
    EXPECT_FALSE(wind->IsForceEnded());
    EXPECT_TRUE(click->IsForceEnded());
    EXPECT_FALSE(rig.Manager().TakeForceEndingSound("click.snd"));
    // A looped sound whose tree has run (its file is not looped) is
    // restarted in the same update and sounds on.
    rig.Manager().StopAllSounds();
    auto again = rig.Manager().Play("again.snd", false);
    ASSERT_TRUE(again);
    bool everInactive = false;
    for (int i = 0; i < 150; ++i) {
        rig.Frame();
        everInactive = everInactive || !again->IsActive();
    }
    EXPECT_FALSE(everInactive);
    EXPECT_EQ(rig.Manager().GetPlayingCount(), 1u);
    EXPECT_NEAR(Rms(rig.Frame()), 16000.0, 2.0);
}

}  // namespace
