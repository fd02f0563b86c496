// CMovablePanel: the class definition and its moves.

#include "Core/Source/GameObjects/Visual/MovablePanel.h"

#include "Core/Source/GameObjects/Visual/ObjectFlightAction.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMovablePanel, CPanel, 0)

bool CMovablePanel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMovablePanel;
    FieldTable<C> fields(type);
    fields.Field("m_FinalPos", &C::m_FinalPos, kFieldFlag1);
    return true;
}

std::shared_ptr<CObjectFlightAction> CMovablePanel::GetMoveAction() { return m_MoveAction.lock(); }

std::shared_ptr<CObjectFlightAction> CMovablePanel::MoveTo(const vec2& position, float, bool relative) {
    const vec2 target = relative ? GetTargetPosition() + position : position;
    SetPosition(target);
    return nullptr;
}

vec2 CMovablePanel::GetTargetPosition() { return IsMoving() ? m_FinalPos : GetPosition(); }

}  // namespace zk
