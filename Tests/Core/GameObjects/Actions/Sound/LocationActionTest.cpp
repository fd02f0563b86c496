// The location actions over a location loaded with its ambient sounds and
// playlist entries: ambients started, stopped and destroyed, the zoom that
// opens over the location, the ambient volume, and playlists refreshed and
// swapped through the real music manager.

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/ProjectMusicPlaylist.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Map/AmbientSound.h"
#include "Core/Source/GameObjects/Map/Location.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/GameObjects/Actions/Sound/SoundActionWorld.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

namespace soundactiontest {
namespace {

using zk::CAmbientSound;
using zk::CLocation;
using Lines = std::vector<std::string>;

// The location "Place" with the ambient sounds "Birds" (hum.snd at 0.6,
// 0.1 in zooms) and "Wind" (beep.snd), and an entry of another class that
// the location passes over.
zk::HierarchyObjectPtr SndAddPlace(SoundActionWorld& world) {
    auto place = world.Add("CLocation", "Place");
    world.Add("CAmbientSound", "Ambient Sounds_Birds",
              {{"Sound", kHum}, {"Volume", "0.6"}, {"Zoom volume", "0.1"}, {"Pan", "-0.5"}, {"Compatibility", "0"}},
              place);
    world.Add("CAmbientSound", "Ambient Sounds_Wind", {{"Sound", kBeep}}, place);
    world.Add("CLocationPlaylist", "Ambient Sounds_NotASound", {}, place);
    return place;
}

TEST(LocationActions, StartAndStopTheLocationsAmbientSounds) {
    SoundActionWorld world;
    auto place = SndAddPlace(world);
    world.Link(world.Action("CStartLocationAmbientsAction", "Start", {}, "Starter"), "Target", place);
    world.Link(world.Action("CStopLocationAmbientsAction", "Stop", {}, "Stopper"), "Target", place);
    ASSERT_TRUE(world.Load());
    auto location = world.Find<CLocation>("Place");
    std::vector<std::shared_ptr<CAmbientSound>> sounds;
    ASSERT_TRUE(location->CollectAmbientSounds(sounds));
    ASSERT_EQ(sounds.size(), 2u);

    EXPECT_TRUE(world.Fire("Starter"));
    auto birds = world.Find<CAmbientSound>("Ambient Sounds_Birds")->GetInstance();
    auto wind = world.Find<CAmbientSound>("Ambient Sounds_Wind")->GetInstance();
    ASSERT_TRUE(birds && wind);
    EXPECT_FLOAT_EQ(birds->GetVolume(), 0.6f);
    EXPECT_FLOAT_EQ(birds->GetPan(), -0.5f);
    // A running ambient is never started twice.
    EXPECT_TRUE(world.Fire("Starter"));
    EXPECT_EQ(world.Find<CAmbientSound>("Ambient Sounds_Birds")->GetInstance(), birds);
    EXPECT_EQ(world.PlayingCount(), 2u);

    EXPECT_TRUE(world.Fire("Stopper"));
    EXPECT_FALSE(birds->IsActive());
    EXPECT_FALSE(wind->IsActive());
    EXPECT_TRUE(world.Find<CAmbientSound>("Ambient Sounds_Birds"));
    EXPECT_EQ(world.Heard(), (Lines{"OnEnter_Start.OnFired", "OnEnter_Start.OnFired", "OnEnter_Stop.OnFired"}));
}

TEST(LocationActions, StoppingWithDestroySoundsRemovesTheAmbientObjects) {
    SoundActionWorld world;
    auto place = SndAddPlace(world);
    world.Link(world.Action("CStartLocationAmbientsAction", "Start", {}, "Starter"), "Target", place);
    world.Link(world.Action("CStopLocationAmbientsAction", "Stop", {{"Destroy Sounds", "1"}}, "Stopper"), "Target",
               place);
    auto loaded = world.Load();
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(world.Fire("Starter"));
    EXPECT_TRUE(world.Fire("Stopper"));
    world.Frames(1);
    EXPECT_FALSE(projecttest::FindNamed(loaded, "Ambient Sounds_Birds"));
    EXPECT_FALSE(projecttest::FindNamed(loaded, "Ambient Sounds_Wind"));
    EXPECT_TRUE(projecttest::FindNamed(loaded, "Ambient Sounds_NotASound"));
    EXPECT_EQ(world.PlayingCount(), 0u);
}

TEST(LocationActions, TargetsThatNameNoLocationFailWithoutOnFired) {
    SoundActionWorld world;
    auto place = SndAddPlace(world);
    auto other = world.Add("CLogicObject", "NotALocation");
    world.Action("CStartLocationAmbientsAction", "Start");
    world.Link(world.Action("CStopLocationAmbientsAction", "Stop"), "Target", other);
    world.Link(world.Action("CRefreshLocationPlaylistAction", "Refresh"), "Location", place);
    auto loaded = world.Load();
    ASSERT_TRUE(loaded);
    loaded->DestroyObject(world.World().Find("Place"));
    world.Frames(1);
    EXPECT_FALSE(world.Fire());
    EXPECT_TRUE(world.Heard().empty());
}

TEST(LocationActions, AZoomOpenedOverTheLocationFadesItsAmbientsToTheZoomValues) {
    SoundActionWorld world;
    auto place = SndAddPlace(world);
    world.Add("CZoomScene", "Zooms", {{"ZoomSceneMigratedFlag", "true"}});
    world.Add("CZoomContent", "Closeup", {{"Visible", "false"}});
    world.Link(world.Action("CStartLocationAmbientsAction", "Start", {}, "Starter"), "Target", place);
    world.Link(world.Action("CCallFunctionAction", "Opened", {{"Function", "ZoomOpened"}}, "Opener"), "Object", place);
    world.Link(world.Action("CCallFunctionAction", "Closed", {{"Function", "ZoomClosed"}}, "Closer"), "Object", place);
    ASSERT_TRUE(world.Load());
    auto location = world.Find<CLocation>("Place");
    auto content = world.Find<zk::CZoomContent>("Closeup");
    ASSERT_TRUE(world.Fire("Starter"));
    auto birds = world.Find<CAmbientSound>("Ambient Sounds_Birds")->GetInstance();
    ASSERT_TRUE(birds);

    zktest::OpenZoomAtOnce(world.Find<zk::CZoomScene>("Zooms"), content->GetObjectSelf());
    EXPECT_TRUE(world.Fire("Opener"));
    EXPECT_EQ(location->GetOpenedZoomContent(), content);
    world.Frames(45);
    EXPECT_NEAR(birds->GetVolume(), 0.1f, 1e-3f);
    EXPECT_TRUE(birds->IsActive());

    EXPECT_TRUE(world.Fire("Closer"));
    EXPECT_FALSE(location->GetOpenedZoomContent());
    world.Frames(45);
    EXPECT_NEAR(birds->GetVolume(), 0.6f, 1e-3f);
}

TEST(LocationActions, TheAmbientVolumeIsSetAtOnceClampedOrFaded) {
    struct SndAmbientCase {
        const char* volume;
        const char* fade;
        float at;     // the volume the manager reports right after the firing
        float after;  // and after a second of frames
    };
    const SndAmbientCase cases[] = {{"0.4", "0", 0.4f, 0.4f}, {"2", "0", 1.0f, 1.0f}, {"0.2", "0.5", 0.2f, 0.2f}};
    for (const SndAmbientCase& c : cases) {
        SCOPED_TRACE(std::string(c.volume) + " " + c.fade);
        SoundActionWorld world;
        world.Action("CSetAmbientVolumeAction", "Ambient", {{"Volume", c.volume}, {"Fade Time", c.fade}});
        ASSERT_TRUE(world.Load());
        world.Sounds().SetAmbientMasterVolume(1.0f, 0.0f);
        EXPECT_TRUE(world.Fire());
        EXPECT_EQ(world.Heard(), (Lines{"OnEnter_Ambient.OnFired"}));
        EXPECT_FLOAT_EQ(world.Sounds().GetAmbientMasterVolume(), c.at);
        world.Frames(60);
        EXPECT_FLOAT_EQ(world.Sounds().GetAmbientMasterVolume(), c.after);
    }
}

TEST(LocationActions, RefreshPlaysTheLocationsOwnPlaylistOrTheFirstEntry) {
    SoundActionWorld world;
    world.AddMusic();
    auto place = world.Add("CLocation", "Place");
    world.Link(place, "Location Playlist", world.Made("Tunes"));
    auto hall = world.Add("CLocation", "Hall");
    world.Link(world.Add("CLocationPlaylist", "Playlists_First", {}, hall), "Location Playlist", world.Made("Others"));
    world.Link(world.Add("CLocationPlaylist", "Playlists_Second", {}, hall), "Location Playlist", world.Made("Tunes"));
    world.Link(world.Action("CRefreshLocationPlaylistAction", "Place", {}, "InPlace"), "Location", place);
    world.Link(world.Action("CRefreshLocationPlaylistAction", "Hall", {}, "InHall"), "Location", hall);
    ASSERT_TRUE(world.Load());
    auto tunes = world.Find<zk::CProject_MusicPlaylist>("Tunes");
    auto others = world.Find<zk::CProject_MusicPlaylist>("Others");

    EXPECT_TRUE(world.Fire("InPlace"));
    EXPECT_EQ(world.Music().GetCurrentPlaylist(), tunes);
    EXPECT_TRUE(world.Music().IsPlaying());
    EXPECT_TRUE(world.Fire("InHall"));
    EXPECT_EQ(world.Music().GetCurrentPlaylist(), others);
    EXPECT_EQ(world.Heard(), (Lines{"OnEnter_Place.OnFired", "OnEnter_Hall.OnFired"}));
}

TEST(LocationActions, FailingConditionsPassOverAPlaylistToTheFirstEntryThatHolds) {
    SoundActionWorld world;
    world.AddMusic();
    auto place = world.Add("CLocation", "Place");
    world.Link(place, "Location Playlist", world.Made("Tunes"));
    // Checks of a custom condition that holds (it has no conditions of its
    // own): reversed they fail.
    auto yes = world.Add("CCustomCondition", "Yes");
    world.Link(world.Add("CCheckCustomCondition", "Playlist Condition_Never", {{"Reverse", "1"}}, place), "Target",
               yes);
    auto first = world.Add("CLocationPlaylist", "Playlists_First", {}, place);
    world.Link(first, "Location Playlist", world.Made("Tunes"));
    world.Link(world.Add("CCheckCustomCondition", "Conditions_Never", {{"Reverse", "1"}}, first), "Target", yes);
    auto second = world.Add("CLocationPlaylist", "Playlists_Second", {}, place);
    world.Link(second, "Location Playlist", world.Made("Others"));
    world.Link(world.Add("CCheckCustomCondition", "Conditions_Always", {}, second), "Target", yes);
    world.Link(world.Action("CRefreshLocationPlaylistAction", "Refresh"), "Location", place);
    ASSERT_TRUE(world.Load());
    EXPECT_TRUE(world.Fire());
    EXPECT_EQ(world.Music().GetCurrentPlaylist(), world.Find<zk::CProject_MusicPlaylist>("Others"));
    EXPECT_EQ(world.Heard(), (Lines{"OnEnter_Refresh.OnFired"}));
}

TEST(LocationActions, SwapGivesTheLocationAnotherPlaylistForItsNextRefresh) {
    SoundActionWorld world;
    world.AddMusic();
    auto place = world.Add("CLocation", "Place");
    world.Link(place, "Location Playlist", world.Made("Tunes"));
    auto swap = world.Action("CSwapLocationPlaylistAction", "Swap", {{"Force New Track", "1"}}, "Swapper");
    world.Link(swap, "Playlist", world.Made("Others"));
    world.Link(swap, "Location", place);
    world.Link(world.Action("CSwapLocationPlaylistAction", "Clear", {}, "Clearer"), "Location", place);
    world.Action("CSwapLocationPlaylistAction", "Nowhere", {}, "Lost");
    world.Link(world.Action("CRefreshLocationPlaylistAction", "Refresh", {}, "Refresher"), "Location", place);
    ASSERT_TRUE(world.Load());
    auto location = world.Find<CLocation>("Place");
    auto others = world.Find<zk::CProject_MusicPlaylist>("Others");

    // The location is not the one the project shows: only the field changes.
    EXPECT_TRUE(world.Fire("Swapper"));
    EXPECT_EQ(location->m_LocationPlaylist.lock(), others);
    EXPECT_FALSE(world.Music().GetCurrentPlaylist());
    EXPECT_TRUE(world.Fire("Refresher"));
    EXPECT_EQ(world.Music().GetCurrentPlaylist(), others);
    // An empty playlist clears the location's; a location naming nothing is
    // left alone, and both still succeed.
    EXPECT_TRUE(world.Fire("Clearer"));
    EXPECT_FALSE(location->m_LocationPlaylist.lock());
    EXPECT_TRUE(world.Fire("Lost"));
    EXPECT_EQ(world.Heard(), (Lines{"OnEnter_Swap.OnFired", "OnEnter_Refresh.OnFired", "OnEnter_Clear.OnFired",
                                    "OnEnter_Nowhere.OnFired"}));
}

TEST(LocationActions, EnteringSetsTheLocationsSoundAndLeavingPutsItBack) {
    SoundActionWorld world;
    world.AddMusic();
    auto place = SndAddPlace(world);
    ASSERT_TRUE(world.World().Set(place, "Ambient Sounds Volume", "0.5"));
    ASSERT_TRUE(world.World().Set(place, "Music Volume", "0.4"));
    world.Link(place, "Location Playlist", world.Made("Tunes"));
    auto loaded = world.Load();
    ASSERT_TRUE(loaded);
    auto location = world.Find<CLocation>("Place");
    projecttest::TriggerLog events;
    ASSERT_TRUE(events.Listen(location, {"OnEnterLocation", "OnLeaveLocation"}));
    world.Sounds().SetAmbientMasterVolume(0.8f, 0.0f);
    world.Music().SetVolume(0.9f);

    loaded->EnterLocation();
    EXPECT_EQ(events.Heard(), (Lines{"Place.OnEnterLocation"}));
    // The ambient volume moves over a second; the manager answers its goal.
    EXPECT_FLOAT_EQ(world.Sounds().GetAmbientMasterVolume(), 0.5f);
    EXPECT_FLOAT_EQ(world.Music().GetVolume(), 0.4f);
    EXPECT_EQ(world.Music().GetCurrentPlaylist(), world.Find<zk::CProject_MusicPlaylist>("Tunes"));
    auto birds = world.Find<CAmbientSound>("Ambient Sounds_Birds")->GetInstance();
    ASSERT_TRUE(birds);
    EXPECT_TRUE(birds->IsActive());

    loaded->LeaveLocation();
    EXPECT_EQ(events.Heard(), (Lines{"Place.OnEnterLocation", "Place.OnLeaveLocation"}));
    EXPECT_FLOAT_EQ(world.Sounds().GetAmbientMasterVolume(), 0.8f);
    EXPECT_FLOAT_EQ(world.Music().GetVolume(), 0.9f);
    EXPECT_FALSE(birds->IsActive());
    EXPECT_TRUE(world.Find<CAmbientSound>("Ambient Sounds_Birds"));
}

TEST(LocationActions, AnOldFileWithoutZoomValuesTakesThePlainOnes) {
    SoundActionWorld world;
    world.Add("CAmbientSound", "Old", {{"Volume", "0.3"}, {"Pan", "0.7"}, {"Zoom volume", "0.9"}});
    world.Add("CAmbientSound", "Edited", {{"Volume", "0.3"}, {"Zoom volume", "0.9"}, {"Compatibility", "0"}});
    ASSERT_TRUE(world.Load());
    auto old = world.Find<CAmbientSound>("Old");
    EXPECT_FLOAT_EQ(old->m_ZoomVolume, 0.3f);
    EXPECT_FLOAT_EQ(old->m_ZoomPan, 0.7f);
    EXPECT_FLOAT_EQ(world.Find<CAmbientSound>("Edited")->m_ZoomVolume, 0.9f);
}

TEST(LocationActions, APlainLocationTakesNoInputWhenCreated) {
    SoundActionWorld world;
    auto place = world.Add("CLocation", "Place");
    auto location = zk::rtti_pointer_cast<CLocation>(zk::CHierarchyObject::From(place)->GetSelf());
    ASSERT_TRUE(location);
    std::shared_ptr<zk::IProperty> noInput = location->FindProperty("No Input", "");
    ASSERT_TRUE(noInput);
    EXPECT_FALSE(noInput->GetBool());
    location->ApplyCreationDefaults();
    EXPECT_TRUE(noInput->GetBool());
}

TEST(LocationActions, ASimulatedFiringOfEveryClassDoesNothingAndAnswersTrue) {
    SoundActionWorld world;
    world.AddMusic();
    auto place = SndAddPlace(world);
    world.Action("CStopSoundAction", "StopSound", {{"Sound", kBeep}});
    world.Action("CStopSongAction", "StopSong");
    world.Action("CStopSongForTimeAction", "Pause");
    world.Action("CSetMusicVolumeMultiplerAction", "Music", {{"Volume", "0.3"}});
    world.Action("CSetAmbientVolumeAction", "Ambient", {{"Volume", "0.3"}});
    world.Link(world.Action("CStartLocationAmbientsAction", "Start"), "Target", place);
    world.Link(world.Action("CStopLocationAmbientsAction", "Stop", {{"Destroy Sounds", "1"}}), "Target", place);
    world.Link(world.Action("CForcePlaylistAction", "Force"), "Playlist", world.Made("Others"));
    world.Link(world.Action("CRefreshLocationPlaylistAction", "Refresh"), "Location", place);
    world.Link(world.Action("CSwapLocationPlaylistAction", "Swap"), "Location", place);
    ASSERT_TRUE(world.Load());
    const char* names[] = {"StopSound", "StopSong", "Pause", "Music",   "Ambient",
                           "Start",     "Stop",     "Force", "Refresh", "Swap"};
    zk::CActionLogic::SetFakeFireMode(true);
    for (const char* name : names) EXPECT_TRUE(world.ActionAs<zk::CActionLogic>(name)->FireAction()) << name;
    zk::CActionLogic::SetFakeFireMode(false);
    EXPECT_TRUE(world.Heard().empty());
    EXPECT_FLOAT_EQ(world.Music().GetVolume(), 1.0f);
    EXPECT_FALSE(world.Music().GetCurrentPlaylist());
    EXPECT_FLOAT_EQ(world.Sounds().GetAmbientMasterVolume(), 1.0f);
    EXPECT_FALSE(world.Find<CAmbientSound>("Ambient Sounds_Birds")->GetInstance());
    EXPECT_TRUE(world.Find<CAmbientSound>("Ambient Sounds_Wind"));
}

}  // namespace
}  // namespace soundactiontest
