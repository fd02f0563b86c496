#pragma once
// The grid of pieces a grid-based minigame gives the gamepad: width x height
// weak references to the pieces, row by row, and the interface of the
// objects that fill it.

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CWidget;

struct SObjectGrid {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<std::weak_ptr<CWidget>> cells;

    // The piece at (column, row); empty for an empty cell or a position
    // outside the grid.
    std::shared_ptr<CWidget> GetCell(int32_t column, int32_t row) const {
        if (column < 0 || row < 0 || column >= width || row >= height) return nullptr;
        const size_t index = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
        return index < cells.size() ? cells[index].lock() : nullptr;
    }
    void Reset(int32_t columns, int32_t rows) {
        width = columns > 0 ? columns : 0;
        height = rows > 0 ? rows : 0;
        cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), {});
    }
    void SetCell(int32_t column, int32_t row, const std::shared_ptr<CWidget>& piece) {
        if (column < 0 || row < 0 || column >= width || row >= height) return;
        cells[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)] = piece;
    }
};

// Implemented by minigames whose pieces sit on a grid.
class IGamepadGridSource {
public:
    virtual ~IGamepadGridSource() = default;
    virtual void FillGamepadGrid(SObjectGrid& grid) = 0;
};

}  // namespace zk
