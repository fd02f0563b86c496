// Registration of CChangeIHOSListedStateAction with its base and its factory.

#include "Core/Source/GameObjects/Items/ChangeIHOSListedStateAction.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CChangeIHOSListedStateAction, CActionLogic, 0)

}  // namespace zk
