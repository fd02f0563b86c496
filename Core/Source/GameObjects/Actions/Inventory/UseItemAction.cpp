#include "Core/Source/GameObjects/Actions/Inventory/UseItemAction.h"

#include "Core/Source/GameObjects/Actions/Inventory/ActionOwner.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CUseItemAction, CActionLogic, 0)

namespace {

constexpr const char* kLogSource = "UseItemAction";
constexpr const char* kLogFunction = "zk::CUseItemAction::DoFireAction";

bool IsIncompleteComposite(CItem& item) { return item.GetType() == EItemType::Composite && !item.IsComplete(); }

}  // namespace

bool CUseItemAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CUseItemAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Action", &C::m_Action, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Deactivate Owner", &C::m_DeactivateOwner);
    fields.Plain("Events", "Actions", kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    return true;
}

std::shared_ptr<CItem> CUseItemAction::UsableItemInHand() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    std::shared_ptr<CItem> item = m_Target.lock();
    if (!inventory || !item || IsIncompleteComposite(*item)) return nullptr;
    return inventory->GetItemInHand() == item ? item : nullptr;
}

bool CUseItemAction::IsGameProgressionAction() { return UsableItemInHand() != nullptr; }

bool CUseItemAction::DoFakeFireAction() {
    if (!UsableItemInHand()) return false;
    FireActions("Actions");
    return true;
}

bool CUseItemAction::DoFireAction() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory) return false;
    std::shared_ptr<CItem> item = m_Target.lock();
    if (!item) {
        LogError(kLogSource, __LINE__, kLogFunction, 1, "%s: There is no target set for CUseItemAction",
                 GetPath().c_str());
        return false;
    }
    if (IsIncompleteComposite(*item)) {
        LogError(kLogSource, __LINE__, kLogFunction, 1,
                 "%s: CUseItemAction - Used item type is COMPOSITE but not completed", GetPath().c_str());
        return false;
    }
    if (inventory->GetItemInHand() != item) return false;
    if (m_Action == kUseUp)
        inventory->ReleaseItemFromHand(item);
    else if (m_Action == kDropBack)
        inventory->DropSelected();
    if (m_DeactivateOwner) {
        if (std::shared_ptr<CGameObject> owner = FindActionOwnerAs<CGameObject>(*this)) owner->Deactivate();
    }
    FireActions("Actions");
    return true;
}

}  // namespace zk
