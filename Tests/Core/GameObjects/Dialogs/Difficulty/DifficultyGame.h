#pragma once
// The play-game difficulty dialog played over real files through the real
// project, with the player's real profile "Alice" in a temporary data folder.
//
// project.morlproject: the difficulty settings "Difficulty" with three
//   predefined difficulties (Easy, Normal, Hard; Hard lies outside the
//   dialog's ranges) and four punishment definitions, mildest first (Mild,
//   Fair, Harsh whose "Punishment Time" is 0, Severe).
// dialogs.morlmap: the dialog "Difficulty" (vertical bars 20 x 200, each
//   with a label; five check boxes; OK and Cancel buttons; the choices
//   EasyChoice and NormalChoice on check boxes, HardChoice on a plain
//   button, each with a representation panel; EmptyChoice on the plain
//   button EmptyButton, naming no preset; "Predefined Difficulty
//   Buttons_Extra", a second choice of Easy found by its name, with a
//   panel and no widget to press; the custom plain button
//   "Custom" and its panel "CustomShown"), besides the map game's dialogs.
// level1.morlmap: the bar "Inventory" whose slot SlotC holds the composite
//   item Gear; hud.morlmap: the HUD "Hud", the hidden-object inventory and
//   the hint system with its hint and inactive hint buttons.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CPlayGameDifficultyDialog;
class CPredefinedGameDifficulty;
class CScrollBar;
class IProfile;
}  // namespace zk

namespace difficultytest {

inline constexpr const char* kTimeSuffix = "SECONDS";
inline constexpr const char* kInactiveIndicator = "Inv/inactive.png";
inline constexpr const char* kActiveIndicator = "Inv/active.png";

// What the dialog's designer chose; the defaults are the dialog's own.
struct SDifficultySetup {
    float minGlimmer = 6.0f;
    float maxGlimmer = 20.0f;
    std::vector<std::string> minigameLevels{"MG_EASY", "MG_MEDIUM", "MG_HARD"};
    std::vector<std::string> hoLevels{"HO_EASY", "HO_MEDIUM", "HO_HARD"};
    std::vector<std::string> commentLevels{"TIPS_FEW", "TIPS_SOME", "TIPS_MANY"};
    // The level and punishment bars' "Max Value" (the dialog expects 1).
    float levelBarMax = 1.0f;
    // The glimmering check box sits in a radio group of its own.
    bool glimmerBoxInRadioGroup = false;
    // How many of the four punishment definitions the project holds.
    size_t punishmentDefinitions = 4;
};

class DifficultyGame : public projecttest::MapGame {
public:
    explicit DifficultyGame(const SDifficultySetup& setup = {});
    ~DifficultyGame();

    bool Ready() const { return m_Entered && Dialog(); }
    std::shared_ptr<zk::CPlayGameDifficultyDialog> Dialog() const;
    // An object of the dialog by name, wherever the dialog is (at home, or
    // shown in the current map).
    template <class T>
    std::shared_ptr<T> Named(const std::string& name) const {
        return projecttest::HeldAs<T>(FindByName(name));
    }
    zk::HierarchyObjectPtr FindByName(const std::string& name) const;
    std::shared_ptr<zk::CScrollBar> Bar(const std::string& name) const;
    std::string Caption(const std::string& label) const;
    std::shared_ptr<zk::CPredefinedGameDifficulty> Preset(const std::string& name) const;
    static std::shared_ptr<zk::IProfile> Profile();
    // The player's profile with its difficulty record as a new player has
    // it (custom difficulty); null without a profile.
    static std::shared_ptr<zk::IProfile> NewPlayerProfile();

    // Shown in the current map at once, and a frame.
    void Show();
    // The bar's value set as a player's move sets it (its change event runs).
    void Move(const std::string& bar, float value);
    // OK or Cancel clicked through the dialog's own buttons, then frames
    // until it has closed.
    void Accept();
    void Cancel();
    // The profiles saved, the project closed and the profile manager gone;
    // a new manager reads the folder, the project is read again and Level1
    // entered. False when "Alice" was not read back or the game did not start.
    bool SaveAndReload();
    std::string ProfilesFolder() const { return world.ProfilesFolder(); }

private:
    std::string m_DataFolder;
    bool m_Entered = false;
};

// The game seen through an offscreen SDL window: the window's input source
// feeds the game's input, so the pointer takes the player's road.
class DifficultyWindow {
public:
    explicit DifficultyWindow(DifficultyGame& game);
    ~DifficultyWindow();
    bool Ready() const { return m_Host.Created() && m_Calibrated; }
    // Press on the bar's slider, move along it in steps to the fraction of
    // its length, release there.
    void DragBar(const std::string& bar, float toFraction);
    // Press and release over the widget's middle.
    void ClickWidget(const std::string& name);

private:
    zk::vec2 PointerAt(int x, int y, uint32_t held = 0);
    SDL_Point WindowFor(const zk::vec2& game) const;
    void Step();

    HostTest::WindowedApplication m_Host;
    DifficultyGame& m_Game;
    zk::vec2 m_A{}, m_B{};
    bool m_Calibrated = false;
};

}  // namespace difficultytest
