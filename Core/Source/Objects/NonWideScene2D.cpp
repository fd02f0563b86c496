// CNonWideScene2D: the field table over the scene's own zooming record, the
// location entry, load and window reactions, and the editor's property
// states.

#include "Core/Source/Objects/NonWideScene2D.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CNonWideScene2D, CBaseScene2D, 0)

namespace {

// Offsets of the record's parts the fields address.
constexpr uint16_t kTopLeft = offsetof(SZoomingRect, Rect);
constexpr uint16_t kBottomRight = offsetof(SZoomingRect, Rect) + 2 * sizeof(float);

CFieldRef g_nonWideMaxZoomField;
CFieldRef g_nonWideAllowDeformationField;

void RememberNonWideField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CNonWideScene2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CNonWideScene2D;
    FieldTable<C> fields(type);
    fields.IndirectField<vec2>("Visible rect", "Top left", &C::m_Zoom, kTopLeft);
    fields.IndirectField<vec2>("Visible rect", "Bottom right", &C::m_Zoom, kBottomRight);
    RememberNonWideField(fields.IndirectField<bool>("Visible rect", "Allow deformation", &C::m_Zoom,
                                                    offsetof(SZoomingRect, AllowDeformation)),
                         g_nonWideAllowDeformationField);
    fields.IndirectField<vec2>("Visible rect", "Start position align", &C::m_Zoom,
                               offsetof(SZoomingRect, StartPositionAlign));
    RememberNonWideField(fields
                             .IndirectField<int32_t>("Zooming options", "Max zoom", &C::m_Zoom,
                                                     offsetof(SZoomingRect, MaxZoomMode), kFieldNamedValues)
                             .DropDown(nullptr),
                         g_nonWideMaxZoomField);
    fields.IndirectField<float>("Zooming options", "Max zoom factor", &C::m_Zoom,
                                offsetof(SZoomingRect, MaxZoomFactor));
    fields.IndirectField<bool>("Zooming options", "Allow user dragging", &C::m_Zoom,
                               offsetof(SZoomingRect, AllowUserDragging));
    fields.IndirectField<bool>("Zooming options", "Allow user zooming", &C::m_Zoom,
                               offsetof(SZoomingRect, AllowUserZooming));
    DeclareFunction(type, "OnWindowChanged", &C::OnWindowChanged);
    return true;
}

CNonWideScene2D::CNonWideScene2D() noexcept : m_Zoom(&m_OwnZoom) {
    for (float& edge : m_OwnZoom.Rect) edge = 0.0f;
}

vec2 CNonWideScene2D::GetDesignResolution() { return vec2{1024.0f, 768.0f}; }

const SZoomingRect& CNonWideScene2D::GetDefaultZoomingRect() { return *m_Zoom; }

bool CNonWideScene2D::IsDeformationAllowed() {
    CHierarchyObject* reached = CHierarchyObject::From(GetProject());
    std::shared_ptr<CHierarchyRoot> project = reached ? rtti_pointer_cast<CHierarchyRoot>(reached->GetSelf()) : nullptr;
    if (project && project->GetOverrideSceneDeformation()) return true;
    return GetZoomingRect().AllowDeformation;
}

void CNonWideScene2D::OnWindowChanged(const vec2i& size) { CBaseScene2D::OnWindowChanged(size); }

void CNonWideScene2D::EnterLocation() {
    CBaseScene2D::EnterLocation();
    // Entering refreshes the view as a new window does: the screen may have
    // changed while the location was away.
    const vec2 screen = GetScreenSize();
    CBaseScene2D::OnWindowChanged(vec2i{static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y)});
}

void CNonWideScene2D::Initialize(CHierarchy* hierarchy) {
    CBaseScene2D::Initialize(hierarchy);
    RefreshEditorPropertyStates();
}

void CNonWideScene2D::OnLoad() {
    CBaseScene2D::OnLoad();
    RefreshEditorPropertyStates();
    const vec2& sceneSize = GetSceneSize();
    if (sceneSize.x != 0.0f || sceneSize.y != 0.0f) {
        m_OwnZoom.Rect[2] = m_OwnZoom.Rect[0] + sceneSize.x;
        m_OwnZoom.Rect[3] = m_OwnZoom.Rect[1] + sceneSize.y;
    }
}

void CNonWideScene2D::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (g_nonWideMaxZoomField.Is(field) || g_nonWideAllowDeformationField.Is(field)) RefreshEditorPropertyStates();
    CBaseScene2D::OnPropertyChange(field);
}

void CNonWideScene2D::RefreshEditorPropertyStates() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->IsEditorMode()) return;
    m_MaxZoomFactorPropertyEnabled = m_OwnZoom.MaxZoomMode == 1;
    m_StartPositionAlignPropertyEnabled = !m_OwnZoom.AllowDeformation;
}

}  // namespace zk
