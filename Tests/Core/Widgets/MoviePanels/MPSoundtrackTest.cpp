// The second movie panel's soundtrack with the real music and sound managers
// on SDL's audio device: a start stops the music and plays the soundtrack;
// a stop or the movie's end ends it and brings the music back, with a fade
// of what was left of the soundtrack, at most 2.01 s (a paused soundtrack
// keeps 2.01). The soundtrack's clock, "Time Offset" -1.5 included, moves the
// track scenario: 0 for the soundtrack's first 1.5 s, then its position
// minus 1.5, held while it is paused and after it is gone. Without "AV
// Sync", or with a soundtrack nobody knows, the scenario runs on its own
// clock.

#include "Core/Source/Audio/AVSyncTimer.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Core/Widgets/MoviePanels/MPWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mptest {
namespace {

using zk::TestSupport::LogCapture;

// The quiet time the playlist's own fade-out leaves when the music stops.
constexpr float kMPPlaylistFadeOut = 0.5f;

struct MPFadeCase {
    const char* name;
    const char* panel;
    float soundtrackSeconds;
    bool pauseFirst;
    // The fade follows the soundtrack's remaining time (else 2.01).
    bool remaining;
};

TEST(MPSoundtrack, TheMusicStopsForTheSoundtrackAndComesBackWithTheFadeRule) {
    const MPFadeCase cases[] = {
        {"long soundtrack: 2.01", "Soundtracked", kTrackSeconds, false, false},
        {"short soundtrack: what is left", "Briefed", kBriefSeconds, false, true},
        {"paused soundtrack: 2.01", "Briefed", kBriefSeconds, true, false},
    };
    for (const MPFadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MPGame game;
        ASSERT_TRUE(game.Menu());
        ASSERT_TRUE(game.StartMusic());
        auto panel = game.Movie2(c.panel);
        ASSERT_TRUE(panel);
        panel->Play();
        ASSERT_TRUE(panel->IsPlaying());
        EXPECT_FALSE(game.Music().IsPlaying()) << "the music makes way";
        EXPECT_FLOAT_EQ(game.Music().GetQuietTime(), kMPPlaylistFadeOut) << "it faded out as its playlist says";
        std::shared_ptr<CSoundInstance> sound = panel->GetSoundtrackSound();
        ASSERT_TRUE(sound && sound->IsActive());
        EXPECT_EQ(sound->GetName(), panel->GetSoundtrack());
        auto timer = std::dynamic_pointer_cast<CAVSyncTimer2>(panel->GetSyncTimer());
        ASSERT_TRUE(timer);
        EXPECT_FLOAT_EQ(timer->GetOffset(), panel->GetTimeOffset());
        game.Frames(18, true);  // about 0.3 s
        const float before = VoicePosition(sound);
        ASSERT_GT(before, 0.0f);
        if (c.pauseFirst) game.Sounds().PauseAll(true);
        panel->Stop();
        const float after = VoicePosition(sound);
        EXPECT_FALSE(panel->IsPlaying());
        EXPECT_TRUE(game.Music().IsPlaying()) << "the music is back";
        EXPECT_FALSE(panel->GetSoundtrackSound());
        EXPECT_FALSE(panel->GetSyncTimer());
        EXPECT_TRUE(sound->IsForceEnded()) << "the soundtrack ends the ordinary way, fading";
        const float quiet = game.Music().GetQuietTime();
        if (c.remaining) {
            EXPECT_GE(quiet, c.soundtrackSeconds - after - 1e-4f);
            EXPECT_LE(quiet, c.soundtrackSeconds - before + 1e-4f);
            EXPECT_LT(quiet, CMoviePanel2::kMusicReturnFade);
        } else {
            EXPECT_FLOAT_EQ(quiet, 2.01f);
        }
        if (c.pauseFirst) game.Sounds().PauseAll(false);
    }
}

TEST(MPSoundtrack, TheSoundtracksClockMovesTheScenarioFromZeroAfterTheOffset) {
    MPGame game;
    ASSERT_TRUE(game.Menu());
    auto panel = game.Movie2("Soundtracked");
    auto scenario = game.Scenario("SoundTrack");
    ASSERT_TRUE(panel && scenario);
    ASSERT_FLOAT_EQ(panel->GetTimeOffset(), -1.5f);
    LogCapture log;
    panel->Play();
    std::shared_ptr<CSoundInstance> sound = panel->GetSoundtrackSound();
    std::shared_ptr<IAVSyncTimer> timer = panel->GetSyncTimer();
    ASSERT_TRUE(sound && timer);
    EXPECT_FALSE(scenario->IsPlaying()) << "the soundtrack's clock moves it, not its own";
    EXPECT_FLOAT_EQ(scenario->GetDuration(), kScenarioSeconds);
    int held = 0, following = 0;
    for (int i = 0; i < 300 && VoicePosition(sound) < 2.3f; ++i) {
        const float before = VoicePosition(sound);
        game.Frames(1, true);
        const float after = VoicePosition(sound);
        SCOPED_TRACE(i);
        const float time = scenario->GetCurrentTime();
        if (after < 1.5f) {
            ++held;
            EXPECT_FLOAT_EQ(time, 0.0f) << "clamped at 0";
            EXPECT_FLOAT_EQ(game.Dial("SoundDial"), 0.0f);
        } else if (before > 1.5f) {
            ++following;
            EXPECT_GE(time, before - 1.5f - 1e-4f);
            EXPECT_LE(time, after - 1.5f + 1e-4f);
            EXPECT_NEAR(game.Dial("SoundDial"), time, 1e-4f) << "its tracks applied at the time";
        }
        EXPECT_GE(timer->GetTime(), 0.0f);
        EXPECT_EQ(log.Count(CueText("SoundTrack", kFirstCue)), time >= kFirstCue ? 1u : 0u);
    }
    EXPECT_GT(held, 30) << "frames in the soundtrack's first 1.5 s";
    EXPECT_GT(following, 10) << "frames after them";
    ASSERT_TRUE(panel->IsPlaying());

    // A paused soundtrack holds the clock and the scenario.
    game.Sounds().PauseAll(true);
    game.Frames(1, true);
    const float paused = scenario->GetCurrentTime();
    game.Frames(12, true);
    EXPECT_FLOAT_EQ(scenario->GetCurrentTime(), paused);
    EXPECT_FLOAT_EQ(timer->GetTime(), paused);
    game.Sounds().PauseAll(false);
    game.Frames(12, true);
    EXPECT_GT(scenario->GetCurrentTime(), paused) << "and lets go when it plays again";

    // Stopped, the soundtrack fades away; its clock then holds its last time
    // and no longer runs.
    panel->Stop();
    EXPECT_FALSE(scenario->IsPlaying());
    sound.reset();
    auto soundtrack = std::dynamic_pointer_cast<CAVSyncTimer2>(timer);
    ASSERT_TRUE(soundtrack);
    for (int i = 0; i < 300 && soundtrack->IsRunning(); ++i) game.Frames(1, true);
    EXPECT_FALSE(soundtrack->IsRunning()) << "the sound is gone";
    EXPECT_FLOAT_EQ(soundtrack->GetTime(), soundtrack->GetLastPosition() - 1.5f);
    EXPECT_GT(soundtrack->GetLastPosition(), 2.0f);
}

TEST(MPSoundtrack, WithoutAClockTheScenarioRunsOnItsOwnAndStopsWithTheMovie) {
    for (bool unknownSoundtrack : {false, true}) {
        SCOPED_TRACE(unknownSoundtrack ? "a soundtrack nobody knows" : "AV Sync off");
        MPGame game;
        ASSERT_TRUE(game.Menu());
        ASSERT_TRUE(game.StartMusic());
        auto panel = game.Movie2("Unsynced");
        auto scenario = game.Scenario("OwnTrack");
        ASSERT_TRUE(panel && scenario);
        if (unknownSoundtrack) {
            SetField(*panel, "AV Sync", "1");
            SetField(*panel, "Soundtrack", "nothing.snd");
        }
        const size_t playing = game.Sounds().GetPlayingCount();
        LogCapture log;
        panel->Play();
        EXPECT_FALSE(panel->GetSoundtrackSound());
        EXPECT_FALSE(panel->GetSyncTimer());
        EXPECT_EQ(game.Sounds().GetPlayingCount(), playing);
        EXPECT_EQ(log.Has('e', "Failed to open file nothing.snd"), unknownSoundtrack);
        // Only a start that tried a soundtrack stops the music, and it stays
        // stopped while the movie plays.
        EXPECT_EQ(game.Music().IsPlaying(), !unknownSoundtrack);
        EXPECT_TRUE(scenario->IsPlaying()) << "reset and started on its own clock";
        game.Frames(36);
        EXPECT_EQ(game.Music().IsPlaying(), !unknownSoundtrack);
        EXPECT_NEAR(scenario->GetCurrentTime(), 0.6f, 0.02f);
        EXPECT_NEAR(game.Dial("OwnDial"), scenario->GetCurrentTime(), 0.02f);
        EXPECT_EQ(log.Count(CueText("OwnTrack", kFirstCue)), 1u);
        panel->Stop();
        EXPECT_FALSE(scenario->IsPlaying()) << "stopped with the movie";
        EXPECT_TRUE(game.Music().IsPlaying()) << "asked to play again";
        EXPECT_FLOAT_EQ(game.Music().GetQuietTime(), 0.0f) << "no soundtrack, no fade";
        // A new start resets the scenario to its beginning.
        panel->Play();
        EXPECT_FLOAT_EQ(scenario->GetCurrentTime(), 0.0f);
        EXPECT_TRUE(scenario->IsPlaying());
    }
}

TEST(MPSoundtrack, TheMoviesEndEndsTheSoundtrackAndTheMusicComesBack) {
    MPGame game;
    ASSERT_TRUE(game.Menu());
    ASSERT_TRUE(game.StartMusic());
    auto panel = game.Movie2("EndsEarly");  // a 0.6 s stop-motion, a 3 s soundtrack
    ASSERT_TRUE(panel);
    panel->Play();
    std::shared_ptr<CSoundInstance> sound = panel->GetSoundtrackSound();
    ASSERT_TRUE(sound);
    int frames = 0;
    while (panel->IsPlaying() && frames < 120) {
        game.Frames(1);
        ++frames;
    }
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_NEAR(frames, 36, 1) << "the animation's own length";
    EXPECT_FALSE(panel->GetSoundtrackSound());
    EXPECT_TRUE(sound->IsForceEnded());
    EXPECT_TRUE(game.Music().IsPlaying());
    // Raised to 2.01 by the movie's end (the frame updates the music before
    // the map).
    EXPECT_FLOAT_EQ(game.Music().GetQuietTime(), 2.01f);
}

TEST(MPSoundtrack, APanelThatGoesWhileItsSoundtrackPlaysGivesTheMusicBack) {
    MPGame game;
    ASSERT_TRUE(game.Menu());
    ASSERT_TRUE(game.StartMusic());
    auto panel = game.Movie2("Soundtracked");
    ASSERT_TRUE(panel);
    panel->Play();
    std::shared_ptr<CSoundInstance> sound = panel->GetSoundtrackSound();
    ASSERT_TRUE(sound);
    ASSERT_FALSE(game.Music().IsPlaying());
    game.Menu()->DestroyObject(panel->GetObjectSelf());
    panel.reset();
    game.Frames(1);
    EXPECT_TRUE(sound->IsForceEnded());
    EXPECT_TRUE(game.Music().IsPlaying());
}

}  // namespace
}  // namespace mptest
