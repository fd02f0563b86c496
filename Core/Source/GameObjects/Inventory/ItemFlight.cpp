// CItemFlight: the class definition and the flight's legs.
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"

#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CItemFlight, CPanel, 0)

bool CItemFlight::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareTrigger<void (*)()>(type, "OnFinished");
    DeclareFunction(type, "OnZoomClosed", &CItemFlight::OnZoomClosed);
    return true;
}

CItemFlight::~CItemFlight() = default;

void CItemFlight::SetItem(const std::shared_ptr<CItem>& item, bool) { m_Item = item; }
void CItemFlight::SetPanelItem(const std::shared_ptr<CPanel>& panel) { m_Item = panel; }
void CItemFlight::SetParticleTemplate(const std::shared_ptr<CParticleEffect2D>& particle) {
    m_ParticleTemplate = particle;
}
void CItemFlight::SetSpeedSinMultiplier(float multiplier) { m_SpeedSinMultiplier = std::clamp(multiplier, 0.0f, 1.0f); }
void CItemFlight::StartFlight() {
    m_SegmentStartRotation = m_StartRotation;
    m_PauseLeft = 0.0f;
}
void CItemFlight::AddObjectWaypoint(const std::shared_ptr<CHierarchyObject2D>& object, const vec2& scale, float pause) {
    SFlightWaypoint waypoint;
    waypoint.object = object;
    waypoint.scale = scale;
    waypoint.pause = pause;
    m_Waypoints.push_back(waypoint);
}
void CItemFlight::AddWaypoint(const vec2& position, const vec2& scale, float pause) {
    SFlightWaypoint waypoint;
    waypoint.position = position;
    waypoint.scale = scale;
    waypoint.pause = pause;
    m_Waypoints.push_back(waypoint);
}
std::shared_ptr<CWidget> CItemFlight::GetItem() { return m_Item.lock(); }
void CItemFlight::BeginSegment() {}
void CItemFlight::ReachWaypoint() {}
void CItemFlight::FinishWaypoint() {}
std::shared_ptr<CParticleEffect2D> CItemFlight::GetParticle() { return m_Particle.lock(); }
void CItemFlight::StartParticle() {}
void CItemFlight::StopParticle() {}
void CItemFlight::OnZoomClosed() {}
bool CItemFlight::IsBusy(float& remainingTime) { return CPanel::IsBusy(remainingTime); }
void CItemFlight::FastForward() { CPanel::FastForward(); }
void CItemFlight::Update(float timeStep) { CPanel::Update(timeStep); }
void CItemFlight::PreRender() { CPanel::PreRender(); }
vec2 CItemFlight::CurrentTarget() const { return m_Waypoints.empty() ? vec2{} : m_Waypoints.front().position; }

}  // namespace zk
