#pragma once
// CCollectHOItemAction: collects its "Target" item of a hidden-object scene,
// as if the player had found it; the item must be active and belong to the
// running instance.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CHOItem;

class CCollectHOItemAction : public CActionLogic {
    ZK_RTTI_CLASS(CCollectHOItemAction)

public:
    CCollectHOItemAction() = default;

    reference_ptr<CHOItem> m_Target;  // "Target"

protected:
    // True when the item was picked; each refusal writes its error line.
    bool DoFireAction() override;
};

}  // namespace zk
