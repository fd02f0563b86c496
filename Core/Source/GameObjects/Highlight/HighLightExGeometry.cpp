// CHighLightEx: the overlay's geometry. The darkness is cut into bands
// between the spots' top and bottom edges, and each band into the
// rectangles beside the spots that cross it; one quad a rectangle and one a
// spot, all in the one drawable.

#include "Core/Source/GameObjects/Highlight/HighLightEx.h"

#include "Core/Source/GameObjects/Highlight/HighLightSpot.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

constexpr int kHighlightExTriangles = 1;  // a triangle list
// Texture coordinates: the spot's picture in the middle of the texture, the
// dark fill in a strip of its outer band.
constexpr float kSpotUV0 = 0.1f, kSpotUV1 = 0.9f;
constexpr float kDarkU0 = 0.05f, kDarkU1 = 0.95f, kDarkV0 = 0.05f, kDarkV1 = 0.1f;

// One band (y0, y1) of the screen, cut beside the squares that cross it.
void CutHighlightBand(const std::vector<SHighlightSquare>& squares, float width, float y0, float y1,
                      std::vector<SHighlightRect>& out) {
    float cursor = 0.0f;
    if (width != 0.0f && y1 - y0 != 0.0f) {
        for (const SHighlightSquare& square : squares) {
            const float r = square.radius;
            if (!(r > 0.0f)) continue;
            const float left = std::max(square.cx - r, 0.0f), right = std::min(square.cx + r, width);
            const float top = std::max(square.cy - r, y0), bottom = std::min(square.cy + r, y1);
            if (right < left || bottom < top || right - left == 0.0f || bottom - top == 0.0f) continue;
            // A square that overlaps the one before it starts inside that
            // one's light: no darkness goes back over the overlap.
            if (square.cx - r > cursor) out.push_back({cursor, y0, square.cx - r, y1});
            cursor = std::max(cursor, square.cx + r);
        }
    }
    if (width > cursor) out.push_back({cursor, y0, width, y1});
}

}  // namespace

void CHighLightEx::CutDarkRects(const std::vector<SHighlightSquare>& squares, float width, float height,
                                std::vector<SHighlightRect>& out) {
    out.clear();
    thread_local std::vector<float> edges;
    edges.clear();
    for (const SHighlightSquare& square : squares) {
        if (!(square.radius > 0.0f)) continue;
        edges.push_back(square.cy - square.radius);
        edges.push_back(square.cy + square.radius);
    }
    edges.push_back(height);
    std::sort(edges.begin(), edges.end());
    out.push_back({0.0f, 0.0f, width, edges.front()});
    for (size_t i = 0; i + 1 < edges.size(); ++i) CutHighlightBand(squares, width, edges[i], edges[i + 1], out);
}

vec2 CHighLightEx::GetCoveredSize() {
    const float* native = GetProjectNativeResolution();
    const vec2 size{native[0], native[1]};
    const std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    return scene ? scene->SceneToScreen(size) : size;
}

void CHighLightEx::BuildDarkRects(std::vector<SHighlightRect>& out) {
    const vec2 size = GetCoveredSize();
    m_Squares.clear();
    m_SpotOrder.clear();
    for (const std::shared_ptr<CHighLightSpot>& spot : m_Spots) {
        const vec2 centre = spot->GetCenter();
        const float r = spot->GetRadius();
        m_SpotOrder.emplace_back(centre.x - r, static_cast<uint32_t>(m_Squares.size()));
        m_Squares.push_back({centre.x, centre.y, r});
    }
    std::sort(
        m_SpotOrder.begin(), m_SpotOrder.end(),
        [](const std::pair<float, uint32_t>& a, const std::pair<float, uint32_t>& b) { return a.first < b.first; });
    m_SortedSquares.clear();
    m_SortedSpots.clear();
    for (const std::pair<float, uint32_t>& entry : m_SpotOrder) {
        m_SortedSquares.push_back(m_Squares[entry.second]);
        m_SortedSpots.push_back(m_Spots[entry.second]);
    }
    m_Spots.swap(m_SortedSpots);
    m_SortedSpots.clear();
    m_Squares.swap(m_SortedSquares);
    CutDarkRects(m_Squares, size.x, size.y, out);
    const matrix4 toLocal = Matrix4::Inverse(GetTransformation());
    for (SHighlightRect& rect : out) {
        const vec2 a = Matrix4::TransformPoint(toLocal, vec2{rect.x0, rect.y0}) - m_Pivot;
        const vec2 b = Matrix4::TransformPoint(toLocal, vec2{rect.x1, rect.y1}) - m_Pivot;
        rect = {a.x, a.y, b.x, b.y};
    }
}

void CHighLightEx::BuildOverlayGeometry() {
    if (!m_Overlay) return;
    BuildDarkRects(m_Rects);
    size_t spots = m_Spots.size(), rects = m_Rects.size();
    if (spots + rects > kMaxOverlayQuads) {
        // Past the reach of 16-bit indices the quads would wrap onto others:
        // what does not fit is left out, the spots first kept.
        if (!m_QuadLimitReported)
            ZK_LOG_WARNING(0,
                           "Extended highlight %s needs %zu quads, more than the %zu one drawable takes; the rest is "
                           "not drawn.",
                           GetPath().c_str(), spots + rects, kMaxOverlayQuads);
        m_QuadLimitReported = true;
        spots = std::min(spots, kMaxOverlayQuads);
        rects = kMaxOverlayQuads - spots;
    }
    const size_t n = spots + rects;
    m_Overlay->Reserve(kHighlightExTriangles, static_cast<uint32_t>(4 * n), static_cast<uint32_t>(2 * n));
    m_Overlay->SetPrimitiveCount(static_cast<int>(2 * n));
    m_Overlay->BeginEdit();
    const matrix4 toLocal = Matrix4::Inverse(GetTransformation());
    uint16_t next = 0;
    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        m_Overlay->AddVertex(x0, y0);
        m_Overlay->AddUV(u0, v0);
        m_Overlay->AddVertex(x1, y0);
        m_Overlay->AddUV(u1, v0);
        m_Overlay->AddVertex(x1, y1);
        m_Overlay->AddUV(u1, v1);
        m_Overlay->AddVertex(x0, y1);
        m_Overlay->AddUV(u0, v1);
        m_Overlay->AddQuad(next, uint16_t(next + 1), uint16_t(next + 2), uint16_t(next + 3));
        next = uint16_t(next + 4);
    };
    for (size_t i = 0; i < spots; ++i) {
        const SHighlightSquare& s = m_Squares[i];
        const vec2 a = Matrix4::TransformPoint(toLocal, vec2{s.cx - s.radius, s.cy - s.radius}) - m_Pivot;
        const vec2 b = Matrix4::TransformPoint(toLocal, vec2{s.cx + s.radius, s.cy + s.radius}) - m_Pivot;
        quad(a.x, a.y, b.x, b.y, kSpotUV0, kSpotUV0, kSpotUV1, kSpotUV1);
    }
    for (size_t i = 0; i < rects; ++i) {
        const SHighlightRect& r = m_Rects[i];
        quad(r.x0, r.y0, r.x1, r.y1, kDarkU0, kDarkV0, kDarkU1, kDarkV1);
    }
    m_Overlay->EndEdit();
}

}  // namespace zk
