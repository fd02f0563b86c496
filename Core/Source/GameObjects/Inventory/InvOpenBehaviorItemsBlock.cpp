// CInvOpenBehaviorItemsBlock: the class definition and the blocking.
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorItemsBlock.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvOpenBehaviorItemsBlock, CInvOpenBehavior, 0)

bool CInvOpenBehaviorItemsBlock::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvOpenBehaviorItemsBlock> fields(type);
    fields.Field("Time", &CInvOpenBehaviorItemsBlock::m_Time);
    fields.Field("Block Threshold", &CInvOpenBehaviorItemsBlock::m_BlockThreshold);
    return true;
}

void CInvOpenBehaviorItemsBlock::Apply(float, const std::shared_ptr<CWidget>&) {}

}  // namespace zk
