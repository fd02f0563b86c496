#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Appearance, CWidget, 0)

bool CItemV2Appearance::DeclareFields(const ClassTypeInfoPtr&) { return true; }

std::shared_ptr<CHierarchyObject2D> CItemV2Appearance::GetHintTarget() { return nullptr; }
void CItemV2Appearance::EnsureHintTarget() {}

}  // namespace zk
