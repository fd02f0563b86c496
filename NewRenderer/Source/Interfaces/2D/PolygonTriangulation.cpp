// Triangulation of a polygon with holes: holes are bridged into the outer
// boundary, then ears are clipped until one triangle is left.

#include "NewRenderer/Source/Interfaces/2D/PolygonHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace zk {

namespace {

struct Point {
    double x, y;
};

double Orient(const Point& a, const Point& b, const Point& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double SignedArea(const std::vector<Point>& p, const std::vector<int32_t>& loop) {
    double area = 0.0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Point& a = p[size_t(loop[i])];
        const Point& b = p[size_t(loop[(i + 1) % loop.size()])];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5;
}

bool InTriangle(const Point& q, const Point& a, const Point& b, const Point& c) {
    return Orient(a, b, q) >= 0.0 && Orient(b, c, q) >= 0.0 && Orient(c, a, q) >= 0.0;
}

bool Same(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }

// Joins a hole (clockwise) into the boundary (counter-clockwise) through a
// bridge from the hole's rightmost vertex to a boundary vertex it sees.
bool Bridge(const std::vector<Point>& p, std::vector<int32_t>& boundary, const std::vector<int32_t>& hole) {
    size_t m = 0;
    for (size_t i = 1; i < hole.size(); ++i)
        if (p[size_t(hole[i])].x > p[size_t(hole[m])].x) m = i;
    const Point M = p[size_t(hole[m])];
    double bestX = std::numeric_limits<double>::infinity();
    size_t bestEdge = boundary.size();
    for (size_t i = 0; i < boundary.size(); ++i) {
        const Point& a = p[size_t(boundary[i])];
        const Point& b = p[size_t(boundary[(i + 1) % boundary.size()])];
        if ((a.y - M.y) * (b.y - M.y) > 0.0 || a.y == b.y) continue;
        const double x = a.x + (M.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x >= M.x && x < bestX) {
            bestX = x;
            bestEdge = i;
        }
    }
    if (bestEdge == boundary.size()) return false;
    const size_t ia = bestEdge, ib = (bestEdge + 1) % boundary.size();
    size_t visible = p[size_t(boundary[ia])].x > p[size_t(boundary[ib])].x ? ia : ib;
    const Point I{bestX, M.y};
    // A reflex boundary vertex inside (M, I, P) hides P: take the one
    // closest in angle to the ray.
    const Point P = p[size_t(boundary[visible])];
    double bestCos = -2.0, bestDistance = 0.0;
    bool hidden = false;
    for (size_t i = 0; i < boundary.size(); ++i) {
        const Point& q = p[size_t(boundary[i])];
        if (i == visible || Same(q, P)) continue;
        const Point& prev = p[size_t(boundary[(i + boundary.size() - 1) % boundary.size()])];
        const Point& next = p[size_t(boundary[(i + 1) % boundary.size()])];
        if (Orient(prev, q, next) > 0.0) continue;  // convex
        const bool inside = Orient(M, I, P) >= 0.0 ? InTriangle(q, M, I, P) : InTriangle(q, M, P, I);
        if (!inside || q.x < M.x) continue;
        const double dx = q.x - M.x, dy = q.y - M.y, distance = std::sqrt(dx * dx + dy * dy);
        if (distance == 0.0) continue;
        const double cosine = dx / distance;
        if (!hidden || cosine > bestCos || (cosine == bestCos && distance < bestDistance)) {
            hidden = true;
            bestCos = cosine;
            bestDistance = distance;
            visible = i;
        }
    }
    std::vector<int32_t> merged;
    merged.reserve(boundary.size() + hole.size() + 2);
    merged.insert(merged.end(), boundary.begin(), boundary.begin() + std::ptrdiff_t(visible) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) merged.push_back(hole[(m + k) % hole.size()]);
    merged.push_back(boundary[visible]);
    merged.insert(merged.end(), boundary.begin() + std::ptrdiff_t(visible) + 1, boundary.end());
    boundary.swap(merged);
    return true;
}

bool ValidLoop(const std::vector<Point>& p, const std::vector<int32_t>& loop) {
    return loop.size() >= 3 &&
           std::all_of(loop.begin(), loop.end(), [&p](int32_t i) { return i >= 0 && size_t(i) < p.size(); });
}

double MaxX(const std::vector<Point>& p, const std::vector<int32_t>& loop) {
    double x = -std::numeric_limits<double>::infinity();
    for (int32_t i : loop) x = std::max(x, p[size_t(i)].x);
    return x;
}

// The outer loop counter-clockwise with every hole (clockwise) bridged in,
// rightmost hole first; false for invalid or degenerate loops.
bool BuildBoundary(const std::vector<Point>& p, const std::vector<int32_t>& outer,
                   const std::vector<std::vector<int32_t>>& holes, std::vector<int32_t>& boundary) {
    if (!ValidLoop(p, outer)) return false;
    boundary = outer;
    const double area = SignedArea(p, boundary);
    if (std::fabs(area) < 1e-9) return false;
    if (area < 0.0) std::reverse(boundary.begin(), boundary.end());

    std::vector<std::vector<int32_t>> ordered;
    for (const std::vector<int32_t>& hole : holes) {
        if (!ValidLoop(p, hole)) return false;
        std::vector<int32_t> loop = hole;
        const double holeArea = SignedArea(p, loop);
        if (std::fabs(holeArea) < 1e-9) return false;
        if (holeArea > 0.0) std::reverse(loop.begin(), loop.end());
        ordered.push_back(std::move(loop));
    }
    std::sort(ordered.begin(), ordered.end(),
              [&](const std::vector<int32_t>& a, const std::vector<int32_t>& b) { return MaxX(p, a) > MaxX(p, b); });
    for (const std::vector<int32_t>& hole : ordered)
        if (!Bridge(p, boundary, hole)) return false;
    return true;
}

// Ear clipping over a linked ring of the boundary's nodes; ear status is
// cached and recomputed only for the neighbours of a clipped ear.
class CEarClipper {
public:
    CEarClipper(const std::vector<Point>& p, const std::vector<int32_t>& boundary)
        : m_Points(p),
          m_Boundary(boundary),
          m_Prev(boundary.size()),
          m_Next(boundary.size()),
          m_Ear(boundary.size(), -1),
          m_Removed(boundary.size(), false) {
        const size_t n = boundary.size();
        for (size_t i = 0; i < n; ++i) {
            m_Prev[i] = (i + n - 1) % n;
            m_Next[i] = (i + 1) % n;
        }
        for (size_t i = 0; i < n; ++i)
            if (Orient(At(m_Prev[i]), At(i), At(m_Next[i])) <= 0.0) m_Reflex.push_back(i);
    }

    // Appends the triangles' point indices; false for a degenerate polygon.
    bool Clip(std::vector<int32_t>& triangles) {
        const size_t n = m_Boundary.size();
        triangles.reserve(triangles.size() + (n - 2) * 3);
        size_t remaining = n, current = 0, sinceLastEar = 0;
        while (remaining > 3) {
            if (sinceLastEar > remaining) {
                // No ear: drop one vertex that lies on the line of its
                // neighbours (it adds no area), else the polygon is degenerate.
                if (!DropCollinear(current, remaining)) return false;
                --remaining;
                sinceLastEar = 0;
                continue;
            }
            if (m_Ear[current] < 0) m_Ear[current] = IsEar(current) ? 1 : 0;
            if (m_Ear[current] == 1) {
                EmitTriangle(current, triangles);
                current = Unlink(current);
                --remaining;
                sinceLastEar = 0;
            } else {
                current = m_Next[current];
                ++sinceLastEar;
            }
        }
        EmitTriangle(current, triangles);
        return true;
    }

private:
    const Point& At(size_t node) const { return m_Points[size_t(m_Boundary[node])]; }

    bool IsEar(size_t i) const {
        const Point &a = At(m_Prev[i]), &b = At(i), &c = At(m_Next[i]);
        if (Orient(a, b, c) <= 0.0) return false;
        for (size_t r : m_Reflex) {
            if (m_Removed[r] || r == i || r == m_Prev[i] || r == m_Next[i]) continue;
            const Point& q = At(r);
            if (Same(q, a) || Same(q, b) || Same(q, c)) continue;
            if (Orient(At(m_Prev[r]), q, At(m_Next[r])) > 0.0) continue;  // no longer reflex
            if (InTriangle(q, a, b, c)) return false;
        }
        return true;
    }

    void EmitTriangle(size_t node, std::vector<int32_t>& triangles) const {
        triangles.push_back(m_Boundary[m_Prev[node]]);
        triangles.push_back(m_Boundary[node]);
        triangles.push_back(m_Boundary[m_Next[node]]);
    }

    // Takes the node out of the ring; its neighbours' ear status is stale.
    // Returns the node after it.
    size_t Unlink(size_t node) {
        const size_t before = m_Prev[node], after = m_Next[node];
        m_Next[before] = after;
        m_Prev[after] = before;
        m_Removed[node] = true;
        m_Ear[before] = m_Ear[after] = -1;
        return after;
    }

    // Unlinks the first node from `current` on that lies on the line of its
    // neighbours, and moves `current` past it; false when there is none.
    bool DropCollinear(size_t& current, size_t remaining) {
        size_t node = current;
        for (size_t k = 0; k < remaining; ++k, node = m_Next[node]) {
            if (std::fabs(Orient(At(m_Prev[node]), At(node), At(m_Next[node]))) < 1e-9) {
                current = Unlink(node);
                return true;
            }
        }
        return false;
    }

    const std::vector<Point>& m_Points;
    const std::vector<int32_t>& m_Boundary;
    std::vector<size_t> m_Prev;
    std::vector<size_t> m_Next;
    std::vector<int8_t> m_Ear;
    std::vector<size_t> m_Reflex;
    std::vector<bool> m_Removed;
};

}  // namespace

bool TriangulateEarClipping(const std::vector<vec2>& positions, const std::vector<int32_t>& outer,
                            const std::vector<std::vector<int32_t>>& holes, std::vector<int32_t>& triangles) {
    std::vector<Point> p;
    p.reserve(positions.size());
    for (const vec2& v : positions) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        p.push_back({v.x, v.y});
    }
    std::vector<int32_t> boundary;
    if (!BuildBoundary(p, outer, holes, boundary)) return false;
    return CEarClipper(p, boundary).Clip(triangles);
}

