#pragma once
// The movie panel tests' game: a project whose main menu (written by the
// engine's writer, loaded from disk by the project) holds movie panels of
// both classes, the track scenarios they drive with the dials those turn,
// two 2D scenes (a wide and a non-wide one) and the music: a song, its link
// and the playlist "Tunes". The game folder has a Theora movie and a
// stop-motion animation made at test time, generated WAV files with their
// sound scripts, and a damaged movie. The renderer is the null back end
// reading the game's files; sounds and music play on SDL's audio device
// (the dummy driver under the tests' environment), so they advance with the
// wall clock.

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/MoviePanel.h"
#include "Core/Source/Widgets/MoviePanel2.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/ProjectGame.h"
#include "Tests/Support/Game/StopMotionReader.h"

#include <memory>
#include <string>

namespace zk {
class CGfxAnimatedElement;
class CGfxMoviePanel;
class CSoundInstance;
class CSoundManager;
}  // namespace zk

namespace mptest {

using namespace zk;

// The movies of the game folder.
inline constexpr const char* kClipMovie = "clip.ogv";         // 8 frames at 4 a second: 2 s
inline constexpr const char* kLongMovie = "long.ogv";         // 16 frames at 4 a second: 4 s
inline constexpr const char* kStopMotion = "walk.morlimage";  // 6 frames of 0.1 s
inline constexpr int kMovieWidth = 64;
inline constexpr int kMovieHeight = 48;
// The soundtracks: "track.snd" plays "track.wav" (3 s), "brief.snd" plays
// "brief.wav" (1 s); the music's song is "song.wav" (8 s).
inline constexpr float kTrackSeconds = 3.0f;
inline constexpr float kBriefSeconds = 1.0f;

// Panels of the menu (all 100 x 100 unless said):
// - "MusicMovie" (CMoviePanel, clip.ogv, "Time Offset" 0.25, scenario
//   "MusicTrack" turning "MusicDial");
// - "HiddenStopMotion" (CMoviePanel, walk.morlimage, hidden) and
//   "HiddenTheora" (CMoviePanel2, clip.ogv, "AV Sync" off, hidden);
// - "Soundtracked" (CMoviePanel2, long.ogv, "track.snd", "Time Offset"
//   -1.5, scenario "SoundTrack" turning "SoundDial");
// - "Briefed" (CMoviePanel2, long.ogv, "brief.snd");
// - "Unsynced" (CMoviePanel2, long.ogv, "track.snd", "AV Sync" off,
//   scenario "OwnTrack" turning "OwnDial");
// - "EndsEarly" (CMoviePanel2, walk.morlimage, "track.snd");
// - "Missing" (CMoviePanel2, "gone.ogv", "track.snd") and "Corrupt"
//   (CMoviePanel, "broken.ogv");
// - 1366 x 768 CMoviePanel2 panels of clip.ogv with "Fullscreen movie":
//   "FitWide" in the wide scene "Wide", "FitNarrow" in the non-wide scene
//   "Narrow", "FitNoScene" under the root; "FitOff" in "Wide" without the
//   flag.
// Every scenario runs 10 s and turns its dial linearly, one radian a
// second, so a dial's rotation reads back the time its tracks were applied
// at; its fire-actions track "Cues" logs CueText(scenario, time) when the
// scenario's time passes kFirstCue and kSecondCue.
inline constexpr float kScenarioSeconds = 10.0f;
inline constexpr float kFirstCue = 0.5f;
inline constexpr float kSecondCue = 1.0f;
std::string CueText(const std::string& scenario, float time);

class MPGame : private ZarnelTest::GameAudioDevice, public projecttest::ProjectGame {
public:
    MPGame();
    ~MPGame();

    std::shared_ptr<CHierarchy> Menu() const { return Current(); }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return projecttest::FindAs<T>(Menu(), name);
    }
    std::shared_ptr<CMoviePanel> Movie(const std::string& name) const { return Find<CMoviePanel>(name); }
    std::shared_ptr<CMoviePanel2> Movie2(const std::string& name) const { return Find<CMoviePanel2>(name); }
    std::shared_ptr<CScenario> Scenario(const std::string& name) const { return Find<CScenario>(name); }
    // The rotation of a dial: the time its scenario last applied.
    float Dial(const std::string& name) const;

    // Project frames of a 60th of a second; with realTime each frame also
    // waits that long, so sounds advance as the frames do.
    void Frames(int count, bool realTime = false);
    // Starts the playlist "Tunes" and runs frames until its song is heard
    // (false when it never starts).
    bool StartMusic();
    CMusicManager& Music() const;
    CSoundManager& Sounds() const;
    bool IsAudioOpen() const { return GameAudioDevice::IsOpen(); }

private:
    void WriteFiles();

    ZarnelTest::StopMotionReader m_Reader;
};

// The animated source behind a panel's image, and the movie panel among
// them.
std::shared_ptr<CGfxAnimatedElement> SourceOf(CPanel& panel);
std::shared_ptr<CGfxMoviePanel> MovieOf(CPanel& panel);
// The play position of a sound's first voice, seconds (-1 without one).
float VoicePosition(const std::shared_ptr<CSoundInstance>& sound);

using ZarnelTest::FieldText;
using ZarnelTest::SetField;

}  // namespace mptest
