#pragma once
// A game played over real map files through the real project, as the tests
// of the game's features want it: the main menu "MainMenu" (menu.morlmap,
// the scene "MenuScene"), the dialogs map (dialogs.morlmap, the scene
// "DialogScene" with the in-game menu "Menu", the quit question "Quit", the
// new-profile dialog "NewProfile" and the profile list "Profiles") and the
// content "Content_SE". The test lays out the rest (its locations and their
// maps) before the game starts in the main menu with the player's real
// profile "Alice".

#include "Tests/Support/Game/ProjectWorld.h"

#include <functional>
#include <memory>
#include <string>

namespace zk {
class CDialog;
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
};

class MapGame {
public:
    using Layout = std::function<void(MapGameLayout&)>;
    explicit MapGame(const Layout& layout);
    ~MapGame();
    MapGame(const MapGame&) = delete;
    MapGame& operator=(const MapGame&) = delete;

    // The active profile: "Alice", made real (not the stand-by profile).
    static std::shared_ptr<zk::IProfile> UseRealProfile();
    // The map the player is in.
    std::shared_ptr<zk::CHierarchy> Current() const;
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return FindAs<T>(Current(), name);
    }
    std::shared_ptr<zk::CDialog> Dialog(const std::string& name) const;
    std::shared_ptr<zk::CProject_Hierarchy> Node(const std::string& name) const;
    std::string CurrentNodeName() const;
    // The top dialog of the current map, or "(none)".
    std::string TopDialogName() const;
    // Frames of the given step, each updated and drawn.
    void Frames(int count, double step = 0.05);
    // Asks for the node and lets the frames switch to it.
    void Switch(const std::string& node);
    void Key(int key);

    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;
};

}  // namespace projecttest
