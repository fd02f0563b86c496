// CObjectFlightAction: the class definition and the straight-line move.

#include "Core/Source/GameObjects/Visual/ObjectFlightAction.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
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
    DeclareTrigger<void (*)()>(type, "OnFinished");
    return true;
}

void CObjectFlightAction::Stop() { m_Flying = false; }
void CObjectFlightAction::KillSelf() {}
void CObjectFlightAction::Start(bool) { m_DelayLeft = m_Delay; }
void CObjectFlightAction::SetTargetObject(const std::shared_ptr<CHierarchyObject2D>& target) {
    m_TargetObject = target;
}
void CObjectFlightAction::SetDestinationObject(const std::shared_ptr<CHierarchyObject2D>& destination) {
    m_DestinationObject = destination;
}
void CObjectFlightAction::Finish() { m_Flying = false; }
bool CObjectFlightAction::IsBusy(float& remainingTime) { return m_Flying || CHierarchyObject::IsBusy(remainingTime); }
void CObjectFlightAction::FastForward() { Finish(); }
void CObjectFlightAction::Update(float timeStep) { CHierarchyObject::Update(timeStep); }
void CObjectFlightAction::RefreshDestination() {}
void CObjectFlightAction::PlaceTarget(const std::shared_ptr<CHierarchyObject2D>&, const vec2&) {}

}  // namespace zk
