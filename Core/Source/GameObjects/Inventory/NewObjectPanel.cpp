#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"

#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CNewObjectPanel, CPanel, 0)

bool CNewObjectPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "DropToInventory", &CNewObjectPanel::DropToInventory);
    DeclareTrigger<void (*)()>(type, "OnPanelShow");
    DeclareTrigger<void (*)()>(type, "OnPanelHide");
    return true;
}

void CNewObjectPanel::ShowPanel() {
    m_Shown = true;
    FireTrigger("OnPanelShow");
}

void CNewObjectPanel::DropToInventory() {
    m_Shown = false;
    FireTrigger("OnPanelHide");
}

}  // namespace zk
