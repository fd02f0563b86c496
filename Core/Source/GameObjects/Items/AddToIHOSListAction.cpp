// The action that puts a definition straight into a free slot of the
// running IHOS list.

#include "Core/Source/GameObjects/Items/AddToIHOSListAction.h"

#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAddToIHOSListAction, CActionLogic, 0)

bool CAddToIHOSListAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CAddToIHOSListAction> fields(type);
    fields.Field("Definition", &CAddToIHOSListAction::m_Definition);
    return true;
}

bool CAddToIHOSListAction::DoFireAction() {
    std::shared_ptr<CIHOSInventory> inventory =
        rtti_pointer_cast<CIHOSInventory>(CItemV2Inventory::GetInstance(CItemV2Inventory::kIHOSKind));
    // Without a running scene there is no list to add to.
    if (!inventory || !inventory->IsInitialized()) return false;
    // "Listed" is neither asked nor changed.
    return inventory->AddDefinitionToList(m_Definition.lock());
}

}  // namespace zk
