#pragma once
// The options dialog played over real files through the real project: the
// map game's main menu and dialogs map, with the dialogs map holding
//   Options        the options dialog: bars "MusicBar", "SoundBar",
//                  "VoiceBar" (optional), check boxes "FullscreenBox",
//                  "AspectBox" (under "AspectParent"), "VoiceoversBox",
//                  "VibrationsBox", "TutorialBox", "LeftHandedBox", "HDBox",
//                  "ExpertBox" (optional), the toggle button "CursorToggle",
//                  buttons "OKButton", "CancelButton", "ChangeDifficulty"
//                  (optional), the label "DifficultyLabel", the widget
//                  "RestartInfo"
//   GammaDialog    the gamma sub-dialog with the bar "GammaBar" and the
//                  button "GammaReset"
//   ResetQuestion, NoHD, BadScreen (the bad-screen-size notice), and the
//   difficulty dialogs the setup asks for
// The project has two predefined difficulties ("Easy" and "Hard") and a
// custom level name; the voice-over sample "vo_sample.snd" and the click
// sound "click.snd" play a short tone. The player "Alice" is active, her
// profile written to the temporary data folder; an SDL offscreen window's
// input source feeds the game's input.

#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace zk {
class COptionsDialog;
class CPredefinedGameDifficulty;
class IProfile;
}  // namespace zk

namespace optionstest {

inline constexpr const char* kVoiceSample = "vo_sample";
inline constexpr const char* kClickSound = "click.snd";
inline constexpr const char* kEasyName = "LEVEL_EASY";
inline constexpr const char* kHardName = "LEVEL_HARD";
inline constexpr const char* kCustomName = "LEVEL_CUSTOM";
inline constexpr float kDefaultSoundVolume = 0.4f;
inline constexpr float kDefaultGamma = 1.2f;

struct SOptionsSetup {
    bool voiceBar = true;
    bool expertBox = true;
    bool changeDifficulty = false;
    bool difficultySettings = true;
    // The difficulty dialogs the button may open: "LevelDialog" (the level
    // dialog, with "LevelOK" and "LevelCancel") and "DifficultyDialog" (the
    // play-game difficulty dialog).
    bool levelDialog = false;
    bool playGameDialog = false;
    // "Native Resolution" of the project: the window's base size.
    uint32_t nativeResolution = 1;
    std::string levelTexts[3] = {"TEXT_CASUAL", "TEXT_ADVANCED", "TEXT_EXPERT"};
};

// Writes the options game's files: the project, the menu, the dialogs map
// with the options and its sub-dialogs, the sounds.
void LayOutOptions(projecttest::MapGameLayout& layout, const SOptionsSetup& setup);

// The audio device, made before and gone after the game that plays on it.
struct OptionsAudio {
    ZarnelTest::GameAudioDevice device;
};

class OptionsGame : private OptionsAudio, public projecttest::MapGame {
public:
    explicit OptionsGame(const SOptionsSetup& setup = {});
    ~OptionsGame();

    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        std::shared_ptr<T> found = projecttest::FindAs<T>(project->GetDialogHierarchy(0), name);
        return found ? found : In<T>(name);
    }
    std::shared_ptr<zk::COptionsDialog> Options() const;
    // The options shown in the current map and their fade over.
    bool ShowOptions();
    // Frames as the host runs them: each followed by a dispatch pass.
    void HostFrames(int count = 1);
    // A left click on the middle of the widget through SDL events of the
    // window, a frame after each event.
    void SdlClick(const std::string& widget);
    void SdlKey(SDL_Keycode key, SDL_Scancode scancode);
    // The active player.
    static std::shared_ptr<zk::IProfile> Profile();
    // The player's profile file on disk.
    std::string ProfileFile() const;
    std::shared_ptr<zk::CPredefinedGameDifficulty> Level(const std::string& name) const;

    bool audio = false;
    HostTest::WindowedApplication host;

private:
    void SdlFrame();
};

}  // namespace optionstest
