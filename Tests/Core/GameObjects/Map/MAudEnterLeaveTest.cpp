// Entering and leaving a location through the real project: the volumes
// the location sets and puts back, one instance per ambient sound however
// often the location is entered, nothing started while the game plays
// itself, the zoom connections made and removed, and a forced playlist
// ended on leaving.

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/GameObjects/Map/MAudWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace maudtest {
namespace {

using zk::CSoundInstance;

constexpr float kMAudVNear = 1e-3f;

void MAudBirds(MAudPlace& room) {
    room.AddAmbient("Birds", {{"Sound", kMAudHum}, {"Volume", "0.6"}, {"Compatibility", "0"}});
}

size_t MAudTimesPlayed(const ZarnelTest::PlayedSounds& played, const std::string& name) {
    const std::vector<std::string> names = played.Names();
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

TEST(MAudEnterLeave, TheLocationsVolumesHoldWhileThePlayerIsThereAndAreGivenBackOnLeaving) {
    struct MAudVolumeCase {
        const char* ambient;  // "Ambient Sounds Volume"
        const char* music;    // "Music Volume"
        float inRoomAmbient;
        float inRoomMusic;
    };
    // 0 leaves the volume as it is; leaving gives back what entering found
    // either way, even after something else changed it in between.
    const MAudVolumeCase cases[] = {{"0.5", "0.4", 0.5f, 0.4f}, {"0", "0", 0.8f, 0.9f}};
    for (const MAudVolumeCase& c : cases) {
        SCOPED_TRACE(std::string(c.ambient) + " " + c.music);
        MAudGame game(
            [&](MAudPlace& room) {
                MAudPlace::Set(*room.location, {{"Ambient Sounds Volume", c.ambient}, {"Music Volume", c.music}});
                MAudBirds(room);
            },
            [](MAudPlace& hall) {
                hall.AddAmbient("Drip", {{"Sound", kMAudDrip}, {"Compatibility", "0"}});
            });
        ASSERT_TRUE(game.Ready());
        game.Sounds().SetAmbientMasterVolume(0.8f, 0.0f);
        game.Music().SetVolume(0.9f);
        ASSERT_TRUE(game.EnterHall());
        ASSERT_TRUE(game.EnterRoom());
        // The ambient volume moves over a second; the manager answers its goal.
        EXPECT_FLOAT_EQ(game.Sounds().GetAmbientMasterVolume(), c.inRoomAmbient);
        EXPECT_FLOAT_EQ(game.Music().GetVolume(), c.inRoomMusic);
        game.Advance(1.0);
        std::shared_ptr<CSoundInstance> birds = game.Instance("Birds");
        ASSERT_TRUE(birds);
        EXPECT_NEAR(birds->GetAmbientFactor(), c.inRoomAmbient, kMAudVNear);

        // Something else changes both volumes while the player is here.
        game.Sounds().SetAmbientMasterVolume(0.2f, 0.0f);
        game.Music().SetVolume(0.1f);
        ASSERT_TRUE(game.EnterHall());
        EXPECT_FLOAT_EQ(game.Sounds().GetAmbientMasterVolume(), 0.8f);
        EXPECT_FLOAT_EQ(game.Music().GetVolume(), 0.9f);
        std::shared_ptr<CSoundInstance> drip = game.Instance("Drip");
        ASSERT_TRUE(drip);
        // The hall's sound hears the ambient volume rise over a second.
        EXPECT_LT(drip->GetAmbientFactor(), 0.8f - 0.1f);
        game.Advance(1.0);
        EXPECT_NEAR(drip->GetAmbientFactor(), 0.8f, kMAudVNear);
        EXPECT_FALSE(birds->IsActive());
    }
}

TEST(MAudEnterLeave, AnAmbientStartsOnEnteringOnlyUnderItsConditions) {
    struct MAudGateCase {
        std::vector<bool> gates;  // its "Conditions": each holds or fails
        bool allMustHold;
        bool starts;
    };
    const MAudGateCase cases[] = {
        {{}, true, true},
        {{true}, true, true},
        {{false}, true, false},
        {{true, false}, true, false},
        {{false, true}, false, true},
        {{false, false}, false, false},
    };
    for (const MAudGateCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gates.size() << " conditions, all " << c.allMustHold);
        MAudGame game([&](MAudPlace& room) {
            auto birds = room.AddAmbient("Birds", {{"Sound", kMAudHum},
                                                   {"Compatibility", "0"},
                                                   {"All conditions must be true", c.allMustHold ? "1" : "0"}});
            ASSERT_TRUE(birds);
            for (size_t i = 0; i < c.gates.size(); ++i)
                room.AddGate(*birds, "Conditions", "Gate" + std::to_string(i), c.gates[i]);
        });
        ASSERT_TRUE(game.Ready());
        ASSERT_TRUE(game.EnterRoom());
        EXPECT_EQ(game.Instance("Birds") != nullptr, c.starts);
        EXPECT_EQ(game.Ambient("Birds")->Start(nullptr), c.starts);
        EXPECT_EQ(game.PlayingCount(), c.starts ? 1u : 0u);
    }
}

TEST(MAudEnterLeave, ASingleSampleFilePlaysAsAnAmbientToo) {
    MAudGame game([](MAudPlace& room) {
        room.AddAmbient("Chime", {{"Sound", kMAudChime}, {"Volume", "0.5"}, {"Pan", "0.4"}, {"Compatibility", "0"}});
    });
    ASSERT_TRUE(game.Ready());
    ZarnelTest::PlayedSounds played;
    ASSERT_TRUE(game.EnterRoom());
    std::shared_ptr<CSoundInstance> chime = game.Instance("Chime");
    ASSERT_TRUE(chime);
    EXPECT_TRUE(chime->IsActive());
    EXPECT_NEAR(chime->GetVolume(), 0.5f, kMAudVNear);
    EXPECT_NEAR(chime->GetPan(), 0.4f, kMAudVNear);
    EXPECT_EQ(MAudTimesPlayed(played, kMAudChime), 1u);
    ASSERT_TRUE(game.EnterHall());
    EXPECT_FALSE(chime->IsActive());
}

TEST(MAudEnterLeave, EnteringAgainWithoutLeavingKeepsTheOneRunningInstance) {
    MAudGame game(MAudBirds);
    ASSERT_TRUE(game.Ready());
    ZarnelTest::PlayedSounds played;
    ASSERT_TRUE(played.IsListening());
    ASSERT_TRUE(game.EnterRoom());
    std::shared_ptr<CSoundInstance> birds = game.Instance("Birds");
    ASSERT_TRUE(birds);
    EXPECT_EQ(game.PlayingCount(), 1u);

    game.Place()->EnterLocation();
    game.Frames(2, kMAudFrame);
    EXPECT_EQ(game.Instance("Birds"), birds);
    EXPECT_TRUE(birds->IsActive());
    EXPECT_EQ(game.PlayingCount(), 1u);
    EXPECT_EQ(MAudTimesPlayed(played, kMAudHum), 1u);
    // The zoom scene is still connected once.
    std::shared_ptr<zk::CHierarchyObject> zooms = game.Zooms();
    EXPECT_EQ(ZarnelTest::CountConnections(zooms, "OnShowFirst", game.Place(), "ZoomOpened"), 1);
    EXPECT_EQ(ZarnelTest::CountConnections(zooms, "OnHideLast", game.Place(), "ZoomClosed"), 1);
}

TEST(MAudEnterLeave, WhileTheGamePlaysItselfNothingStartsAndTheStartStillSucceeds) {
    MAudGame game(MAudBirds);
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    game.Current()->LeaveLocation();
    EXPECT_FALSE(game.Instance("Birds"));
    ZarnelTest::PlayedSounds played;
    ASSERT_TRUE(game.project->FastForward(nullptr, false));
    ASSERT_TRUE(game.project->IsFastForwarding());
    game.Current()->EnterLocation();
    EXPECT_TRUE(game.Ambient("Birds")->Start(nullptr));
    EXPECT_FALSE(game.Instance("Birds"));
    EXPECT_EQ(game.PlayingCount(), 0u);
    EXPECT_TRUE(played.Names().empty());

    game.project->StopFastForward();
    game.Place()->StartAmbientSounds();
    ASSERT_TRUE(game.Instance("Birds"));
    EXPECT_EQ(MAudTimesPlayed(played, kMAudHum), 1u);
}

TEST(MAudEnterLeave, LeavingWithAZoomOpenDisconnectsAndStopsTheSoundsWithoutDestroyingThem) {
    MAudGame game([](MAudPlace& room) {
        MAudBirds(room);
        room.AddAmbient("Wind", {{"Sound", kMAudWind}, {"Compatibility", "0"}});
    });
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    std::shared_ptr<zk::CHierarchyObject> zooms = game.Zooms();
    std::shared_ptr<zk::CLocation> place = game.Place();
    EXPECT_EQ(ZarnelTest::CountConnections(zooms, "OnShowFirst", place, "ZoomOpened"), 1);
    EXPECT_EQ(ZarnelTest::CountConnections(zooms, "OnHideLast", place, "ZoomClosed"), 1);
    zktest::OpenZoomAtOnce(game.Zooms(), game.Content("Closeup")->GetObjectSelf());
    ASSERT_EQ(place->GetOpenedZoomContent(), game.Content("Closeup"));
    std::shared_ptr<CSoundInstance> birds = game.Instance("Birds");
    std::shared_ptr<CSoundInstance> wind = game.Instance("Wind");
    ASSERT_TRUE(birds && wind);

    game.Current()->LeaveLocation();
    EXPECT_EQ(ZarnelTest::CountConnections(zooms, "OnShowFirst", place, "ZoomOpened"), 0);
    EXPECT_EQ(ZarnelTest::CountConnections(zooms, "OnHideLast", place, "ZoomClosed"), 0);
    EXPECT_FALSE(birds->IsActive());
    EXPECT_FALSE(wind->IsActive());
    EXPECT_FALSE(game.Instance("Birds"));
    EXPECT_EQ(game.PlayingCount(), 0u);
    game.Frames(1, kMAudFrame);
    EXPECT_TRUE(game.Ambient("Birds"));
    EXPECT_TRUE(game.Ambient("Wind"));
    // The zoom closing now no longer reaches the location, which keeps the
    // zoom it knew.
    ASSERT_TRUE(zktest::CloseZoomAtOnce(game.Zooms()));
    EXPECT_EQ(place->GetOpenedZoomContent(), game.Content("Closeup"));
    EXPECT_FALSE(game.Instance("Birds"));
}

TEST(MAudEnterLeave, StoppingOneAmbientLeavesAnotherPlayOfTheSameSound) {
    MAudGame game([](MAudPlace& room) {
        MAudBirds(room);
        room.AddAmbient("MoreBirds", {{"Sound", kMAudHum}, {"Volume", "0.3"}, {"Compatibility", "0"}});
    });
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    std::shared_ptr<CSoundInstance> birds = game.Instance("Birds");
    std::shared_ptr<CSoundInstance> more = game.Instance("MoreBirds");
    ASSERT_TRUE(birds && more);
    ASSERT_NE(birds, more);
    ASSERT_EQ(game.PlayingCount(), 2u);

    game.Ambient("Birds")->Stop();
    EXPECT_FALSE(game.Instance("Birds"));
    EXPECT_FALSE(birds->IsActive());
    EXPECT_TRUE(more->IsActive());
    // The manager no longer counts it as playing, before any frame.
    EXPECT_EQ(game.Sounds().GetPlayingCount(), 1u);
    game.Frames(2, kMAudFrame);
    EXPECT_TRUE(more->IsActive());
    EXPECT_EQ(game.Instance("MoreBirds"), more);
}

TEST(MAudEnterLeave, AnAmbientSoundTakenOutOfTheMapStopsItsInstance) {
    MAudGame game(MAudBirds);
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    std::shared_ptr<CSoundInstance> birds = game.Instance("Birds");
    ASSERT_TRUE(birds);
    game.Current()->DestroyObject(game.Ambient("Birds")->GetObjectSelf());
    game.Frames(1, kMAudFrame);
    EXPECT_FALSE(game.Ambient("Birds"));
    EXPECT_FALSE(birds->IsActive());
    EXPECT_EQ(game.PlayingCount(), 0u);
}

TEST(MAudEnterLeave, WithoutTheManagersTheLocationLeavesSoundAndMusicAlone) {
    MAudGame game([](MAudPlace& room) {
        MAudBirds(room);
        room.location->m_LocationPlaylist = room.Playlist("Others");
        MAudPlace::Set(*room.location, {{"Ambient Sounds Volume", "0.5"}, {"Music Volume", "0.4"}});
    });
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    std::shared_ptr<CSoundInstance> birds = game.Instance("Birds");
    ASSERT_TRUE(birds);
    // The test keeps the managers' work alive while they are gone.
    std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance();
    std::shared_ptr<zk::CMusicManager> music = zk::CMusicManager::GetInstance();
    ASSERT_TRUE(sounds && music);
    ASSERT_EQ(music->GetCurrentPlaylist(), game.Playlist("Others"));
    zk::CSoundManager::DestroyInstance();
    zk::CMusicManager::DestroyInstance();

    // Stopping without a manager stops the instance itself.
    game.Ambient("Birds")->Stop();
    EXPECT_FALSE(birds->IsActive());
    EXPECT_FALSE(game.Ambient("Birds")->Start(nullptr));
    game.Place()->SwapPlaylist(game.Playlist("Thirds"), true, true);
    EXPECT_EQ(game.Place()->m_LocationPlaylist.lock(), game.Playlist("Thirds"));
    game.Place()->RefreshPlaylist();
    game.Place()->LeaveLocation();
    game.Place()->EnterLocation();
    EXPECT_FALSE(game.Instance("Birds"));
    EXPECT_EQ(music->GetCurrentPlaylist(), game.Playlist("Others"));
    EXPECT_FLOAT_EQ(sounds->GetAmbientMasterVolume(), 0.5f);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.4f);

    zk::CSoundManager::CreateInstance(zk::CMorl::Instance()->Link());
    zk::CMusicManager::CreateInstance(zk::CMorl::Instance()->Link());
}

TEST(MAudEnterLeave, LeavingEndsAPlaylistForcedInTheLocation) {
    MAudGame game([](MAudPlace& room) { room.location->m_LocationPlaylist = room.Playlist("Others"); });
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.EnterRoom());
    ASSERT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Others"));
    game.Music().ForcePlaylist(game.Playlist("Thirds"), true);
    game.Music().Play();
    ASSERT_TRUE(game.Music().IsForced());
    ASSERT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Thirds"));

    ASSERT_TRUE(game.EnterHall());
    EXPECT_FALSE(game.Music().IsForced());
    EXPECT_EQ(game.Music().GetCurrentPlaylist(), game.Playlist("Others"));
    EXPECT_TRUE(game.Music().IsPlaying());
}

}  // namespace
}  // namespace maudtest
