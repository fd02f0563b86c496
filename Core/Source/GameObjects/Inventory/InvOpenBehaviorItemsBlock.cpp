// CInvOpenBehaviorItemsBlock: the class definition and the blocking: the
// game bar's items answer only once the progress passes "Block Threshold".
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorItemsBlock.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CInvOpenBehaviorItemsBlock, CInvOpenBehavior, 0)

bool CInvOpenBehaviorItemsBlock::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvOpenBehaviorItemsBlock> fields(type);
    fields.Field("Time", &CInvOpenBehaviorItemsBlock::m_Time);
    fields.Field("Block Threshold", &CInvOpenBehaviorItemsBlock::m_BlockThreshold);
    return true;
}

void CInvOpenBehaviorItemsBlock::Apply(float progress, const std::shared_ptr<CWidget>& bar) {
    std::shared_ptr<CInventory> inventory = rtti_pointer_cast<CInventory>(bar);
    if (!inventory) return;
    const float p = progress > 0.0f ? std::min(progress, 1.0f) : 0.0f;
    inventory->SetOpenFlag(p > m_BlockThreshold);
}

}  // namespace zk
