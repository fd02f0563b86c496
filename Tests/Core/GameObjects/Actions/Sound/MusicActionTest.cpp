// The music actions over the real music manager playing an Ogg Vorbis song
// of a playlist loaded with the hierarchy: stop, pause for a time, the
// volume multiplier, the forced playlist, and a missing manager.

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/GameObjects/Actions/Sound/SoundActionWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace soundactiontest {
namespace {

using Lines = std::vector<std::string>;

// Starts the playlist "Tunes" and gives the song frames until it plays.
bool SndStartTunes(SoundActionWorld& world) {
    auto tunes = world.Find<zk::CProject_MusicPlaylist>("Tunes");
    if (!tunes) return false;
    world.Music().SetPlaylist(tunes, false, false);
    world.Music().Play();
    for (int i = 0; i < 100 && !world.Music().IsPlaying(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.Frames(1);
    }
    return world.Music().IsPlaying();
}

TEST(MusicActions, StopSongStopsThePlayingSong) {
    SoundActionWorld world;
    world.AddMusic();
    world.Action("CStopSongAction", "Stop");
    ASSERT_TRUE(world.Load());
    ASSERT_TRUE(SndStartTunes(world));
    EXPECT_TRUE(world.Fire());
    EXPECT_EQ(world.Heard(), (Lines{"OnEnter_Stop.OnFired"}));
    EXPECT_FALSE(world.Music().IsPlaying());
    // The fade-out of the playlist silences the stop.
    EXPECT_GE(world.Music().GetQuietTime(), 0.5f);
}

TEST(MusicActions, StopSongForTimeWithTheDefaultPausesForOneSecond) {
    SoundActionWorld world;
    world.AddMusic();
    world.Action("CStopSongForTimeAction", "Pause");
    ASSERT_TRUE(world.Load());
    ASSERT_TRUE(SndStartTunes(world));
    world.log.Clear();
    EXPECT_TRUE(world.Fire());
    EXPECT_EQ(world.Heard(), (Lines{"OnEnter_Pause.OnFired"}));
    EXPECT_EQ(world.log.Count('m', "Song pause for 1.000000 sec"), 1u);
    EXPECT_GE(world.Music().GetQuietTime(), 0.5f);
}

TEST(MusicActions, TheVolumeMultiplierIsClampedByTheManager) {
    const std::pair<const char*, float> cases[] = {{"2", 1.0f}, {"0.25", 0.25f}, {"-1", 0.0f}};
    for (const auto& [entered, applied] : cases) {
        SCOPED_TRACE(entered);
        SoundActionWorld world;
        world.Action("CSetMusicVolumeMultiplerAction", "Volume", {{"Volume", entered}});
        ASSERT_TRUE(world.Load());
        EXPECT_TRUE(world.Fire());
        EXPECT_EQ(world.Heard(), (Lines{"OnEnter_Volume.OnFired"}));
        EXPECT_FLOAT_EQ(world.Music().GetVolume(), applied);
    }
}

TEST(MusicActions, ForcePlaylistSwitchesAtOnceAndStartsIt) {
    SoundActionWorld world;
    world.AddMusic();
    auto force = world.Action("CForcePlaylistAction", "Force", {{"Stop On Location Leave", "1"}});
    world.Action("CForcePlaylistAction", "Unset");
    world.Link(force, "Playlist", world.Made("Others"));
    ASSERT_TRUE(world.Load());
    ASSERT_TRUE(SndStartTunes(world));
    world.log.Clear();
    EXPECT_TRUE(world.Fire());
    EXPECT_EQ(world.Heard(), (Lines{"OnEnter_Force.OnFired"}));
    auto others = world.Find<zk::CProject_MusicPlaylist>("Others");
    EXPECT_EQ(world.Music().GetCurrentPlaylist(), others);
    EXPECT_EQ(world.Music().GetStoredPlaylist(), world.Find<zk::CProject_MusicPlaylist>("Tunes"));
    EXPECT_TRUE(world.Music().IsForced());
    EXPECT_TRUE(world.Music().IsRestorable());
    EXPECT_TRUE(world.Music().IsPlaying());
    EXPECT_EQ(world.log.Count('m', "ForcePlaylist to ... Others (cur:playing)"), 1u);
}

TEST(MusicActions, WithoutAMusicManagerTheActionsFail) {
    SoundActionWorld world;
    world.AddMusic();
    world.Action("CStopSongAction", "Stop");
    world.Action("CStopSongForTimeAction", "Pause");
    world.Action("CSetMusicVolumeMultiplerAction", "Volume", {{"Volume", "0.5"}});
    auto force = world.Action("CForcePlaylistAction", "Force");
    world.Action("CSwapLocationPlaylistAction", "Swap");
    world.Link(force, "Playlist", world.Made("Tunes"));
    ASSERT_TRUE(world.Load());
    zk::CMusicManager::DestroyInstance();
    EXPECT_FALSE(world.Fire());
    EXPECT_TRUE(world.Heard().empty());
    zk::CMusicManager::CreateInstance(zk::CMorl::Instance()->Link());
}

}  // namespace
}  // namespace soundactiontest
