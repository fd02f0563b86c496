#include "Core/Source/GameObjects/Actions/HO/CollectHOItemAction.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCollectHOItemAction, CActionLogic, 0)

bool CCollectHOItemAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCollectHOItemAction> fields(type);
    fields.Field("Target", &CCollectHOItemAction::m_Target)
        .Description(
            "HO Item to be collected when this action is fired.<br />Item must be active and part of active "
            "HO Instance");
    return true;
}

bool CCollectHOItemAction::DoFireAction() {
    std::shared_ptr<CHOItem> item = m_Target.lock();
    if (!item) {
        ZK_LOG_ERROR(0, "Collect HOItem Action called without valid target.");
        return false;
    }
    if (!item->IsItemActive()) {
        ZK_LOG_ERROR(0, "Collect HOItem Action called for inactive HOItem.");
        return false;
    }
    std::shared_ptr<CHOInstance> instance = item->GetInstanceOwner();
    if (!instance || !instance->IsActive()) {
        ZK_LOG_ERROR(0, "Collect HOItem Action called for item which is not on active HoInstance.");
        return false;
    }
    item->PickItem();
    return true;
}

}  // namespace zk
