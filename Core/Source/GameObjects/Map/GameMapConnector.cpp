// The map connector's declaration, its ends and its passability.

#include "Core/Source/GameObjects/Map/GameMapConnector.h"

#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMapConnector, CPanel, 0)

bool CGameMapConnector::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGameMapConnector;
    FieldTable<C> fields(type);
    fields.Field("Start Location", &C::m_StartLocation);
    fields.Field("End Location", &C::m_EndLocation);
    fields.Field("One Way Connection", &C::m_OneWayConnection);
    fields.Field("Show Available Location", &C::m_ShowAvailableLocation);
    fields.Field("Location Available Offset", &C::m_LocationAvailableOffset);
    fields.Field("First Load", &C::m_FirstLoad, kFieldFlag1);
    return true;
}

std::shared_ptr<CGameMapLocation> CGameMapConnector::GetStartLocation() const { return m_StartLocation.lock(); }

std::shared_ptr<CGameMapLocation> CGameMapConnector::GetEndLocation() const { return m_EndLocation.lock(); }

namespace {

bool IsOpen(const std::shared_ptr<CGameMapLocation>& location) {
    return location && location->m_Revealed && !location->IsLocked();
}

}  // namespace

bool CGameMapConnector::CanTravelForward() const {
    return !IsLocked() && IsOpen(GetStartLocation()) && IsOpen(GetEndLocation());
}

bool CGameMapConnector::CanTravelBackward() const { return !m_OneWayConnection && CanTravelForward(); }

}  // namespace zk
