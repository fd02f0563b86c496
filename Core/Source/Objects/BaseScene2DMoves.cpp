// CBaseScene2D: fitting a wanted view into the zooming rectangle and the
// camera moves (zoom to a rectangle, a point or around it, unzoom, bring
// points into view, temporary and external zooming rectangles). Every move
// ends in ZoomToRect, which moves at once or starts the eased animation.

#include "Core/Source/Objects/BaseScene2D.h"

#include "Core/Source/Objects/ZoomingRectangle.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// Fitting leaves aspects that differ by less than this alone.
constexpr float kAspectTolerance = 0.01f;
constexpr int32_t kSceneMoveCurve = 1;
const vec2 kCentreAnchor{0.5f, 0.5f};

// Shrinks one side so that width / height becomes the aspect; the anchor is
// the part of the rectangle that keeps its place.
void ShrinkToAspect(SViewRect& rect, float aspect, const vec2& anchor) {
    const float width = rect.Width();
    const float height = rect.Height();
    if (height <= 0.0f || aspect <= 0.0f) return;
    const float current = width / height;
    if (aspect > current + kAspectTolerance) {
        const float newHeight = width / aspect;
        rect.Top += (height - newHeight) * anchor.y;
        rect.Bottom = rect.Top + newHeight;
    } else if (aspect < current - kAspectTolerance) {
        const float newWidth = height * aspect;
        rect.Left += (width - newWidth) * anchor.x;
        rect.Right = rect.Left + newWidth;
    }
}

// One axis of the size limits: never larger than the zooming rectangle,
// never smaller than it divided by the maximum zoom.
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

// One axis of the move into the zooming rectangle (the size is kept).
void MoveInside(float& low, float& high, float zoneLow, float zoneHigh) {
    if (low < zoneLow) {
        high += zoneLow - low;
        low = zoneLow;
    } else if (high > zoneHigh) {
        low -= high - zoneHigh;
        high = zoneHigh;
    }
}

// Grows the rectangle symmetrically to the aspect: taller when it is wider,
// wider when it is taller.
void GrowToAspect(SViewRect& rect, float aspect) {
    const float width = rect.Width();
    const float height = rect.Height();
    if (height <= 0.0f || aspect <= 0.0f) return;
    const float current = width / height;
    if (current > aspect + kAspectTolerance) {
        const float grow = (width / aspect - height) / 2.0f;
        rect.Top -= grow;
        rect.Bottom += grow;
    } else if (current < aspect - kAspectTolerance) {
        const float grow = (height * aspect - width) / 2.0f;
        rect.Left -= grow;
        rect.Right += grow;
    }
}

SViewRect Union(const SViewRect& a, const SViewRect& b) {
    return SViewRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                     std::max(a.Bottom, b.Bottom)};
}

SViewRect CentredRect(const vec2& centre, const vec2& size) {
    return SViewRect{centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, centre.x + size.x / 2.0f,
                     centre.y + size.y / 2.0f};
}

// The amount by which a box sticks out of a range on one axis: positive
// beyond the high edge, negative below the low edge.
float Overhang(float boxLow, float boxHigh, float low, float high) {
    float move = 0.0f;
    if (boxHigh - high > 0.0f) move += boxHigh - high;
    if (boxLow - low < 0.0f) move += boxLow - low;
    return move;
}

void Shift(SViewRect& rect, float dx, float dy) {
    rect.Left += dx;
    rect.Right += dx;
    rect.Top += dy;
    rect.Bottom += dy;
}

}  // namespace

void CBaseScene2D::FitViewRect(SViewRect& rect, const vec2& anchor) {
    FitViewRectWithin(rect, anchor, GetMaxZoomFactor(), !IsDeformationAllowed());
}

