// CMovablePanel: its field table and its moves, each run by an object
// flight action made under the panel.

#include "Core/Source/GameObjects/Visual/MovablePanel.h"

#include "Core/Source/GameObjects/Visual/ObjectFlightAction.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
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

namespace {

std::shared_ptr<CObjectFlightAction> AsMoveAction(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<CObjectFlightAction>(held->GetSelf()) : nullptr;
}

}  // namespace

std::shared_ptr<CObjectFlightAction> CMovablePanel::GetMoveAction() {
    std::shared_ptr<CObjectFlightAction> action = m_MoveAction.lock();
    // An action that has arrived is only waiting for the hierarchy to
    // remove it at the end of the frame: a move started now needs a new one.
    if (action && !action->IsFlying() && action->m_DestroyOnFinish) action.reset();
    if (action) return action;
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy) return nullptr;
    // A move saved under way comes back as a child with the action's name:
    // it goes on instead of a second action beside it.
    std::shared_ptr<CObjectFlightAction> loaded = AsMoveAction(FindChild(kMoveActionName));
    if (loaded && loaded->IsFlying()) {
        m_MoveAction = loaded;
        return loaded;
    }
    action = AsMoveAction(hierarchy->CreateObject("CObjectFlightAction", kMoveActionName, GetObjectSelf()));
    m_MoveAction = action;
    return action;
}

std::shared_ptr<CObjectFlightAction> CMovablePanel::MoveTo(const vec2& position, float speed, bool relative) {
    // Moves asked for while one runs add up to the running move's target.
    const vec2 base = GetTargetPosition();
    std::shared_ptr<CObjectFlightAction> action = GetMoveAction();
    if (!action) return nullptr;
    m_FinalPos = relative ? base + position : position;
    action->SetAbsoluteMode(false);
    action->SetDestinationPos(m_FinalPos);
    action->SetDestroyOnFinish(true);
    action->SetTargetObject(rtti_pointer_cast<CHierarchyObject2D>(GetSelf()));
    action->SetFlightSpeed(speed);
    action->Start();
    return action;
}

vec2 CMovablePanel::GetTargetPosition() { return IsMoving() ? m_FinalPos : GetPosition(); }

}  // namespace zk
