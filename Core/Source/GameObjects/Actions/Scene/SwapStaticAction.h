#pragma once
// CSwapStaticAction: puts the item of a scene object (an item, or the item
// an item object stands for) into the inventory.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CGameObject;
class CItem;

class CSwapStaticAction : public CActionLogic {
    ZK_RTTI_CLASS(CSwapStaticAction)

public:
    CSwapStaticAction() = default;

    // Only a "Target" that resolves to a live object: the hint system must
    // not point at an action whose object is gone.
    bool IsGameProgressionAction() override;
    // The target when it is an item, else the item of an item object.
    std::shared_ptr<CItem> FindItem() const;

    reference_ptr<CGameObject> m_Target;  // "Target"

protected:
    // The inventory's answer; false without an item or an inventory.
    bool DoFireAction() override;
};

}  // namespace zk