void CBaseScene2D::FitViewRectWithin(SViewRect& rect, const vec2& anchor, float zoomLimit, bool keepAspect) {
    SViewRect zone = GetZoomingRect().GetRect();
    if (zone.Width() <= 0.0f || zone.Height() <= 0.0f) {
        // An empty region would shrink the view to nothing.
        ZK_LOG_WARNING(0, "Zooming rectangle of scene %s has no area; the design rectangle is used", GetPath().c_str());
        const vec2 design = GetDesignResolution();
        zone = SViewRect{0.0f, 0.0f, design.x, design.y};
    }
    if (keepAspect) {
        const vec2 design = GetDesignResolution();
        const vec2 screen = GetScreenSize();
        float aspect = design.y > 0.0f ? design.x / design.y : 4.0f / 3.0f;
        if (!(m_SceneSize == vec2{0.0f, 0.0f})) {
            if (m_SceneSize.x > 0.0f && m_SceneSize.y > 0.0f)
                aspect = m_SceneSize.x / m_SceneSize.y;
            else
                ZK_LOG_WARNING(0, "Scene Size (%g, %g) of scene %s has no area; the design aspect is used",
                               m_SceneSize.x, m_SceneSize.y, GetPath().c_str());
        }
        if (screen.y > 0.0f) aspect = std::min(aspect, screen.x / screen.y);
        aspect = std::max(aspect, 4.0f / 3.0f);
        ShrinkToAspect(rect, aspect, anchor);
    }
    const float fittedAspect = rect.Height() > 0.0f ? rect.Width() / rect.Height() : 0.0f;
    LimitAxis(rect.Left, rect.Right, zone.Width(), zoomLimit, anchor.x);
    LimitAxis(rect.Top, rect.Bottom, zone.Height(), zoomLimit, anchor.y);
    ShrinkToAspect(rect, fittedAspect, anchor);
    MoveInside(rect.Left, rect.Right, zone.Left, zone.Right);
    MoveInside(rect.Top, rect.Bottom, zone.Top, zone.Bottom);
}

void CBaseScene2D::FitViewRect(float rect[4], const vec2& anchor) {
    SViewRect fitted = SViewRect::FromArray(rect);
    FitViewRect(fitted, anchor);
    rect[0] = fitted.Left;
    rect[1] = fitted.Top;
    rect[2] = fitted.Right;
    rect[3] = fitted.Bottom;
}

bool CBaseScene2D::ZoomToRect(const SViewRect& rect, const vec2& size, float time, int32_t curve) {
    if (time <= 0.0f) {
        m_ZoomAnimating = false;
        SetViewOffset(vec2{rect.Left, rect.Top});
        SetViewSize(size);
        return true;
    }
    m_ZoomAnimating = true;
    m_ZoomCurve = curve;
    m_ZoomDuration = time;
    m_ZoomElapsed = 0.0f;
    m_ZoomStartOffset = m_ViewOffset;
    m_ZoomStartSize = m_ViewSize;
    m_ZoomTargetOffset = vec2{rect.Left, rect.Top};
    // The animation cannot aim at a view without area.
    m_ZoomTargetSize = (size.x > 0.0f && size.y > 0.0f) ? size : m_ViewSize;
    return true;
}

void CBaseScene2D::ZoomToArea(const SViewRect& rect, float time, bool fit, int32_t curve) {
    SViewRect wanted = rect;
    if (fit) FitViewRect(wanted, kCentreAnchor);
    ZoomToRect(wanted, wanted.Size(), time, curve);
}

void CBaseScene2D::Unzoom(float time) {
    const SZoomingRect& zoning = GetZoomingRect();
    const SViewRect zone = zoning.GetRect();
    const vec2 centre{zone.Left + zoning.StartPositionAlign.x * zone.Width(),
                      zone.Top + zoning.StartPositionAlign.y * zone.Height()};
    SViewRect wanted = CentredRect(centre, zone.Size());
    FitViewRect(wanted, kCentreAnchor);
    ZoomToRect(wanted, wanted.Size(), time, kSceneMoveCurve);
}

void CBaseScene2D::ZoomToPoint(const vec2& point, float time) {
    const vec2 zoneSize = GetZoomingRect().GetRect().Size();
    const float maxZoom = GetMaxZoomFactor();
    const float divisor = maxZoom > 0.0f ? maxZoom : 1.0f;
    SViewRect wanted = CentredRect(point, vec2{zoneSize.x / divisor, zoneSize.y / divisor});
    FitViewRect(wanted, kCentreAnchor);
    ZoomToRect(wanted, wanted.Size(), time, kSceneMoveCurve);
}

void CBaseScene2D::ZoomAroundPoint(const vec2& point, float time, const vec2& zoom, bool fit) {
    const vec2 zoneSize = GetZoomingRect().GetRect().Size();
    SViewRect wanted = CentredRect(point, vec2{zoneSize.x / zoom.x, zoneSize.y / zoom.y});
    if (fit) FitViewRect(wanted, kCentreAnchor);
    ZoomToRect(wanted, wanted.Size(), time, kSceneMoveCurve);
}

void CBaseScene2D::ZoomAroundPoint(const vec2& point, float time, float zoom, bool fit) {
    ZoomAroundPoint(point, time, vec2{zoom, zoom}, fit);
}

