#include "Core/Source/Widgets/Shape.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CShape, CWidget, 0)

CFieldRef CShape::s_PolygonField;
CFieldRef CShape::s_Tangents1Field;
CFieldRef CShape::s_Tangents2Field;
CFieldRef CShape::s_BreaksField;

namespace {

// Samples per edge are bounded: a tiny spacing from data must not make an
// edge cost millions of points.
constexpr int32_t kMaxEdgeSamples = 4096;
constexpr float kOutlineSpacing = 10.0f;

int32_t Wrap(int64_t index, int32_t count) {
    const int64_t wrapped = index % count;
    return static_cast<int32_t>(wrapped < 0 ? wrapped + count : wrapped);
}

int32_t SampleCount(float length, float spacing) {
    if (!(spacing > 0.0f)) return 2;
    const float steps = length / spacing;
    if (!(steps < float(kMaxEdgeSamples))) return kMaxEdgeSamples;
    return 2 + static_cast<int32_t>(steps);
}

// A tangent entry; lists shorter than the polygon (data not yet through
// OnLoad) count as zero entries.
vec2 EntryOrZero(const std::vector<vec2>& list, size_t index) { return index < list.size() ? list[index] : vec2{}; }

vec2 Bezier(const vec2& p0, const vec2& p1, const vec2& p2, const vec2& p3, float t) {
    const float s = 1.0f - t;
    const float a = s * s * s, b = 3.0f * s * s * t, c = 3.0f * s * t * t, d = t * t * t;
    return vec2{a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

}  // namespace

bool CShape::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CShape> fields(type);
    fields.Field("Polygon", &CShape::m_Polygon, kFieldFlag1);
    fields.Field("Tangents1", &CShape::m_Tangents1, kFieldFlag1);
    fields.Field("Tangents2", &CShape::m_Tangents2, kFieldFlag1);
    fields.Field("Breaks", &CShape::m_Breaks, kFieldFlag1);
    s_PolygonField.Assign(type->FindField("Polygon"));
    s_Tangents1Field.Assign(type->FindField("Tangents1"));
    s_Tangents2Field.Assign(type->FindField("Tangents2"));
    s_BreaksField.Assign(type->FindField("Breaks"));
    return true;
}

CShape::CShape()
    : m_Polygon{{0.0f, 0.0f}, {0.0f, 100.0f}, {100.0f, 100.0f}, {100.0f, 0.0f}}, m_Tangents1(4), m_Tangents2(4) {}

bool CShape::IsClosedShape(bool) { return true; }

float CShape::GetShapeWidth() { return 50.0f; }

void CShape::ResizeTangents() {
    m_Tangents1.resize(size_t(m_PointCount));
    m_Tangents2.resize(size_t(m_PointCount));
}

void CShape::OnLoad() {
    CWidget::OnLoad();
    m_PointCount = static_cast<int32_t>(m_Polygon.size());
    ResizeTangents();
}

void CShape::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (s_PolygonField.Is(field) && static_cast<int32_t>(m_Polygon.size()) != m_PointCount) {
        m_PointCount = static_cast<int32_t>(m_Polygon.size());
        ResizeTangents();
    }
    if (s_PolygonField.Is(field) || s_Tangents1Field.Is(field) || s_Tangents2Field.Is(field) || s_BreaksField.Is(field))
        OnShapeChanged();
}

bool CShape::HasHandles(size_t vertex) const {
    const vec2 zero;
    return EntryOrZero(m_Tangents1, vertex) != zero || EntryOrZero(m_Tangents2, vertex) != zero;
}

void CShape::SampleEdge(size_t from, float spacing, std::vector<vec2>& points) const {
    const size_t to = (from + 1) % m_Polygon.size();
    const bool fromHandles = HasHandles(from), toHandles = HasHandles(to);
    const vec2& p0 = m_Polygon[from];
    if (!fromHandles && !toHandles) {
        points.push_back(p0);
        return;
    }
    const vec2& p3 = m_Polygon[to];
    const vec2 p1 = fromHandles ? EntryOrZero(m_Tangents2, from) : EntryOrZero(m_Tangents1, to);
    const vec2 p2 = toHandles ? EntryOrZero(m_Tangents1, to) : EntryOrZero(m_Tangents2, from);
    const int32_t n = SampleCount(std::hypot(p3.x - p0.x, p3.y - p0.y), spacing);
    for (int32_t k = 0; k < n; ++k) points.push_back(Bezier(p0, p1, p2, p3, float(k) / float(n)));
}

void CShape::GetOutlinePoints(std::vector<vec2>& points, std::vector<bool>& drawn) {
    if (m_Polygon.size() < 3) return;
    for (size_t edge = 0; edge < m_Polygon.size(); ++edge) {
        const size_t before = points.size();
        SampleEdge(edge, kOutlineSpacing, points);
        const bool isBreak = std::find(m_Breaks.begin(), m_Breaks.end(), int32_t(edge)) != m_Breaks.end();
        drawn.insert(drawn.end(), points.size() - before, !isBreak);
    }
}

void CShape::AppendEdgePoints(int32_t edge, std::vector<vec2>& points) {
    if (m_Polygon.size() < 3) return;
    SampleEdge(size_t(Wrap(edge, int32_t(m_Polygon.size()))), GetShapeWidth(), points);
}

void CShape::GetOutlinePolygons(bool argument, std::vector<std::vector<vec2>>& polygons, bool& closed) {
    if (m_Polygon.size() < 3) return;
    const int32_t count = static_cast<int32_t>(m_Polygon.size());
    if (m_Breaks.empty() || !IsClosedShape(argument)) {
        closed = true;
        std::vector<vec2>& polygon = polygons.emplace_back();
        for (int32_t edge = 0; edge < count; ++edge) AppendEdgePoints(edge, polygon);
        return;
    }
    closed = false;
    std::sort(m_Breaks.begin(), m_Breaks.end());
    for (size_t i = 0; i < m_Breaks.size(); ++i) {
        // Breaks outside the vertex range count modulo the vertex count.
        const int32_t from = Wrap(m_Breaks[i], count);
        int32_t to = Wrap(m_Breaks[(i + 1) % m_Breaks.size()], count);
        if (to <= from) to += count;
        if (to == from + 1) continue;
        std::vector<vec2>& polygon = polygons.emplace_back();
        for (int32_t edge = from + 1; edge < to; ++edge) AppendEdgePoints(edge, polygon);
        polygon.push_back(m_Polygon[size_t(Wrap(to, count))]);
    }
}

}  // namespace zk
