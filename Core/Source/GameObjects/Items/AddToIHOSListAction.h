#pragma once
// CAddToIHOSListAction: puts one item definition straight into a free slot
// of the running interactive hidden-object scene's list, listed or not.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CIHOSItemDef;

class CAddToIHOSListAction : public CActionLogic {
    ZK_RTTI_CLASS(CAddToIHOSListAction)

public:
    CAddToIHOSListAction() = default;

    // False without a running scene, a definition or a free slot.
    bool DoFireAction() override;

    reference_ptr<CIHOSItemDef> m_Definition;  // "Definition"
};

}  // namespace zk
