// CSwapBackgroundAction: its field and the swap.
#include "Core/Source/GameObjects/Actions/Scene/SwapBackgroundAction.h"

#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSwapBackgroundAction, CActionLogic, 0)

bool CSwapBackgroundAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSwapBackgroundAction> fields(type);
    fields.Field("Target", &CSwapBackgroundAction::m_Target);
    return true;
}

bool CSwapBackgroundAction::DoFireAction() {
    std::shared_ptr<CWideScene2D> scene = m_Target.lock();
    if (!scene) return false;
    scene->SwapBackground();
    return true;
}

}  // namespace zk
