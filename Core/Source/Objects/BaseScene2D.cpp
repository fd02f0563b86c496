// CBaseScene2D: its registered fields and bound methods, the camera state
// (view offset and size, the view matrix), the zoom animation step and the
// lifecycle hooks. Fitting and moves live in BaseScene2DMoves.cpp, device
// limits in BaseScene2DDevice.cpp, the renderer side in
// BaseScene2DRender.cpp, gestures in BaseScene2DGestures.cpp.

#include "Core/Source/Objects/BaseScene2D.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/BitsAndCurves.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CBaseScene2D, CHierarchyObject, kClassAbstract)

namespace {

CFieldRef g_sceneShaderModField;
CFieldRef g_sceneRenderTextureDownscaleField;

constexpr int32_t kMinRenderTextureDownscale = 1;
constexpr int32_t kMaxRenderTextureDownscale = 16;

const char kSceneSizeDescription[] =
    "Define scene size (resolution), if original scene size was different from project's destination size. Value "
    "of (0,0) means that strech mechanism will NOT resize this scene and leave it as it was.";

void RememberSceneField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

int32_t ClampRenderTextureDownscale(int32_t value) {
    return std::clamp(value, kMinRenderTextureDownscale, kMaxRenderTextureDownscale);
}

bool IsFiniteSize(const vec2& size) {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f;
}

}  // namespace

bool CBaseScene2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBaseScene2D;
    FieldTable<C> fields(type);
    fields.Field("Atlas", "Scene Type", &C::m_SceneType, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Atlas", "Texture Downscale Policy", &C::m_TextureDownscalePolicy, kFieldNamedValues)
        .DropDown(nullptr);
    fields.Field("Render Texture Name", &C::m_RenderTextureName);
    FieldDeclaration shaderMod = fields.Field("Scene Shader Modifier", &C::m_ShaderMod, kFieldNamedValues);
    shaderMod.DropDown(nullptr);
    FieldDeclaration downscale = fields.Field("Render Texture Downscale", &C::m_RenderTextureDownscale, kFieldFlag1);
    fields.Field("ExternalZoomingRectangle", &C::m_ExternalZoomingRectangle, kFieldFlag1);
    fields.Field("Scene Size", &C::m_SceneSize).Description(kSceneSizeDescription);
    RememberSceneField(shaderMod, g_sceneShaderModField);
    RememberSceneField(downscale, g_sceneRenderTextureDownscaleField);

    // The shader modifier can be tried from the console while a scene shows.
    DeclareFunction(type, "SetShaderMod", &C::SetShaderMod, kFunctionTextCallable);
    DeclareFunction(type, "GetShaderMod", &C::GetShaderMod, kFunctionTextCallable);
    DeclareFunction(type, "OnWindowChanged", &C::OnWindowChanged);
    return true;
}

std::shared_ptr<CClassField> CBaseScene2D::GetShaderModField() { return g_sceneShaderModField.Get(); }
std::shared_ptr<CClassField> CBaseScene2D::GetRenderTextureDownscaleField() {
    return g_sceneRenderTextureDownscaleField.Get();
}

CBaseScene2D::CBaseScene2D() noexcept = default;

CBaseScene2D::~CBaseScene2D() {
    m_DragBlockers.clear();
    m_ParentScene.reset();
    m_RenderTarget.reset();
    m_GfxScene.reset();
}

// --- Camera state -----------------------------------------------------------

vec2 CBaseScene2D::GetScreenSize() {
    const std::pair<int, int> size = GetProjectScreenSize();
    return vec2{static_cast<float>(size.first), static_cast<float>(size.second)};
}

void CBaseScene2D::OnSceneHook(int32_t) {}

vec2 CBaseScene2D::GetDesignResolution() {
    const float* resolution = GetProjectNativeResolution();
    return vec2{resolution[0], resolution[1]};
}

void CBaseScene2D::ApplyToTree() { InvalidateTransformations(); }

void CBaseScene2D::MarkTransformationDirty() {
    if (m_TransformationDirty) return;
    m_TransformationDirty = true;
    ApplyToTree();
}

void CBaseScene2D::SetViewOffset(const vec2& offset) {
    if (offset == m_ViewOffset) return;
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        ZK_LOG_WARNING(0, "Refused a view offset that is not finite in scene %s", GetPath().c_str());
        return;
    }
    m_ViewOffset = offset;
    MarkTransformationDirty();
}

