// The music manager driven frame by frame over real music files, its output
// measured every 10 ms: playlists moving on with cross-fades, forced
// playlists and their restore, volumes, focus, pauses, console words and
// the quiet time. Songs on the left channel and songs on the right channel
// keep a cross-fade's two sides apart.

#include "Tests/Core/Audio/MusicTestSupport.h"

#include "Core/Source/Audio/AVSyncTimer.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/ProjectObjects/Project.h"

using namespace musictest;

namespace {

using Times = MusicMap::PlaylistTimes;

// Two playlists: "Calm" with song L (left, 6 s) and song R (right, 6 s);
// "Battle" with song B (right, 3 s, at half level); "Town" with song T
// (left, 6 s, at half level).
struct World {
    MusicMap map;
    World(const Times& calm, const Times& battle, const Times& town = {}) {
        const int l = map.Song("L", "left.wav");
        const int r = map.Song("R", "right.wav");
        const int b = map.Song("B", "battle.wav");
        const int t = map.Song("T", "town.wav");
        map.Playlist("Calm", {map.Link("CalmL", l), map.Link("CalmR", r)}, calm);
        map.Playlist("Battle", {map.Link("BattleB", b)}, battle);
        map.Playlist("Town", {map.Link("TownT", t)}, town);
    }
};

const fstest::Files& Files() {
    static const fstest::Files files = {{"left.wav", AsText(ChannelWave(6.0f, 0))},
                                        {"right.wav", AsText(ChannelWave(6.0f, 1))},
                                        {"battle.wav", AsText(ChannelWave(3.0f, 1, 8000))},
                                        {"town.wav", AsText(ChannelWave(6.0f, 0, 8000))}};
    return files;
}

Times Timing(float fadeIn, float fadeOut, float delay, bool looped = true) {
    Times times;
    times.fadeIn = fadeIn;
    times.fadeOut = fadeOut;
    times.delay = delay;
    times.looped = looped;
    return times;
}

std::string CurrentName(zk::CMusicManager& manager) {
    auto song = manager.GetCurrentSong();
    return song ? song->GetName() : "-";
}

TEST(MusicManager, PlaylistMovesOnWithACrossFadeBeforeTheSongEnds) {
    World world(Timing(1.0f, 2.0f, 0.5f), {});
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    zk::TestSupport::LogCapture log;
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    EXPECT_EQ(CurrentName(music), "L");
    EXPECT_EQ(music.GetNextSong()->GetName(), "R");
    music.Play();
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_TRUE(log.Has('m', "Song Play ... OK vol : 1.000000 (L)"));

    const auto levels = rig.Run(720);
    // Delay 0.5 s, then a fade-in of 1 s.
    for (int k = 0; k < 48; ++k) EXPECT_EQ(levels.left[k], 0.0) << k;
    EXPECT_NEAR(levels.left[99], kLevel * 0.5, 0.03 * kLevel);
    for (int k = 155; k < 445; k += 10) EXPECT_NEAR(levels.left[k], kLevel, 2.0) << k;
    // 2 s before L ends (t = 4.5 s) it fades out over 2 s while R waits its
    // delay of 0.5 s and fades in over 1 s.
    for (int k = 0; k < 495; ++k) EXPECT_EQ(levels.right[k], 0.0) << k;
    EXPECT_NEAR(levels.left[549], kLevel * 0.5, 0.03 * kLevel);
    EXPECT_NEAR(levels.right[549], kLevel * 0.5, 0.03 * kLevel);
    EXPECT_NEAR(levels.left[599], kLevel * 0.25, 0.03 * kLevel);
    EXPECT_NEAR(levels.right[599], kLevel, 0.03 * kLevel);
    for (int k = 655; k < 720; ++k) EXPECT_EQ(levels.left[k], 0.0) << k;
    for (int k = 605; k < 720; k += 5) EXPECT_NEAR(levels.right[k], kLevel, 2.0) << k;
    EXPECT_EQ(CurrentName(music), "R");
    EXPECT_EQ(music.GetNextSong()->GetName(), "L");  // the playlist loops
    EXPECT_TRUE(log.Has('m', "Next Song R"));
    EXPECT_GE(music.GetQuietTime(), -0.01f);  // grew to 2 at the switch
    EXPECT_LE(music.GetQuietTime(), 0.0f);
}

TEST(MusicManager, ForcedPlaylistTakesOverAndEndingItRestoresTheEarlierOne) {
    World world(Timing(0.5f, 1.0f, 0.0f), Timing(0.5f, 1.0f, 0.0f));
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    rig.Run(100);
    music.ForcePlaylist(rig.Playlist("Battle"), true);
    EXPECT_TRUE(music.IsForced());
    EXPECT_TRUE(music.IsRestorable());
    EXPECT_EQ(music.GetStoredPlaylist(), rig.Playlist("Calm"));
    EXPECT_EQ(music.GetCurrentPlaylist(), rig.Playlist("Battle"));
    EXPECT_EQ(CurrentName(music), "B");
    const auto forced = rig.Run(100);
    // L fades out over Calm's 1 s while B fades in over 0.5 s.
    EXPECT_NEAR(forced.left[49], kLevel * 0.5, 0.03 * kLevel);
    EXPECT_NEAR(forced.right[24], 8000 * 0.5, 0.03 * 8000);
    EXPECT_NEAR(forced.right[80], 8000, 2.0);
    EXPECT_EQ(forced.left[99], 0.0);

    music.EndForcedPlaylist();
    EXPECT_FALSE(music.IsForced());
    EXPECT_EQ(music.GetCurrentPlaylist(), rig.Playlist("Calm"));
    EXPECT_FALSE(music.GetStoredPlaylist());
    // Calm goes on where it was: its next song, R, comes in over 0.5 s while
    // B leaves over Battle's 1 s, both on the right channel.
    EXPECT_EQ(CurrentName(music), "R");
    const auto restored = rig.Run(120);
    EXPECT_NEAR(restored.right[24], kLevel * 0.25 / 0.5 + 8000 * 0.75, 0.03 * kLevel);
    EXPECT_NEAR(restored.right[49], kLevel + 8000 * 0.5, 0.03 * kLevel);
    EXPECT_NEAR(restored.right[110], kLevel, 2.0);
    for (double level : restored.left) EXPECT_EQ(level, 0.0);
}

TEST(MusicManager, PlaylistSetDuringAForcedOneFollowsWhenTheForcedOneEnds) {
    // Battle is short and not looped: it ends by itself.
    World world(Timing(0.0f, 0.5f, 0.0f), Timing(0.0f, 0.5f, 0.0f, false), Timing(0.0f, 0.5f, 0.0f));
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    zk::TestSupport::LogCapture log;
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.ForcePlaylist(rig.Playlist("Battle"), false);  // not playing yet: it starts
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_EQ(CurrentName(music), "B");
    music.ForcePlaylist(rig.Playlist("Battle"), false);
    EXPECT_EQ(music.GetStoredPlaylist(), rig.Playlist("Calm")) << "a second force keeps the first stored";
    music.SetPlaylist(rig.Playlist("Town"), true, false);
    EXPECT_TRUE(log.Has('m', "Override in progress ... skipping switch"));
    EXPECT_EQ(music.GetCurrentPlaylist(), rig.Playlist("Battle"));
    EXPECT_EQ(music.GetStoredPlaylist(), rig.Playlist("Town"));
    music.EndForcedPlaylist();  // not restorable: nothing
    EXPECT_TRUE(music.IsForced());

    const auto levels = rig.Run(400);
    // The second force faded B out and restarted it, unlooped, at 0.5 s; it
    // fades out again 0.5 s before its end (3 s), and Town's song follows.
    EXPECT_NEAR(levels.right[24], 4000, 0.03 * 8000);
    EXPECT_NEAR(levels.right[100], 8000, 2.0);
    EXPECT_NEAR(levels.right[324], 4000, 0.03 * 8000);
    EXPECT_TRUE(log.Has('m', "Playlist 'Battle' end"));
    EXPECT_FALSE(music.IsForced());
    EXPECT_EQ(music.GetCurrentPlaylist(), rig.Playlist("Town"));
    EXPECT_EQ(CurrentName(music), "T");
    for (int k = 0; k < 300; ++k) EXPECT_EQ(levels.left[k], 0.0) << k;
    for (int k = 305; k < 400; k += 5) EXPECT_NEAR(levels.left[k], 8000, 2.0) << k;
    for (int k = 355; k < 400; ++k) EXPECT_EQ(levels.right[k], 0.0) << k;
}

TEST(MusicManager, UnloopedPlaylistEndsAndStops) {
    World world(Timing(0.0f, 0.2f, 0.0f, false), {});
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    zk::TestSupport::LogCapture log;
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    const auto levels = rig.Run(1250);
    EXPECT_NEAR(levels.left[300], kLevel, 2.0);
    EXPECT_NEAR(levels.right[900], kLevel, 2.0);
    EXPECT_TRUE(log.Has('m', "Playlist 'Calm' end"));
    EXPECT_FALSE(music.IsPlaying());
    for (int k = 1200; k < 1250; ++k) EXPECT_EQ(levels.left[k] + levels.right[k], 0.0) << k;
}

TEST(MusicManager, VolumesMultiplyAndAreClamped) {
    World world(Timing(0.0f, 1.0f, 0.0f), {});
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    for (double level : rig.Run(5).left) EXPECT_NEAR(level, kLevel, 2.0);
    struct Case {
        float base, volume, expectedBase, expectedVolume;
    };
    const Case cases[] = {{0.5f, 0.5f, 0.5f, 0.5f},
                          {2.0f, 0.25f, 1.0f, 0.25f},
                          {-1.0f, 1.0f, 0.0f, 1.0f},
                          {1.0f, std::nanf(""), 1.0f, 0.0f},
                          {0.7f, 1.0f, 0.7f, 1.0f}};
    for (const Case& c : cases) {
        music.SetBaseVolume(c.base);
        music.SetVolume(c.volume);
        EXPECT_FLOAT_EQ(music.GetBaseVolume(), c.expectedBase);
        EXPECT_FLOAT_EQ(music.GetVolume(), c.expectedVolume);
        const double gain = double(c.expectedBase) * c.expectedVolume;
        // The mixer works in hundredths of a decibel.
        for (double level : rig.Run(3).left)
            EXPECT_NEAR(level, kLevel * gain, 0.002 * kLevel) << c.base << " " << c.volume;
    }
}

TEST(MusicManager, FocusLossPausesAndFocusReturnResumesWhereItWas) {
    World world(Timing(0.0f, 1.0f, 0.0f), {});
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    rig.Run(100);
    const float held = music.GetSongPosition();
    EXPECT_NEAR(held, 1.0f, 0.05f);
    music.SetActive(false);
    EXPECT_FALSE(music.IsActive());
    for (double level : rig.Run(50).left) EXPECT_EQ(level, 0.0);
    EXPECT_EQ(music.GetSongPosition(), 0.0f);  // its music does not play
    music.SetActive(true);
    EXPECT_TRUE(music.IsActive());
    for (double level : rig.Run(10).left) EXPECT_NEAR(level, kLevel, 2.0);
    EXPECT_NEAR(music.GetSongPosition(), held + 0.1f, 0.05f);
}

TEST(MusicManager, FocusReturningDuringTheStartDelayDoesNotStartTheSongEarly) {
    World world(Timing(0.0f, 1.0f, 1.0f), {});
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    rig.Run(20);
    music.SetActive(true);
    const auto levels = rig.Run(100);
    for (int k = 0; k < 78; ++k) EXPECT_EQ(levels.left[k], 0.0) << k;
    EXPECT_NEAR(levels.left[90], kLevel, 2.0);
}

TEST(MusicManager, PausePlaysAgainFromTheStartAndPauseForComesBackAfterThePause) {
    World world(Timing(0.5f, 0.5f, 0.0f), {});
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    rig.Run(150);
    music.Pause();
    EXPECT_TRUE(music.IsPaused());
    EXPECT_FALSE(music.IsPlaying());
    for (double level : rig.Run(20).left) EXPECT_EQ(level, 0.0);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    const auto again = rig.Run(10);
    for (double level : again.left) EXPECT_NEAR(level, kLevel, 2.0);  // no fade
    EXPECT_NEAR(music.GetSongPosition(), 0.1f, 0.05f);                // from the start

    music.PauseFor(1.0f);
    const auto paused = rig.Run(250);
    EXPECT_NEAR(paused.left[24], kLevel * 0.5, 0.03 * kLevel);  // fade-out 0.5 s
    for (int k = 52; k < 148; ++k) EXPECT_EQ(paused.left[k], 0.0) << k;
    EXPECT_NEAR(paused.left[174], kLevel * 0.5, 0.04 * kLevel);  // fade-in 0.5 s after 1 s
    for (int k = 205; k < 250; ++k) EXPECT_NEAR(paused.left[k], kLevel, 2.0) << k;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(CurrentName(music), "L");
}

TEST(MusicManager, ConsoleWordsAndDisabling) {
    World world(Timing(0.0f, 0.0f, 0.0f), {});
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    zk::TestSupport::LogCapture log;
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    rig.Run(100);
    music.ExecuteCommand("next");
    EXPECT_EQ(CurrentName(music), "R");
    music.ExecuteCommand("Next");
    EXPECT_TRUE(log.Has('w', "Unknown music command 'Next'"));
    EXPECT_EQ(CurrentName(music), "R");
    music.ExecuteCommand("   ");  // no word: nothing

    rig.Run(100);
    const float position = music.GetSongPosition();
    music.ExecuteCommand("unloaddata");
    EXPECT_TRUE(log.Has('w', "Music Manager - Unload Samples"));
    EXPECT_TRUE(music.IsPaused());
    EXPECT_FALSE(rig.Song("R")->GetMusic());
    for (double level : rig.Run(20).right) EXPECT_EQ(level, 0.0);
    music.ExecuteCommand("loaddata now");
    EXPECT_TRUE(log.Has('w', "Music Manager - Load Samples"));
    EXPECT_TRUE(music.IsPlaying());
    for (double level : rig.Run(10).right) EXPECT_NEAR(level, kLevel, 2.0);
    EXPECT_NEAR(music.GetSongPosition(), position + 0.1f, 0.05f);

    music.ExecuteCommand("disable");
    EXPECT_TRUE(music.IsDisabled());
    music.StopNow();
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    for (double level : rig.Run(10).right) EXPECT_EQ(level, 0.0);
}

TEST(MusicManager, QuietTimeGrowsWithFadedStopsAndShrinksWithFrames) {
    World world(Timing(0.0f, 2.0f, 0.0f), {});
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    music.ExtendQuietTime(3.0f);
    music.ExtendQuietTime(1.0f);
    EXPECT_FLOAT_EQ(music.GetQuietTime(), 3.0f);
    rig.Run(100);
    EXPECT_NEAR(music.GetQuietTime(), 2.0f, 1e-3);
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    rig.Run(150);  // 0.5 s left
    music.StopAndRestore();
    EXPECT_NEAR(music.GetQuietTime(), 2.0f, 1e-3);
    EXPECT_FALSE(music.IsPlaying());
    const auto levels = rig.Run(210);
    EXPECT_NEAR(levels.left[99], kLevel * 0.5, 0.03 * kLevel);
    EXPECT_EQ(levels.left[205], 0.0);
    EXPECT_LT(music.GetQuietTime(), 0.0f);
    // Starting plays without the quiet time off the iOS build.
    music.Play();
    EXPECT_FALSE(rig.Song("L")->HasPendingDelay());
}

TEST(MusicManager, SyncTimerFollowsTheSongPosition) {
    World world(Timing(0.0f, 1.0f, 0.0f), {});
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    zk::CAVSyncTimer early(-0.5f), late(0.25f);
    EXPECT_EQ(early.GetTime(), 0.0f);
    EXPECT_TRUE(early.IsRunning());
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    rig.Run(120);
    const float position = music.GetSongPosition();
    EXPECT_NEAR(position, 1.2f, 0.05f);
    EXPECT_FLOAT_EQ(late.GetTime(), position + 0.25f);
    EXPECT_FLOAT_EQ(early.GetTime(), position - 0.5f);
    zk::CMusicManager::DestroyInstance();
    EXPECT_EQ(late.GetTime(), 0.0f);
    zk::CMusicManager::CreateInstance(zk::CMorl::Instance()->Link());
}

TEST(MusicManager, OggVorbisSongPlaysThroughAPlaylist) {
    const uint32_t frames = 44100 * 3;
    const Bytes ogg = audiotest::EncodeVorbis(audiotest::TonePcm(frames, 2, 44100, 440.0), 2, 44100);
    MusicMap map;
    const int song = map.Song("Tune", "tune.ogg");
    map.Playlist("Tunes", {map.Link("TuneLink", song)}, Timing(0.0f, 0.5f, 0.2f));
    MusicRig rig({{"tune.ogg", AsText(ogg)}}, map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    music.SetPlaylist(rig.Playlist("Tunes"), false, false);
    music.Play();
    ASSERT_TRUE(music.IsPlaying());
    const auto levels = rig.Run(120);
    for (int k = 0; k < 18; ++k) EXPECT_EQ(levels.left[k], 0.0) << k;
    for (int k = 30; k < 120; k += 10) EXPECT_GT(levels.left[k], 1000.0) << k;
    EXPECT_NEAR(rig.Song("Tune")->GetMusic()->GetDuration(), 3.0f, 0.01f);
    EXPECT_NEAR(music.GetSongPosition(), 1.0f, 0.05f);
}

}  // namespace

namespace {

// The root reports the device it runs on; the iOS and mobile rules follow it.
class DeviceOverride {
public:
    explicit DeviceOverride(const char* name) : m_Root(zk::CMorl::Morl()), m_Previous(m_Root->GetDeviceTypeInfo()) {
        m_Root->SetDeviceTypeInfo(m_Root->GetPortingManager()->GetDeviceTypeInfoByName(name));
    }
    ~DeviceOverride() { m_Root->SetDeviceTypeInfo(m_Previous); }

private:
    zk::IMorl* m_Root;
    std::shared_ptr<zk::IDeviceTypeInfo> m_Previous;
};

TEST(MusicManager, OnIosTheQuietTimeDelaysTheStartAndOggNamesLoadTheirCafTwin) {
    const Bytes pcm = audiotest::TonePcm(44100 * 4, 2, 44100, 330.0);
    MusicMap map;
    const int song = map.Song("Tune", "tune.ogg");
    map.Playlist("Tunes", {map.Link("TuneLink", song)}, Timing(0.0f, 0.5f, 1.0f));
    MusicRig rig({{"tune.caf", AsText(audiotest::EncodeIma4Caf(pcm, 2, 44100).caf)}}, map);
    ASSERT_TRUE(rig.Ready());
    DeviceOverride ipad("ipad");
    ASSERT_EQ(zk::CMorl::Morl()->GetPlatform(), 2);
    auto& music = rig.Manager();
    music.ExtendQuietTime(3.0f);
    music.SetPlaylist(rig.Playlist("Tunes"), false, false);
    music.Play();
    ASSERT_TRUE(music.IsPlaying());
    auto tune = rig.Song("Tune");
    ASSERT_TRUE(tune->GetMusic());  // "tune.caf" was loaded
    // Delay max(1, 3) = 3 s, starting 3 - 1 = 2 s into the song.
    EXPECT_NEAR(tune->GetDelayLeft(), 3.0f, 1e-4);
    EXPECT_NEAR(tune->m_StartPosition, 2.0f, 1e-4);
    EXPECT_NEAR(tune->GetTimeLeft(), 4.0f + 3.0f - 2.0f, 0.01f);
}

TEST(MusicManager, OnMobileACutsceneSyncedPlaylistCutsTheMusicOffAtOnce) {
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile);
        Times synced = Timing(0.0f, 1.0f, 0.0f);
        synced.syncWithCutscene = true;
        World world(Timing(0.0f, 1.0f, 0.0f), synced);
        MusicRig rig(Files(), world.map);
        ASSERT_TRUE(rig.Ready());
        DeviceOverride device(mobile ? "Android_ETC_480p_Smartphone" : "windows");
        auto& music = rig.Manager();
        music.SetPlaylist(rig.Playlist("Calm"), false, false);
        music.Play();
        rig.Run(50);
        music.ForcePlaylist(rig.Playlist("Battle"), true);
        const auto levels = rig.Run(30);
        // On mobile L stops at once; elsewhere it fades out over 1 s.
        if (mobile) {
            for (double level : levels.left) EXPECT_EQ(level, 0.0);
        } else {
            EXPECT_NEAR(levels.left[29], kLevel * 0.7, 0.03 * kLevel);
        }
        EXPECT_NEAR(levels.right[29], 8000, 2.0);
        EXPECT_EQ(CurrentName(music), "B");
    }
}

}  // namespace

