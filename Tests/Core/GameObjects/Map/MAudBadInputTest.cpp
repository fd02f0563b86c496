// Names from data that climb out of the game folder: an ambient sound's
// "Sound" and a playlist's song file. The files exist beside the game
// folder; the file layer refuses them with a log line and nothing plays,
// while the location's other sounds and music go on as usual.

#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/ProjectSong.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Core/GameObjects/Map/MAudWorld.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maudtest {
namespace {

// The files one folder above the game folder, where data must not reach.
void MAudWriteOutside(const std::string& game) {
    const std::string outside = game + "/..";
    ZarnelTest::WriteFileBytes(outside + "/outside.wav", audiotest::SquareWave(2.0f, 60, 9000));
    ZarnelTest::WriteFileBytes(
        outside + "/outside.snd",
        "<Sound Looped=\"1\"><CSample><CSampleFile FileName=\"outside.wav\"/></CSample></Sound>");
    ZarnelTest::WriteFileBytes(outside + "/outside.ogg",
                               audiotest::EncodeVorbis(audiotest::TonePcm(44100, 2, 44100, 440.0), 2, 44100));
}

// The low-level sounds of the instance's samples.
std::vector<std::shared_ptr<zk::ISoundLow>> MAudLowSounds(const std::shared_ptr<zk::CSoundInstance>& instance) {
    std::vector<std::shared_ptr<zk::ISoundLow>> sounds;
    if (instance) instance->CollectLowSounds(sounds);
    return sounds;
}

TEST(MAudBadInput, AnAmbientSoundOutsideTheGameFolderIsRefusedAndTheOthersPlay) {
    struct MAudOutsideCase {
        const char* sound;
        const char* logged;  // a line the refusal leaves
    };
    // A script outside is not found; a sample outside is refused when its
    // data is read.
    const MAudOutsideCase cases[] = {
        {"../outside.snd", "Failed to open file ../outside.snd"},
        {"../outside.wav", "Refused to open \"../outside.wav\": data may only name files inside the game folder"},
    };
    for (const MAudOutsideCase& c : cases) {
        SCOPED_TRACE(c.sound);
        MAudGame game([&](MAudPlace& room) {
            MAudWriteOutside(room.layout.folder);
            room.AddAmbient("Outside", {{"Sound", c.sound}, {"Compatibility", "0"}});
            room.AddAmbient("Birds", {{"Sound", kMAudHum}, {"Compatibility", "0"}});
        });
        ASSERT_TRUE(game.Ready());
        ASSERT_FALSE(ZarnelTest::ReadFileBytes(game.world.Game() + "/../outside.wav").empty()) << "the file is there";
        game.log.Clear();
        ASSERT_TRUE(game.EnterRoom());
        EXPECT_TRUE(game.log.Has('e', c.logged));
        EXPECT_FALSE(game.Instance("Outside"));
        EXPECT_TRUE(game.Instance("Birds"));
        EXPECT_EQ(game.PlayingCount(), 1u);

        // Asked again: no sample data is read from outside, so nothing can
        // be heard, and nothing is left playing after a frame.
        game.Ambient("Outside")->Start(nullptr);
        for (const std::shared_ptr<zk::ISoundLow>& low : MAudLowSounds(game.Instance("Outside"))) {
            EXPECT_FALSE(low->IsLoaded());
            EXPECT_FALSE(low->IsPlaying());
        }
        game.Frames(1, kMAudFrame);
        EXPECT_FALSE(game.Instance("Outside"));
        EXPECT_EQ(game.PlayingCount(), 1u);
        EXPECT_TRUE(game.Instance("Birds")->IsActive());
    }
}

TEST(MAudBadInput, ASongFileOutsideTheGameFolderIsRefusedAndNothingPlays) {
    MAudGame game([](MAudPlace& room) {
        MAudWriteOutside(room.layout.folder);
        auto song = room.layout.file.Add<zk::CProject_Song>("OutsideSong");
        ZarnelTest::SetField(*song, "Filename", "../outside.ogg");
        auto link = room.layout.file.Add<zk::CProject_SongLink>("OutsideLink");
        ZarnelTest::SetField(*link, "Song", projecttest::IdOf(*song));
        auto playlist = room.layout.file.Add<zk::CProject_MusicPlaylist>("Outsiders");
        MAudPlace::Set(*playlist, {{"Playlist Name", "Outsiders"},
                                   {"Fade In Time", "0"},
                                   {"Fade Out Time", "0"},
                                   {"Delay Time", "0"},
                                   {"Songs", projecttest::IdOf(*link)}});
        room.location->m_LocationPlaylist = playlist;
    });
    ASSERT_TRUE(game.Ready());
    ASSERT_FALSE(ZarnelTest::ReadFileBytes(game.world.Game() + "/../outside.ogg").empty()) << "the file is there";
    game.log.Clear();
    ASSERT_TRUE(game.EnterRoom());
    game.Advance(0.5);
    EXPECT_TRUE(game.log.Contains("Refused to open \"../outside.ogg\""));
    EXPECT_TRUE(game.log.Contains("Failed to load music: ../outside.ogg"));
    // The location asked for its playlist; its song has nothing to play.
    EXPECT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Outsiders"));
    std::shared_ptr<zk::CProject_Song> song = game.Playlist("Outsiders")->GetCurrentSong();
    ASSERT_TRUE(song);
    EXPECT_FALSE(song->GetMusic());
    EXPECT_FLOAT_EQ(game.Music().GetSongPosition(), 0.0f);
}

}  // namespace
}  // namespace maudtest
