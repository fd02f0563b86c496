// CEnsureSceneZoomAction: its fields and its firing.

#include "Core/Source/Objects/EnsureSceneZoomAction.h"

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/SetZoomingRectangleAction.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CEnsureSceneZoomAction, CActionLogic, 0)

bool CEnsureSceneZoomAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CEnsureSceneZoomAction;
    FieldTable<C> fields(type);
    fields.Field("Target Scene", &C::m_TargetScene);
    fields.Field("Zoom Factor", &C::m_ZoomFactor);
    fields.Field("Time", &C::m_Time);
    fields.Field("Zoom Should Be Greater", &C::m_ZoomShouldBeGreater)
        .Description(
            "If checked zooming will be performed if actual scene have factor less than Zoom Factor property, "
            "otherwise if greater");
    return true;
}

void CEnsureSceneZoomAction::SetTargetScene(const std::shared_ptr<CBaseScene2D>& scene) {
    m_TargetScene = std::static_pointer_cast<CRttiClass>(scene);
}

bool CEnsureSceneZoomAction::DoFireAction() {
    const std::shared_ptr<CBaseScene2D> scene = FindActionScene(*this, m_TargetScene.lock());
    if (!scene) return false;
    const SViewRect zone = scene->GetZoomingRect().GetRect();
    const vec2 view = scene->GetViewSize();
    const float zoom = view.y != 0.0f ? zone.Height() / view.y : 0.0f;
    // A factor of zero or less cannot size a view.
    if (m_ZoomShouldBeGreater == (zoom > m_ZoomFactor) || m_ZoomFactor <= 0.0f) return true;
    const vec2 centre{(zone.Left + zone.Right) / 2.0f, (zone.Top + zone.Bottom) / 2.0f};
    const vec2 size{zone.Width() / m_ZoomFactor, zone.Height() / m_ZoomFactor};
    SViewRect wanted{centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, centre.x + size.x / 2.0f,
                     centre.y + size.y / 2.0f};
    scene->FitViewRect(wanted, vec2{0.5f, 0.5f});
    scene->ZoomToRect(wanted, wanted.Size(), m_Time, 1);
    return true;
}

}  // namespace zk