SViewRect CBaseScene2D::GetZoomRectAroundPoint(const vec2& point, const vec2& zoom, bool fit) {
    const vec2 zoneSize = GetZoomingRect().GetRect().Size();
    const vec2 size{zoneSize.x / zoom.x, zoneSize.y / zoom.y};
    const vec2 relative{(point.x - m_ViewOffset.x) / m_ViewSize.x, (point.y - m_ViewOffset.y) / m_ViewSize.y};
    SViewRect wanted{point.x - relative.x * size.x, point.y - relative.y * size.y, 0.0f, 0.0f};
    wanted.Right = wanted.Left + size.x;
    wanted.Bottom = wanted.Top + size.y;
    if (fit) FitViewRect(wanted, relative);
    return wanted;
}

SViewRect CBaseScene2D::GetZoomRectAroundPoint(const vec2& point, float zoom, bool fit) {
    return GetZoomRectAroundPoint(point, vec2{zoom, zoom}, fit);
}

void CBaseScene2D::ZoomAtPoint(const vec2& point, float time, const vec2& zoom, bool fit) {
    const SViewRect wanted = GetZoomRectAroundPoint(point, zoom, fit);
    ZoomToRect(wanted, wanted.Size(), time, kSceneMoveCurve);
}

void CBaseScene2D::ZoomAtPoint(const vec2& point, float time, float zoom, bool fit) {
    ZoomAtPoint(point, time, vec2{zoom, zoom}, fit);
}

void CBaseScene2D::PanToInclude(const vec2& a, const vec2& b, float time) {
    const float margin = GetDesignResolution().y / 6.0f;
    const SViewRect box{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin, std::max(a.x, b.x) + margin,
                        std::max(a.y, b.y) + margin};
    const float aspect = m_ViewSize.y > 0.0f ? m_ViewSize.x / m_ViewSize.y : 0.0f;
    SViewRect view = GetViewRect();
    FitViewRect(view, kCentreAnchor);
    Shift(view, Overhang(box.Left, box.Right, view.Left, view.Right),
          Overhang(box.Top, box.Bottom, view.Top, view.Bottom));
    SViewRect wanted = Union(box, view);
    GrowToAspect(wanted, aspect);
    FitViewRect(wanted, kCentreAnchor);
    ZoomToRect(wanted, wanted.Size(), time, kSceneMoveCurve);
}

void CBaseScene2D::ZoomOutToInclude(const vec2& a, const vec2& b, float time) {
    const float margin = GetDesignResolution().y / 6.0f;
    const SViewRect box{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin, std::max(a.x, b.x) + margin,
                        std::max(a.y, b.y) + margin};
    const float aspect = m_ViewSize.y > 0.0f ? m_ViewSize.x / m_ViewSize.y : 0.0f;
    SViewRect wanted = Union(box, GetViewRect());
    GrowToAspect(wanted, aspect);
    FitViewRect(wanted, kCentreAnchor);
    // Where fitting cut the union, the box is kept inside.
    Shift(wanted, Overhang(box.Left, box.Right, wanted.Left, wanted.Right),
          Overhang(box.Top, box.Bottom, wanted.Top, wanted.Bottom));
    FitViewRect(wanted, kCentreAnchor);
    ZoomToRect(wanted, wanted.Size(), time, kSceneMoveCurve);
}

void CBaseScene2D::ZoomIntoActiveRect(float time) {
    SViewRect wanted = GetZoomingRect().GetRect();
    FitViewRect(wanted, kCentreAnchor);
    ZoomToRect(wanted, wanted.Size(), time, kSceneMoveCurve);
}

void CBaseScene2D::SetTemporaryZoomingRect(const SViewRect& rect, float time, bool allowDeformation) {
    m_TemporaryZoom = GetDefaultZoomingRect();
    m_TemporaryZoom.SetRect(rect);
    m_TemporaryZoom.AllowDeformation = allowDeformation;
    m_TemporaryZoomInUse = true;
    ZoomIntoActiveRect(time);
}

void CBaseScene2D::ClearTemporaryZoomingRect(float time, bool zoom) {
    m_TemporaryZoomInUse = false;
    if (zoom) ZoomIntoActiveRect(time);
}

void CBaseScene2D::SetZoomingRectangle(const std::shared_ptr<CZoomingRectangle>& rectangle, float time) {
    m_ExternalZoomingRectangle = std::static_pointer_cast<CRttiClass>(rectangle);
    CancelViewDrag();
    if (!m_TemporaryZoomInUse) ZoomIntoActiveRect(time);
    if (m_PinchActive && !GetZoomingRect().AllowUserZooming) CancelPinch();
}

}  // namespace zk
