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

}  // namespace

bool TriangulateEarClipping(const std::vector<vec2>& positions, const std::vector<int32_t>& outer,
                            const std::vector<std::vector<int32_t>>& holes, std::vector<int32_t>& triangles) {
    std::vector<Point> p;
    p.reserve(positions.size());
    for (const vec2& v : positions) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        p.push_back({v.x, v.y});
    }
    auto valid = [&p](const std::vector<int32_t>& loop) {
        return loop.size() >= 3 &&
               std::all_of(loop.begin(), loop.end(), [&p](int32_t i) { return i >= 0 && size_t(i) < p.size(); });
    };
    if (!valid(outer)) return false;
    std::vector<int32_t> boundary = outer;
    const double area = SignedArea(p, boundary);
    if (std::fabs(area) < 1e-9) return false;
    if (area < 0.0) std::reverse(boundary.begin(), boundary.end());

    std::vector<std::vector<int32_t>> ordered;
    for (const std::vector<int32_t>& hole : holes) {
        if (!valid(hole)) return false;
        std::vector<int32_t> loop = hole;
        const double holeArea = SignedArea(p, loop);
        if (std::fabs(holeArea) < 1e-9) return false;
        if (holeArea > 0.0) std::reverse(loop.begin(), loop.end());
        ordered.push_back(std::move(loop));
    }
    auto maxX = [&p](const std::vector<int32_t>& loop) {
        double x = -std::numeric_limits<double>::infinity();
        for (int32_t i : loop) x = std::max(x, p[size_t(i)].x);
        return x;
    };
    std::sort(ordered.begin(), ordered.end(),
              [&](const std::vector<int32_t>& a, const std::vector<int32_t>& b) { return maxX(a) > maxX(b); });
    for (const std::vector<int32_t>& hole : ordered)
        if (!Bridge(p, boundary, hole)) return false;

    // Ear clipping over a linked ring; ear status is cached and recomputed
    // only for the neighbours of a clipped ear.
    const size_t n = boundary.size();
    std::vector<size_t> prev(n), next(n);
    std::vector<int8_t> ear(n, -1);
    for (size_t i = 0; i < n; ++i) {
        prev[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    std::vector<size_t> reflex;
    auto at = [&](size_t node) -> const Point& { return p[size_t(boundary[node])]; };
    for (size_t i = 0; i < n; ++i)
        if (Orient(at(prev[i]), at(i), at(next[i])) <= 0.0) reflex.push_back(i);
    std::vector<bool> removed(n, false);
    auto isEar = [&](size_t i) {
        const Point &a = at(prev[i]), &b = at(i), &c = at(next[i]);
        if (Orient(a, b, c) <= 0.0) return false;
        for (size_t r : reflex) {
            if (removed[r] || r == i || r == prev[i] || r == next[i]) continue;
            const Point& q = at(r);
            if (Same(q, a) || Same(q, b) || Same(q, c)) continue;
            if (Orient(at(prev[r]), q, at(next[r])) > 0.0) continue;  // no longer reflex
            if (InTriangle(q, a, b, c)) return false;
        }
        return true;
    };

    triangles.reserve(triangles.size() + (n - 2) * 3);
    size_t remaining = n, current = 0, sinceLastEar = 0;
    while (remaining > 3) {
        if (sinceLastEar > remaining) {
            // No ear: drop one vertex that lies on the line of its
            // neighbours (it adds no area), else the polygon is degenerate.
            bool dropped = false;
            size_t node = current;
            for (size_t k = 0; k < remaining && !dropped; ++k, node = next[node]) {
                if (std::fabs(Orient(at(prev[node]), at(node), at(next[node]))) < 1e-9) {
                    next[prev[node]] = next[node];
                    prev[next[node]] = prev[node];
                    removed[node] = true;
                    ear[prev[node]] = ear[next[node]] = -1;
                    current = next[node];
                    --remaining;
                    dropped = true;
                }
            }
            if (!dropped) return false;
            sinceLastEar = 0;
            continue;
        }
        if (ear[current] < 0) ear[current] = isEar(current) ? 1 : 0;
        if (ear[current] == 1) {
            triangles.push_back(boundary[prev[current]]);
            triangles.push_back(boundary[current]);
            triangles.push_back(boundary[next[current]]);
            const size_t before = prev[current], after = next[current];
            next[before] = after;
            prev[after] = before;
            removed[current] = true;
            ear[before] = ear[after] = -1;
            --remaining;
            current = after;
            sinceLastEar = 0;
        } else {
            current = next[current];
            ++sinceLastEar;
        }
    }
    triangles.push_back(boundary[prev[current]]);
    triangles.push_back(boundary[current]);
    triangles.push_back(boundary[next[current]]);
    return true;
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
