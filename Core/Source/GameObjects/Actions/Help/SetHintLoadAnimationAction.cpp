// CSetHintLoadAnimationAction: its field and its firing.

#include "Core/Source/GameObjects/Actions/Help/SetHintLoadAnimationAction.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSetHintLoadAnimationAction, CActionLogic, 0)

bool CSetHintLoadAnimationAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSetHintLoadAnimationAction> fields(type);
    fields.Field("Hint load animation:", &CSetHintLoadAnimationAction::m_HintLoadAnimation, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("Animations from vector \"Recharge hint animations\" in HintSystem");
    return true;
}

bool CSetHintLoadAnimationAction::DoFireAction() {
    std::shared_ptr<CHintSystem> system = CHintSystem::GetInstance();
    if (!system || m_HintLoadAnimation < 0) return false;
    system->SetCurrentHintAnimation(m_HintLoadAnimation);
    return true;
}

}  // namespace zk
