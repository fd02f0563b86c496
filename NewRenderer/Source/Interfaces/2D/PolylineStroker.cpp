// The polyline stroker: a textured band along a line with round caps and
// rounded outer corners.

#include "NewRenderer/Source/Interfaces/2D/PolygonHelpers.h"

#include <cmath>

namespace zk {

namespace {

constexpr float kCapStep = 0.5235987901687622f;  // 30 degrees

vec2 Sub(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
vec2 AddV(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
vec2 Scale(vec2 a, float s) { return {a.x * s, a.y * s}; }
float Dot(vec2 a, vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }
float Length(vec2 a) { return std::sqrt(Dot(a, a)); }
vec2 Normalised(vec2 a) {
    const float length = Length(a);
    return length > 0.0f ? Scale(a, 1.0f / length) : vec2{};
}
vec2 LeftOffset(vec2 d) { return Normalised({d.y, -d.x}); }
vec2 RightOffset(vec2 d) { return Normalised({-d.y, d.x}); }
vec2 Turn(vec2 p, float r) {
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace

CPolylineStroker::CPolylineStroker(const std::vector<vec2>& points, std::vector<SPolyVertex>& vertices,
                                   std::vector<int32_t>& indices)
    : m_Points(points), m_Vertices(vertices), m_Indices(indices), m_NextIndex(int32_t(vertices.size())) {}

int32_t CPolylineStroker::Add(vec2 position, float u, float v) {
    m_Vertices.push_back({position.x, position.y, u, v});
    return m_NextIndex++;
}

void CPolylineStroker::Triangle(int32_t a, int32_t b, int32_t c) {
    m_Indices.push_back(a);
    m_Indices.push_back(b);
    m_Indices.push_back(c);
}

CPolylineStroker::Rim CPolylineStroker::Cap(vec2 point, vec2 direction, bool start) {
    const int32_t centre = Add(point, (uL + uR) * 0.5f, (vL + vR) * 0.5f);
    vec2 offset = Scale(LeftOffset(direction), halfWidth);
    const float step = start ? -kCapStep : kCapStep;
    Rim rim;
    int32_t previous = Add(AddV(point, offset), uL, vL);
    rim.index[0] = previous;
    for (int i = 0; i < 3; ++i) {
        offset = Turn(offset, step);
        const int32_t next = Add(AddV(point, offset), uL, vL);
        Triangle(centre, previous, next);
        previous = next;
    }
    previous = Add(AddV(point, offset), uR, vR);
    for (int i = 0; i < 3; ++i) {
        offset = Turn(offset, step);
        const int32_t next = Add(AddV(point, offset), uR, vR);
        Triangle(centre, previous, next);
        previous = next;
    }
    rim.index[1] = previous;
    rim.count = 2;
    return rim;
}

void CPolylineStroker::Join(vec2 a, vec2 c, vec2 b, Rim& opening, Rim& closing) {
    const vec2 d1 = Sub(c, a), d2 = Sub(b, c);
    const float s = Dot(Sub(b, c), RightOffset(d1));
    if (s >= -1.0f && s <= 1.0f) {
        opening.index[0] = Add(AddV(c, Scale(LeftOffset(d1), halfWidth)), uL, vL);
        opening.index[1] = Add(AddV(c, Scale(RightOffset(d1), halfWidth)), uR, vR);
        opening.count = 2;
        closing = opening;
        return;
    }
    const bool leftTurn = s < -1.0f;
    const vec2 inner1 = Scale(leftTurn ? LeftOffset(d1) : RightOffset(d1), halfWidth);
    const vec2 inner2 = Scale(leftTurn ? LeftOffset(d2) : RightOffset(d2), halfWidth);
    const vec2 outer1 = Scale(inner1, -1.0f), outer2 = Scale(inner2, -1.0f);
    const float innerU = leftTurn ? uL : uR, innerV = leftTurn ? vL : vR;
    const float outerU = leftTurn ? uR : uL, outerV = leftTurn ? vR : vL;

    // The inner edges meet where both shifted segments cross; a sharp turn
    // keeps the meeting point within one segment's length of the corner.
    vec2 inner = AddV(c, inner1);
    const vec2 p1 = AddV(a, inner1), p2 = AddV(c, inner2);
    const float denominator = Cross(d1, d2);
    if (std::fabs(denominator) > 1e-12f) {
        const float t = Cross(Sub(p2, p1), d2) / denominator;
        inner = AddV(p1, Scale(d1, t));
    }
    const float limit = Length(d1);
    const vec2 fromCorner = Sub(inner, c);
    if (Length(fromCorner) > limit) inner = AddV(c, Scale(Normalised(fromCorner), limit));
    const int32_t innerIndex = Add(inner, innerU, innerV);

    const float angle = std::atan2(Cross(outer1, outer2), Dot(outer1, outer2));
    const float step = angle / 4.0f;
    vec2 offset = outer1;
    int32_t previous = Add(AddV(c, offset), outerU, outerV);
    const int32_t first = previous;
    for (int i = 0; i < 4; ++i) {
        offset = Turn(offset, step);
        const int32_t next = Add(AddV(c, offset), outerU, outerV);
        Triangle(innerIndex, previous, next);
        previous = next;
    }
    // Rims list the left side first.
    opening.count = closing.count = 2;
    opening.index[0] = leftTurn ? innerIndex : first;
    opening.index[1] = leftTurn ? first : innerIndex;
    closing.index[0] = leftTurn ? innerIndex : previous;
    closing.index[1] = leftTurn ? previous : innerIndex;
}

void CPolylineStroker::Connect(const Rim& P, const Rim& N) {
    if (P.count == 2 && N.count == 2) {
        Triangle(P.index[0], N.index[0], P.index[1]);
        Triangle(P.index[1], N.index[0], N.index[1]);
    } else if (P.count == 3 && N.count == 2) {
        Triangle(P.index[0], N.index[0], P.index[1]);
        Triangle(P.index[1], N.index[0], P.index[2]);
        Triangle(P.index[2], N.index[0], N.index[1]);
    } else if (P.count == 2 && N.count == 3) {
        Triangle(P.index[0], N.index[0], N.index[1]);
        Triangle(P.index[0], N.index[1], N.index[2]);
        Triangle(P.index[0], N.index[2], P.index[1]);
    } else if (P.count == 3 && N.count == 3) {
        Triangle(P.index[0], N.index[0], P.index[1]);
        Triangle(P.index[1], N.index[0], N.index[1]);
        Triangle(P.index[1], N.index[1], P.index[2]);
        Triangle(P.index[2], N.index[1], N.index[2]);
    }
}

bool CPolylineStroker::Build() {
    const size_t n = m_Points.size();
    if (n < 2) return false;
    Rim previous, firstOpening;
    if (closed) {
        Rim closing;
        Join(m_Points[n - 1], m_Points[0], m_Points[1], firstOpening, closing);
        previous = closing;
    } else {
        previous = Cap(m_Points[0], Sub(m_Points[1], m_Points[0]), true);
    }
    for (size_t i = 1; i < n; ++i) {
        Rim opening, closing;
        if (!closed && i == n - 1) {
            opening = Cap(m_Points[i], Sub(m_Points[i], m_Points[i - 1]), false);
            closing = opening;
        } else {
            Join(m_Points[i - 1], m_Points[i], m_Points[(i + 1) % n], opening, closing);
        }
        Connect(previous, opening);
        previous = closing;
    }
    if (closed) Connect(previous, firstOpening);
    return true;
}

}  // namespace zk
