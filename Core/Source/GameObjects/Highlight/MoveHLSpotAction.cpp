// CMoveHLSpotAction: its fields, its firing and the radius it carries along
// the flight.

#include "Core/Source/GameObjects/Highlight/MoveHLSpotAction.h"

#include "Core/Source/GameObjects/Highlight/HighLightSpot.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMoveHLSpotAction, CFlyToAction, 0)

namespace {

// The flown object's triggers and the functions of the action they call.
constexpr const char* kMoveSpotUpdateTrigger = "OnFlightUpdate";
constexpr const char* kMoveSpotEndTrigger = "OnFlightFinished";
constexpr const char* kMoveSpotUpdateFunction = "OnFlightUpdate";
constexpr const char* kMoveSpotEndFunction = "OnFlightEnd";

}  // namespace

bool CMoveHLSpotAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMoveHLSpotAction;
    FieldTable<C> fields(type);
    fields.Field("Highlight spot", &C::m_HighlightSpot);
    fields.Field("Target radius", &C::m_TargetRadius);
    DeclareFunction(type, kMoveSpotUpdateFunction, &C::OnFlightUpdate, 0);
    DeclareFunction(type, kMoveSpotEndFunction, &C::OnFlightEnd, 0);
    return true;
}

bool CMoveHLSpotAction::DoFireAction() {
    const std::shared_ptr<CHighLightSpot> spot = m_HighlightSpot.lock();
    const std::shared_ptr<CWidget> widget = spot ? spot->m_Target.lock() : nullptr;
    if (!widget) return false;
    SetTargetObject(widget);
    const bool fired = CFlyToAction::DoFireAction();
    // Only a flight that runs ends: one refused or over at once would leave
    // the connections to answer the widget's next flight.
    if (fired && m_TargetRadius > 0.0f && widget->IsFlying()) {
        widget->ConnectUniqueTriggerTo(kMoveSpotUpdateTrigger, GetSelf(), kMoveSpotUpdateFunction);
        widget->ConnectUniqueTriggerTo(kMoveSpotEndTrigger, GetSelf(), kMoveSpotEndFunction);
        m_StartRadius = spot->GetRadius();
    }
    return fired;
}

void CMoveHLSpotAction::OnFlightUpdate() {
    const std::shared_ptr<CHighLightSpot> spot = m_HighlightSpot.lock();
    const std::shared_ptr<CHierarchyObject2D> widget = m_TargetObject.lock();
    if (!spot || !widget) return;
    const std::shared_ptr<CObject2DFlight>& flight = widget->GetFlight();
    if (!flight || !(flight->GetDuration() > 0.0f)) return;
    const float progress = flight->GetElapsed() / flight->GetDuration();
    spot->SetRadius(m_StartRadius + progress * (m_TargetRadius - m_StartRadius));
}

void CMoveHLSpotAction::OnFlightEnd() {
    const std::shared_ptr<CHighLightSpot> spot = m_HighlightSpot.lock();
    const std::shared_ptr<CHierarchyObject2D> widget = m_TargetObject.lock();
    if (!spot || !widget) return;
    spot->SetRadius(m_TargetRadius);
    widget->DisconnectTrigger(kMoveSpotUpdateTrigger, GetSelf(), kMoveSpotUpdateFunction);
    widget->DisconnectTrigger(kMoveSpotEndTrigger, GetSelf(), kMoveSpotEndFunction);
}

}  // namespace zk
