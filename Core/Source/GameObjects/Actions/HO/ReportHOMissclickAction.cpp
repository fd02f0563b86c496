#include "Core/Source/GameObjects/Actions/HO/ReportHOMissclickAction.h"

#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CReportHOMissclickAction, CActionLogic, 0)

bool CReportHOMissclickAction::DoFireAction() {
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    if (!inventory) return false;
    inventory->ReportMissclick();
    return true;
}

}  // namespace zk
