// Classes: CStartSuddenZoomAction, CSuddenZoomAction
// The sudden-zoom actions: declarations, firing and the scaling frames.

#include "Core/Source/GameObjects/Actions/Zoom/SuddenZoomActions.h"

#include "Core/Source/GameObjects/Visual/SuddenZoom.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CStartSuddenZoomAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CSuddenZoomAction, CActionLogic, 0)

bool CStartSuddenZoomAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CStartSuddenZoomAction> fields(type);
    fields.Field("Target", &CStartSuddenZoomAction::m_Target);
    return true;
}

bool CStartSuddenZoomAction::DoFireAction() {
    std::shared_ptr<CSuddenZoom> zoom = m_Target.lock();
    return zoom && zoom->StartSuddenZoom();
}

bool CSuddenZoomAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSuddenZoomAction;
    FieldTable<C> fields(type);
    fields.Field("Zoom target", &C::m_ZoomTarget);
    fields.Field("Start scale", &C::m_StartScale);
    fields.Field("End scale", &C::m_EndScale);
    fields.Field("Zoom time", &C::m_ZoomTime);
    return true;
}

bool CSuddenZoomAction::DoFireAction() {
    if (!m_ZoomTarget.lock()) return false;
    // The field itself keeps the raised time: the frames divide by it.
    if (m_ZoomTime <= kMinZoomTime) m_ZoomTime = kMinZoomTime;
    m_Running = true;
    m_Elapsed = 0.0f;
    return true;
}

void CSuddenZoomAction::Update(float timeStep) {
    CActionLogic::Update(timeStep);
    if (!m_Running) return;
    m_Elapsed += timeStep;
    if (m_Elapsed >= m_ZoomTime) {
        m_Elapsed = m_ZoomTime;
        m_Running = false;
    }
    // A time lowered below the minimum after the firing still divides safely.
    const float t = m_ZoomTime > 0.0f ? m_Elapsed / m_ZoomTime : 1.0f;
    std::shared_ptr<CHierarchyObject2D> target = m_ZoomTarget.lock();
    if (target) target->SetScale(m_StartScale + (m_EndScale - m_StartScale) * t);
}

}  // namespace zk
