// Registration of CAddToIHOSListAction with its base and its factory.

#include "Core/Source/GameObjects/Items/AddToIHOSListAction.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CAddToIHOSListAction, CActionLogic, 0)

}  // namespace zk
