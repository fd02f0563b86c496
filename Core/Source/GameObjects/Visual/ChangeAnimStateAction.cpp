// CChangeAnimStateAction: class definition and its firing.

#include "Core/Source/GameObjects/Visual/ChangeAnimStateAction.h"

#include "Core/Source/GameObjects/Visual/AnimationController.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CChangeAnimStateAction, CActionLogic, 0)

bool CChangeAnimStateAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CChangeAnimStateAction;
    FieldTable<C> fields(type);
    fields.Field("Controller", &C::m_Controller);
    fields.Field("State ID", &C::m_StateID);
    return true;
}

bool CChangeAnimStateAction::DoFireAction() {
    // Without a controller nothing was asked, and "OnFired" stays quiet.
    std::shared_ptr<CAnimationController> controller = m_Controller.lock();
    if (!controller) return false;
    controller->ChangeState(m_StateID);
    return true;
}

}  // namespace zk
