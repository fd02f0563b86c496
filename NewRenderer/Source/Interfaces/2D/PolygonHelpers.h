#pragma once
// Outlines to geometry for custom drawables: a polyline stroker with round
// caps and joins, corner rounding, short-edge removal, offsetting through
// Clipper and triangulation of a polygon with holes by ear clipping.
// Points are in pixel space, y downwards; polygons are closed.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <vector>

namespace zk {

struct SPolyVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

class CPolylineStroker {
public:
    CPolylineStroker(const std::vector<vec2>& points, std::vector<SPolyVertex>& vertices,
                     std::vector<int32_t>& indices);

    // False for fewer than 2 points; otherwise appends the band.
    bool Build();

    float halfWidth = 5.0f;
    float uL = 0.0f, vL = 0.0f;
    float uR = 0.0f, vR = 0.0f;
    bool closed = false;

private:
    struct Rim {
        int32_t index[3] = {0, 0, 0};
        int count = 0;
    };

    int32_t Add(vec2 position, float u, float v);
    Rim Cap(vec2 point, vec2 direction, bool start);
    // The join's opening rim (towards the previous piece) and closing rim.
    void Join(vec2 a, vec2 c, vec2 b, Rim& opening, Rim& closing);
    void Connect(const Rim& previous, const Rim& next);
    void Triangle(int32_t a, int32_t b, int32_t c);

    const std::vector<vec2>& m_Points;
    std::vector<SPolyVertex>& m_Vertices;
    std::vector<int32_t>& m_Indices;
    int32_t m_NextIndex = 0;
};

void RoundPolygonCorners(const std::vector<vec2>& polygon, std::vector<vec2>& out, float radius, int segments,
                         float minimumEdge);
void RemoveShortEdges(std::vector<vec2>& polygon, float minimumLength);
bool OffsetPolygon(const std::vector<vec2>& polygon, std::vector<std::vector<vec2>>& out, int delta);
bool EnsureWinding(std::vector<SPolyVertex>& vertices, bool hole);
bool TriangulatePolygon(const std::vector<vec2>& outer, const std::vector<std::vector<vec2>>& holes,
                        std::vector<SPolyVertex>& out, vec2 outerAttributes, vec2 holeAttributes);

// Ear clipping of a polygon with holes over the given positions: outer and
// each hole are index lists into them. Triangles (three indices each) cover
// the outer polygon less the holes; false when the polygon is degenerate.
bool TriangulateEarClipping(const std::vector<vec2>& positions, const std::vector<int32_t>& outer,
                            const std::vector<std::vector<int32_t>>& holes, std::vector<int32_t>& triangles);

}  // namespace zk
