// The action that lists or unlists an IHOS item definition and lets the
// IHOS inventory of its own hierarchy refill its list.

#include "Core/Source/GameObjects/Items/ChangeIHOSListedStateAction.h"

#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

#include <memory>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CChangeIHOSListedStateAction, CActionLogic, 0)

bool CChangeIHOSListedStateAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CChangeIHOSListedStateAction;
    FieldTable<C> fields(type);
    fields.Field("Definition", &C::m_Definition);
    fields.Field("Listed", &C::m_Listed);
    return true;
}

bool CChangeIHOSListedStateAction::DoFireAction() {
    if (std::shared_ptr<CIHOSItemDef> definition = m_Definition.lock()) definition->SetListed(m_Listed);
    // Only an IHOS inventory of this action's own hierarchy refills; slots
    // that have their definition already keep it.
    std::vector<std::shared_ptr<CIHOSInventory>> inventories;
    CollectInHierarchy(inventories);
    if (!inventories.empty()) inventories.front()->FillIHOSList();
    return true;
}

}  // namespace zk
