// The music a location plays when the player enters it, chosen by real
// conditions: the location's own playlist under its conditions, else the
// first candidate entry whose conditions hold, else the music goes on; and
// a playlist swapped in by game logic.

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/ProjectSong.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Tests/Core/GameObjects/Map/MAudWorld.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maudtest {
namespace {

using zk::CProject_MusicPlaylist;

struct MAudCandidate {
    const char* playlist;
    std::vector<bool> gates;  // its "Conditions": each holds or fails
    bool allMustHold = true;
};

struct MAudPlaylistCase {
    const char* name;
    const char* own;  // the room's "Location Playlist"; "" for none
    std::vector<bool> ownGates;
    bool ownAllMustHold;
    std::vector<MAudCandidate> candidates;
    const char* expected;  // what plays in the room; the hall plays "Tunes"
};

// The room as the case lays it out; the first "Playlists" entry is an
// object of another class, which the choice passes over.
void MAudLayOutRoom(MAudPlace& room, const MAudPlaylistCase& c) {
    if (*c.own) room.location->m_LocationPlaylist = room.Playlist(c.own);
    room.location->m_AllConditionsMustBeTrue = c.ownAllMustHold;
    for (size_t i = 0; i < c.ownGates.size(); ++i)
        room.AddGate(*room.location, "Playlist Condition", "Gate" + std::to_string(i), c.ownGates[i]);
    room.map.Add<zk::CGameObject>("Playlists_AStray", room.location->GetObjectSelf());
    for (size_t i = 0; i < c.candidates.size(); ++i) {
        const MAudCandidate& candidate = c.candidates[i];
        auto entry = room.AddCandidate("Entry" + std::to_string(i), candidate.playlist);
        ASSERT_TRUE(entry);
        ZarnelTest::SetField(*entry, "All conditions must be true", candidate.allMustHold ? "1" : "0");
        for (size_t g = 0; g < candidate.gates.size(); ++g)
            room.AddGate(*entry, "Conditions", "Gate" + std::to_string(g), candidate.gates[g]);
    }
}

void MAudHallPlaysTunes(MAudPlace& hall) { hall.location->m_LocationPlaylist = hall.Playlist("Tunes"); }

TEST(MAudPlaylist, EnteringPlaysTheOwnPlaylistOrTheFirstCandidateWhoseConditionsHold) {
    const MAudPlaylistCase cases[] = {
        {"own, its empty condition list holds", "Others", {}, false, {{"Thirds", {}}}, "Others"},
        {"own, its condition holds", "Others", {true}, true, {{"Thirds", {}}}, "Others"},
        {"own, any one condition is enough", "Others", {false, true}, false, {{"Thirds", {}}}, "Others"},
        {"own, all required and one fails", "Others", {true, false}, true, {{"Thirds", {}}}, "Thirds"},
        {"own fails, the first holding entry wins",
         "Others",
         {false},
         true,
         {{"Others", {false}}, {"Thirds", {true}}},
         "Thirds"},
        {"no own, two entries hold: the first", "", {}, false, {{"Thirds", {true}}, {"Others", {}}}, "Thirds"},
        {"an entry needing all fails, one needing any holds",
         "",
         {},
         false,
         {{"Others", {true, false}, true}, {"Thirds", {false, true}, false}},
         "Thirds"},
        {"nothing holds: the hall's music goes on", "", {}, false, {{"Others", {false}}}, "Tunes"},
        {"an own playlist that fails and no entries", "Others", {false}, true, {}, "Tunes"},
    };
    for (const MAudPlaylistCase& c : cases) {
        SCOPED_TRACE(c.name);
        MAudGame game([&](MAudPlace& room) { MAudLayOutRoom(room, c); }, MAudHallPlaysTunes);
        ASSERT_TRUE(game.Ready());
        ASSERT_TRUE(game.EnterHall());
        ASSERT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Tunes"));
        std::shared_ptr<zk::CProject_Song> hallSong = game.Music().GetCurrentSong();
        ASSERT_TRUE(hallSong);

        ASSERT_TRUE(game.EnterRoom());
        std::shared_ptr<CProject_MusicPlaylist> expected = game.Playlist(c.expected);
        ASSERT_TRUE(expected);
        EXPECT_EQ(game.Music().GetCurrentPlaylist(), expected);
        EXPECT_TRUE(game.Music().IsPlaying());
        if (expected == game.Playlist("Tunes")) {
            EXPECT_EQ(game.Music().GetCurrentSong(), hallSong) << "the same song plays on";
        }
    }
}

TEST(MAudPlaylist, ASwapPlaysAtOnceOnlyWhenForcedInTheCurrentLocation) {
    MAudGame game([](MAudPlace& room) { room.location->m_LocationPlaylist = room.Playlist("Others"); },
                  MAudHallPlaysTunes);
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    std::shared_ptr<zk::CLocation> place = game.Place();
    ASSERT_TRUE(place);
    ASSERT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Others"));

    // Without a forced new track only the field changes.
    place->SwapPlaylist(game.Playlist("Thirds"), false, true);
    EXPECT_EQ(place->m_LocationPlaylist.lock(), game.Playlist("Thirds"));
    EXPECT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Others"));
    // The next entry plays it.
    ASSERT_TRUE(game.EnterHall());
    ASSERT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Tunes"));
    ASSERT_TRUE(game.EnterRoom());
    place = game.Place();
    ASSERT_TRUE(place);
    EXPECT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Thirds"));

    // Forced in the current location it plays at once.
    place->SwapPlaylist(game.Playlist("Tunes"), true, false);
    EXPECT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Tunes"));
    EXPECT_EQ(game.Music().GetCurrentSong(), game.Playlist("Tunes")->GetCurrentSong());
    EXPECT_TRUE(game.Music().IsPlaying());
    // An empty playlist clears the field and leaves the music alone.
    place->SwapPlaylist(nullptr, true, true);
    EXPECT_FALSE(place->m_LocationPlaylist.lock());
    EXPECT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Tunes"));
}

TEST(MAudPlaylist, ASwapInALocationThePlayerIsNotInOnlyChangesTheField) {
    MAudGame game({}, MAudHallPlaysTunes);
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterHall());
    // A location in a hierarchy of its own, which the project does not show.
    projecttest::FileBuilder other;
    auto location = other.Add<zk::CLocation>("Elsewhere");
    ASSERT_TRUE(location);
    location->SwapPlaylist(game.Playlist("Others"), true, true);
    EXPECT_EQ(location->m_LocationPlaylist.lock(), game.Playlist("Others"));
    EXPECT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Tunes"));
    // The hall's own location, current, takes it at once.
    game.HallPlace()->SwapPlaylist(game.Playlist("Others"), true, true);
    EXPECT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Others"));
}

TEST(MAudPlaylist, RefreshingReChecksTheConditionsDuringPlay) {
    MAudGame game([](MAudPlace& room) {
        room.location->m_LocationPlaylist = room.Playlist("Others");
        room.AddGate(*room.location, "Playlist Condition", "Gate", true);
        room.AddCandidate("Fallback", "Thirds");
    });
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    ASSERT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Others"));
    // The gate object goes away: the own playlist's condition fails now.
    std::shared_ptr<zk::CGameObject> gate = game.Get<zk::CGameObject>("Open");
    ASSERT_TRUE(gate);
    gate->SetVisible(false);
    game.Place()->RefreshPlaylist();
    EXPECT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Thirds"));
    gate->SetVisible(true);
    game.Place()->RefreshPlaylist();
    EXPECT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Others"));
}

}  // namespace
}  // namespace maudtest
