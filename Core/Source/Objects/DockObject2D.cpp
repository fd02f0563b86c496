// CDockObject2D: the class definition and the docking.

#include "Core/Source/Objects/DockObject2D.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CDockObject2D, CHierarchyObject2D, 0)

namespace {

CFieldRef g_dockHorizontalAlignField;
CFieldRef g_dockVerticalAlignField;

void RememberDockField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

float DockHorizontalShare(int32_t align) {
    if (align == CDockObject2D::kAlignCentre) return 0.5f;
    return align == CDockObject2D::kAlignRight ? 1.0f : 0.0f;
}

float DockVerticalShare(int32_t align) {
    if (align == CDockObject2D::kAlignCentre) return 0.5f;
    return align == CDockObject2D::kAlignBottom ? 1.0f : 0.0f;
}

// The size on the screen of the object's rectangle, as its corners span it.
vec2 DockBoundsSize(CHierarchyObject2D& object) {
    vec2 corners[4];
    object.GetGlobalBounds(corners);
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const vec2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return vec2{right - left, bottom - top};
}

}  // namespace

bool CDockObject2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDockObject2D;
    FieldTable<C> fields(type);
    RememberDockField(
        fields.Field(kHorizontalAlignField.c_str(), &C::m_HorizontalAlign, kFieldNamedValues).DropDown(nullptr),
        g_dockHorizontalAlignField);
    RememberDockField(
        fields.Field(kVerticalAlignField.c_str(), &C::m_VerticalAlign, kFieldNamedValues).DropDown(nullptr),
        g_dockVerticalAlignField);
    fields.Field("Dock To Screen", &C::m_DockToScreen)
        .Description(
            "If this flag is set, then dock object will calculate it's position according to window size, instead "
            "of scene");
    DeclareFunction(type, "OnWindowChanged", &C::OnWindowChanged);
    return true;
}

void CDockObject2D::Dock() {
    std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    if (!scene) return;
    const bool toScreen = m_DockToScreen && !IsEditorMode();
    const SZoomingRect& zone = scene->GetDefaultZoomingRect();
    const vec2 screen = CBaseScene2D::GetScreenSize();
    vec2 room;
    if (toScreen) {
        const vec2 bounds = DockBoundsSize(*this);
        room = vec2{screen.x - bounds.x, screen.y - bounds.y};
    } else {
        room = vec2{zone.Rect[2] - zone.Rect[0] - GetWidth(), zone.Rect[3] - zone.Rect[1] - GetHeight()};
    }
    const vec2 offset{room.x * DockHorizontalShare(m_HorizontalAlign), room.y * DockVerticalShare(m_VerticalAlign)};
    if (toScreen) {
        SetPositionAbsolute(offset);
        return;
    }
    const vec2& viewOffset = scene->GetViewOffset();
    const vec2& viewSize = scene->GetViewSize();
    // A scene without a view maps nothing yet: the object stays where it is
    // rather than going to an infinite place.
    if (!(viewSize.x > 0.0f) || !(viewSize.y > 0.0f)) return;
    const vec2 point{zone.Rect[0] + offset.x, zone.Rect[1] + offset.y};
    SetPositionAbsolute(
        vec2{(point.x - viewOffset.x) / viewSize.x * screen.x, (point.y - viewOffset.y) / viewSize.y * screen.y});
}

void CDockObject2D::OnWindowChanged(const vec2i&) { Dock(); }

void CDockObject2D::EnterLocation() {
    CHierarchyObject2D::EnterLocation();
    Dock();
}

void CDockObject2D::Initialize(CHierarchy* hierarchy) { CHierarchyObject2D::Initialize(hierarchy); }

void CDockObject2D::OnCreate(bool loading) {
    CHierarchyObject2D::OnCreate(loading);
    if (!loading) Dock();
}

void CDockObject2D::OnLoad() {
    CHierarchyObject2D::OnLoad();
    Dock();
}

void CDockObject2D::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject2D::OnPropertyChange(field);
    if (g_dockHorizontalAlignField.Is(field) || g_dockVerticalAlignField.Is(field)) Dock();
}

void CDockObject2D::UpdateGfxGeometry() {
    CHierarchyObject2D::UpdateGfxGeometry();
    Dock();
    if (!IsTransformationDirty() || m_UpdatingGeometry) return;
    m_UpdatingGeometry = true;
    UpdateTransformation();
    m_UpdatingGeometry = false;
}

}  // namespace zk
