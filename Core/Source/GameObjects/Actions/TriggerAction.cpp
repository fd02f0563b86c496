#include "Core/Source/GameObjects/Actions/TriggerAction.h"

#include "Core/Source/GameObjects/Actions/CustomAction.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CTriggerAction, CActionLogic, 0)

bool CTriggerAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTriggerAction> fields(type);
    fields.Field("Custom action", &CTriggerAction::m_CustomAction)
        .Description("Select a CustomAction to be fired by this action.");
    return true;
}

bool CTriggerAction::DoFireAction() {
    const std::shared_ptr<CCustomAction> custom = m_CustomAction.lock();
    if (!custom) {
        ZK_LOG_ERROR(0, "Null target for %s: Trigger Action", GetPath().c_str());
        return false;
    }
    return custom->Trigger(IsFakeFireMode());
}

}  // namespace zk
