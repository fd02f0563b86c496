#pragma once
// An HO minigame played in a real game: the HUD map with the HUD and the
// full-screen inventory, the room (room.morlmap) whose scene "Hunt" over the
// panel "Shelf" and its three items loads the minigame file puzzle.morlmap
// (the custom map node "PuzzleFile") into the widget "Slot" on its first
// start, and the hall (hall.morlmap) to leave to. The minigame file holds,
// under "PuzzleRoot": the background "Frame" (its "Board" is the attach
// node, "ShowFrame" and "HideFrame" its scenarios of half a second), the
// configuration "Settings" and the game "Puzzle", both naming "Board", and
// the game's action "Nudge", aimed at "Board" too. The file is read by the
// engine's loader thread. The game time is the test's: the content's own
// clock is held still.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/GameObjects/HO/HoMinigameConfig.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CIOManager;
class IIOManager;
class CHOInstance;
class CHOInventory;
class CHoMinigameBackground;
}  // namespace zk

namespace hominigame {

// A game that starts at once, skips by winning and notes its hooks.
class CHOTestPuzzle : public zk::CHoMinigameBase {
    ZK_RTTI_CLASS(CHOTestPuzzle)

public:
    CHOTestPuzzle() noexcept = default;
    bool SupportsHints() const override { return true; }
    bool DoStartMinigame() override;
    bool DoPauseMinigame() override;
    bool DoResumeMinigame() override;
    bool DoSkipMinigame() override;
    bool DoCancelMinigame() override;

    zk::reference_ptr<zk::CWidget> m_Board;  // "Board"
    // Set by a test: the game ends itself while it is being cancelled.
    bool finishOnCancel = false;
    std::vector<std::string> hooks;
};

class CHOTestPuzzleConfig : public zk::CHoMinigameConfig {
    ZK_RTTI_CLASS(CHOTestPuzzleConfig)

public:
    CHOTestPuzzleConfig() noexcept = default;
    zk::reference_ptr<zk::CWidget> m_Board;  // "Board"
};

// A part whose plugin is gone: it names a class nobody registers.
class CHOTestRetiredPart : public zk::CWidget {
    ZK_RTTI_CLASS(CHOTestRetiredPart)

public:
    CHOTestRetiredPart() noexcept = default;
    const std::string& GetClassName() const override;
};

struct SPuzzleLayout {
    bool background = true;     // the game names its background
    bool ownConfig = false;     // "Settings" lies under the game itself
    bool plainBase = false;     // the game is the bare base class
    bool hideScene = true;      // "Hide HO When Game Shown "
    bool blockZooming = false;  // "Block HO Zooming"
    bool showScenario = true;   // "Show Scenario" set
    bool hideScenario = true;   // "Hide Scenario" set
};

// The duration of the frame's scenarios and the frame step that plays them.
inline constexpr float kPuzzleScenarioSeconds = 0.5f;
inline constexpr double kPuzzleFrameStep = 0.05;
// The references of the game and its action that name the source frame:
// the game's "Background Object" and "Board", and the action's "Object";
// the configuration names one part of it.
inline constexpr int kPuzzleGameReferencesToFrame = 2;
inline constexpr int kPuzzleActionReferencesToFrame = 1;
inline constexpr int kPuzzleConfigReferencesToFrame = 1;
inline constexpr int kPuzzleItemCount = 3;

// An achievement report as the game hears it:
// "<sender> event/attribute in category about <object>".
std::string PuzzleReport(const std::string& sender, int32_t event, int32_t attribute, int32_t category,
                         const std::string& about);

class PuzzleGame : public projecttest::MapGame {
public:
    explicit PuzzleGame(const SPuzzleLayout& layout = {});
    ~PuzzleGame();

    std::shared_ptr<zk::CHOInstance> Hunt() const;
    std::shared_ptr<zk::CHOInventory> Inventory() const;
    std::shared_ptr<zk::CHoMinigameBase> Game() const;
    std::shared_ptr<CHOTestPuzzle> Puzzle() const;
    // The background in the room's map by name ("Frame", "Frame_cloned").
    std::shared_ptr<zk::CHoMinigameBackground> Background(const std::string& name) const;
    std::shared_ptr<zk::CWidget> Widget(const std::string& name) const;
    // Enters the room and plays frames until the scene holds its loaded
    // minigame file (bounded); false when it never came.
    bool EnterRoomAndLoad();
    // Frames until the scenarios of the frame have played out.
    void PlayScenarios();
    // The game time the engine reads, in milliseconds.
    void SetGameTime(uint32_t milliseconds);
    // The scene's items found by the player, one after the other.
    void FindAllItems();
    // The reports of the minigames and inventories heard so far; a frame
    // delivers them.
    const std::vector<std::string>& Reports() const { return m_Reports; }
    void ClearReports() { m_Reports.clear(); }

    // The loader of the minigame file, the game's own while it runs.
    std::shared_ptr<zk::CIOManager> io;

private:
    std::shared_ptr<zk::IIOManager> m_PreviousIO;
    std::vector<std::string> m_Reports;
};

}  // namespace hominigame
