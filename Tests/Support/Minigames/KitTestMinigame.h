#pragma once
// CKitTestMinigame: the kit's own minigame, registered only in test
// programs. Its board is a row of tiles holding the numbers 0 to n - 1; it is
// solved when they stand in order. Its first start scrambles the board with
// the engine's random source (only while "FirstTimeStarted"), a tile taken
// by a press is carried as cursor text and a press on another tile swaps
// the two (each swap turns both tiles once, an animator of the base), and
// the swap that orders the board ends the game. It counts the calls the
// base makes of it, per loaded object, with the flags the base had set at
// each call, so the kit's contract suite can check the calling order.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CMinigameObject;
}  // namespace zk

namespace mgkit {

class CKitTestMinigame : public zk::CBaseMinigame {
    ZK_RTTI_CLASS(CKitTestMinigame)
public:
    // The pieces' names: "Tile0", "Tile1", ...
    static constexpr const char* kTilePrefix = "Tile";
    static constexpr float kSwapTurnTime = 0.3f;

    CKitTestMinigame() noexcept = default;

    // --- The board ---
    std::vector<int32_t> GetBoard() const;
    void SetBoard(const std::vector<int32_t>& board);
    bool IsSolved() const;
    // The board in order, of "Board Size" tiles.
    std::vector<int32_t> SolvedBoard() const;
    // Shuffles the board with the engine's random source until it is out of
    // order (a board of one tile stays as it is).
    void Scramble();
    // Swaps two cells, counts the move, turns both tiles and ends the game
    // when the board is then in order. Nothing while the game does not run.
    bool Swap(int32_t first, int32_t second);
    // Orders the board at once and ends the game (the win test's path).
    void Solve();
    // The cell of a tile; -1 when the object is none of this game's tiles.
    int32_t CellOf(const std::shared_ptr<zk::CMinigameObject>& tile) const;
    const std::vector<std::shared_ptr<zk::CMinigameObject>>& GetTiles() const { return m_Tiles; }

    // Reflected "OnTileDown": a tile's left button went down.
    void OnTileDown(const zk::SEventCallInfo& info);

    // --- What the base called, per loaded object ---
    struct SCall {
        std::string name;     // "InitializeGame", "StartGame", "SkipGame"
        bool active = false;  // "Active" at the call
        bool firstTimeStarted = false;
        bool firstTimeInitialized = false;
    };
    const std::vector<SCall>& GetCalls() const { return m_Calls; }
    int CountCalls(const std::string& name) const;
    int GetScrambles() const { return m_Scrambles; }
    // Presses that came while the game did not run.
    int GetIgnoredPresses() const { return m_IgnoredPresses; }

    // --- Fields ---
    int32_t m_BoardSize = 4;     // "Board Size"
    std::string m_Board;         // "Board" (state): the cells' numbers, comma separated
    int32_t m_Moves = 0;         // "Moves" (state)
    bool m_AnimateMoves = true;  // "Animate moves"

protected:
    // Connects the tiles' presses; a board never set is laid out in order.
    void InitializeGame() override;
    // The scramble, on the first start only.
    void StartGame() override;
    // The board in order, then the base's skip (which finishes).
    void SkipGame() override;

private:
    void Record(const char* name);
    void TakeTile(const std::shared_ptr<zk::CMinigameObject>& tile);

    std::vector<std::shared_ptr<zk::CMinigameObject>> m_Tiles;
    std::vector<SCall> m_Calls;
    int m_Scrambles = 0;
    int m_IgnoredPresses = 0;
};

}  // namespace mgkit
