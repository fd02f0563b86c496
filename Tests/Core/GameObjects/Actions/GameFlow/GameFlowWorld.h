#pragma once
// A game for the game-flow actions, written as real files and played
// through the real project: a main menu whose "PlayButton" holds the
// actions under test (children "OnClick_..."), a dialogs map with the
// content, difficulty and unlock dialogs, the contents "Content_SE" (main)
// and "Content_CE", loading screens (cut-scene working threads), a
// difficulty catalogue with the level "Hard", the real profile manager in a
// temporary XDG data folder with the active player "Alice", and the
// JSON store read from the world's "game.json".

#include "Tests/Support/Game/ProjectWorld.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CPredefinedGameDifficulty;
class CProject_CutSceneWorkingThread;
class CProject_GameContent;
class IProfile;
}  // namespace zk

namespace gfatest {

// The files being written, for the tests to add their actions to.
struct FlowFiles {
    projecttest::ProjectBuilder& project;
    projecttest::FileBuilder& menu;
    zk::HierarchyObjectPtr button;                             // the menu's "PlayButton"
    std::shared_ptr<zk::CProject_GameContent> se, ce, extras;  // extras: null unless asked for
    // "NewGameSE", "NewGameCE", "FromSaveSE", "FromSaveCE" (the play
    // action's screens) and "SE_NewGame", "SE_FromSave", "CE_NewGame",
    // "CE_FromSave" (the contents' own).
    std::map<std::string, std::shared_ptr<zk::CProject_CutSceneWorkingThread>> threads;
    std::shared_ptr<zk::CPredefinedGameDifficulty> hard;
};

struct FlowGameSetup {
    bool ceContent = true;        // "Content_CE" is a second playable content
    bool extrasContent = false;   // a third content "Content_Extras", marked extras
    bool contentThreads = true;   // the contents name their "New Game" and "From Save"
    bool dialogs = true;          // the dialogs map holds the dialogs
    std::string gameJson = "{}";  // the text of "game.json"
    std::function<void(FlowFiles&)> addActions;
};

// The play action's loading-screen fields and the threads FlowFiles names
// for them.
inline constexpr const char* kPlayScreens[4][2] = {{"New Game SE", "NewGameSE"},
                                                   {"New Game CE", "NewGameCE"},
                                                   {"From Save SE", "FromSaveSE"},
                                                   {"From Save CE", "FromSaveCE"}};

// Longer than the dialogs' fade: a close started with it has ended.
inline constexpr float kPastTheFade = 0.2f;
// Two updates past a dialog's fade: the fader reaches its end alpha in the
// first and ends (the dialog hidden, its close reported) in the next.
template <class Dialog>
void PastTheFade(Dialog& dialog) {
    dialog.Update(kPastTheFade);
    dialog.Update(kPastTheFade);
}

// Field values set by field name, as a hierarchy file sets them.
void SetField(const std::shared_ptr<zk::CRttiClass>& object, const std::string& name, const std::string& text,
              const char* group = "");
void SetReference(const std::shared_ptr<zk::CRttiClass>& object, const std::string& name,
                  const std::shared_ptr<zk::CRttiClass>& target, const char* group = "");

// The number of connections of each of the object's triggers (0 for a
// trigger it does not have).
std::vector<uint32_t> ConnectionCounts(const std::shared_ptr<zk::CRttiClass>& object,
                                       const std::vector<std::string>& triggers);

// An action of the class under the menu's button, listed under its "OnClick".
template <class T>
std::shared_ptr<T> AddAction(FlowFiles& files, const std::string& name) {
    return files.menu.Add<T>("OnClick_" + name, files.button);
}

class FlowGame {
public:
    explicit FlowGame(const FlowGameSetup& setup);
    ~FlowGame();
    FlowGame(const FlowGame&) = delete;
    FlowGame& operator=(const FlowGame&) = delete;

    std::shared_ptr<zk::CHierarchy> Menu() const;
    std::shared_ptr<zk::CHierarchy> Dialogs() const;
    // The first object of that name in the menu, the dialogs or the project.
    zk::HierarchyObjectPtr FindAnywhere(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        zk::CHierarchyObject* object = zk::CHierarchyObject::From(FindAnywhere(name));
        return object ? zk::rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
    }
    // The button's "OnClick" actions through the real FireActions.
    bool Click();
    // A save of the content for the active player, written by the engine's
    // package writer into the profiles folder (only the backup when asked),
    // and the content marked started in the profile.
    void WriteSave(const std::string& content, bool backupOnly = false);
    // The name of the menu's top dialog, or "(none)".
    std::string TopDialog() const;
    // The name of the node the project is asked to switch to, or "(none)".
    std::string ScheduledSwitch() const;

    projecttest::ProjectWorld world;
    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<zk::IProfile> profile;
};

}  // namespace gfatest
