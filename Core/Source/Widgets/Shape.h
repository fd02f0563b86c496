#pragma once
// CShape: a widget outlined by a polygon whose edges may be cubic curves
// ("Tangents1"/"Tangents2" hold each vertex's incoming and outgoing control
// points, in the shape's own coordinates). Glows drawn along a shape derive
// from it: they read the outline through the hooks below and rebuild their
// geometry in OnShapeChanged.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <vector>

namespace zk {

class CFieldRef;

class CShape : public CWidget {
    ZK_RTTI_CLASS(CShape)

public:
    CShape();

    // Whether the outline closes on itself; the argument is what
    // GetOutlinePolygons was given, for derived shapes that answer per use.
    virtual bool IsClosedShape(bool argument);
    // The spacing of the samples that AppendEdgePoints takes along a curve.
    virtual float GetShapeWidth();
    // The outline fields changed.
    virtual void OnShapeChanged() {}

    // Every edge in order, a sample every 10 units along curves; flags get
    // one entry per point: whether its edge is drawn (its start vertex is
    // not a break).
    virtual void GetOutlinePoints(std::vector<vec2>& points, std::vector<bool>& drawn);
    // One edge (index taken modulo the vertex count), sampled every
    // GetShapeWidth units; without its end vertex.
    virtual void AppendEdgePoints(int32_t edge, std::vector<vec2>& points);
    // The outline as one closed polygon, or, with breaks on a closed shape,
    // as the open pieces between the breaks ("Breaks" is sorted in place).
    virtual void GetOutlinePolygons(bool argument, std::vector<std::vector<vec2>>& polygons, bool& closed);

    const std::vector<vec2>& GetPolygon() const { return m_Polygon; }
    const std::vector<vec2>& GetTangents1() const { return m_Tangents1; }
    const std::vector<vec2>& GetTangents2() const { return m_Tangents2; }
    const std::vector<int32_t>& GetBreaks() const { return m_Breaks; }
    int32_t GetPointCount() const { return m_PointCount; }

    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    // The tangent lists follow the polygon's vertex count (new entries zero).
    void ResizeTangents();
    bool HasHandles(size_t vertex) const;
    // Samples the edge from vertex `from` to the next one, n = 2 + trunc(length / spacing).
    void SampleEdge(size_t from, float spacing, std::vector<vec2>& points) const;

    static CFieldRef s_PolygonField;
    static CFieldRef s_Tangents1Field;
    static CFieldRef s_Tangents2Field;
    static CFieldRef s_BreaksField;

    std::vector<vec2> m_Polygon;    // "Polygon"
    std::vector<vec2> m_Tangents1;  // "Tangents1"
    std::vector<vec2> m_Tangents2;  // "Tangents2"
    std::vector<int32_t> m_Breaks;  // "Breaks"
    int32_t m_PointCount = 4;
};

}  // namespace zk