void CBaseScene2D::SetViewSize(const vec2& size) {
    if (size == m_ViewSize) return;
    // A view without area would map every child to infinity.
    if (!IsFiniteSize(size)) {
        ZK_LOG_WARNING(0, "Refused the view size (%g, %g) of scene %s", size.x, size.y, GetPath().c_str());
        return;
    }
    m_ViewSize = size;
    MarkTransformationDirty();
}

void CBaseScene2D::SetViewDirect(const vec2& offset, const vec2& size) {
    const bool changed = !(offset == m_ViewOffset) || !(size == m_ViewSize);
    m_ViewOffset = offset;
    if (IsFiniteSize(size)) m_ViewSize = size;
    if (changed) MarkTransformationDirty();
}

vec2 CBaseScene2D::GetZoom() {
    const vec2 screen = GetScreenSize();
    return vec2{screen.x / m_ViewSize.x, screen.y / m_ViewSize.y};
}

void CBaseScene2D::SetZoom(const vec2& zoom) {
    const vec2 screen = GetScreenSize();
    SetViewSize(vec2{screen.x / zoom.x, screen.y / zoom.y});
}

const matrix4& CBaseScene2D::GetTransformation() {
    if (m_TransformationDirty) RebuildTransformation();
    return m_ViewTransformation;
}

void CBaseScene2D::SetTransformation(const matrix4& view) {
    if (view == m_ViewTransformation) return;
    m_ViewTransformation = view;
    ApplyToTree();
}

void CBaseScene2D::RebuildTransformation() {
    m_TransformationDirty = false;
    const vec2 screen = GetScreenSize();
    m_TransformationScreen = screen;
    if (!IsFiniteSize(m_ViewSize)) return;
    matrix4 view;
    const float sx = screen.x / m_ViewSize.x;
    const float sy = screen.y / m_ViewSize.y;
    view.m[0] = sx;
    view.m[5] = sy;
    view.m[12] = -m_ViewOffset.x * sx;
    view.m[13] = -m_ViewOffset.y * sy;
    m_ViewTransformation = view;
}

vec2 CBaseScene2D::SceneToScreen(const vec2& point) {
    const vec2 screen = GetScreenSize();
    return vec2{(point.x - m_ViewOffset.x) / m_ViewSize.x * screen.x,
                (point.y - m_ViewOffset.y) / m_ViewSize.y * screen.y};
}

vec2 CBaseScene2D::SceneToScreenSize(const vec2& size) {
    const vec2 screen = GetScreenSize();
    return vec2{size.x / m_ViewSize.x * screen.x, size.y / m_ViewSize.y * screen.y};
}

// Both conversions read the view through the virtual getters: a scene class
// that supplies its own view (a camera of its own) converts with it.
vec2 CBaseScene2D::ScreenToScene(const vec2& point) {
    const vec2 screen = GetScreenSize();
    const vec2 offset = GetViewOffset();
    const vec2 size = GetViewSize();
    return vec2{offset.x + point.x / screen.x * size.x, offset.y + point.y / screen.y * size.y};
}

vec2 CBaseScene2D::ScreenToSceneVector(const vec2& vector) {
    const vec2 screen = GetScreenSize();
    const vec2 size = GetViewSize();
    return vec2{vector.x / screen.x * size.x, vector.y / screen.y * size.y};
}

bool CBaseScene2D::IsScreenPointInView(const vec2& point) {
    if (m_ViewSize.x == 0.0f || m_ViewSize.y == 0.0f) return false;
    const vec2 scene = ScreenToScene(point);
    return scene.x >= m_ViewOffset.x && scene.x <= m_ViewOffset.x + m_ViewSize.x && scene.y >= m_ViewOffset.y &&
           scene.y <= m_ViewOffset.y + m_ViewSize.y;
}

// --- Zooming rectangles -----------------------------------------------------

const SZoomingRect& CBaseScene2D::GetDefaultZoomingRect() {
    static const SZoomingRect defaults;
    return defaults;
}

const SZoomingRect& CBaseScene2D::GetZoomingRect() {
    if (m_TemporaryZoomInUse) return m_TemporaryZoom;
    if (std::shared_ptr<CZoomingRectangle> external = m_ExternalZoomingRectangle.lock())
        return external->GetZoomingRect();
    return GetDefaultZoomingRect();
}

std::shared_ptr<CZoomingRectangle> CBaseScene2D::GetZoomingRectangle() { return m_ExternalZoomingRectangle.lock(); }

vec2 CBaseScene2D::GetZoomingRectScale() {
    const SViewRect zone = GetZoomingRect().GetRect();
    return vec2{zone.Width() / m_ViewSize.x, zone.Height() / m_ViewSize.y};
}

