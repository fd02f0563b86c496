#include "Core/Source/GameObjects/Items/IHOSItemDef.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSItemDef, CItemV2Def, 0)

bool CIHOSItemDef::DeclareFields(const ClassTypeInfoPtr&) { return true; }

std::shared_ptr<CParticleEffect2D> CIHOSItemDef::GetFlyFxTemplate() { return nullptr; }
std::shared_ptr<CItemV2Inventory> CIHOSItemDef::GetInventory() { return nullptr; }
std::shared_ptr<CItemV2Instance> CIHOSItemDef::CreateInstanceObject() { return nullptr; }

}  // namespace zk
