#pragma once
// The level, content, playing-mode, unlock and collectible dialogs played
// over real files through the real project, with the player's real profile
// "Alice" in a temporary data folder and input from SDL events of an
// offscreen window. The project holds the contents "Content_SE" (location
// "Level1") and "Content_CE" (location "LevelCE"), the play-game action's
// loading screens "NewGameSE" and "NewGameCE" and the bonus chapter's
// loading screen "BonusLoading" (loading "Content_CE"). The main menu's
// "PlayButton" holds the play-game action "OnClick_Play". The dialogs map's
// scene "DialogScene" adds:
//   Level       the level dialog: "LevelOK", "LevelCancel", the selection
//               widgets "CasualBox", "AdvancedBox", "ExpertBox" (check boxes
//               or toggle buttons), the labels "CasualText", "AdvancedText",
//               "ExpertText", optionally the custom widget "ExpertCustom",
//               and the logging actions "OnAcceptBeforeGameStart_Note" and
//               "OnAcceptInGame_Note"
//   Content     the content dialog with "SEButton" and "CEButton"
//   Difficulty  the play-game difficulty dialog the play-game action goes on to
//   Mode        the playing-mode dialog with "ModeOK" and "ModeCancel"
//   Bonus, Extras  the unlock notices with "BonusOK"/"BonusCancel" and
//               "ExtrasOK"/"ExtrasCancel", both naming "BonusLoading"
//   Collectible the collectible dialog
// The sounds play on SDL's audio device (the dummy driver).

#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include <memory>
#include <string>

namespace zk {
class CProfile;
class CWidget;
}  // namespace zk

namespace levelcontenttest {

struct SLevelContentSetup {
    bool toggleButtons = false;  // the selection widgets are toggle buttons
    bool expertCustom = false;   // the expert level has a custom input widget
    bool collectiblePauses = false;
    bool bonusScreenNamed = true;  // the unlock notices name their loading screen
    bool levelDescriptions = true;
};

// The level dialog's "Widget Click Sound" (a short tone).
inline constexpr const char* kLevelClickSound = "click.snd";

// The audio device, made before and gone after the game that plays on it.
struct SLevelAudio {
    ZarnelTest::GameAudioDevice device;
};

class LevelContentGame : private SLevelAudio, public projecttest::MapGame {
public:
    explicit LevelContentGame(const SLevelContentSetup& setup);
    ~LevelContentGame();

    bool ready = false;
    bool audio = false;

    // The object of that name in the dialogs map or the current map.
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        zk::HierarchyObjectPtr found = projecttest::FindNamed(project->GetDialogHierarchy(0), name);
        if (!found) found = projecttest::FindNamed(Current(), name);
        return projecttest::HeldAs<T>(found);
    }
    std::shared_ptr<zk::IProfile> Profile() const;
    // The active profile saved, then read back from its file by a new
    // profile record.
    std::shared_ptr<zk::CProfile> SavedProfile() const;
    // Shows the dialog in the current map and lets it settle.
    void ShowIn(const std::string& dialog);
    std::string ScheduledSwitch() const;
    // The project closed and read again over the same files and profile.
    bool Reopen();

private:
    bool FindDialogs() const;
};

// The game with its input from SDL events of an offscreen window.
class SdlLevelGame {
public:
    explicit SdlLevelGame(const SLevelContentSetup& setup = {});
    ~SdlLevelGame();
    bool Ready() const { return game && game->ready && host.Created(); }
    // The queued events reach the game: the window's procedure, then a frame.
    void Step(double step = 0.05);
    void Steps(int count);
    // A left click on the widget's centre: move, down, up, a frame each.
    void Click(const std::string& widget);
    void Key(int32_t sdlKey);

    HostTest::WindowedApplication host;
    std::unique_ptr<LevelContentGame> game;
};

}  // namespace levelcontenttest
