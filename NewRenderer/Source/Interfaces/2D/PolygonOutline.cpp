// Outline edits: rounded corners, dropping short edges, offsetting through
// Clipper and winding order.

#include "NewRenderer/Source/Interfaces/2D/PolygonHelpers.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zk {

namespace {

constexpr float kPi = 3.14159265358979323846f;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

bool Finite(const vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

vec2 Bezier(vec2 a, vec2 p, vec2 b, float t) {
    // Cubic with both inner control points at the corner.
    const float s = 1.0f - t;
    const float wa = s * s * s, wp = 3.0f * s * s * t + 3.0f * s * t * t, wb = t * t * t;
    return {wa * a.x + wp * p.x + wb * b.x, wa * a.y + wp * p.y + wb * b.y};
}

float WrapAngle(float angle) {
    while (angle >= kPi) angle -= 2.0f * kPi;
    while (angle < -kPi) angle += 2.0f * kPi;
    return angle;
}

}  // namespace

void RemoveShortEdges(std::vector<vec2>& polygon, float minimumLength) {
    const size_t n = polygon.size();
    std::vector<size_t> doomed;
    for (size_t i = 0; i < n; ++i) {
        const vec2& a = polygon[i];
        const vec2& b = polygon[(i + 1) % n];
        if (Length(b.x - a.x, b.y - a.y) < minimumLength) doomed.push_back(i);
    }
    if (n - doomed.size() >= 3 || n < 3) {
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) polygon.erase(polygon.begin() + std::ptrdiff_t(*it));
        return;
    }
    // A finely sampled outline has nothing but short edges: dropping them all
    // would leave no outline, so it is thinned instead, keeping each point at
    // least the length away from the last one kept.
    std::vector<vec2> kept{polygon.front()};
    for (size_t i = 1; i < n; ++i) {
        const vec2& last = kept.back();
        if (Length(polygon[i].x - last.x, polygon[i].y - last.y) >= minimumLength) kept.push_back(polygon[i]);
    }
    while (kept.size() > 3 && Length(kept.front().x - kept.back().x, kept.front().y - kept.back().y) < minimumLength)
        kept.pop_back();
    if (kept.size() >= 3) polygon = std::move(kept);
}

void RoundPolygonCorners(const std::vector<vec2>& polygon, std::vector<vec2>& out, float radius, int segments,
                         float minimumEdge) {
    out.clear();
    const size_t n = polygon.size();
    if (n < 3) {
        out = polygon;
        return;
    }
    segments = std::clamp(segments, 1, 10);
    for (size_t i = 0; i < n; ++i) {
        const vec2 prev = polygon[(i + n - 1) % n], p = polygon[i], next = polygon[(i + 1) % n];
        const vec2 u{p.x - prev.x, p.y - prev.y}, v{next.x - p.x, next.y - p.y};
        const float lu = Length(u.x, u.y), lv = Length(v.x, v.y);
        float angle = 0.0f;
        if (lu > 0.0f && lv > 0.0f) {
            // Rounding can push the cosine a hair outside [-1, 1].
            const float cosine = std::clamp((u.x * v.x + u.y * v.y) / (lu * lv), -1.0f, 1.0f);
            angle = std::acos(cosine);
        }
        if (!(std::fabs(angle) > 0.31415927f)) {
            out.push_back(p);
            continue;
        }
        const vec2 a = radius > lu * 0.5f ? vec2{prev.x + u.x * 0.5f, prev.y + u.y * 0.5f}
                                          : vec2{p.x - u.x * (radius / lu), p.y - u.y * (radius / lu)};
        const vec2 b = radius > lv * 0.5f ? vec2{p.x + v.x * 0.5f, p.y + v.y * 0.5f}
                                          : vec2{p.x + v.x * (radius / lv), p.y + v.y * (radius / lv)};
        for (int k = 1; k <= segments; ++k) out.push_back(Bezier(a, p, b, float(k) / float(segments + 1)));
    }
    RemoveShortEdges(out, minimumEdge);
}

bool OffsetPolygon(const std::vector<vec2>& polygon, std::vector<std::vector<vec2>>& out, int delta) {
    if (polygon.size() < 3) {
        out.assign(1, polygon);
        return false;
    }
    ClipperLib::Path path;
    path.reserve(polygon.size());
    for (const vec2& p : polygon) {
        // Clipper's integer range; NaN and huge coordinates are refused.
        if (!Finite(p) || std::fabs(p.x) > 1e9f || std::fabs(p.y) > 1e9f) return false;
        path.emplace_back(ClipperLib::cInt(p.x + 0.5f), ClipperLib::cInt(p.y + 0.5f));
    }
    ClipperLib::Path sorted = path;
    std::sort(sorted.begin(), sorted.end(), [](const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b) {
        return a.X != b.X ? a.X < b.X : a.Y < b.Y;
    });
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;

    ClipperLib::ClipperOffset offset(2.0, 0.25);
    offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths solution;
    offset.Execute(solution, double(delta));
    if (std::none_of(solution.begin(), solution.end(), [](const ClipperLib::Path& p) { return p.size() >= 3; }))
        return false;
    out.clear();
    for (const ClipperLib::Path& result : solution) {
        if (result.size() < 3) continue;
        std::vector<vec2> converted;
        converted.reserve(result.size());
        for (const ClipperLib::IntPoint& point : result) converted.push_back({float(point.X), float(point.Y)});
        out.push_back(std::move(converted));
    }
    return !out.empty();
}

bool EnsureWinding(std::vector<SPolyVertex>& vertices, bool hole) {
    const size_t n = vertices.size();
    if (n < 3) return false;
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const SPolyVertex& a = vertices[i];
        const SPolyVertex& b = vertices[(i + 1) % n];
        const SPolyVertex& c = vertices[(i + 2) % n];
        const float first = std::atan2(-(b.y - a.y), b.x - a.x);
        const float second = std::atan2(-(c.y - b.y), c.x - b.x);
        sum += WrapAngle(second - first);
    }
    const bool keep = hole ? sum >= 0.0f : sum <= 0.0f;
    if (!keep) std::reverse(vertices.begin(), vertices.end());
    return true;
}

}  // namespace zk
