#pragma once
// CGamepadGridSnapCursor: the snap cursor for minigames whose pieces sit on a
// grid. A direction steps along the row or column, then looks for the
// nearest piece off that line, and may wrap around to the row's or column's
// other end.

#include "Core/Source/InputObjects/GamepadObjectGrid.h"
#include "Core/Source/InputObjects/GamepadSnapCursor.h"

namespace zk {

// Direction codes of the grid walk.
namespace EGridDirection {
enum : int32_t { Left = 0, Right = 1, Up = 2, Down = 3, None = 4 };
}

class CGamepadGridSnapCursor : public CGamepadSnapCursor {
    ZK_RTTI_CLASS(CGamepadGridSnapCursor)

public:
    CGamepadGridSnapCursor() = default;

    virtual std::shared_ptr<CWidget> StepInGrid(const SObjectGrid& grid, int32_t column, int32_t row, int32_t code);
    virtual std::shared_ptr<CWidget> WrapInGrid(const SObjectGrid& grid, int32_t code);
    virtual std::shared_ptr<CWidget> ChooseInGrid(const SObjectGrid& grid, int32_t column, int32_t row, float angle,
                                                  int32_t code);
    virtual void GetGrid(SObjectGrid& grid);
    virtual int32_t DirectionFromAngle(float angle);

    void ActivateGamepadInput() override;
    void DeactivateGamepadInput() override;
    void UnPause() override;
    void MoveInDirection(const vec2& direction) override;
    void CollectCandidates(std::vector<std::shared_ptr<CWidget>>& out) override;

    // Column and row take the piece's cell; unchanged when it is not there.
    void FindInGrid(const SObjectGrid& grid, const std::shared_ptr<CWidget>& piece);

    int32_t GetColumn() const { return m_Column; }
    int32_t GetRow() const { return m_Row; }
    void SetCell(int32_t column, int32_t row) {
        m_Column = column;
        m_Row = row;
    }
    void SetGridSource(const std::shared_ptr<CRttiClass>& object) { m_Minigame = object; }
    void SetWraparound(bool on) { m_Wraparound = on; }
    void SetSelectFirstWidget(bool on) { m_SelectFirstWidget = on; }

private:
    int32_t m_Column = 0;
    int32_t m_Row = 0;
    reference_ptr<CHierarchyObject> m_Minigame;  // "Minigame with grid structure"
    bool m_Wraparound = true;                    // "Wraparound"
    bool m_SelectFirstWidget = false;            // "Select first widget"
};

}  // namespace zk
