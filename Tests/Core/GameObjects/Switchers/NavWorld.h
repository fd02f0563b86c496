#pragma once
// The navigation and hidden-object switchers' game: real map files written
// by the engine's writer, played through the real project from its main
// menu with the player's real profile "Alice". Widgets are 100 x 80 at the
// points named (the scenes show 1024 x 768 whole, so scene and screen
// coordinates agree):
//   menu:    MenuScene: Play -> Level1 (100, 100); NewGame, a new-game
//            switcher -> Level1 (300, 100); Exit, an exit switcher whose
//            "On Switch Target Scenario" ExitRun lasts 0.2 s (500, 100);
//            SkipIntro (700, 100), "Base Target" Intro, "Skip Target"
//            Credits
//   intro, credits: maps outside the content
//   extras:  the extras node (enterable from the game): ExtrasScene with
//            Back, a location switcher -> Level1 (100, 100)
//   level1:  Level1Scene: ToLevel2 location -> Level2 (100, 100); ToHo, an
//            HO switcher -> HoRoom (300, 100) with the particle Sparkles
//            and a condition that never holds; ToPuzzle, a minigame
//            switcher -> Puzzle (500, 100) with the same condition and
//            "Turn off glimmering after visit"; Blocked, a plain switcher
//            -> Level2 with that condition (700, 100); ToExtras, an extras
//            switcher -> Extras (100, 300); ToMenu location -> MainMenu
//            (300, 300); LoneBack, a back switcher without target
//            (500, 300); ToExtrasPlain, a plain switcher -> Extras
//            (700, 300); the panel Marker; optionally an ordinary fade-in
//            fader FadeIn
//   level2:  Level2Scene: Back, a back switcher (100, 100)
//   horoom:  the HO game node HoRoom: RoomScene with the games the options
//            ask for (by default the classic instance HoScene, launching
//            by itself) and Leave -> Level2 (100, 100)
//   puzzle:  the minigame node Puzzle: PuzzleScene with Leave -> Level2
//   hud:     HUDScene with the HUD (its "Touch Device switcher scenario"
//            TouchHint) and the inventory Inventory holding the item Key.
// The project's tap settings have "Enable Touch Effects On Switchers" on.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHierarchyObject2D;
class CHierarchySwitcher;
}  // namespace zk

namespace navtest {

// A classic HO instance of the room. Each has a condition that never holds,
// so that the HUD's pass starts none of them: only "LaunchOnEnter" makes
// one launch by itself.
struct NavSimpleGame {
    std::string name;
    int32_t order = 1;
    bool extras = false;
    bool launchOnEnter = true;
};

struct NavWorldOptions {
    bool touch = false;             // the input offers touch only
    bool canBackToHO = true;        // Level2's Back
    bool canBackToMinigame = true;  // Level2's Back
    int contentKind = 0;            // "Game Content Type" of the content
    bool fadeIn = false;            // FadeIn in level 1
    bool extrasMenuOnBack = false;  // "Show InGameMenu On Back" of ToExtras
    std::vector<NavSimpleGame> simpleGames{{"HoScene", 1, false, true}};
    bool ihos = false;          // an interactive HO instance "Ihos"
    bool hoGame = false;        // a second-generation game "HoGame"
    bool hoGameCurrent = true;  // its "Current instance" is its round
};

class NavGame : public projecttest::MapGame {
public:
    explicit NavGame(const NavWorldOptions& options = {});
    ~NavGame();

    std::shared_ptr<zk::CHierarchySwitcher> Switcher(const std::string& name) const;
    // The hierarchy of the node (loaded with the content), or empty.
    std::shared_ptr<zk::CHierarchy> MapOf(const std::string& node) const;
    // The middle of the widget, in screen points.
    static zk::vec2 Middle(zk::CHierarchyObject2D& widget);

    std::shared_ptr<ZarnelTest::PointerInputSource> source;
};

}  // namespace navtest
