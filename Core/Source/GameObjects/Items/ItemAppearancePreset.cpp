#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemAppearancePreset, CHierarchyObject, 0)

bool CItemAppearancePreset::DeclareFields(const ClassTypeInfoPtr&) { return true; }

std::shared_ptr<CItemV2Appearance> CItemAppearancePreset::GetAppearance() { return nullptr; }
void CItemAppearancePreset::SetAppearance(const std::shared_ptr<CItemV2Appearance>& /*appearance*/) {}

}  // namespace zk
