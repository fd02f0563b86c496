#include "Tests/Core/GameObjects/HintSystem/HsProbeHook.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Include/RTTI/ClassRegistration.h"

namespace hstest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHsProbeHook, zk::CHintLogicObjectHook, 0)

bool CHsProbeHook::CheckUseHint() {
    asked.push_back("use");
    return useAnswer;
}

bool CHsProbeHook::CheckItemHint(const std::shared_ptr<zk::CItem>& item) {
    std::shared_ptr<zk::CInventory> inventory = zk::CInventory::GetInstance();
    std::shared_ptr<zk::CItem> held = inventory ? inventory->GetItemInHand() : nullptr;
    asked.push_back("item " + (item ? item->GetName() : std::string("-")) + " in hand " +
                    (held ? held->GetName() : std::string("-")));
    return item && item->GetName() == itemAnswer;
}

bool CHsProbeHook::TryItemV2(const zk::HierarchyObjectPtr& entry) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(entry);
    asked.push_back("itemv2 " + (held ? held->GetName() : std::string("-")));
    return false;
}

}  // namespace hstest
