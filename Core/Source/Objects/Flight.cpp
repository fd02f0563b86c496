// The flight animation: its fields, its start and its flight factory.

#include "Core/Source/Objects/Flight.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Core/Source/Objects/FlyToFields.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFlight, CHierarchyObject, 0)

bool CFlight::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFlight> fields(type);
    DeclareFlyToFields(fields);
    return true;
}

void CFlight::SetEndPosition(const std::shared_ptr<CHierarchyObject2D>& end) { m_EndPositionObject = end; }

std::shared_ptr<CObject2DFlight> CFlight::CreateFlightObject() { return std::make_shared<CObject2DFlight>(); }

bool CFlight::StartAnimation(const std::shared_ptr<CHierarchyObject>& receiver, const std::string& functionName) {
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
    FlyObjectToObject(*target, *end, m_TypeValue, m_AbsoluteFlight, m_Type, flight);
    if (receiver && !functionName.empty())
        target->ConnectTriggerTo(CHierarchyObject2D::GetOnFlightFinishedTrigger(), receiver, functionName);
    return true;
}

}  // namespace zk
