// Classes: CFlyToAction, CFlyToSinAction
// The fly-to actions: their fields, their firing and their flight factories.

#include "Core/Source/Objects/FlyToActions.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Core/Source/Objects/FlyToFields.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFlyToAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CFlyToSinAction, CFlyToAction, 0)

bool CFlyToAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFlyToAction> fields(type);
    DeclareFlyToFields(fields);
    return true;
}

bool CFlyToSinAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFlyToSinAction> fields(type);
    fields.Field("Amplitude", &CFlyToSinAction::m_Amplitude);
    fields.Field("Repetitions", &CFlyToSinAction::m_Repetitions);
    return true;
}

void CFlyToAction::SetTargetObject(const std::shared_ptr<CHierarchyObject2D>& target) { m_TargetObject = target; }

void CFlyToAction::SetEndPosition(const std::shared_ptr<CHierarchyObject2D>& end) { m_EndPositionObject = end; }

std::shared_ptr<CObject2DFlight> CFlyToAction::CreateFlightObject() { return std::make_shared<CObject2DFlight>(); }

bool CFlyToAction::DoFireAction() {
    const std::shared_ptr<CHierarchyObject2D> target = m_TargetObject.lock();
    if (!target) {
        ZK_LOG_ERROR(0, "No Target object in action %s", GetPath().c_str());
        return false;
    }
    const std::shared_ptr<CHierarchyObject2D> end = m_EndPositionObject.lock();
    if (!end) {
        ZK_LOG_ERROR(0, "No EndPos object in action %s", GetPath().c_str());
        return false;
    }
    const std::shared_ptr<CObject2DFlight> flight = CreateFlightObject();
    if (!flight) {
        ZK_LOG_ERROR(0, "Failed to create flight object in action %s", GetPath().c_str());
        return false;
    }
    // A refused flight is the target's affair: the action has done its part.
    FlyObjectToObject(*target, *end, m_TypeValue, m_AbsoluteFlight, m_Type, flight);
    return true;
}

std::shared_ptr<CObject2DFlight> CFlyToSinAction::CreateFlightObject() {
    if (m_Repetitions < 1) ZK_LOG_ERROR(0, "Repetitions can not be lower than 1! %s", GetPath().c_str());
    return std::make_shared<CObject2DSinFlight>(m_Amplitude, m_Repetitions);
}

}  // namespace zk
