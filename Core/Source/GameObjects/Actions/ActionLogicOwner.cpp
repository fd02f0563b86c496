// CActionLogic: finding the object an action belongs to.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include "Core/Source/GameObjects/LogicObject.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

std::shared_ptr<CLogicObject> CActionLogic::FindOwnerObject() {
    for (CHierarchyObject* ancestor = GetParentRaw(); ancestor; ancestor = ancestor->GetParentRaw()) {
        if (rtti_is_kind_of<CLogicObject>(ancestor)) return rtti_pointer_cast<CLogicObject>(ancestor->GetSelf());
        // A plain widget owns its actions itself: nobody above it does.
        if (rtti_is_kind_of<CWidget>(ancestor)) return nullptr;
    }
    return nullptr;
}

std::shared_ptr<CWidget> CActionLogic::ResolveTargetOrOwner(const reference_ptr<CWidget>& target) {
    // Only the all-zero identity means the owner: a reference to an object
    // that is gone names nothing.
    if (!target.IsEmpty()) return target.lock();
    return FindOwnerObject();
}

}  // namespace zk
