#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstdlib>

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CBaseScene2D, CHierarchyObject, 0)

namespace {

const char kBaseScene2DSource[] = "Core/Source/Objects/BaseScene2D";
// Fitting leaves aspects that differ by less than this alone.
constexpr float kAspectTolerance = 0.01f;

// The topmost 2D objects below the object pass the scene on themselves.
void HandDownGfxScene(CHierarchyObject* object, const std::shared_ptr<IGfxScene2D>& scene) {
    for (CHierarchyObject* child : object->GetChildren()) {
        if (CHierarchyObject2D* child2D = child->GetObject2DLink())
            child2D->SetGfxScene(scene, true);
        else
            HandDownGfxScene(child, scene);
    }
}

float Width(const float rect[4]) { return rect[2] - rect[0]; }
float Height(const float rect[4]) { return rect[3] - rect[1]; }

// Shrinks one side of the rectangle so that width / height becomes the
// aspect; the anchor is the part of the rectangle that keeps its place.
void ApplyAspect(float rect[4], float aspect, const vec2& anchor) {
    const float width = Width(rect);
    const float height = Height(rect);
    if (height <= 0.0f || aspect <= 0.0f) return;
    const float current = width / height;
    if (aspect > current + kAspectTolerance) {
        const float newHeight = width / aspect;
        rect[1] += (height - newHeight) * anchor.y;
        rect[3] = rect[1] + newHeight;
    } else if (aspect < current - kAspectTolerance) {
        const float newWidth = height * aspect;
        rect[0] += (width - newWidth) * anchor.x;
        rect[2] = rect[0] + newWidth;
    }
}

// One axis of the size limits: never wider than the zooming rectangle,
// never narrower than it divided by the maximum zoom.
void LimitAxis(float& low, float& high, float zoneSize, float maxZoom, float anchor) {
    const float size = high - low;
    float wanted = size;
    if (zoneSize < size)
        wanted = zoneSize;
    else if (maxZoom > 0.0f && zoneSize / maxZoom > size)
        wanted = zoneSize / maxZoom;
    const float change = wanted - size;
    low -= change * anchor;
    high += change * (1.0f - anchor);
}

// One axis of the move into the zooming rectangle.
void MoveInside(float& low, float& high, float zoneLow, float zoneHigh) {
    if (low < zoneLow) {
        high += zoneLow - low;
        low = zoneLow;
    } else if (high > zoneHigh) {
        low -= high - zoneHigh;
        high = zoneHigh;
    }
}

}  // namespace

const matrix4& CBaseScene2D::GetTransformation() {
    if (m_TransformationDirty) RebuildTransformation();
    return m_ViewTransformation;
}

void CBaseScene2D::SetTransformation(const matrix4& view) {
    if (view == m_ViewTransformation) return;
    m_ViewTransformation = view;
    InvalidateTransformations();
}

void CBaseScene2D::SetGfxScene(const std::shared_ptr<IGfxScene2D>& scene) {
    if (scene == m_GfxScene) return;
    m_GfxScene = scene;
    HandDownGfxScene(this, scene);
}

vec2 CBaseScene2D::GetScreenSize() {
    const std::pair<int, int> size = GetProjectScreenSize();
    return vec2{static_cast<float>(size.first), static_cast<float>(size.second)};
}

vec2 CBaseScene2D::GetDesignResolution() {
    const float* resolution = GetProjectNativeResolution();
    return vec2{resolution[0], resolution[1]};
}

void CBaseScene2D::MarkTransformationDirty() {
    if (m_TransformationDirty) return;
    m_TransformationDirty = true;
    InvalidateTransformations();
}

void CBaseScene2D::SetViewOffset(const vec2& offset) {
    if (offset == m_ViewOffset) return;
    m_ViewOffset = offset;
    MarkTransformationDirty();
}

void CBaseScene2D::SetViewSize(const vec2& size) {
    if (size == m_ViewSize) return;
    m_ViewSize = size;
    MarkTransformationDirty();
}

void CBaseScene2D::RebuildTransformation() {
    m_TransformationDirty = false;
    const vec2 screen = GetScreenSize();
    m_TransformationScreen = screen;
    // An empty view would divide by zero: it maps nothing until it has a size.
    if (m_ViewSize.x <= 0.0f || m_ViewSize.y <= 0.0f) return;
    matrix4 view;
    const float sx = screen.x / m_ViewSize.x;
    const float sy = screen.y / m_ViewSize.y;
    view.m[0] = sx;
    view.m[5] = sy;
    view.m[12] = -m_ViewOffset.x * sx;
    view.m[13] = -m_ViewOffset.y * sy;
    m_ViewTransformation = view;
}

const SZoomingRect& CBaseScene2D::GetDefaultZoomingRect() {
    static const SZoomingRect defaults;
    return defaults;
}

bool CBaseScene2D::IsDeformationAllowed() { return GetZoomingRect().AllowDeformation; }

float CBaseScene2D::GetMaxZoomFactor() {
    const SZoomingRect& zone = GetZoomingRect();
    return zone.MaxZoomMode == 1 ? zone.MaxZoomFactor : GetDeviceMaxZoomFactor();
}

