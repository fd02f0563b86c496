#pragma once
// CChangeIHOSListedStateAction: changes whether an item definition is on the
// list of an interactive hidden-object scene. This form is the registered
// action class and does nothing when fired; its fields and its firing come
// with the scenes' list actions, after the item inventories.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CChangeIHOSListedStateAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangeIHOSListedStateAction)

public:
    CChangeIHOSListedStateAction() = default;
};

}  // namespace zk
