// Classes: CXliveIsGuestUserCondition

#include "Core/Source/GameObjects/UserPresentation/IsGuestUserCondition.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CXliveIsGuestUserCondition, CCondition, kClassCondition)

}  // namespace zk
