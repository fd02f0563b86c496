#pragma once
// The played map of the HUD mode tests, written as map files and loaded
// through the real project: a location with the inventory bar, two test
// minigames ("Puzzle" and "OtherPuzzle"), a widget the hint system takes as
// its button ("HintButton") and the HUD with its minigame controls: the skip
// parent holding the skip and disabled skip buttons, the skip progress
// animation over its scenario, the scenario showing the skip controls, the
// help label with its scenario, the guidelines button with its pop-up
// switcher and the switcher button. The layout leaves out parts and adds the
// skip question (in the dialogs map), the minigame help dialog, two IHOS
// inventories and the hint system on request.

#include "Tests/Core/GameObjects/HUD/ModeTestMinigame.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"

#include <memory>
#include <string>

namespace zk {
class CAnimationObject;
class CHUD;
class CIHOSInventory;
class CInventory;
class CLabel;
class CMGHelpDialog;
class CQuestionSkipMinigameDialog;
class CScenario;
class CWidget;
}  // namespace zk

namespace projecttest {

// Seconds each frame of the tests lasts.
inline constexpr double kModeFrame = 0.05;
// The runs of the scenarios: showing the skip controls and the help label.
inline constexpr float kModeShowSkipSeconds = 0.5f;
inline constexpr float kModeShowHelpSeconds = 1.0f;

struct ModeLayout {
    bool disabledSkipButton = true;
    bool showSkipScenario = true;
    bool progressAnimation = true;
    bool helpLabel = true;
    bool helpScenario = true;
    bool guidelinesButton = true;
    bool guidelinesSwitcher = true;
    // A "CQuestionSkipMinigameDialog" named "SkipQuestion" in the dialogs map.
    bool skipQuestion = false;
    // "HelpDialog" with its label "HelpDialogLabel", the HUD's help dialog.
    bool helpDialog = false;
    // "ListA" and "ListB", IHOS inventories beside the HUD.
    bool ihosInventories = false;
    bool restoreSkipTime = false;
    float showHelpTime = 0.0f;
    // "HintSystem", the location's hint system, its "Hint button" the
    // widget "HintButton".
    bool hintSystem = false;
};

class ModeGame : public MapGame {
public:
    explicit ModeGame(const ModeLayout& layout = {});
    ~ModeGame();

    std::shared_ptr<zk::CHUD> Hud() const;
    std::shared_ptr<CModeTestMinigame> Puzzle(const std::string& name = "Puzzle") const;
    std::shared_ptr<zk::CInventory> Bar() const;
    std::shared_ptr<zk::CWidget> Widget(const std::string& name) const;
    std::shared_ptr<zk::CScenario> Scenario(const std::string& name) const;
    std::shared_ptr<zk::CAnimationObject> Progress() const;
    std::shared_ptr<zk::CLabel> HelpLabel() const;
    std::shared_ptr<zk::CQuestionSkipMinigameDialog> SkipQuestion() const;
    std::shared_ptr<zk::CMGHelpDialog> HelpDialog() const;
    std::shared_ptr<zk::CIHOSInventory> List(const std::string& name) const;

    // Hands the minigame to the HUD as a minigame showing its view does.
    void ShowPuzzle(const std::string& name, float skipTime, float savedProgress = 0.0f);
    // Frames of kModeFrame for at least the time.
    void Seconds(double seconds);
    // A left click at the centre of the widget through the input queue.
    void ClickOn(const std::shared_ptr<zk::CWidget>& widget);

    bool entered = false;

private:
    std::shared_ptr<ZarnelTest::PointerInputSource> m_Source;
};

}  // namespace projecttest
