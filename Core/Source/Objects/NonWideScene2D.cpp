#include "Core/Source/Objects/NonWideScene2D.h"

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CNonWideScene2D, CBaseScene2D, 0)

namespace {

// Offsets of the record's parts the fields address.
constexpr uint16_t kTopLeft = offsetof(SZoomingRect, Rect);
constexpr uint16_t kBottomRight = offsetof(SZoomingRect, Rect) + 2 * sizeof(float);

}  // namespace

bool CNonWideScene2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CNonWideScene2D;
    FieldTable<C> fields(type);
    fields.IndirectField<vec2>("Visible rect", "Top left", &C::m_Zoom, kTopLeft);
    fields.IndirectField<vec2>("Visible rect", "Bottom right", &C::m_Zoom, kBottomRight);
    fields.IndirectField<bool>("Visible rect", "Allow deformation", &C::m_Zoom,
                               offsetof(SZoomingRect, AllowDeformation));
    fields.IndirectField<vec2>("Visible rect", "Start position align", &C::m_Zoom,
                               offsetof(SZoomingRect, StartPositionAlign));
    fields.IndirectField<int32_t>("Zooming options", "Max zoom", &C::m_Zoom, offsetof(SZoomingRect, MaxZoomMode));
    fields.IndirectField<float>("Zooming options", "Max zoom factor", &C::m_Zoom,
                                offsetof(SZoomingRect, MaxZoomFactor));
    fields.IndirectField<bool>("Zooming options", "Allow user dragging", &C::m_Zoom,
                               offsetof(SZoomingRect, AllowUserDragging));
    fields.IndirectField<bool>("Zooming options", "Allow user zooming", &C::m_Zoom,
                               offsetof(SZoomingRect, AllowUserZooming));
    return true;
}

CNonWideScene2D::CNonWideScene2D() noexcept : m_Zoom(&m_OwnZoom) {
    for (float& edge : m_OwnZoom.Rect) edge = 0.0f;
}

bool CNonWideScene2D::IsDeformationAllowed() {
    CHierarchyObject* reached = CHierarchyObject::From(GetProject());
    std::shared_ptr<CHierarchyRoot> project = reached ? rtti_pointer_cast<CHierarchyRoot>(reached->GetSelf()) : nullptr;
    if (project && project->GetOverrideSceneDeformation()) return true;
    return GetZoomingRect().AllowDeformation;
}

void CNonWideScene2D::EnterLocation() {
    CBaseScene2D::EnterLocation();
    MarkTransformationDirty();
    Unzoom(0.0f);
}

}  // namespace zk
