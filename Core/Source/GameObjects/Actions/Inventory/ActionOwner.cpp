#include "Core/Source/GameObjects/Actions/Inventory/ActionOwner.h"

#include "Core/Source/GameObjects/LogicObject.h"

namespace zk {

std::shared_ptr<CRttiClass> FindActionOwner(CActionLogic& action) { return action.FindOwnerObject(); }

}  // namespace zk
