// The kit's test minigame: its fields, its board and the calls it counts.

#include "Tests/Support/Minigames/KitTestMinigame.h"

#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <numbers>
#include <sstream>

namespace mgkit {

ZK_RTTI_IMPLEMENT(CKitTestMinigame, zk::CBaseMinigame, 0)

bool CKitTestMinigame::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    using C = CKitTestMinigame;
    zk::FieldTable<C> fields(type);
    fields.Field("Board Size", &C::m_BoardSize).Description("How many tiles the board has.");
    fields.Field("Board", &C::m_Board, zk::kFieldFlag1);
    fields.Field("Moves", &C::m_Moves, zk::kFieldFlag1);
    fields.Field("Animate moves", &C::m_AnimateMoves).Description("Each swap turns both tiles once.");
    zk::DeclareFunction(type, "OnTileDown", static_cast<void (C::*)(const zk::SEventCallInfo&)>(&C::OnTileDown));
    return true;
}

std::vector<int32_t> CKitTestMinigame::GetBoard() const {
    std::vector<int32_t> board;
    std::stringstream text(m_Board);
    std::string cell;
    while (std::getline(text, cell, ','))
        if (!cell.empty()) board.push_back(std::stoi(cell));
    return board;
}

void CKitTestMinigame::SetBoard(const std::vector<int32_t>& board) {
    std::string text;
    for (size_t i = 0; i < board.size(); ++i) text += (i ? "," : "") + std::to_string(board[i]);
    m_Board = text;
}

std::vector<int32_t> CKitTestMinigame::SolvedBoard() const {
    std::vector<int32_t> board(static_cast<size_t>(std::max(m_BoardSize, 0)));
    for (size_t i = 0; i < board.size(); ++i) board[i] = static_cast<int32_t>(i);
    return board;
}

bool CKitTestMinigame::IsSolved() const { return GetBoard() == SolvedBoard(); }

void CKitTestMinigame::Scramble() {
    std::vector<int32_t> board = SolvedBoard();
    ++m_Scrambles;
    if (board.size() > 1) do {
            zk::RandomShuffle(board.begin(), board.end());
        } while (board == SolvedBoard());
    SetBoard(board);
}

bool CKitTestMinigame::Swap(int32_t first, int32_t second) {
    std::vector<int32_t> board = GetBoard();
    const auto size = static_cast<int32_t>(board.size());
    if (!IsActive() || IsFinished() || first < 0 || second < 0 || first >= size || second >= size) return false;
    std::swap(board[static_cast<size_t>(first)], board[static_cast<size_t>(second)]);
    SetBoard(board);
    ++m_Moves;
    if (m_AnimateMoves)
        for (int32_t cell : {first, second})
            if (static_cast<size_t>(cell) < m_Tiles.size())
                RotateObject(m_Tiles[static_cast<size_t>(cell)], 2.0f * std::numbers::pi_v<float>, kSwapTurnTime, 0.0f);
    if (IsSolved()) FinishGame();
    return true;
}

void CKitTestMinigame::Solve() {
    SetBoard(SolvedBoard());
    FinishGame();
}

int32_t CKitTestMinigame::CellOf(const std::shared_ptr<zk::CMinigameObject>& tile) const {
    for (size_t i = 0; i < m_Tiles.size(); ++i)
        if (m_Tiles[i] == tile) return static_cast<int32_t>(i);
    return -1;
}

void CKitTestMinigame::OnTileDown(const zk::SEventCallInfo& info) {
    auto tile = zk::rtti_pointer_cast<zk::CMinigameObject>(info.sender);
    const int32_t cell = CellOf(tile);
    if (cell < 0) return;
    if (!IsActive() || IsFinished()) {
        ++m_IgnoredPresses;
        return;
    }
    const std::shared_ptr<zk::CMinigameObject> held = GetHoldObject();
    if (!held) {
        TakeTile(tile);
        return;
    }
    const int32_t from = CellOf(held);
    DropHoldObject();
    if (from != cell) Swap(from, cell);
}

void CKitTestMinigame::TakeTile(const std::shared_ptr<zk::CMinigameObject>& tile) {
    SetHoldObject(tile);
    SetFollowPointer(false);
    const std::vector<int32_t> board = GetBoard();
    const auto cell = static_cast<size_t>(CellOf(tile));
    SetCursorText("tile " + (cell < board.size() ? std::to_string(board[cell]) : std::string("?")));
    RestrictInputToMinigame(true);
}

int CKitTestMinigame::CountCalls(const std::string& name) const {
    return static_cast<int>(
        std::count_if(m_Calls.begin(), m_Calls.end(), [&](const SCall& call) { return call.name == name; }));
}

void CKitTestMinigame::Record(const char* name) {
    m_Calls.push_back({name, m_Active, m_FirstTimeStarted, m_FirstTimeInitialized});
}

void CKitTestMinigame::InitializeGame() {
    Record("InitializeGame");
    m_Tiles.clear();
    const auto self = zk::rtti_pointer_cast<zk::CHierarchyObject>(GetSelf());
    CollectElements(m_Tiles, self, self, "OnTileDown");
    if (GetBoard().size() != static_cast<size_t>(std::max(m_BoardSize, 0))) SetBoard(SolvedBoard());
}

void CKitTestMinigame::StartGame() {
    Record("StartGame");
    if (IsFirstTimeStarted()) Scramble();
}

void CKitTestMinigame::SkipGame() {
    Record("SkipGame");
    SetBoard(SolvedBoard());
    CBaseMinigame::SkipGame();
}

}  // namespace mgkit
