// The grid snap cursor's walk: straight along the row or column, then the
// nearest piece off that line (a second, wider pass on small grids), then
// the wrap-around to the other end.

#include "Core/Source/InputObjects/GamepadGridSnapCursor.h"

#include "Core/Source/Widgets/Widget.h"

#include <numbers>

namespace zk {

namespace {

constexpr float kGridPi = std::numbers::pi_v<float>;
// Small grids may also choose pieces further across than along the move.
constexpr int kGridSecondPassLimit = 10;

int CountGridPieces(const SObjectGrid& grid) {
    int count = 0;
    for (int32_t row = 0; row < grid.height; ++row)
        for (int32_t column = 0; column < grid.width; ++column)
            if (grid.GetCell(column, row)) ++count;
    return count;
}

int32_t GridFirstInRow(const SObjectGrid& grid, int32_t row) {
    for (int32_t c = 0; c < grid.width; ++c)
        if (grid.GetCell(c, row)) return c;
    return -1;
}
int32_t GridLastInRow(const SObjectGrid& grid, int32_t row) {
    for (int32_t c = grid.width - 1; c >= 0; --c)
        if (grid.GetCell(c, row)) return c;
    return -1;
}
int32_t GridFirstInColumn(const SObjectGrid& grid, int32_t column) {
    for (int32_t r = 0; r < grid.height; ++r)
        if (grid.GetCell(column, r)) return r;
    return -1;
}
int32_t GridLastInColumn(const SObjectGrid& grid, int32_t column) {
    for (int32_t r = grid.height - 1; r >= 0; --r)
        if (grid.GetCell(column, r)) return r;
    return -1;
}

// One pass of the off-line search; firstFromDiagonal limits it to pieces at
// least as far along the move as across it.
std::shared_ptr<CWidget> GridSearchOffLine(const SObjectGrid& grid, int32_t c, int32_t r, float a, int32_t code,
                                           bool firstFromDiagonal) {
    if (code == EGridDirection::Left || code == EGridDirection::Right) {
        if (grid.height < 2) return nullptr;
        const int32_t sign = code == EGridDirection::Left ? -1 : 1;
        for (int32_t i = 1; i < grid.height; ++i)
            for (int32_t j = firstFromDiagonal ? i : 1; j < grid.width; ++j) {
                const int32_t column = c + sign * j;
                if (column < 0 || column >= grid.width) continue;
                std::shared_ptr<CWidget> below = r + i < grid.height ? grid.GetCell(column, r + i) : nullptr;
                std::shared_ptr<CWidget> above = r - i >= 0 ? grid.GetCell(column, r - i) : nullptr;
                if (below && above) return a > 0.0f ? above : below;
                if (below) return below;
                if (above) return above;
            }
        return nullptr;
    }
    if (code == EGridDirection::Up || code == EGridDirection::Down) {
        if (grid.width < 2) return nullptr;
        const int32_t sign = code == EGridDirection::Up ? -1 : 1;
        for (int32_t i = 1; i < grid.width; ++i)
            for (int32_t j = firstFromDiagonal ? i : 1; j < grid.height; ++j) {
                const int32_t row = r + sign * j;
                if (row < 0 || row >= grid.height) continue;
                std::shared_ptr<CWidget> right = c + i < grid.width ? grid.GetCell(c + i, row) : nullptr;
                std::shared_ptr<CWidget> left = c - i >= 0 ? grid.GetCell(c - i, row) : nullptr;
                if (right && left) {
                    if (code == EGridDirection::Up) return a > kGridPi / 2 ? left : right;
                    return a < -kGridPi / 2 ? left : right;
                }
                if (right) return right;
                if (left) return left;
            }
    }
    return nullptr;
}

}  // namespace

void CGamepadGridSnapCursor::FindInGrid(const SObjectGrid& grid, const std::shared_ptr<CWidget>& piece) {
    if (!piece) return;
    for (int32_t row = 0; row < grid.height; ++row)
        for (int32_t column = 0; column < grid.width; ++column)
            if (grid.GetCell(column, row) == piece) {
                m_Column = column;
                m_Row = row;
            }
}

int32_t CGamepadGridSnapCursor::DirectionFromAngle(float a) {
    const float quarter = kGridPi / 4;
    if (a >= -quarter && a < quarter) return EGridDirection::Right;
    if (a >= quarter && a < 3 * quarter) return EGridDirection::Up;
    if (a >= -3 * quarter && a < -quarter) return EGridDirection::Down;
    if (a < -3 * quarter || a >= 3 * quarter) return EGridDirection::Left;
    return EGridDirection::None;  // not a number
}

std::shared_ptr<CWidget> CGamepadGridSnapCursor::StepInGrid(const SObjectGrid& grid, int32_t c, int32_t r,
                                                            int32_t code) {
    switch (code) {
        case EGridDirection::Left:
            for (int32_t column = c - 1; column >= 0; --column)
                if (std::shared_ptr<CWidget> piece = grid.GetCell(column, r)) {
                    m_Column = column;
                    return piece;
                }
            break;
        case EGridDirection::Right:
            for (int32_t column = c + 1; column < grid.width; ++column)
                if (std::shared_ptr<CWidget> piece = grid.GetCell(column, r)) {
                    m_Column = column;
                    return piece;
                }
            break;
        case EGridDirection::Up:
            for (int32_t row = r - 1; row >= 0; --row)
                if (std::shared_ptr<CWidget> piece = grid.GetCell(c, row)) {
                    m_Row = row;
                    return piece;
                }
            break;
        case EGridDirection::Down:
            for (int32_t row = r + 1; row < grid.height; ++row)
                if (std::shared_ptr<CWidget> piece = grid.GetCell(c, row)) {
                    m_Row = row;
                    return piece;
                }
            break;
        default:
            break;
    }
    return nullptr;
}

std::shared_ptr<CWidget> CGamepadGridSnapCursor::WrapInGrid(const SObjectGrid& grid, int32_t code) {
    int32_t target = -1;
    switch (code) {
        case EGridDirection::Left:
            if (GridFirstInRow(grid, m_Row) != m_Column) return nullptr;
            target = GridLastInRow(grid, m_Row);
            if (target < 0) return nullptr;
            m_Column = target;
            return grid.GetCell(m_Column, m_Row);
        case EGridDirection::Right:
            if (GridLastInRow(grid, m_Row) != m_Column) return nullptr;
            target = GridFirstInRow(grid, m_Row);
            if (target < 0) return nullptr;
            m_Column = target;
            return grid.GetCell(m_Column, m_Row);
        case EGridDirection::Up:
            if (GridFirstInColumn(grid, m_Column) != m_Row) return nullptr;
            target = GridLastInColumn(grid, m_Column);
            if (target < 0) return nullptr;
            m_Row = target;
            return grid.GetCell(m_Column, m_Row);
        case EGridDirection::Down:
            if (GridLastInColumn(grid, m_Column) != m_Row) return nullptr;
            target = GridFirstInColumn(grid, m_Column);
            if (target < 0) return nullptr;
            m_Row = target;
            return grid.GetCell(m_Column, m_Row);
        default:
            return nullptr;
    }
}

std::shared_ptr<CWidget> CGamepadGridSnapCursor::ChooseInGrid(const SObjectGrid& grid, int32_t c, int32_t r,
                                                              float angle, int32_t code) {
    if (std::shared_ptr<CWidget> piece = StepInGrid(grid, c, r, code)) return piece;
    if (std::shared_ptr<CWidget> piece = GridSearchOffLine(grid, c, r, angle, code, true)) return piece;
    if (CountGridPieces(grid) <= kGridSecondPassLimit)
        if (std::shared_ptr<CWidget> piece = GridSearchOffLine(grid, c, r, angle, code, false)) return piece;
    if (m_Wraparound) return WrapInGrid(grid, code);
    return nullptr;
}

}  // namespace zk
