// CInvokeMultiFlightAction: its fields and the clone it flies per firing.
#include "Core/Source/GameObjects/Actions/Scene/InvokeMultiFlightAction.h"

#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvokeMultiFlightAction, CActionLogic, 0)

CInvokeMultiFlightAction::~CInvokeMultiFlightAction() = default;

bool CInvokeMultiFlightAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInvokeMultiFlightAction;
    FieldTable<C> fields(type);
    fields.Field("MultiFlight", &C::m_MultiFlight)
        .Description("[Required] Target MultiFlight to invoke by this action.");
    fields.Field("Flight Root", &C::m_FlightRoot).Description("[Required] Root of created flight");
    fields.Field("Reference Point Objects", &C::m_ReferencePointObjects)
        .Description("[Required] Reference points from start to end");
    return true;
}

bool CInvokeMultiFlightAction::DoFireAction() {
    std::shared_ptr<CMultiFlight> flight = m_MultiFlight.lock();
    if (!flight) {
        ZK_LOG_ERROR(1, "MultiFlight not set in action %s!", GetPath().c_str());
        return false;
    }
    std::shared_ptr<CHierarchyObject> root = m_FlightRoot.lock();
    if (!root) {
        ZK_LOG_ERROR(1, "Flight Root not set in action %s!", GetPath().c_str());
        return false;
    }
    // Points that no longer exist are passed over, in list order.
    std::vector<std::weak_ptr<CHierarchyObject2D>> points;
    std::shared_ptr<CHierarchyObject2D> first;
    for (const reference_ptr<CHierarchyObject2D>& reference : m_ReferencePointObjects) {
        std::shared_ptr<CHierarchyObject2D> point = reference.lock();
        if (!point) continue;
        if (!first) first = point;
        points.push_back(point);
    }
    if (points.size() < 2) {
        ZK_LOG_ERROR(1, "Only %d reference points set in action %s!", static_cast<int>(points.size()),
                     GetPath().c_str());
        return false;
    }
    std::shared_ptr<CMultiFlight> clone = CloneObject<CMultiFlight>(flight, root);
    if (!clone) return false;
    clone->SetReferencePoints(std::move(points));
    if (std::shared_ptr<CPanel> panel = rtti_pointer_cast<CPanel>(first)) {
        clone->SetReferenceIcon(panel->GetTextureName());
        clone->SetReferenceIconSize(panel->GetWidth(), panel->GetHeight());
    }
    clone->Play();
    return true;
}

}  // namespace zk
