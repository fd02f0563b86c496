#pragma once
// CBaseMinigameElement: the plain (not reflected) base of the model objects
// some minigames keep beside their pieces, one per piece, often in a grid of
// rows. It reaches its piece weakly and never keeps it alive; the piece does
// not know its element. Enabling and disabling switch the piece's input and
// its hover cursor.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>

namespace zk {

class CMinigameObject;

class CBaseMinigameElement {
public:
    explicit CBaseMinigameElement(const std::shared_ptr<CMinigameObject>& piece);
    virtual ~CBaseMinigameElement();

    // The piece while it lives; empty once it is gone.
    virtual std::shared_ptr<CMinigameObject> GetObject();
    // The piece's absolute position, size and placement. They need a live
    // piece (callers ask IsObjectExpired first); without one they answer
    // (0, 0) and 0 and place nothing.
    virtual vec2 GetPosition();
    virtual void SetPosition(const vec2& position);
    virtual float GetWidth();
    virtual float GetHeight();
    virtual bool IsObjectExpired();
    // Whether the element is in its solved state; never in the base.
    virtual bool IsMatched() { return false; }
    // The hover cursor of GetOverCursorType, then the piece's input on.
    virtual void EnableObject();
    // No hover cursor, then the piece's input off.
    virtual void DisableObject();
    // The cursor type the piece shows while the element is enabled; none in
    // the base.
    virtual int32_t GetOverCursorType() { return 0; }

    // The piece's hover cursor: GetOverCursorType when on, none when off;
    // nothing once the piece is gone.
    void ApplyOverCursor(bool on);

private:
    std::weak_ptr<CMinigameObject> m_Object;
};

// The first element of the grid (rows in order, then the elements of each
// row in order) whose piece is the given one: its row and column indices go
// to the out-parameters and the element is answered. Without a match, or
// for an empty piece, the answer is empty and row and column stay as they
// were. The grid is any sequence of rows, each a sequence of shared
// pointers to elements (empty entries are passed over).
template <class Grid>
auto FindObjectInGrid(const Grid& grid, const std::shared_ptr<CMinigameObject>& piece, int32_t& row, int32_t& column)
    -> std::remove_cvref_t<decltype(*std::begin(*std::begin(grid)))> {
    if (!piece) return {};
    int32_t rowIndex = 0;
    for (const auto& elements : grid) {
        int32_t columnIndex = 0;
        for (const auto& element : elements) {
            if (element && element->GetObject() == piece) {
                row = rowIndex;
                column = columnIndex;
                return element;
            }
            ++columnIndex;
        }
        ++rowIndex;
    }
    return {};
}

}  // namespace zk
