// CWideScene2D: the field table, the adjusted zooming record, the location
// entry, load and window reactions, the background image and the elastic
// pinch.

#include "Core/Source/Objects/WideScene2D.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CWideScene2D, CBaseScene2D, 0)

namespace {

constexpr float kMinimumAspect = 4.0f / 3.0f;
// How hard the pinch resists past its limits, and how long the release
// springs back.
constexpr float kElasticResistance = 0.3f;
constexpr float kPinchReleaseTime = 0.3f;
constexpr int32_t kPinchReleaseCurve = 2;
const vec2 kWideCentreAnchor{0.5f, 0.5f};

CFieldRef g_wideMaxZoomField;
CFieldRef g_wideBackgroundField;
CFieldRef g_wideAlternativeField;
CFieldRef g_wideCurrentBackgroundField;

void RememberWideField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

bool IsZeroSize(const vec2& size) { return size.x == 0.0f && size.y == 0.0f; }

// v + 0.5 truncated, as the adjusted record rounds its edges.
float RoundEdge(float value) { return static_cast<float>(static_cast<int32_t>(value + 0.5f)); }

// Shrinks one side of the rectangle so that width / height becomes the
// aspect; the anchor is the part of the rectangle that keeps its place.
// The elastic resistance past a limit: the further past, the less it gives.
float Resist(float past, float span) { return (1.0f - 1.0f / (past * kElasticResistance / span + 1.0f)) * span; }

}  // namespace

bool CWideScene2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CWideScene2D;
    FieldTable<C> fields(type);
    RememberWideField(fields
                          .IndirectField<int32_t>("Zooming options", "Max zoom", &C::m_DesignZoomFields,
                                                  offsetof(SZoomingRect, MaxZoomMode), kFieldNamedValues)
                          .DropDown(nullptr),
                      g_wideMaxZoomField);
    fields.IndirectField<float>("Zooming options", "Max zoom factor", &C::m_DesignZoomFields,
                                offsetof(SZoomingRect, MaxZoomFactor));
    fields.IndirectField<bool>("Zooming options", "Allow user dragging", &C::m_DesignZoomFields,
                               offsetof(SZoomingRect, AllowUserDragging));
    fields.IndirectField<bool>("Zooming options", "Allow user zooming", &C::m_DesignZoomFields,
                               offsetof(SZoomingRect, AllowUserZooming));
    RememberWideField(fields.Field("Background Texture", &C::m_BackgroundTexture, kFieldResourceName | kFieldImageName)
                          .FileFilter(kImageFileFilter)
                          .Description("A filename of the texture to use as the scene's background."),
                      g_wideBackgroundField);
    RememberWideField(
        fields.Field("Alternative Background", &C::m_AlternativeBackground, kFieldResourceName | kFieldImageName)
            .FileFilter(kImageFileFilter)
            .Description("A filename of the texture to use as the scene's alternative background."),
        g_wideAlternativeField);
    RememberWideField(fields.Field("Current Background", &C::m_CurrentBackground), g_wideCurrentBackgroundField);
    DeclareFunction(type, "OnWindowChanged", &C::OnWindowChanged);
    return true;
}

CWideScene2D::CWideScene2D() noexcept : m_DesignZoomFields(&m_DesignZoom) {
    const float* native = GetProjectNativeResolution();
    m_DesignZoom.SetRect(SViewRect{0.0f, 0.0f, native[0], native[1]});
}

CWideScene2D::~CWideScene2D() = default;

const SZoomingRect& CWideScene2D::GetDefaultZoomingRect() { return m_EditorFlag ? m_DesignZoom : m_AdjustedZoom; }

void CWideScene2D::ResetDesignRect() {
    const vec2& sceneSize = GetSceneSize();
    const vec2 size = IsZeroSize(sceneSize) ? GetDesignResolution() : sceneSize;
    m_DesignZoom.SetRect(SViewRect{0.0f, 0.0f, size.x, size.y});
}

void CWideScene2D::RecomputeAdjustedRect() {
    m_AdjustedZoom = m_DesignZoom;
    const vec2 design = GetDesignResolution();
    const vec2 screen = GetScreenSize();
    const float screenAspect = screen.y > 0.0f ? screen.x / screen.y : kMinimumAspect;
    float aspect =
        std::max(std::min(design.y > 0.0f ? design.x / design.y : kMinimumAspect, screenAspect), kMinimumAspect);
    SViewRect rect = m_AdjustedZoom.GetRect();
    const vec2& sceneSize = GetSceneSize();
    if (!IsZeroSize(sceneSize)) {
        rect.Right = rect.Left + sceneSize.x;
        rect.Bottom = rect.Top + sceneSize.y;
        // A size with one zero side gives an aspect of 0 or infinity, which
        // the bounds below bring back between 4:3 and the screen's.
        const float sceneAspect = sceneSize.y != 0.0f ? sceneSize.x / sceneSize.y : screenAspect;
        aspect = std::max(std::min(sceneAspect, screenAspect), kMinimumAspect);
    }
    const float width = rect.Width();
    const float height = rect.Height();
    if (height > 0.0f && aspect > width / height) {
        const float newHeight = width / aspect;
        rect.Top += (height - newHeight) / 2.0f;
        rect.Bottom = rect.Top + newHeight;
    } else if (height > 0.0f && aspect < width / height) {
        const float newWidth = height * aspect;
        rect.Left += (width - newWidth) / 2.0f;
        rect.Right = rect.Left + newWidth;
    }
    m_AdjustedZoom.SetRect(
        SViewRect{RoundEdge(rect.Left), RoundEdge(rect.Top), RoundEdge(rect.Right), RoundEdge(rect.Bottom)});
}

