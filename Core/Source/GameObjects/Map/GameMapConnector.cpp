#include "Core/Source/GameObjects/Map/GameMapConnector.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMapConnector, CPanel, 0)

CGameMapConnector::CGameMapConnector() = default;
CGameMapConnector::~CGameMapConnector() = default;

bool CGameMapConnector::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CGameMapConnector::Update(float timeStep) { CPanel::Update(timeStep); }
void CGameMapConnector::PreRender() { CPanel::PreRender(); }
void CGameMapConnector::OnCreate(bool loading) { CPanel::OnCreate(loading); }
void CGameMapConnector::OnLoad() { CPanel::OnLoad(); }
void CGameMapConnector::OnVisibilityChange() {}
void CGameMapConnector::UpdateGfxGeometry() { CPanel::UpdateGfxGeometry(); }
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
void CGameMapConnector::RefreshMarkerVisibility() {}

}  // namespace zk
