// Playlists loaded from map files: entries built from their song links
// (dead links skipped), weighted draws with the engine's seeded generator,
// sequential order with and without looping, and songs that go away.

#include "Core/Source/Morl.h"
#include "Tests/Core/Audio/MusicTestSupport.h"

#include "ZarnelKernel/Source/Utilities/Random.h"

using namespace musictest;

namespace {

const fstest::Files kFiles = {{"a.wav", AsText(ChannelWave(1.0f, 0))},
                              {"b.wav", AsText(ChannelWave(1.0f, 1))},
                              {"c.wav", AsText(ChannelWave(1.0f, 0, 8000))}};

struct ThreeSongs {
    MusicMap map;
    int a, b, c;
    ThreeSongs() {
        a = map.Song("A", "a.wav");
        b = map.Song("B", "b.wav");
        c = map.Song("C", "c.wav");
    }
};

std::string NameOf(const std::shared_ptr<zk::CProject_Song>& song) { return song ? song->GetName() : "-"; }

TEST(Playlist, WeightedDrawsFollowTheSeededGeneratorAndSkipWeightZero) {
    ThreeSongs songs;
    const int la = songs.map.Link("LA", songs.a, 1.0f);
    const int lb = songs.map.Link("LB", songs.b, 3.0f);
    const int lc = songs.map.Link("LC", songs.c, 0.0f);
    MusicMap::PlaylistTimes times;
    times.random = true;
    songs.map.Playlist("Drawn", {la, lb, lc}, times);
    zk::SRand(2024);
    MusicRig rig(kFiles, songs.map);
    ASSERT_TRUE(rig.Ready());
    auto playlist = rig.Playlist("Drawn");
    ASSERT_TRUE(playlist);
    ASSERT_EQ(playlist->GetEntries().size(), 3u);

    // The same draws by hand: x = r x 4; A while x <= 1, else B.
    zk::Random mirror(2024);
    auto drawByHand = [&] { return mirror.Next() / 32768.0 * 4.0 <= 1.0 ? "A" : "B"; };
    EXPECT_EQ(NameOf(playlist->GetCurrentSong()), drawByHand());  // drawn once at load
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) {
        const std::string drawn = NameOf(playlist->PickNext());
        ASSERT_EQ(drawn, drawByHand()) << i;
        ++counts[drawn];
    }
    EXPECT_NEAR(counts["B"] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(counts["C"], 0);
}

TEST(Playlist, SequentialOrderEndsUnlessLooped) {
    for (bool looped : {false, true}) {
        SCOPED_TRACE(looped);
        ThreeSongs songs;
        const int la = songs.map.Link("LA", songs.a);
        const int lb = songs.map.Link("LB", songs.b);
        const int lc = songs.map.Link("LC", songs.c);
        MusicMap::PlaylistTimes times;
        times.looped = looped;
        songs.map.Playlist("Row", {la, lb, lc}, times);
        MusicRig rig(kFiles, songs.map);
        ASSERT_TRUE(rig.Ready());
        auto playlist = rig.Playlist("Row");
        EXPECT_EQ(NameOf(playlist->GetCurrentSong()), "A");
        std::string order;
        for (int i = 0; i < 5; ++i) order += NameOf(playlist->PickNext());
        EXPECT_EQ(order, looped ? "BCABC" : "BC---");
        EXPECT_EQ(playlist->IndexOf(rig.Song("C")), 2);
        // The manager starts every registered playlist over.
        rig.Manager().ResetPlaylists();
        EXPECT_EQ(playlist->GetCurrentIndex(), 0);
        EXPECT_EQ(NameOf(playlist->GetCurrentSong()), "A");
    }
}

TEST(Playlist, DeadLinksAreSkippedAndSongsThatGoAwayYieldNothing) {
    ThreeSongs songs;
    const int la = songs.map.Link("LA", songs.a);
    const int lost = songs.map.Add({"CProject_SongLink", "Lost", {{"Song", "1:2:3:4:5:6:7:8:9:10:11"}}});
    const int empty = songs.map.Add({"CProject_SongLink", "Empty", {}});
    const int lc = songs.map.Link("LC", songs.c, 2.0f);
    // A song where a link belongs, and an identity of nothing.
    songs.map.Add({"CProject_MusicPlaylist",
                   "Odd",
                   {{"Playlist Name", "Odd"},
                    {"Songs", songs.map.Id(la) + "|" + songs.map.Id(lost) + "|" + songs.map.Id(empty) + "|" +
                                  songs.map.Id(songs.b) + "|9:9:9:9:9:9:9:9:9:9:9|" + songs.map.Id(lc)}}});
    zk::TestSupport::LogCapture log;
    MusicRig rig(kFiles, songs.map);
    ASSERT_TRUE(rig.Ready());
    auto playlist = rig.Playlist("Odd");
    ASSERT_TRUE(playlist);
    ASSERT_EQ(playlist->GetEntries().size(), 2u);
    EXPECT_EQ(playlist->IndexOf(rig.Song("A")), 0);
    EXPECT_EQ(playlist->IndexOf(rig.Song("C")), 1);
    EXPECT_EQ(playlist->IndexOf(rig.Song("B")), -1);
    EXPECT_EQ(playlist->IndexOf(nullptr), -1);
    EXPECT_FLOAT_EQ(playlist->GetEntries()[1].weight, 2.0f);

    // Songs deleted after the load: entries stay, songs are gone.
    rig.Hierarchy().DestroyObject(rig.Song("A")->GetObjectSelf());
    EXPECT_EQ(NameOf(playlist->GetCurrentSong()), "-");
    EXPECT_EQ(NameOf(playlist->PickNext()), "C");
    rig.Hierarchy().DestroyObject(rig.Song("C")->GetObjectSelf());
    playlist->m_Random = true;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(NameOf(playlist->PickNext()), "-");
    playlist->m_Random = false;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(NameOf(playlist->PickNext()), "-");
}

TEST(Playlist, NegativeAndZeroWeightsAreNeverDrawn) {
    ThreeSongs songs;
    const int la = songs.map.Link("LA", songs.a, -5.0f);
    const int lb = songs.map.Link("LB", songs.b, 0.0f);
    const int lc = songs.map.Link("LC", songs.c, 0.5f);
    MusicMap::PlaylistTimes times;
    times.random = true;
    songs.map.Playlist("Skewed", {la, lb, lc}, times);
    MusicRig rig(kFiles, songs.map);
    ASSERT_TRUE(rig.Ready());
    auto playlist = rig.Playlist("Skewed");
    for (int i = 0; i < 200; ++i) ASSERT_EQ(NameOf(playlist->PickNext()), "C") << i;
}

TEST(Playlist, PlaylistsRegisterOnlyWithAManager) {
    ThreeSongs songs;
    songs.map.Playlist("Plain", {songs.map.Link("LA", songs.a)}, {});
    MusicRig rig(kFiles, songs.map);
    ASSERT_TRUE(rig.Ready());
    rig.Manager().RegisterPlaylist(nullptr);  // ignored
    auto playlist = rig.Playlist("Plain");
    playlist->SetCurrentIndex(1);
    rig.Manager().ResetPlaylists();
    EXPECT_EQ(playlist->GetCurrentIndex(), 0);
    // A playlist loaded while no manager exists builds no entries.
    playlist->m_Entries.clear();
    zk::CMusicManager::DestroyInstance();
    playlist->OnLoad();
    EXPECT_TRUE(playlist->GetEntries().empty());
    auto again = zk::CMusicManager::CreateInstance(zk::CMorl::Instance()->Link());
    playlist->OnLoad();
    EXPECT_EQ(playlist->GetEntries().size(), 1u);
}

}  // namespace
