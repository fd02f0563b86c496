// CSetZoomingRectangleAction: its fields and its firing.

#include "Core/Source/Objects/SetZoomingRectangleAction.h"

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSetZoomingRectangleAction, CActionLogic, 0)

bool CSetZoomingRectangleAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSetZoomingRectangleAction;
    FieldTable<C> fields(type);
    fields.Field("Target Scene", &C::m_TargetScene);
    fields.Field("ZoomingRectangle to set", &C::m_ZoomingRectangle);
    fields.Field("Time of action", &C::m_Time);
    return true;
}

std::shared_ptr<CBaseScene2D> FindActionScene(CHierarchyObject& action, const std::shared_ptr<CBaseScene2D>& target) {
    if (target) return target;
    for (CHierarchyObject* ancestor = action.GetParentRaw(); ancestor; ancestor = ancestor->GetParentRaw())
        if (ancestor->IsKindOf(CBaseScene2D::s_classTypeInfoRaw))
            return std::static_pointer_cast<CBaseScene2D>(ancestor->GetSelf());
    return std::shared_ptr<CBaseScene2D>();
}

void CSetZoomingRectangleAction::SetTargetScene(const std::shared_ptr<CBaseScene2D>& scene) {
    m_TargetScene = std::static_pointer_cast<CRttiClass>(scene);
}

void CSetZoomingRectangleAction::SetZoomingRectangle(const std::shared_ptr<CZoomingRectangle>& rectangle) {
    m_ZoomingRectangle = std::static_pointer_cast<CRttiClass>(rectangle);
}

bool CSetZoomingRectangleAction::DoFireAction() {
    const std::shared_ptr<CBaseScene2D> scene = FindActionScene(*this, m_TargetScene.lock());
    if (!scene) return false;
    scene->SetZoomingRectangle(m_ZoomingRectangle.lock(), m_Time);
    return true;
}

}  // namespace zk