void CWideScene2D::OnWindowChanged(const vec2i& size) {
    RecomputeAdjustedRect();
    CBaseScene2D::OnWindowChanged(size);
}

void CWideScene2D::EnterLocation() {
    CBaseScene2D::EnterLocation();
    // Entering refreshes the view as a new window does: the screen may have
    // changed while the location was away.
    const vec2 screen = GetScreenSize();
    OnWindowChanged(vec2i{static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y)});
}

void CWideScene2D::Initialize(CHierarchy* hierarchy) {
    CBaseScene2D::Initialize(hierarchy);
    RefreshEditorPropertyStates();
    m_EditorFlag = hierarchy && hierarchy->IsEditorMode();
    // A background made on load came before the renderer-side scene.
    if (m_BackgroundImage)
        if (std::shared_ptr<IGfxScene2D> scene = GetGfxScene()) scene->AddObject(m_BackgroundImage);
}

void CWideScene2D::Uninitialize() {
    ReleaseBackground();
    CBaseScene2D::Uninitialize();
}

void CWideScene2D::OnCreate(bool loading) {
    CBaseScene2D::OnCreate(loading);
    if (loading) return;
    RecomputeAdjustedRect();
    RefreshBackground();
    Unzoom(0.0f);
}

void CWideScene2D::OnLoad() {
    RecomputeAdjustedRect();
    CBaseScene2D::OnLoad();
    RefreshEditorPropertyStates();
    const vec2& sceneSize = GetSceneSize();
    if (!IsZeroSize(sceneSize)) m_DesignZoom.SetRect(SViewRect{0.0f, 0.0f, sceneSize.x, sceneSize.y});
    RefreshBackground();
    Unzoom(0.0f);
}

void CWideScene2D::PreRender() { CBaseScene2D::PreRender(); }

void CWideScene2D::LoadResources() {
    CBaseScene2D::LoadResources();
    if (m_BackgroundImage) m_BackgroundImage->LoadResources();
}

void CWideScene2D::UnloadResources() {
    CBaseScene2D::UnloadResources();
    if (m_BackgroundImage) m_BackgroundImage->UnloadResources();
}

void CWideScene2D::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (g_wideMaxZoomField.Is(field)) {
        RecomputeAdjustedRect();
        RefreshEditorPropertyStates();
    } else if (g_wideCurrentBackgroundField.Is(field)) {
        m_CurrentBackground = std::clamp<int32_t>(m_CurrentBackground, 0, 1);
        RefreshBackground();
    } else if (g_wideBackgroundField.Is(field) || g_wideAlternativeField.Is(field)) {
        RefreshBackground();
    }
    CBaseScene2D::OnPropertyChange(field);
}

void CWideScene2D::SetCurrentBackground(int32_t index) {
    if (std::shared_ptr<IProperty> property = FindProperty("Current Background", std::string()))
        property->SetInt32(index);
}

void CWideScene2D::SwapBackground() { SetCurrentBackground((m_CurrentBackground + 1) % 2); }

void CWideScene2D::ReleaseBackground() {
    if (!m_BackgroundImage) return;
    if (std::shared_ptr<IGfxScene2D> scene = GetGfxScene()) scene->RemoveObject(m_BackgroundImage);
    m_BackgroundImage.reset();
}

void CWideScene2D::RefreshBackground() {
    const std::string& file = m_CurrentBackground != 0 ? m_AlternativeBackground : m_BackgroundTexture;
    if (file.empty()) {
        ReleaseBackground();
        return;
    }
    if (!m_BackgroundImage) {
        std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
        if (!renderer) return;
        m_BackgroundImage = renderer->CreateImage2D();
        if (!m_BackgroundImage) return;
        CHierarchy* hierarchy = GetHierarchyRaw();
        if (hierarchy && hierarchy->AreResourcesLoaded()) m_BackgroundImage->LoadResources();
        m_BackgroundImage->SetOwner(GetObjectSelf());
        if (std::shared_ptr<IGfxScene2D> scene = GetGfxScene()) scene->AddObject(m_BackgroundImage);
    }
    m_BackgroundImage->SetTextureName(file);
    const vec2& sceneSize = GetSceneSize();
    const vec2 size = IsZeroSize(sceneSize) ? GetDesignResolution() : sceneSize;
    m_BackgroundImage->SetSize(size.x, size.y);
}

