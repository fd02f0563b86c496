// Classes: CBlockZoomingAction, CUnblockZoomingAction, CUnzoomAction, CZoomToPointAction
// The scene-camera actions: declarations and firing.

#include "Core/Source/GameObjects/Actions/Zoom/ZoomingActions.h"

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBlockZoomingAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CUnblockZoomingAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CUnzoomAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CZoomToPointAction, CActionLogic, 0)

namespace {

constexpr const char* kSceneText = "The scene to apply the zoom to.";
constexpr const char* kTimeText = "Duration of the zooming effect.";
constexpr const char* kBlockText = "When selected, zooming will be disabled after the animation ends.";

// The one declaration block and unblock share.
template <class C>
void DeclareZoomingTarget(const ClassTypeInfoPtr& type) {
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target).Description(kSceneText);
}

}  // namespace

bool CBlockZoomingAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareZoomingTarget<CBlockZoomingAction>(type);
    return true;
}

bool CBlockZoomingAction::DoFireAction() {
    std::shared_ptr<CBaseScene2D> scene = m_Target.lock();
    if (!scene) return false;
    scene->SetZoomingBlocked(true);
    return true;
}

bool CUnblockZoomingAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareZoomingTarget<CUnblockZoomingAction>(type);
    return true;
}

bool CUnblockZoomingAction::DoFireAction() {
    std::shared_ptr<CBaseScene2D> scene = m_Target.lock();
    if (!scene) return false;
    scene->SetZoomingBlocked(false);
    return true;
}

bool CUnzoomAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CUnzoomAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target).Description(kSceneText);
    fields.Field("Time", &C::m_Time).Description(kTimeText);
    fields.Field("Block zooming", &C::m_BlockZooming).Description(kBlockText);
    return true;
}

bool CUnzoomAction::DoFireAction() {
    std::shared_ptr<CBaseScene2D> scene = m_Target.lock();
    if (!scene) return false;
    scene->Unzoom(m_Time);
    if (m_BlockZooming) scene->SetZoomingBlocked(true);
    return true;
}

bool CZoomToPointAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CZoomToPointAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target).Description(kSceneText);
    fields.Field("Position", &C::m_Position)
        .Description("Select a position on the screen that should be in the center after zooming.");
    fields.Field("Time", &C::m_Time).Description(kTimeText);
    fields.Field("Block zooming", &C::m_BlockZooming).Description(kBlockText);
    return true;
}

bool CZoomToPointAction::DoFireAction() {
    std::shared_ptr<CBaseScene2D> scene = m_Target.lock();
    if (!scene) return false;
    scene->ZoomToPoint(m_Position, m_Time);
    if (m_BlockZooming) scene->SetZoomingBlocked(true);
    return true;
}

}  // namespace zk
