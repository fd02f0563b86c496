#include "Core/Source/GameObjects/Actions/Inventory/CreateItemV2InstanceAction.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCreateItemV2InstanceAction, CActionLogic, 0)

bool CCreateItemV2InstanceAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCreateItemV2InstanceAction;
    FieldTable<C> fields(type);
    fields.Field("Item Owner", &C::m_ItemOwner);
    fields.Field("New Item Definition", &C::m_NewItemDefinition);
    fields.Field("Fly From", &C::m_FlyFrom);
    return true;
}

void CCreateItemV2InstanceAction::PlaceOnFlyFrom(CItemV2Instance& instance,
                                                 const std::shared_ptr<CHierarchyObject2D>& flyFrom) {
    std::shared_ptr<CItemV2Widget> widget = instance.GetWidget(true);
    if (!widget) return;
    widget->MoveTo(flyFrom, false);
    widget->SetPosition(vec2{0.0f, 0.0f});
}

bool CCreateItemV2InstanceAction::DoFireAction() {
    std::shared_ptr<CItemV2Def> definition = m_NewItemDefinition.lock();
    if (!definition) return false;
    std::shared_ptr<CWidget> receiver = m_ItemOwner.lock();
    auto owner = rtti_pointer_cast<CItemV2Owner>(receiver);
    std::shared_ptr<CItemV2Inventory> inventory =
        owner ? nullptr : rtti_pointer_cast<CItemV2Inventory>(std::move(receiver));
    if (!owner && !inventory) inventory = definition->GetInventory();
    if (!owner && !inventory) return false;
    std::shared_ptr<CHierarchyObject2D> flyFrom = m_FlyFrom.lock();
    std::shared_ptr<CItemV2Instance> instance = definition->CreateInstance();
    if (!instance) return false;
    if (flyFrom) PlaceOnFlyFrom(*instance, flyFrom);
    // The new item lands without its definition's sounds.
    CItemV2Def::SuspendConditionChecks();
    CItemV2Def::RaiseSoundSuppression();
    const bool fly = flyFrom != nullptr;
    const bool taken = owner ? owner->InsertItem(instance, fly) : inventory->AddItem(instance, fly);
    CItemV2Def::LowerSoundSuppression();
    if (!taken) DestroyItemV2Instance(instance);
    CItemV2Def::ResumeConditionChecks();
    return taken;
}

}  // namespace zk
