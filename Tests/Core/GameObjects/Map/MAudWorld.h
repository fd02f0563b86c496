#pragma once
// Classes: CMAudSubLocation
// The locations' audio game: a project over real map files played by the
// real project frame (MapGame), its sounds and music heard through the real
// sound and music managers on SDL's audio device (the dummy driver under the
// tests' environment). The screen is 1024 x 768.
//
// The game folder holds the ambient scripts "hum.snd", "wind.snd" and
// "drip.snd" (looped ambient sounds over their own WAV files), the single
// sample "chime.wav" and the song file "tune.ogg". The project holds three
// playlists, "Tunes", "Others" and "Thirds" (looped, no fades or delays),
// each with a song of its own ("TuneSong", "OtherSong", "ThirdSong").
//
// The content has two locations, and the game starts in the main menu:
//   Room (room.morlmap): the scene "RoomScene" with the location "Place",
//     the game objects "Open" (shown: an is-active condition on it holds)
//     and "Shut" (hidden: it fails), the zoom contents "Closeup" and
//     "Drawer" (hidden) with their zoom switchers "ToCloseup" at (100, 100)
//     and "ToDrawer" at (300, 100) (100 x 100 each), and the zoom scene
//     "Zooms" over them, readied as designers ready it once the room is
//     entered (its template frame has no scenarios, so a zoom opens and
//     closes at once);
//   Hall (hall.morlmap): the scene "HallScene" with the location
//     "HallPlace" and its own "Open" and "Shut".
// A test lays out what it needs under each location.

#include "Core/Source/GameObjects/Map/AmbientSound.h"
#include "Core/Source/GameObjects/Map/Location.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zk {
class CMusicManager;
class CProject_MusicPlaylist;
class CSoundInstance;
class CSoundManager;
class CZoomContent;
class CZoomScene;
}  // namespace zk

namespace maudtest {

inline constexpr double kMAudFrame = 0.05;
inline constexpr const char* kMAudHum = "hum.snd";
inline constexpr const char* kMAudWind = "wind.snd";
inline constexpr const char* kMAudDrip = "drip.snd";
inline constexpr const char* kMAudChime = "chime.wav";

using MAudFields = std::map<std::string, std::string>;

// A location class of a game built on the engine's.
class CMAudSubLocation : public zk::CLocation {
    ZK_RTTI_CLASS(CMAudSubLocation)
public:
    CMAudSubLocation() = default;
};

// What a layout writes into: one location's map file.
struct MAudPlace {
    projecttest::MapGameLayout& layout;
    projecttest::FileBuilder& map;
    std::shared_ptr<zk::CNonWideScene2D> scene;
    std::shared_ptr<zk::CLocation> location;

    // A playlist of the project ("Tunes", "Others" or "Thirds").
    std::shared_ptr<zk::CProject_MusicPlaylist> Playlist(const std::string& name) const;
    // Sets the object's fields from their text form.
    static void Set(zk::CHierarchyObject& object, const MAudFields& fields);
    // An ambient sound of the class, "Ambient Sounds_<name>" under the
    // location, with its fields.
    template <class T = zk::CAmbientSound>
    std::shared_ptr<T> AddAmbient(const std::string& name, const MAudFields& fields) {
        std::shared_ptr<T> made = map.Add<T>("Ambient Sounds_" + name, location->GetObjectSelf());
        if (made) Set(*made, fields);
        return made;
    }
    // A candidate "Playlists_<name>" of the location naming the playlist.
    std::shared_ptr<zk::CLocationPlaylist> AddCandidate(const std::string& name, const std::string& playlist);
    // An is-active condition "<list>_<name>" under the owner, on "Open"
    // (holds) or "Shut" (fails).
    void AddGate(zk::CHierarchyObject& owner, const std::string& list, const std::string& name, bool holds);
};

using MAudLayout = std::function<void(MAudPlace&)>;

class MAudGame : private ZarnelTest::GameAudioDevice, public projecttest::MapGame {
public:
    explicit MAudGame(const MAudLayout& room, const MAudLayout& hall = {});
    ~MAudGame();

    // The project runs in the main menu with the audio device open.
    bool Ready() const { return m_Ready; }
    // Enters the room and readies its zoom scene and contents.
    ::testing::AssertionResult EnterRoom();
    ::testing::AssertionResult EnterHall() { return Enter("Hall"); }

    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return In<T>(name);
    }
    std::shared_ptr<zk::CLocation> Place() const { return Get<zk::CLocation>("Place"); }
    std::shared_ptr<zk::CLocation> HallPlace() const { return Get<zk::CLocation>("HallPlace"); }
    // The instance the current map's ambient sound "Ambient Sounds_<name>"
    // plays, or empty.
    std::shared_ptr<zk::CSoundInstance> Instance(const std::string& ambient) const;
    std::shared_ptr<zk::CAmbientSound> Ambient(const std::string& ambient) const {
        return Get<zk::CAmbientSound>("Ambient Sounds_" + ambient);
    }
    std::shared_ptr<zk::CProject_MusicPlaylist> Playlist(const std::string& name) const;
    std::shared_ptr<zk::CZoomScene> Zooms() const;
    std::shared_ptr<zk::CZoomContent> Content(const std::string& name) const;
    // The centre of the named widget on the screen.
    zk::vec2 At(const std::string& name) const;
    // Frames until the time has passed (whole frames of kMAudFrame).
    void Advance(double seconds);

    zk::CSoundManager& Sounds() const;
    zk::CMusicManager& Music() const;
    // The sound manager's playing instances, once a frame of no time has
    // sorted out the stopped ones.
    size_t PlayingCount() const;

    projecttest::LogCapture log;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;

private:
    bool m_Ready = false;
};

}  // namespace maudtest
