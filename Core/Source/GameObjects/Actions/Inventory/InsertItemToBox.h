#pragma once
// CInsertItemToBox: puts "Item" into "ItemBox"; the box's answer is the
// action's.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CItem;
class CItemBox;

class CInsertItemToBox : public CActionLogic {
    ZK_RTTI_CLASS(CInsertItemToBox)

public:
    CInsertItemToBox() = default;

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CItem> m_Item;        // "Item"
    reference_ptr<CItemBox> m_ItemBox;  // "ItemBox"
    bool m_PlayInsertSound = true;      // "Play inset sound"
};

}  // namespace zk
