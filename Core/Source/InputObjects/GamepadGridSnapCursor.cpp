#include "Core/Source/InputObjects/GamepadGridSnapCursor.h"

#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CGamepadGridSnapCursor, CGamepadSnapCursor, 0)

bool CGamepadGridSnapCursor::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGamepadGridSnapCursor;
    FieldTable<C> fields(type);
    fields.Field("Minigame with grid structure", &C::m_Minigame);
    fields.Field("Wraparound", &C::m_Wraparound);
    fields.Field("Select first widget", &C::m_SelectFirstWidget)
        .Description("Select first widget after unpause gamepad input.");
    return true;
}

void CGamepadGridSnapCursor::GetGrid(SObjectGrid& grid) {
    std::shared_ptr<CHierarchyObject> minigame = m_Minigame.lock();
    // An object that keeps no grid leaves it empty.
    if (auto* source = dynamic_cast<IGamepadGridSource*>(minigame.get())) source->FillGamepadGrid(grid);
}

void CGamepadGridSnapCursor::CollectCandidates(std::vector<std::shared_ptr<CWidget>>& out) {
    SObjectGrid grid;
    GetGrid(grid);
    for (int32_t column = 0; column < grid.width; ++column)
        for (int32_t row = 0; row < grid.height; ++row)
            if (std::shared_ptr<CWidget> piece = grid.GetCell(column, row)) out.push_back(piece);
}

void CGamepadGridSnapCursor::MoveInDirection(const vec2& direction) {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    std::shared_ptr<CWidget> cursor = GetCursorWidget();
    SObjectGrid grid;
    GetGrid(grid);
    FindInGrid(grid, GetSelected());
    const float angle = std::atan2(-direction.y, direction.x);
    const int32_t code = DirectionFromAngle(angle);
    std::shared_ptr<CWidget> target = ChooseInGrid(grid, m_Column, m_Row, angle, code);
    if (!target) return;
    if (cursor) cursor->SetPositionAbsolute(target->GetPositionAbsolute());
    Select(target);
    FindInGrid(grid, target);
}

void CGamepadGridSnapCursor::ActivateGamepadInput() {
    CGamepadInput::ActivateGamepadInput();
    RefreshCursorVisibility();
    SelectInitial();
}

void CGamepadGridSnapCursor::DeactivateGamepadInput() { CGamepadSelector::DeactivateGamepadInput(); }

void CGamepadGridSnapCursor::UnPause() {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    if (m_SelectFirstWidget) ForgetSelection();
    CGamepadSnapCursor::UnPause();
    if (m_SelectFirstWidget) SelectInitial();
    if (std::shared_ptr<CWidget> selected = GetSelected()) {
        SObjectGrid grid;
        GetGrid(grid);
        FindInGrid(grid, selected);
    }
}

}  // namespace zk
