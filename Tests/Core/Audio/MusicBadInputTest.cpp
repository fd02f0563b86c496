// Music data that is wrong: playlists of dead links only, songs whose files
// are missing, songs and playlists deleted while they play, and times that
// are negative or not numbers. Nothing crashes, nothing hangs, and the
// manager's state stays usable.

#include "Core/Source/Morl.h"
#include "Tests/Core/Audio/MusicTestSupport.h"

#include <chrono>
#include <limits>

using namespace musictest;

namespace {

using Times = MusicMap::PlaylistTimes;

const fstest::Files kBadInputFiles = {{"left.wav", AsText(ChannelWave(2.0f, 0))}};

TEST(MusicBadInput, PlaylistOfDeadLinksPlaysNothing) {
    MusicMap map;
    const int lost = map.Add({"CProject_SongLink", "Lost", {{"Song", "4:4:4:4:4:4:4:4:4:4:4"}}});
    const int empty = map.Add({"CProject_SongLink", "Empty", {}});
    map.Add(
        {"CProject_MusicPlaylist", "Dead", {{"Playlist Name", "Dead"}, {"Songs", map.Id(lost) + "|" + map.Id(empty)}}});
    MusicRig rig(kBadInputFiles, map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    zk::TestSupport::LogCapture log;
    music.SetPlaylist(rig.Playlist("Dead"), true, true);
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(log.Has('m', "Song Play ... Fail vol : 1.000000 (<no song>)"));
    music.ForcePlaylist(rig.Playlist("Dead"), true);
    EXPECT_FALSE(music.IsPlaying());
    music.NextSong();
    music.EndForcedPlaylist();
    for (double level : rig.Run(20).left) EXPECT_EQ(level, 0.0);
    EXPECT_EQ(music.GetSongPosition(), 0.0f);
}

TEST(MusicBadInput, MissingMusicFilesAreLoggedAndTheLoopedPlaylistDoesNotHang) {
    MusicMap map;
    const int a = map.Song("A", "gone_a.ogg");
    const int b = map.Song("B", "gone_b.wav");
    const int c = map.Song("C", "left.wav");
    Times times;
    times.delay = 0.05f;
    times.fadeOut = 0.1f;
    map.Playlist("Broken", {map.Link("LA", a), map.Link("LB", b), map.Link("LC", c)}, times);
    MusicRig rig(kBadInputFiles, map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    zk::TestSupport::LogCapture log;
    music.SetPlaylist(rig.Playlist("Broken"), false, false);
    music.Play();  // the delay lets the missing song start, then it is skipped
    EXPECT_TRUE(music.IsPlaying());
    const auto start = std::chrono::steady_clock::now();
    const auto levels = rig.Run(60);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(log.Has('e', "Failed to load music: gone_a.ogg"));
    EXPECT_TRUE(log.Has('e', "Failed to load music: gone_b.wav"));
    EXPECT_EQ(music.GetCurrentSong()->GetName(), "C");
    EXPECT_NEAR(levels.left[59], kLevel, 2.0);
}

TEST(MusicBadInput, EveryFileMissingWithoutDelayStopsAtOnce) {
    MusicMap map;
    map.Playlist("Broken", {map.Link("LA", map.Song("A", "gone.ogg")), map.Link("LB", map.Song("B", ""))}, {});
    MusicRig rig(kBadInputFiles, map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    music.SetPlaylist(rig.Playlist("Broken"), false, false);
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    music.ForcePlaylist(rig.Playlist("Broken"), true);
    EXPECT_FALSE(music.IsPlaying());
    for (double level : rig.Run(10).left) EXPECT_EQ(level, 0.0);
}

TEST(MusicBadInput, SongsAndPlaylistsDeletedWhilePlaying) {
    MusicMap map;
    const int l = map.Song("L", "left.wav");
    map.Playlist("Calm", {map.Link("CalmL", l)}, {});
    MusicRig rig(kBadInputFiles, map);
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    music.SetPlaylist(rig.Playlist("Calm"), false, false);
    music.Play();
    for (double level : rig.Run(10).left) EXPECT_NEAR(level, kLevel, 2.0);
    // The song goes first: its music stops with it, the manager moves on to
    // nothing and stops.
    rig.Hierarchy().DestroyObject(rig.Song("L")->GetObjectSelf());
    for (double level : rig.Run(10).left) EXPECT_EQ(level, 0.0);
    EXPECT_FALSE(music.GetCurrentSong());
    EXPECT_FALSE(music.IsPlaying());
    rig.Hierarchy().DestroyObject(rig.Playlist("Calm")->GetObjectSelf());
    EXPECT_FALSE(music.GetCurrentPlaylist());
    music.Play();
    music.SetActive(false);
    music.SetActive(true);
    music.ExecuteCommand("unloaddata");
    music.ExecuteCommand("loaddata");
    music.ResetPlaylists();
    rig.Run(5);
    EXPECT_FALSE(music.IsPlaying());
}

TEST(MusicBadInput, NegativeAndNonNumericTimesCountAsNone) {
    for (float bad : {-3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        MusicMap map;
        const int l = map.Song("L", "left.wav");
        Times times;
        times.fadeIn = bad;
        times.fadeOut = bad;
        times.delay = bad;
        times.looped = false;
        map.Playlist("Odd", {map.Link("OddL", l)}, times);
        MusicRig rig(kBadInputFiles, map);
        ASSERT_TRUE(rig.Ready());
        auto& music = rig.Manager();
        music.SetPlaylist(rig.Playlist("Odd"), false, false);
        EXPECT_EQ(music.GetFadeInTime(), 0.0f);
        EXPECT_EQ(music.GetFadeOutTime(), 0.0f);
        EXPECT_EQ(music.GetDelayTime(), 0.0f);
        music.Play();
        const auto levels = rig.Run(5);
        for (double level : levels.left) EXPECT_NEAR(level, kLevel, 2.0);
        // The looped first play never ends by itself; "next" ends the
        // unlooped playlist.
        music.NextSong();
        rig.Run(5);
        EXPECT_FALSE(music.IsPlaying());
    }
}

TEST(MusicBadInput, EmptyArgumentsAndCallsOutOfOrderChangeNothing) {
    MusicRig rig(kBadInputFiles, MusicMap());
    ASSERT_TRUE(rig.Ready());
    auto& music = rig.Manager();
    music.SetPlaylist(nullptr, true, true);
    music.ForcePlaylist(nullptr, true);
    music.Play();
    music.NextSong();
    music.Pause();
    music.PauseFor(2.0f);
    music.Stop(true, 1.0f);
    music.EndForcedPlaylist();
    music.SetActive(false);
    music.UnloadAudio();
    music.LoadAudio();
    music.ExecuteCommand("");
    music.ExecuteCommand(std::string(10000, '#'));
    music.Update(0.01f);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(music.IsPaused());
    EXPECT_FALSE(music.IsForced());
    EXPECT_FALSE(music.GetCurrentPlaylist());
    EXPECT_TRUE(music.IsActive());  // nothing played, so focus changed nothing
    zk::DestroyMusicManager();
    EXPECT_FALSE(zk::CMusicManager::GetInstance());
    zk::UpdateMusicManager(0.01f);
    zk::CreateMusicManager(zk::CMorl::Instance()->Link());
    auto created = zk::CMusicManager::GetInstance();
    ASSERT_TRUE(created);
    zk::CreateMusicManager(zk::CMorl::Instance()->Link());
    EXPECT_EQ(zk::CMusicManager::GetInstance(), created);
    EXPECT_FLOAT_EQ(created->GetBaseVolume(), 0.7f);
    EXPECT_FLOAT_EQ(created->GetVolume(), 1.0f);
}

}  // namespace
