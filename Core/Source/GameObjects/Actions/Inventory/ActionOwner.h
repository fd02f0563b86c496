#pragma once
// The object an item action belongs to (CActionLogic::FindOwnerObject), as
// one of the classes the item actions act on.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <memory>

namespace zk {

std::shared_ptr<CRttiClass> FindActionOwner(CActionLogic& action);

template <class T>
std::shared_ptr<T> FindActionOwnerAs(CActionLogic& action) {
    return rtti_pointer_cast<T>(FindActionOwner(action));
}

}  // namespace zk