void CWideScene2D::RefreshEditorPropertyStates() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->IsEditorMode()) return;
    m_MaxZoomFactorPropertyEnabled = m_DesignZoom.MaxZoomMode == 1;
}

void CWideScene2D::GetElasticLimits(float& minimum, float& maximum) {
    if (m_DesignZoom.MaxZoomMode != 0) {
        maximum = m_DesignZoom.MaxZoomFactor;
        minimum = m_DesignZoom.MinZoomFactor;
        return;
    }
    minimum = 1.0f;
    const SZoomingRect& active = GetZoomingRect();
    maximum = active.MaxZoomMode == 1 ? active.MaxZoomFactor : GetDeviceMaxZoomFactor();
}

void CWideScene2D::FitViewRectElastic(SViewRect& rect, const vec2& anchor) {
    float minimum = 1.0f;
    float maximum = 1.0f;
    GetElasticLimits(minimum, maximum);
    FitViewRectWithin(rect, anchor, 2.0f * maximum - minimum, true);
}

bool CWideScene2D::OnPinchStart(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) {
    if (!CBaseScene2D::OnPinchStart(target, info)) return false;
    const SViewRect design = m_DesignZoom.GetRect();
    const SViewRect start = GetPinchStartRect();
    const float byWidth = start.Width() > 0.0f ? design.Width() / start.Width() : 1.0f;
    const float byHeight = start.Height() > 0.0f ? design.Height() / start.Height() : 1.0f;
    m_PinchBaseZoom = std::min(byWidth, byHeight);
    m_PinchStartCentre = info ? info->Position : vec2{0.0f, 0.0f};
    return true;
}

void CWideScene2D::OnPinchUpdate(const std::shared_ptr<CWidget>&, SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::Pinch) return;
    const auto* pinch = static_cast<const SPinchGestureEventInfo*>(info);
    float minimum = 1.0f;
    float maximum = 1.0f;
    GetElasticLimits(minimum, maximum);
    float zoom = pinch->Scale * m_PinchBaseZoom;
    const float span = maximum - minimum;
    if (span <= 0.0f) {
        // No room between the limits: nothing to resist through.
        zoom = std::clamp(zoom, std::min(minimum, maximum), std::max(minimum, maximum));
    } else if (zoom < minimum) {
        zoom = minimum - Resist(minimum - zoom, span);
    } else if (zoom > maximum) {
        zoom = maximum + Resist(zoom - maximum, span);
    }
    if (!(zoom > 0.0f) || !(m_PinchBaseZoom > 0.0f)) return;
    const SViewRect start = GetPinchStartRect();
    const vec2 anchor = GetPinchAnchor();
    const float grow = 1.0f / (zoom / m_PinchBaseZoom) - 1.0f;
    SViewRect rect{start.Left - grow * start.Width() * anchor.x, start.Top - grow * start.Height() * anchor.y,
                   start.Right + grow * start.Width() * (1.0f - anchor.x),
                   start.Bottom + grow * start.Height() * (1.0f - anchor.y)};
    // The content follows the fingers.
    const vec2 screen = GetScreenSize();
    const vec2 view = GetViewSize();
    const float moveX = screen.x > 0.0f ? -(info->Position.x - m_PinchStartCentre.x) / screen.x * view.x : 0.0f;
    const float moveY = screen.y > 0.0f ? -(info->Position.y - m_PinchStartCentre.y) / screen.y * view.y : 0.0f;
    rect.Left += moveX;
    rect.Right += moveX;
    rect.Top += moveY;
    rect.Bottom += moveY;
    // Back inside the design rectangle, right edge first, and no larger.
    const SViewRect design = m_DesignZoom.GetRect();
    if (rect.Right > design.Right) {
        rect.Left -= rect.Right - design.Right;
        rect.Right = design.Right;
    }
    if (rect.Bottom > design.Bottom) {
        rect.Top -= rect.Bottom - design.Bottom;
        rect.Bottom = design.Bottom;
    }
    if (rect.Left < design.Left) {
        rect.Right += design.Left - rect.Left;
        rect.Left = design.Left;
    }
    if (rect.Top < design.Top) {
        rect.Bottom += design.Top - rect.Top;
        rect.Top = design.Top;
    }
    if (rect.Width() > design.Width()) rect.Right = rect.Left + design.Width();
    if (rect.Height() > design.Height()) rect.Bottom = rect.Top + design.Height();
    FitViewRectElastic(rect, kWideCentreAnchor);
    ZoomToRect(rect, rect.Size(), 0.0f, 1);
}

void CWideScene2D::OnPinchEnd(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {
    const SViewRect current = GetViewRect();
    SViewRect rect = current;
    FitViewRect(rect, GetPinchAnchor());
    const float time = rect == current ? 0.0f : kPinchReleaseTime;
    rect = SViewRect{std::round(rect.Left), std::round(rect.Top), std::round(rect.Right), std::round(rect.Bottom)};
    FitViewRect(rect, kWideCentreAnchor);
    ZoomToRect(rect, rect.Size(), time, kPinchReleaseCurve);
}

}  // namespace zk