float CBaseScene2D::GetMaxZoomFactor() {
    const SZoomingRect& zone = GetZoomingRect();
    return zone.MaxZoomMode == 1 ? zone.MaxZoomFactor : GetDeviceMaxZoomFactor();
}

bool CBaseScene2D::IsDeformationAllowed() { return GetZoomingRect().AllowDeformation; }

void CBaseScene2D::OnZoomAnimationFinished() {}

// --- Zoom animation -------------------------------------------------------

void CBaseScene2D::StepZoomAnimation(float dt) {
    if (!m_ZoomAnimating) return;
    m_ZoomElapsed += dt;
    float t = m_ZoomDuration > 0.0f ? m_ZoomElapsed / m_ZoomDuration : 1.0f;
    if (t >= 1.0f) {
        t = 1.0f;
        m_ZoomAnimating = false;
    }
    const float p = Ease(t, m_ZoomCurve);
    const vec2 offset{m_ZoomStartOffset.x + (m_ZoomTargetOffset.x - m_ZoomStartOffset.x) * p,
                      m_ZoomStartOffset.y + (m_ZoomTargetOffset.y - m_ZoomStartOffset.y) * p};
    const vec2 size{m_ZoomStartSize.x + (m_ZoomTargetSize.x - m_ZoomStartSize.x) * p,
                    m_ZoomStartSize.y + (m_ZoomTargetSize.y - m_ZoomStartSize.y) * p};
    SetViewDirect(offset, size);
    if (!m_ZoomAnimating) OnZoomAnimationFinished();
}

void CBaseScene2D::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    StepZoomAnimation(timeStep);
    StepEdgeScroll(timeStep);
    if (m_TransformationDirty) RebuildTransformation();
}

// --- Lifecycle ------------------------------------------------------------

void CBaseScene2D::OnLoad() {
    CHierarchyObject::OnLoad();
    // The view matrix follows the screen from the start: the objects below
    // load after the scene and may already ask where they stand on screen.
    if (!(GetScreenSize() == m_TransformationScreen)) MarkTransformationDirty();
    ClampStoredRenderTextureDownscale();
    if (std::shared_ptr<CZoomingRectangle> external = m_ExternalZoomingRectangle.lock()) external->UpdateRect();
    std::shared_ptr<CPortingManager> porting = GetPortingManager();
    if (!porting || porting->ShouldResetSceneZoom()) Unzoom(0.0f);
    AttachToParentScene();
    if (m_GfxScene) HandDownGfxScene();
}

void CBaseScene2D::EnterLocation() {
    CHierarchyObject::EnterLocation();
    RegisterGestures();
}

void CBaseScene2D::LeaveLocation() {
    CHierarchyObject::LeaveLocation();
    UnregisterGestures();
    Unzoom(0.0f);
}

void CBaseScene2D::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (field && field == g_sceneShaderModField.Get()) SetShaderMod(GetShaderMod());
    CHierarchyObject::OnPropertyChange(field);
}

void CBaseScene2D::ClampStoredRenderTextureDownscale() {
    // A file or the editor may give a divisor the render texture cannot use.
    const int32_t downscale = ClampRenderTextureDownscale(m_RenderTextureDownscale);
    if (downscale == m_RenderTextureDownscale) return;
    ZK_LOG_WARNING(0, "Render Texture Downscale %d of scene %s clamped to %d", m_RenderTextureDownscale,
                   GetPath().c_str(), downscale);
    m_RenderTextureDownscale = downscale;
}

void CBaseScene2D::RequestRenderTexture(int32_t downscale) {
    m_RenderTextureRequested = 1;
    m_RenderTextureDownscale = ClampRenderTextureDownscale(downscale);
}

void CBaseScene2D::OnWindowChanged(const vec2i&) {
    if (std::shared_ptr<CZoomingRectangle> external = m_ExternalZoomingRectangle.lock()) external->UpdateRect();
    MarkTransformationDirty();
    Unzoom(0.0f);
}

std::shared_ptr<CBaseScene2D> CBaseScene2D::FindEnclosingScene() {
    for (CHierarchyObject* ancestor = GetParentRaw(); ancestor; ancestor = ancestor->GetParentRaw())
        if (ancestor->IsKindOf(s_classTypeInfoRaw)) return std::static_pointer_cast<CBaseScene2D>(ancestor->GetSelf());
    return std::shared_ptr<CBaseScene2D>();
}

}  // namespace zk
