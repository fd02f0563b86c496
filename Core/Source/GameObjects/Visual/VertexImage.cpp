// The vertex image: control points to a rectangular quad grid, its upload
// and the per-frame move of the driven vertices.

#include "Core/Source/GameObjects/Visual/VertexImage.h"

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// Primitive type of the drawable: a triangle list.
constexpr int kVertexImageTriangleList = 1;
// The drawable's indices are 16-bit.
constexpr size_t kVertexImageMaxVertices = 65536;

// Two coordinates share a row (or a column) when equal, or when neither
// lies on the border and they are closer than the tolerance.
bool SameLine(float a, float b, float extent) {
    if (a == b) return true;
    if (a == 0.0f || a == extent || b == 0.0f || b == extent) return false;
    return std::fabs(a - b) < CVertexImage::kRowTolerance;
}

// Row by row (within the tolerance), left to right inside a row.
bool ComesBefore(const vec2& a, const vec2& b, float height) {
    if (SameLine(a.y, b.y, height)) return a.x < b.x;
    return a.y < b.y;
}

// An insertion sort: the tolerance makes the order non-transitive, which
// the standard sorts may not be given (they may run off the range); this
// one stays inside it whatever the comparison answers, and keeps ties in
// their order.
void SortIntoRows(std::vector<vec2>& points, float height) {
    for (size_t i = 1; i < points.size(); ++i) {
        const vec2 moving = points[i];
        size_t j = i;
        while (j > 0 && ComesBefore(moving, points[j - 1], height)) {
            points[j] = points[j - 1];
            --j;
        }
        points[j] = moving;
    }
}

uint32_t ControlIndexOf(const std::vector<vec2>& controls, const vec2& point) {
    const auto found = std::find(controls.begin(), controls.end(), point);
    return static_cast<uint32_t>(found - controls.begin());
}

}  // namespace

CVertexImage::CVertexImage(const std::shared_ptr<IGfxAnimatedCustom2D>& drawable) : m_Drawable(drawable) {}

CVertexImage::~CVertexImage() = default;

void CVertexImage::Build(const std::vector<vec2>& points, float width, float height) {
    m_Rows.clear();
    if (points.empty()) return;
    std::vector<vec2> working = points;
    working.push_back(vec2{0.0f, 0.0f});
    working.push_back(vec2{width, height});
    SortIntoRows(working, height);
    working.erase(std::unique(working.begin(), working.end()), working.end());
    for (size_t i = 0; i < working.size(); ++i) {
        const vec2& p = working[i];
        if (i == 0 || !SameLine(working[i - 1].y, p.y, height)) m_Rows.emplace_back();
        m_Rows.back().push_back(SVertexImageVertex{p.x, p.y, 0.0f, 0.0f, ControlIndexOf(points, p)});
    }
    AlignColumns(width);
}

void CVertexImage::AlignColumns(float width) {
    for (size_t r = 0; r < m_Rows.size(); ++r) {
        // The row grows while this runs: inserted vertices are visited too.
        for (size_t i = 0; i < m_Rows[r].size(); ++i) {
            const float vx = m_Rows[r][i].x;
            for (size_t q = 0; q < m_Rows.size(); ++q) {
                if (q == r) continue;
                std::vector<SVertexImageVertex>& other = m_Rows[q];
                for (size_t k = 0; k < other.size(); ++k) {
                    const SVertexImageVertex& w = other[k];
                    if (SameLine(w.x, vx, width)) break;
                    if (w.x > vx + kRowTolerance) {
                        other.insert(other.begin() + static_cast<ptrdiff_t>(k),
                                     SVertexImageVertex{vx, w.y, 0.0f, 0.0f, kFixedVertex});
                        break;
                    }
                    if (k + 1 == other.size()) {
                        other.push_back(SVertexImageVertex{vx, w.y, 0.0f, 0.0f, kFixedVertex});
                        break;
                    }
                }
            }
        }
    }
}

bool CVertexImage::IsRectangular() {
    if (m_Rows.size() < 2) return true;
    const size_t length = m_Rows.front().size();
    const bool equal = std::all_of(m_Rows.begin(), m_Rows.end(), [length](const std::vector<SVertexImageVertex>& row) {
        return row.size() == length;
    });
    if (equal) return true;
    m_Rows.clear();
    m_Drawable.reset();
    return false;
}

void CVertexImage::ComputeTexCoords(float width, float height) {
    for (std::vector<SVertexImageVertex>& row : m_Rows)
        for (SVertexImageVertex& vertex : row) {
            vertex.u = vertex.x / width;
            vertex.v = vertex.y / height;
        }
}

bool CVertexImage::UpdatePositions(const std::vector<vec2>& positions) {
    if (!m_Drawable) return false;
    for (std::vector<SVertexImageVertex>& row : m_Rows)
        for (SVertexImageVertex& vertex : row)
            if (vertex.control < positions.size()) {
                vertex.x = positions[vertex.control].x;
                vertex.y = positions[vertex.control].y;
            }
    Upload(false);
    return true;
}

void CVertexImage::Upload(bool rebuild) {
    if (!m_Drawable) return;
    const size_t columns = m_Rows.empty() ? 0 : m_Rows.front().size();
    const size_t quads = m_Rows.size() < 2 || columns < 2 ? 0 : (m_Rows.size() - 1) * (columns - 1);
    if (quads * 4 > kVertexImageMaxVertices) {
        // Beyond the 16-bit indices the quads would join wrong corners.
        LogWarning(__FILE__, __LINE__, "zk::CVertexImage::Upload", 0,
                   "Vertex image: %zu quads need more than %zu vertices, nothing is sent", quads,
                   kVertexImageMaxVertices);
        return;
    }
    IGfxAnimatedCustom2D& gfx = *m_Drawable;
    if (rebuild)
        gfx.Begin(kVertexImageTriangleList);
    else
        gfx.BeginEdit();
    uint32_t k = 0;
    for (size_t r = 0; r + 1 < m_Rows.size(); ++r) {
        const std::vector<SVertexImageVertex>& top = m_Rows[r];
        const std::vector<SVertexImageVertex>& bottom = m_Rows[r + 1];
        for (size_t c = 0; c + 1 < top.size() && c + 1 < bottom.size(); ++c) {
            for (const SVertexImageVertex* corner : {&top[c], &top[c + 1], &bottom[c + 1], &bottom[c]}) {
                gfx.AddVertex(corner->x, corner->y);
                gfx.AddUV(corner->u, corner->v);
            }
            gfx.AddQuad(static_cast<uint16_t>(k), static_cast<uint16_t>(k + 1), static_cast<uint16_t>(k + 2),
                        static_cast<uint16_t>(k + 3));
            k += 4;
        }
    }
    if (rebuild)
        gfx.End();
    else
        gfx.EndEdit();
}

}  // namespace zk
