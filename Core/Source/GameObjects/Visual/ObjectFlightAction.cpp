// CObjectFlightAction: its field table and registered methods, the start
// and stop, the frame step along the straight line and the arrival.

#include "Core/Source/GameObjects/Visual/ObjectFlightAction.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CObjectFlightAction, CHierarchyObject, kClassFlag8)

bool CObjectFlightAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CObjectFlightAction;
    FieldTable<C> fields(type);
    fields.Field("Target Object", &C::m_TargetObject);
    fields.Field("Destination Object", &C::m_DestinationObject);
    fields.Field("Destination Pos", &C::m_DestinationPos);
    fields.Field("Destination Shift", &C::m_DestinationShift);
    fields.Field("Destroy on finish", &C::m_DestroyOnFinish);
    fields.Field("Flight Speed", &C::m_FlightSpeed);
    fields.Field("Delay", &C::m_Delay);
    fields.Field("Absolute mode", &C::m_AbsoluteMode);
    fields.Field("m_Flying", &C::m_Flying, kFieldFlag1);
    fields.Field("m_SavedPos", &C::m_SavedPos, kFieldFlag1);
    DeclareFunction(type, "Stop", &C::Stop);
    DeclareFunction(type, "KillSelf", &C::KillSelf);
    DeclareFunction(type, "Finish", &C::Finish);
    DeclareTrigger<void (*)()>(type, "OnFinished");
    return true;
}

void CObjectFlightAction::Stop() { m_Flying = false; }

void CObjectFlightAction::KillSelf() {
    // The hierarchy defers the removal while it walks its update, so an
    // action may end itself from its own step.
    if (CHierarchy* hierarchy = GetHierarchyRaw()) hierarchy->DestroyObject(*GetGuid());
}

void CObjectFlightAction::Start(bool start) {
    if (!start) return;
    std::shared_ptr<CHierarchyObject2D> target = m_TargetObject.lock();
    if (!target) return;
    m_SavedPos = m_AbsoluteMode ? target->GetPositionAbsolute() : target->GetPosition();
    m_DelayLeft = m_Delay;
    m_Flying = true;
}

void CObjectFlightAction::SetTargetObject(const std::shared_ptr<CHierarchyObject2D>& target) {
    m_TargetObject = target;
}

void CObjectFlightAction::SetDestinationObject(const std::shared_ptr<CHierarchyObject2D>& destination) {
    m_DestinationObject = destination;
}

void CObjectFlightAction::RefreshDestination() {
    std::shared_ptr<CHierarchyObject2D> destination = m_DestinationObject.lock();
    if (!destination) return;
    m_DestinationPos = m_AbsoluteMode ? destination->GetPositionAbsolute() : destination->GetPosition();
}

void CObjectFlightAction::PlaceTarget(const std::shared_ptr<CHierarchyObject2D>& target, const vec2& position) {
    if (m_AbsoluteMode)
        target->SetPositionAbsolute(position);
    else
        target->SetPosition(position);
}

void CObjectFlightAction::Finish() {
    if (!m_Flying) return;
    if (std::shared_ptr<CHierarchyObject2D> target = m_TargetObject.lock()) {
        RefreshDestination();
        PlaceTarget(target, m_DestinationPos + m_DestinationShift);
    }
    m_Flying = false;
    FireTrigger("OnFinished");
    if (m_DestroyOnFinish) KillSelf();
}

bool CObjectFlightAction::IsBusy(float& remainingTime) { return m_Flying || CHierarchyObject::IsBusy(remainingTime); }

void CObjectFlightAction::FastForward() {
    CHierarchyObject::FastForward();
    if (m_Flying) Finish();
}

void CObjectFlightAction::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (!m_Flying) return;
    m_DelayLeft -= timeStep;
    if (m_DelayLeft > 0.0f) return;
    const float step = m_FlightSpeed * timeStep;
    std::shared_ptr<CHierarchyObject2D> target = m_TargetObject.lock();
    if (!target) {
        Finish();
        return;
    }
    RefreshDestination();
    const vec2 goal = m_DestinationPos + m_DestinationShift;
    const vec2 delta = goal - m_SavedPos;
    const float distance = Vec2::Length(delta);
    // A move that cannot get anywhere (no length, or a speed that is not
    // positive) would otherwise stay busy for ever: it ends at once.
    if (step > distance || !(m_FlightSpeed > 0.0f) || !(distance > 0.0f)) {
        Finish();
        return;
    }
    // A step that covers the rest lands exactly; the arrival follows in
    // the next frame.
    m_SavedPos = step == distance ? goal : m_SavedPos + delta * (step / distance);
    PlaceTarget(target, m_SavedPos);
}

}  // namespace zk
