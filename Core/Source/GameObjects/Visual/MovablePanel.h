#pragma once
// CMovablePanel: a panel that glides to a position. Each move runs through
// an object flight action made under the panel for it; the action removes
// itself when the move ends, and while it lives the panel counts as moving
// and "m_FinalPos" holds where it is heading, so that moves asked for while
// one runs add up. Inventory slots are made of these panels.

#include "Core/Source/Widgets/Panel.h"

#include <memory>

namespace zk {

class CObjectFlightAction;

class CMovablePanel : public CPanel {
    ZK_RTTI_CLASS(CMovablePanel)

public:
    // The name of the action each move runs through.
    static constexpr const char kMoveActionName[] = "____SLOT_FLIGHT_ACTION";

    CMovablePanel() noexcept = default;

    // The running move's action, made when there is none; empty without a
    // hierarchy.
    std::shared_ptr<CObjectFlightAction> GetMoveAction();
    // Glides to the position (added to the current target when relative)
    // at the speed; the action, empty when none could be made.
    std::shared_ptr<CObjectFlightAction> MoveTo(const vec2& position, float speed, bool relative);
    // The hierarchy's move to another parent stays reachable beside it.
    using CPanel::MoveTo;
    // The move target while a move runs, else the position in the parent.
    vec2 GetTargetPosition();
    // Whether a move is under way.
    bool IsMoving() const { return !m_MoveAction.expired(); }

    const vec2& GetFinalPos() const { return m_FinalPos; }
    void SetFinalPos(const vec2& position) { m_FinalPos = position; }

private:
    std::weak_ptr<CObjectFlightAction> m_MoveAction;
    vec2 m_FinalPos{0.0f, 0.0f};  // "m_FinalPos", a state field: the move target
};

}  // namespace zk