namespace {

TEST(MusicManager, CutsceneSyncResumesWhatWasPausedOnceTheMenuNoLongerHoldsTheGame) {
    Times synced = Timing(0.0f, 1.0f, 0.0f);
    synced.syncWithCutscene = true;
    World world(synced, {});
    MusicRig rig(Files(), world.map);
    ASSERT_TRUE(rig.Ready());
    // The playlist's scene is a project whose in-game menu is closed.
    std::shared_ptr<zk::CHierarchy> projectFile = zk::CMorl::Morl()->CreateHierarchy(false, false);
    zk::HierarchyObjectPtr project = projectFile->CreateObject(zk::CProject::GetStaticTypeInfo(), "Project", nullptr);
    ASSERT_TRUE(project);
    rig.Hierarchy().SetProject(project);
    auto& music = rig.Manager();
    zk::TestSupport::LogCapture log;
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    rig.Run(50);
    auto song = rig.Song("L");
    // Paused under the manager, as the menu would: the next frame resumes it.
    song->GetMusic()->Pause();
    EXPECT_FALSE(song->IsActive());
    const auto levels = rig.Run(10);
    EXPECT_TRUE(log.Has('m', "SyncWithCutscene: resume music"));
    EXPECT_TRUE(song->IsActive());
    for (int k = 1; k < 10; ++k) EXPECT_NEAR(levels.left[k], kLevel, 2.0) << k;
    EXPECT_NEAR(music.GetSongPosition(), 0.6f, 0.05f);
    // Without focus nothing is synchronised: the pause stays.
    music.SetActive(false);
    log.Clear();
    for (double level : rig.Run(10).left) EXPECT_EQ(level, 0.0);
    EXPECT_FALSE(log.Contains("SyncWithCutscene"));
    music.SetActive(true);
    for (double level : rig.Run(5).left) EXPECT_NEAR(level, kLevel, 2.0);
    projectFile->Finalize();
}

}  // namespace
