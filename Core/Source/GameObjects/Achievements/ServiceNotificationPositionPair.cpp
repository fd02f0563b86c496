#include "Core/Source/GameObjects/Achievements/ServiceNotificationPositionPair.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CServiceNotificationPositionPair, CHierarchyObject, 0)

bool CServiceNotificationPositionPair::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CServiceNotificationPositionPair;
    FieldTable<C> fields(type);
    fields.Field("Service", &C::m_ServiceName).Description("Name of the platform service.");
    fields.Field("Position", &C::m_Position).Description("Screen position of the service's notifications.");
    return true;
}

}  // namespace zk