float CBaseScene2D::GetDeviceMaxZoomFactor() {
    // Scenes here are of the type "Location".
    const char* key = "MaxZoomFactor.SceneType(Location)";
    std::shared_ptr<IDeviceTypeInfo> device = GetDeviceTypeInfo();
    if (!device) {
        LogError(kBaseScene2DSource, __LINE__, "zk::CBaseScene2D::GetDeviceMaxZoomFactor", 0,
                 "Cannot determine max zoom factor. Device type information is not set!");
        return 1.0f;
    }
    const char* text = device->GetValue(key);
    if (!text || !*text) {
        LogError(kBaseScene2DSource, __LINE__, "zk::CBaseScene2D::GetDeviceMaxZoomFactor", 0,
                 "Missing device configuration key \"%s\".", key);
        return 1.0f;
    }
    char* end = nullptr;
    const float factor = std::strtof(text, &end);
    return end == text ? 1.0f : factor;
}

void CBaseScene2D::FitViewRect(float rect[4], const vec2& anchor) {
    const SZoomingRect& zone = GetZoomingRect();
    const float maxZoom = GetMaxZoomFactor();
    if (!IsDeformationAllowed()) {
        const vec2 design = GetDesignResolution();
        const vec2 screen = GetScreenSize();
        float aspect = design.y > 0.0f ? design.x / design.y : 4.0f / 3.0f;
        if (screen.y > 0.0f) aspect = std::min(aspect, screen.x / screen.y);
        aspect = std::max(aspect, 4.0f / 3.0f);
        ApplyAspect(rect, aspect, anchor);
    }
    const float aspect = Height(rect) > 0.0f ? Width(rect) / Height(rect) : 0.0f;
    LimitAxis(rect[0], rect[2], Width(zone.Rect), maxZoom, anchor.x);
    LimitAxis(rect[1], rect[3], Height(zone.Rect), maxZoom, anchor.y);
    if (aspect > 0.0f) {
        // Restoring the aspect only shrinks a side.
        const float width = Width(rect);
        const float height = Height(rect);
        if (height > 0.0f && width / height > aspect + kAspectTolerance) {
            const float newWidth = height * aspect;
            rect[0] += (width - newWidth) * anchor.x;
            rect[2] = rect[0] + newWidth;
        } else if (height > 0.0f && width / height < aspect - kAspectTolerance) {
            const float newHeight = width / aspect;
            rect[1] += (height - newHeight) * anchor.y;
            rect[3] = rect[1] + newHeight;
        }
    }
    MoveInside(rect[0], rect[2], zone.Rect[0], zone.Rect[2]);
    MoveInside(rect[1], rect[3], zone.Rect[1], zone.Rect[3]);
}

void CBaseScene2D::ZoomToRect(const float rect[4]) {
    SetViewOffset(vec2{rect[0], rect[1]});
    SetViewSize(vec2{Width(rect), Height(rect)});
}

void CBaseScene2D::Unzoom() {
    const SZoomingRect& zone = GetZoomingRect();
    const float width = Width(zone.Rect);
    const float height = Height(zone.Rect);
    const float centreX = zone.Rect[0] + zone.StartPositionAlign.x * width;
    const float centreY = zone.Rect[1] + zone.StartPositionAlign.y * height;
    float rect[4] = {centreX - width / 2, centreY - height / 2, centreX + width / 2, centreY + height / 2};
    FitViewRect(rect, vec2{0.5f, 0.5f});
    // An empty zooming rectangle leaves the view as it is.
    if (Width(rect) <= 0.0f || Height(rect) <= 0.0f) return;
    ZoomToRect(rect);
}

std::shared_ptr<CBaseScene2D> CBaseScene2D::FindEnclosingScene() {
    for (CHierarchyObject* ancestor = GetParentRaw(); ancestor; ancestor = ancestor->GetParentRaw())
        if (ancestor->IsKindOf(s_classTypeInfoRaw)) return std::static_pointer_cast<CBaseScene2D>(ancestor->GetSelf());
    return std::shared_ptr<CBaseScene2D>();
}

void CBaseScene2D::Initialize(CHierarchy* hierarchy) {
    CHierarchyObject::Initialize(hierarchy);
    IMorl* root = GetCore();
    if (m_GfxScene || !root) return;
    if (std::shared_ptr<IGfxRenderer> renderer = root->GetRenderer()) SetGfxScene(renderer->CreateScene2D());
}

void CBaseScene2D::OnLoad() {
    CHierarchyObject::OnLoad();
    // The porting query of this platform asks for the whole view at load.
    Unzoom();
    if (m_GfxScene) HandDownGfxScene(this, m_GfxScene);
}

void CBaseScene2D::PreRender() {
    if (!(GetScreenSize() == m_TransformationScreen)) MarkTransformationDirty();
    if (m_TransformationDirty) RebuildTransformation();
    CHierarchyObject::PreRender();
    // A nested scene is drawn as a sub-scene of its parent's.
    if (!m_GfxScene || FindEnclosingScene()) return;
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return;
    // One pass kept per thread: its scene list is reused from frame to frame.
    thread_local SRenderPass pass;
    pass.scenes.push_back(m_GfxScene);
    renderer->AddRenderPass(pass);
    pass.scenes.clear();
}

}  // namespace zk
