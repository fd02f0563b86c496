#pragma once
// A puzzle of the minigame framework played in a hidden-object scene of a
// real game: the HUD map with the HUD and the full-screen inventory, the
// room (room.morlmap) whose scene "Hunt" over the panel "Shelf" and its
// three items loads the puzzle file puzzle.morlmap (the custom map node
// "PuzzleFile") into the widget "Slot" on its first start, and the hall
// (hall.morlmap) to leave to. The puzzle file holds, under "PuzzleRoot",
// the puzzle "Puzzle", which notes what the scene asks of it. The file is
// read by the engine's loader thread. The game time is the test's: the
// content's own clock is held still. The engine's event reporter is a
// recorder while the game lives.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/ReporterScope.h"

#include "Core/Source/EventReporter/EventReporter.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHOInstance;
class CHOInventory;
class CIOManager;
class IIOManager;
class CLabel;
}  // namespace zk

namespace homg {

// A framework puzzle that notes the scene's calls: "put away" and "brought
// back" (the scene's view hook), "start", "skip requested" and "switched
// while the scene runs" or "switched after the scene stopped". The test
// sets how it answers.
class CHoMgPuzzle : public zk::CBaseMinigame {
    ZK_RTTI_CLASS(CHoMgPuzzle)

public:
    CHoMgPuzzle() noexcept = default;
    void OnHintRequested(bool hidden) override;
    void StartGame() override;
    void OnSkipRequested() override;
    void OnGameSwitched() override;
    bool IsPaused() override { return paused; }
    bool IsHOMinigame() override { return hiddenObjectKind; }

    // Answers of the test's choice.
    bool paused = false;
    bool hiddenObjectKind = false;
    // A skip request skips the game.
    bool skipOnRequest = false;
    // The scene it is played in, to note whether it still runs.
    std::weak_ptr<zk::CHOInstance> scene;
    std::vector<std::string> notes;
};

// The reports of minigames and hidden-object scenes, in the order heard:
// "startmg <path>", "finishmg <path>", "skipmg <path>", "mg times <path>
// <framework minigame> <HO minigame>" and "ho time <path>".
class CHoMgReporter : public zk::CEventReporter {
public:
    void ReportHoMinigameTimes(const std::string& path, int32_t minigameTime, int32_t hoMinigameTime) override;
    void ReportFinishHO(const std::string& path, int32_t) override { lines.push_back("ho time " + path); }
    void ReportStartMG(const std::string& path) override { lines.push_back("startmg " + path); }
    void ReportFinishMG(const std::string& path, int32_t) override { lines.push_back("finishmg " + path); }
    void ReportSkipMG(const std::string& path, int32_t) override { lines.push_back("skipmg " + path); }
    std::vector<std::string> lines;
};

struct SHoMgLayout {
    // The file keeps the puzzle as saved while it ran ("Active" set).
    bool storedActive = false;
};

inline constexpr int kHoMgItemCount = 3;

class HoMgGame : public projecttest::MapGame {
public:
    explicit HoMgGame(const SHoMgLayout& layout = {});
    ~HoMgGame();

    std::shared_ptr<zk::CHOInstance> Hunt() const;
    std::shared_ptr<zk::CHOInventory> Inventory() const;
    std::shared_ptr<CHoMgPuzzle> Puzzle() const;
    // Enters the room and plays frames until the scene holds its loaded
    // puzzle file (bounded), then one frame more; false when it never came.
    // The puzzle then knows its scene.
    bool EnterRoomAndLoad();
    // The game time the engine reads, in milliseconds.
    void SetGameTime(uint32_t milliseconds);
    // The scene's item found by the player, its flight over.
    void FindItem(int index);
    void FindAllItems();
    // The inventory's labels, in their order under it.
    std::vector<std::shared_ptr<zk::CLabel>> Labels() const;

    projecttest::ReporterScope<CHoMgReporter> reporter;
    // The loader of the puzzle file, the game's own while it runs.
    std::shared_ptr<zk::CIOManager> io;

private:
    std::shared_ptr<zk::IIOManager> m_PreviousIO;
};

}  // namespace homg
