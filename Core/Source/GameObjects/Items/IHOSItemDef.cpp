// The definition of an item of an interactive hidden-object scene: the
// "Listed" flag, its IHOS item instances, the IHOS inventory its items
// belong to and that inventory's fly effect.

#include "Core/Source/GameObjects/Items/IHOSItemDef.h"

#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSItemDef, CItemV2Def, 0)

namespace {

// The item inventory kind of hidden-object items.
constexpr int kIHOSInventoryKind = 1;

}  // namespace

bool CIHOSItemDef::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIHOSItemDef> fields(type);
    fields.Field("Listed", &CIHOSItemDef::m_Listed);
    return true;
}

std::shared_ptr<CParticleEffect2D> CIHOSItemDef::GetFlyFxTemplate() {
    std::shared_ptr<CItemV2Inventory> inventory = CItemV2Inventory::GetInstance(kIHOSInventoryKind);
    return inventory ? inventory->GetItemFlyFXTemplate() : nullptr;
}

std::shared_ptr<CItemV2Inventory> CIHOSItemDef::GetInventory() {
    if (std::shared_ptr<CIHOSInventory> inventory =
            rtti_pointer_cast<CIHOSInventory>(CItemV2Inventory::GetInstance(kIHOSInventoryKind)))
        return inventory;
    return nullptr;
}

std::shared_ptr<CItemV2Instance> CIHOSItemDef::CreateInstanceObject() {
    return CreateInstanceObjectOf(CIHOSItemInstance::GetStaticTypeInfo());
}

}  // namespace zk
