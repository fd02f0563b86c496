// A song on its own, played through the audio device and measured every
// 10 ms: fade-in and fade-out envelopes, the random start delay, the restart
// stored while a song fades out, time left, unloading and reloading its
// audio, and the clamp of its volume.

#include "Tests/Core/Audio/MusicTestSupport.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

using namespace musictest;

namespace {

MusicMap OneSong(float minDelay = 0.0f, float maxDelay = 0.0f, float volume = 1.0f) {
    MusicMap map;
    map.Song("Theme", "theme.wav", volume, minDelay, maxDelay);
    return map;
}

const fstest::Files kThemeFile = {{"theme.wav", AsText(ChannelWave(6.0f, 0))}};

TEST(Song, FadeInRisesOverItsTimeAndStopFadesFromFullToSilence) {
    MusicRig rig(kThemeFile, OneSong());
    ASSERT_TRUE(rig.Ready());
    auto song = rig.Song("Theme");
    ASSERT_TRUE(song);
    ASSERT_TRUE(song->Play(false, 1.0f, 0.0f, 0.0f));
    const auto in = rig.Run(120);
    // Frame k follows the update that moved the level to (k + 1) / 100.
    for (int k : {9, 24, 49, 74, 98}) EXPECT_NEAR(in.left[k], kLevel * (k + 1) / 100.0, 0.02 * kLevel) << k;
    for (int k = 100; k < 120; ++k) EXPECT_NEAR(in.left[k], kLevel, 2.0) << k;
    for (double right : in.right) EXPECT_EQ(right, 0.0);

    ASSERT_TRUE(song->Stop(2.0f));
    EXPECT_TRUE(song->IsFadingOut());
    const auto out = rig.Run(230);
    EXPECT_NEAR(out.left[49], kLevel * 0.75, 0.02 * kLevel);
    EXPECT_NEAR(out.left[99], kLevel * 0.5, 0.02 * kLevel);
    EXPECT_NEAR(out.left[149], kLevel * 0.25, 0.02 * kLevel);
    for (int k = 1; k < 200; ++k) EXPECT_LE(out.left[k], out.left[k - 1] + 1.0) << k;
    for (int k = 205; k < 230; ++k) EXPECT_EQ(out.left[k], 0.0) << k;
    EXPECT_FALSE(song->IsActive());
    EXPECT_FALSE(song->IsFading());
}

TEST(Song, StopWithoutFadeSilencesAtOnce) {
    MusicRig rig(kThemeFile, OneSong());
    ASSERT_TRUE(rig.Ready());
    auto song = rig.Song("Theme");
    ASSERT_TRUE(song->Play(true, 0.0f, 0.0f, 0.0f));
    for (double level : rig.Run(20).left) EXPECT_NEAR(level, kLevel, 2.0);
    ASSERT_TRUE(song->Stop(0.0f));
    const auto after = rig.Run(10);
    for (double level : after.left) EXPECT_EQ(level, 0.0);
    EXPECT_FALSE(song->IsActive());
    EXPECT_EQ(song->GetTimeLeft(), 0.0f);
}

TEST(Song, RandomDelayLiesBetweenMinAndMaxPlusTheDelayAskedFor) {
    for (uint32_t seed : {3u, 77u, 4242u}) {
        SCOPED_TRACE(seed);
        MusicRig rig(kThemeFile, OneSong(2.0f, 5.0f));
        ASSERT_TRUE(rig.Ready());
        auto song = rig.Song("Theme");
        zk::Random expected(seed);
        const double r = expected.Next() / 32768.0;
        zk::SRand(seed);
        ASSERT_TRUE(song->Play(false, 0.0f, 0.5f, 0.0f));
        const double delay = r * 3.0 + 2.0 + 0.5;
        EXPECT_GE(delay, 2.5);
        EXPECT_LT(delay, 5.5);
        EXPECT_TRUE(song->HasPendingDelay());
        EXPECT_TRUE(song->IsActive());
        EXPECT_NEAR(song->GetTimeLeft(), 6.0 + delay, 1e-3);
        // The first sounding frame is the one whose update ran the delay out.
        int first = -1;
        for (int k = 0; k < 600 && first < 0; ++k)
            if (Rms(rig.Frame(), 0) > 0.0) first = k;
        EXPECT_NEAR(first, delay * 100.0, 1.5);
    }
}

TEST(Song, PlayWhileFadingOutRestartsUnloopedOnceTheFadeEnds) {
    MusicRig rig(kThemeFile, OneSong());
    ASSERT_TRUE(rig.Ready());
    auto song = rig.Song("Theme");
    ASSERT_TRUE(song->Play(true, 0.0f, 0.0f, 0.0f));
    rig.Run(50);
    ASSERT_TRUE(song->Stop(1.0f));
    // Stored only: the fade goes on.
    EXPECT_TRUE(song->Play(true, 0.5f, 0.3f, 0.0f));
    EXPECT_TRUE(song->HasPendingRestart());
    EXPECT_TRUE(song->IsFadingOut());
    const auto levels = rig.Run(200);
    EXPECT_NEAR(levels.left[49], kLevel * 0.5, 0.02 * kLevel);
    // Faded out at 1 s, then 0.3 s of delay, then a fade-in of 0.5 s.
    for (int k = 101; k < 128; ++k) EXPECT_EQ(levels.left[k], 0.0) << k;
    EXPECT_NEAR(levels.left[155], kLevel * 0.5, 0.05 * kLevel);
    for (int k = 185; k < 200; ++k) EXPECT_NEAR(levels.left[k], kLevel, 2.0) << k;
    EXPECT_FALSE(song->HasPendingRestart());
    ASSERT_TRUE(song->GetMusic());
    EXPECT_FALSE(song->GetMusic()->IsLooping());
}

TEST(Song, TimeLeftFollowsTheDelayThePositionAndTheEnd) {
    MusicRig rig({{"short.wav", AsText(ChannelWave(1.0f, 0))}}, [] {
        MusicMap map;
        map.Song("Short", "short.wav");
        return map;
    }());
    ASSERT_TRUE(rig.Ready());
    auto song = rig.Song("Short");
    EXPECT_EQ(song->GetTimeLeft(), 0.0f);  // nothing loaded yet
    ASSERT_TRUE(song->Play(false, 0.0f, 0.5f, 0.25f));
    EXPECT_NEAR(song->GetTimeLeft(), 1.0 + 0.5 - 0.25, 1e-4);
    rig.Run(60);  // the delay is over, 0.1 s played from 0.25
    EXPECT_NEAR(song->GetTimeLeft(), 1.0 - 0.35, 0.03);
    rig.Run(100);
    EXPECT_FALSE(song->IsActive());
    EXPECT_EQ(song->GetTimeLeft(), 0.0f);
}

TEST(Song, UnloadRemembersHowFarItGotAndReloadResumesThere) {
    MusicRig rig(kThemeFile, OneSong());
    ASSERT_TRUE(rig.Ready());
    auto song = rig.Song("Theme");
    ASSERT_TRUE(song->Play(false, 0.0f, 0.0f, 0.0f));
    rig.Run(150);
    const float position = song->GetMusic()->GetPosition();
    EXPECT_NEAR(position, 1.5f, 0.05f);
    song->UnloadAudioData();
    EXPECT_FALSE(song->GetMusic());
    EXPECT_NEAR(song->m_ResumeFraction, position / 6.0f, 1e-4);
    for (double level : rig.Run(5).left) EXPECT_EQ(level, 0.0);
    song->LoadAudioData();
    ASSERT_TRUE(song->GetMusic());
    EXPECT_EQ(song->m_ResumeFraction, 0.0f);
    EXPECT_TRUE(song->GetMusic()->IsPlaying());
    EXPECT_NEAR(song->GetMusic()->GetPosition(), position, 0.05f);
    for (double level : rig.Run(10).left) EXPECT_NEAR(level, kLevel, 2.0);
}

TEST(Song, VolumeEditsAreClampedAndScaleTheOutput) {
    MusicRig rig(kThemeFile, OneSong(0.0f, 0.0f, 0.5f));
    ASSERT_TRUE(rig.Ready());
    auto song = rig.Song("Theme");
    EXPECT_FLOAT_EQ(song->m_Volume, 0.5f);
    ASSERT_TRUE(song->Play(true, 0.0f, 0.0f, 0.0f));
    song->SetManagerVolume(0.5f);
    for (double level : rig.Run(10).left) EXPECT_NEAR(level, kLevel * 0.25, 2.0);
    const zk::FieldPtr field = song->GetClassTypeInfo()->FindField("Volume");
    ASSERT_TRUE(field);
    for (auto [edited, kept] : {std::pair{1.5f, 1.0f}, std::pair{-0.5f, 0.0f}, std::pair{0.8f, 0.8f}}) {
        song->m_Volume = edited;
        song->FirePropertyChange(field);
        EXPECT_FLOAT_EQ(song->m_Volume, kept) << edited;
    }
}

TEST(Song, AMissingFileLeavesNoMusicObjectAndPlayFails) {
    MusicMap map;
    map.Song("Ghost", "missing.ogg");
    map.Song("Blank", "");
    MusicRig rig(kThemeFile, map);
    ASSERT_TRUE(rig.Ready());
    zk::TestSupport::LogCapture log;
    auto ghost = rig.Song("Ghost");
    EXPECT_FALSE(ghost->Play(true, 1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(log.Has('e', "Failed to load music: missing.ogg"));
    EXPECT_FALSE(ghost->GetMusic());
    EXPECT_FALSE(ghost->Stop(1.0f));
    // With a delay the play is accepted, then comes to nothing.
    EXPECT_TRUE(ghost->Play(false, 0.0f, 0.2f, 0.0f));
    EXPECT_NEAR(ghost->GetTimeLeft(), 0.2, 1e-5);
    for (double level : rig.Run(40).left) EXPECT_EQ(level, 0.0);
    EXPECT_FALSE(ghost->IsActive());
    EXPECT_EQ(ghost->GetTimeLeft(), 0.0f);
    auto blank = rig.Song("Blank");
    EXPECT_FALSE(blank->Play(true, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(blank->GetMusic());
}

}  // namespace
