// The movie panel with "AV Sync" and the real music manager playing a song
// on SDL's audio device: each start hands the movie image a clock on the
// song's position plus "Time Offset"; the movie's frames follow that clock
// (read back from the null back end's movie) and so does the track
// scenario, whose dial turns with it. A clock that stops running is dropped
// by the image and the scenario stays; without "AV Sync", an audio device or
// a music manager that plays, no clock is made.

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Core/Source/Audio/AVSyncTimer.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/AnimatedElements/GfxMoviePanel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/MoviePanels/MPWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace mptest {
namespace {

constexpr float kMPMusicOffset = 0.25f;

class MPMusicSync : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Menu());
        ASSERT_TRUE(game.IsAudioOpen());
        ASSERT_TRUE(game.StartMusic()) << "the song is heard";
        panel = game.Movie("MusicMovie");
        scenario = game.Scenario("MusicTrack");
        ASSERT_TRUE(panel && scenario);
    }
    MPGame game;
    std::shared_ptr<CMoviePanel> panel;
    std::shared_ptr<CScenario> scenario;
};

TEST_F(MPMusicSync, TheMovieImageReceivesTheMusicClockAndTheScenarioFollowsIt) {
    panel->Play();
    ASSERT_TRUE(panel->IsPlaying());
    std::shared_ptr<IAVSyncTimer> timer = panel->GetSyncTimer();
    ASSERT_TRUE(timer) << "held by the image";
    auto musicTimer = std::dynamic_pointer_cast<CAVSyncTimer>(timer);
    ASSERT_TRUE(musicTimer);
    EXPECT_FLOAT_EQ(musicTimer->GetOffset(), kMPMusicOffset);
    std::shared_ptr<IGfxTimeSource> source = MovieOf(*panel)->GetSyncSource();
    ASSERT_TRUE(source) << "the movie follows a clock";
    EXPECT_FLOAT_EQ(scenario->GetDuration(), kScenarioSeconds) << "measured at the start";
    {
        const float before = game.Music().GetSongPosition();
        const float seen = source->GetTime();
        const float after = game.Music().GetSongPosition();
        EXPECT_GE(seen, before + kMPMusicOffset);
        EXPECT_LE(seen, after + kMPMusicOffset);
        EXPECT_TRUE(source->IsActive());
    }
    // A second start while the movie plays changes nothing.
    panel->Play();
    EXPECT_EQ(panel->GetSyncTimer(), timer);
    EXPECT_EQ(MovieOf(*panel)->GetSyncSource(), source);

    zk::TestSupport::LogCapture log;
    for (int i = 0; i < 60; ++i) {
        const float before = game.Music().GetSongPosition();
        game.Frames(1, true);
        const float after = game.Music().GetSongPosition();
        SCOPED_TRACE(i);
        ASSERT_TRUE(panel->IsPlaying());
        const float time = scenario->GetCurrentTime();
        EXPECT_GE(time, before + kMPMusicOffset - 1e-4f);
        EXPECT_LE(time, after + kMPMusicOffset + 1e-4f);
        // The cues fire once, in the frame the clock passes them.
        EXPECT_EQ(log.Count(CueText("MusicTrack", kFirstCue)), time >= kFirstCue ? 1u : 0u);
        EXPECT_EQ(log.Count(CueText("MusicTrack", kSecondCue)), time >= kSecondCue ? 1u : 0u);
        // The movie's clock keeps a tenth of a second behind the music's
        // (within a tenth either way); the picture shown is the first frame
        // (of 0.04 s) at or after it.
        const float movieTime = float(MovieOf(*panel)->GetCurrentFrame()) / 100.0f;
        EXPECT_GE(movieTime, before + kMPMusicOffset - 0.21f);
        EXPECT_LE(movieTime, after + kMPMusicOffset + 0.05f);
    }
    EXPECT_GE(scenario->GetCurrentTime(), kSecondCue) << "both cues were passed";
    EXPECT_FALSE(scenario->IsPlaying()) << "moved by the panel, not on its own clock";
    panel->Stop();
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_TRUE(game.Music().IsPlaying()) << "stopping the movie leaves the music alone";
}

TEST_F(MPMusicSync, AClockThatStopsRunningIsDroppedAndTheScenarioStays) {
    panel->Play();
    game.Frames(10, true);
    ASSERT_TRUE(panel->GetSyncTimer());
    const float reached = scenario->GetCurrentTime();
    EXPECT_GT(reached, kMPMusicOffset);
    // Without an audio device the music's clock no longer runs.
    std::shared_ptr<IAudioDevice> device = GetAudioDevice();
    SetAudioDevice(nullptr);
    game.Frames(1);
    EXPECT_FALSE(MovieOf(*panel)->GetSyncSource()) << "the image dropped it";
    EXPECT_FALSE(panel->GetSyncTimer()) << "and with it the panel's clock";
    SetAudioDevice(device);
    game.Frames(20, true);
    EXPECT_TRUE(panel->IsPlaying()) << "the movie goes on by the frame clock";
    EXPECT_FLOAT_EQ(scenario->GetCurrentTime(), reached) << "the scenario is no longer moved";
    EXPECT_FALSE(scenario->IsPlaying());
}

// What stands in the way of the clock in each case.
enum class EMPNoClock { AVSyncOff, MusicDisabled, NoAudioDevice };

TEST(MPMusicSyncWithout, NoClockIsMadeAndTheScenarioIsNotMoved) {
    for (EMPNoClock why : {EMPNoClock::AVSyncOff, EMPNoClock::MusicDisabled, EMPNoClock::NoAudioDevice}) {
        SCOPED_TRACE(int(why));
        MPGame game;
        ASSERT_TRUE(game.Menu());
        ASSERT_TRUE(game.StartMusic());
        auto panel = game.Movie("MusicMovie");
        auto scenario = game.Scenario("MusicTrack");
        ASSERT_TRUE(panel && scenario);
        std::shared_ptr<IAudioDevice> device = GetAudioDevice();
        if (why == EMPNoClock::AVSyncOff) SetField(*panel, "AV Sync", "0");
        if (why == EMPNoClock::MusicDisabled) game.Music().Disable();
        if (why == EMPNoClock::NoAudioDevice) SetAudioDevice(nullptr);
        panel->Play();
        SetAudioDevice(device);
        EXPECT_TRUE(panel->IsPlaying());
        EXPECT_FALSE(panel->GetSyncTimer());
        EXPECT_FALSE(MovieOf(*panel)->GetSyncSource());
        // With "AV Sync" the scenario's length is measured even so.
        if (why != EMPNoClock::AVSyncOff) EXPECT_FLOAT_EQ(scenario->GetDuration(), kScenarioSeconds);
        zk::TestSupport::LogCapture log;
        game.Frames(60);
        EXPECT_FLOAT_EQ(scenario->GetCurrentTime(), 0.0f);
        EXPECT_FALSE(log.Contains("cue MusicTrack"));
        EXPECT_FLOAT_EQ(game.Dial("MusicDial"), 0.0f);
        EXPECT_NEAR(double(MovieOf(*panel)->GetCurrentFrame()), 100.0, 4.0) << "the movie runs by the frame clock";
    }
}

}  // namespace
}  // namespace mptest
