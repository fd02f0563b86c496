#include "Core/Source/GameObjects/Cutscenes/EnableCutsceneSkipAction.h"

#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CEnableCutsceneSkipAction, CActionLogic, 0)

bool CEnableCutsceneSkipAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CEnableCutsceneSkipAction;
    FieldTable<C> fields(type);
    fields.Field("Cutscene", &C::m_Cutscene);
    fields.Field("Enable", &C::m_Enable);
    return true;
}

bool CEnableCutsceneSkipAction::DoFireAction() {
    std::shared_ptr<CCutsceneInvoker> invoker = m_Cutscene.lock();
    if (!invoker) return false;
    invoker->SetShowSkip(m_Enable);
    return true;
}

}  // namespace zk
