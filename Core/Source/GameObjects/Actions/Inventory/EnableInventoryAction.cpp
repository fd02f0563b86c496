#include "Core/Source/GameObjects/Actions/Inventory/EnableInventoryAction.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CEnableInventoryAction, CActionLogic, 0)

bool CEnableInventoryAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CEnableInventoryAction> fields(type);
    fields.Field("Enable", &CEnableInventoryAction::m_Enable)
        .Description("Check to enable inventory. Uncheck to disable it.");
    return true;
}

bool CEnableInventoryAction::DoFireAction() {
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->SetInventoryEnabled(m_Enable);
    return true;
}

}  // namespace zk
