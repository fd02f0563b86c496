#include "Core/Source/GameObjects/Actions/ResetRadioGroupAction.h"

#include "Core/Source/Widgets/RadioGroup.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CResetRadioGroupAction, CActionLogic, 0)

bool CResetRadioGroupAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CResetRadioGroupAction> fields(type);
    fields.Field("RadioGroup", &CResetRadioGroupAction::m_RadioGroup);
    return true;
}

bool CResetRadioGroupAction::DoFireAction() {
    std::shared_ptr<CRadioGroup> group = m_RadioGroup.lock();
    if (!group) return false;
    group->Reset();
    return true;
}

}  // namespace zk
