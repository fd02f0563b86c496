#pragma once
// A game played over real map files through the real project, as the tests
// of the game's features want it: the main menu "MainMenu" (menu.morlmap,
// the scene "MenuScene"), the dialogs map (dialogs.morlmap, the scene
// "DialogScene" with the in-game menu "Menu", the quit question "Quit", the
// new-profile dialog "NewProfile" and the profile list "Profiles") and the
// content "Content_SE". The test lays out the rest (its locations and their
// maps) before the game starts in the main menu with the player's real
// profile "Alice".

#include "Tests/Support/Game/ProjectGame.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace testing {
class AssertionResult;
}  // namespace testing

namespace zk {
class CDialog;
class CLowLevelInput;
class IProfile;
}  // namespace zk

namespace projecttest {

// Escape and the back key as the project receives them.
inline constexpr int kEscapeKey = 23;
inline constexpr int kBackKey = 132;
// A scenario direction no fader slot takes, so the project never plays a
// scenario of the map with it.
inline constexpr int kUnpickedFaderDirection = 5;

// What a layout writes into: the project file (nodes of the project, or of
// the content) and the game folder its map files go to.
struct MapGameLayout {
    ProjectBuilder& file;
    std::shared_ptr<zk::CProject_GameContent> content;
    std::string folder;
    // A location of the content on its map file.
    std::shared_ptr<zk::CProject_Location> Location(const std::string& name, const std::string& fileName) {
        return file.Node<zk::CProject_Location>(name, fileName, content);
    }
};

// Adds a test's own dialogs to the dialogs map, under its scene.
using ExtraDialogs = std::function<void(FileBuilder& map, const zk::HierarchyObjectPtr& scene)>;
// Writes the dialogs map (dialogs.morlmap) into the folder: the scene
// "DialogScene" with the in-game menu, the quit question, the new-profile
// dialog and the profile list, then the extra dialogs. A layout calls it to
// write the map again with dialogs of its own.
void WriteMapGameDialogs(const std::string& folder, const ExtraDialogs& extra = {});

class MapGame : public ProjectGame {
public:
    using Layout = std::function<void(MapGameLayout&)>;
    explicit MapGame(const Layout& layout);

    // Writes the game's files into the folder: the project file, the main
    // menu's and the dialogs' maps, then what the layout adds (it may write
    // those maps again). For games that open the project later themselves.
    static void WriteFiles(const std::string& folder, const Layout& layout);

    // The active profile: "Alice", made real (not the stand-by profile).
    static std::shared_ptr<zk::IProfile> UseRealProfile();
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return FindAs<T>(Current(), name);
    }
    std::shared_ptr<zk::CDialog> Dialog(const std::string& name) const;
    // The top dialog of the current map, or "(none)".
    std::string TopDialogName() const;
    // Frames of the given step, each updated and drawn.
    void Frames(int count, double step = 0.05);
    // Asks for the node and lets the frames switch to it.
    void Switch(const std::string& node);
    // Asks for the node; a success when the game runs and has switched to it.
    ::testing::AssertionResult Enter(const std::string& node);
    void Key(int key);
    // A click through the input queue: the pointer moves to the point and a
    // frame passes, then the button (0: the left one) goes down and up and
    // another frame passes.
    void Click(const zk::vec2& at, int button = 0);
    // A click within one frame: the pointer moves to the point, the button
    // goes down and up, then one frame of the step passes.
    void ClickInOneFrame(const zk::vec2& at, int button = 0, double step = 0.05);
    // A touch tap through the input queue: the touch begins at the point, a
    // frame of the step passes, it ends there and another frame passes.
    void Tap(const zk::vec2& at, double step = 0.05);
    // A key through the input queue: down, a frame, up, a frame.
    void PressKey(int key, double step = 0.05);
    // The input object's low-level input, where the queued events go in.
    zk::CLowLevelInput& Low() const;

protected:
    // A later start over the same files (the services run on): the project
    // closed and read again with the real profile, its start-up map loaded
    // and a frame of the step played; false when there is no project.
    bool ReopenProject(double step = 0.05);
};

}  // namespace projecttest
