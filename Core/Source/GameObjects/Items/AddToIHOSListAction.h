#pragma once
// CAddToIHOSListAction: adds item definitions to the list of an interactive
// hidden-object scene. This form is the registered action class and does
// nothing when fired; its fields and its firing come with the scenes' list
// actions, after the item inventories.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CAddToIHOSListAction : public CActionLogic {
    ZK_RTTI_CLASS(CAddToIHOSListAction)

public:
    CAddToIHOSListAction() = default;
};

}  // namespace zk
