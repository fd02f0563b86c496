#include "Core/Source/GameObjects/Items/ItemsSettings.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemsSettings, CHierarchyObject, 0)

bool CItemsSettings::DeclareFields(const ClassTypeInfoPtr&) { return true; }

std::shared_ptr<CItemsSettings> CItemsSettings::GetInstance(const HierarchyObjectPtr& /*context*/) { return nullptr; }

}  // namespace zk