bool TriangulatePolygon(const std::vector<vec2>& outer, const std::vector<std::vector<vec2>>& holes,
                        std::vector<SPolyVertex>& out, vec2 outerAttributes, vec2 holeAttributes) {
    if (outer.size() < 3) return false;
    std::vector<SPolyVertex> vertices;
    for (const vec2& point : outer) vertices.push_back({point.x, point.y, outerAttributes.x, outerAttributes.y});
    if (!EnsureWinding(vertices, false)) return false;
    std::vector<int32_t> outerIndices;
    for (size_t i = 0; i < vertices.size(); ++i) outerIndices.push_back(int32_t(i));
    std::vector<std::vector<int32_t>> holeIndices;
    for (const std::vector<vec2>& hole : holes) {
        std::vector<SPolyVertex> loop;
        for (const vec2& point : hole) loop.push_back({point.x, point.y, holeAttributes.x, holeAttributes.y});
        if (!EnsureWinding(loop, true)) return false;
        std::vector<int32_t> indices;
        for (const SPolyVertex& vertex : loop) {
            indices.push_back(int32_t(vertices.size()));
            vertices.push_back(vertex);
        }
        holeIndices.push_back(std::move(indices));
    }
    for (const SPolyVertex& vertex : vertices)
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y)) return false;

    std::vector<SPolyVertex> sorted = vertices;
    std::sort(sorted.begin(), sorted.end(),
              [](const SPolyVertex& a, const SPolyVertex& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    for (size_t i = 0; i < sorted.size(); ++i) {
        const SPolyVertex& a = sorted[i];
        const SPolyVertex& b = sorted[(i + 1) % sorted.size()];
        if (std::hypot(b.x - a.x, b.y - a.y) < 0.8f) return false;
    }

    std::vector<vec2> positions;
    positions.reserve(vertices.size());
    for (const SPolyVertex& vertex : vertices) positions.push_back({vertex.x, vertex.y});
    std::vector<int32_t> triangles;
    if (!TriangulateEarClipping(positions, outerIndices, holeIndices, triangles)) return false;
    for (int32_t index : triangles) out.push_back(vertices[size_t(index)]);
    return true;
}

}  // namespace zk
