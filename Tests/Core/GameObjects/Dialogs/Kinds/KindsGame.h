#pragma once
// A game for the dialog kinds, played over real map files through the real
// project with the dummy audio driver:
//   menu.morlmap    "MenuScene" with the menu action "MainMenuShowMenu"
//   level1.morlmap  "Level1Scene", showing (0, 0) to (1024, 768), with the
//                   menu action "LevelShowMenu"
//   dialogs.morlmap the map game's dialogs, with the in-game menu "Menu"
//                   given the buttons "Continue1", "Continue2", "Options",
//                   "Help" and "BackToMenu", and the quit question "Quit"
//                   given "QuitOK" and "QuitCancel"; then the noted info
//                   dialog "Info" ("InfoOK", exit widget "InfoExit"), the
//                   noted question "Question" ("QuestionOK",
//                   "QuestionCancel"), the question "Calm" that does not
//                   hold the game, the question "Bare" without buttons, the
//                   back-to-menu question "BackQuestion" ("BackQuestionOK",
//                   "BackQuestionCancel"), the help "HelpPage", the options
//                   "OptionsPage" and the minigame help "MGHelp" (label
//                   "MGHelpLabel"), each as the options say.
// Noted dialogs and note actions ("<event>_<dialog>") write into the
// journal that the test's trigger logs share.

#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PlayedSounds.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CWidget;
}  // namespace zk

namespace dlgkinds {

struct KindsOptions {
    bool optionsDialog = true;
    bool helpDialog = true;
    bool backQuestion = true;
    // The in-game menu's "Widget Over Sound" (a sound script of the game).
    std::string menuOverSound;
};

// The sound script every sound name of the game plays: a short tone.
inline constexpr const char* kKindsHoverSound = "hover.snd";

// The journal the noted dialogs, the note actions and the tests' trigger
// logs write into, in order.
std::shared_ptr<std::vector<std::string>> KindsJournal();

// Writes the game's files into the folder.
void WriteKindsFiles(const std::string& folder, const KindsOptions& options);

// The audio device, made before and gone after the game that plays on it.
struct KindsAudio {
    ZarnelTest::GameAudioDevice device;
};

class KindsGame : private KindsAudio, public projecttest::MapGame {
public:
    explicit KindsGame(const KindsOptions& options = {});

    // The object of that name in the dialogs map, or wherever it is shown.
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        std::shared_ptr<T> found = projecttest::FindAs<T>(project->GetDialogHierarchy(0), name);
        return found ? found : In<T>(name);
    }
    // A click on the middle of the widget through the input queue.
    void ClickOn(const std::string& widget);
    // The pointer moves onto the middle of the widget and a frame passes.
    void HoverOn(const std::string& widget);
    // Frames enough for every transition of 0.125 s to end.
    void Settle() { Frames(6); }
    // Frames as the host runs them: each followed by a dispatch pass.
    void HostFrames(int count);

    bool audio = false;
    ZarnelTest::PlayedSounds played;
};

// How many connections of the object's trigger call the target's method.
int KindsConnections(const std::shared_ptr<zk::CHierarchyObject>& object, const std::string& trigger,
                     const std::shared_ptr<zk::CHierarchyObject>& target, const std::string& method);

}  // namespace dlgkinds
