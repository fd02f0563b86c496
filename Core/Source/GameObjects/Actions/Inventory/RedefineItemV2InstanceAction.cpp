#include "Core/Source/GameObjects/Actions/Inventory/RedefineItemV2InstanceAction.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CRedefineItemV2InstanceAction, CActionLogic, 0)

bool CRedefineItemV2InstanceAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRedefineItemV2InstanceAction;
    FieldTable<C> fields(type);
    fields.Field("Item Owner", &C::m_ItemOwner);
    fields.Field("New Item Definition", &C::m_NewItemDefinition);
    return true;
}

std::shared_ptr<CItemV2Owner> CRedefineItemV2InstanceAction::FindOwnerToRedefine(
    const std::shared_ptr<CItemV2Def>& definition) {
    std::shared_ptr<CWidget> named = m_ItemOwner.lock();
    if (auto owner = rtti_pointer_cast<CItemV2Owner>(named)) return owner;
    if (auto inventory = rtti_pointer_cast<CItemV2Inventory>(std::move(named))) {
        if (std::shared_ptr<CItemV2Owner> slot = inventory->FindSlotByDefinition(definition)) return slot;
    }
    std::shared_ptr<CItemV2Instance> held = CItemV2Instance::GetHeldInstance();
    return held ? held->GetOwner() : nullptr;
}

bool CRedefineItemV2InstanceAction::DoFireAction() {
    std::shared_ptr<CItemV2Def> definition = m_NewItemDefinition.lock();
    std::shared_ptr<CItemV2Owner> owner = FindOwnerToRedefine(definition);
    return owner && owner->Redefine(definition);
}

}  // namespace zk
