// CActionLogic: finding the object an action belongs to.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include "Core/Source/Widgets/Widget.h"

namespace zk {

// Provisional until the logic object lands: no owner.
std::shared_ptr<CLogicObject> CActionLogic::FindOwnerObject() { return nullptr; }

std::shared_ptr<CWidget> CActionLogic::ResolveTargetOrOwner(const reference_ptr<CWidget>& target) {
    if (!target.IsEmpty()) return target.lock();
    return nullptr;
}

}  // namespace zk
