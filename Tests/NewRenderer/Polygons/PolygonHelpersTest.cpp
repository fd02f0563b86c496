// The polygon helpers on shapes with known areas: triangulation with holes,
// offsetting compared with Clipper itself, corner rounding, short edges,
// winding and the stroker's caps and joins; bad points are refused.

#include "NewRenderer/Source/Interfaces/2D/PolygonHelpers.h"

#include <gtest/gtest.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <limits>

using namespace zk;

namespace {

using Polygon = std::vector<vec2>;

double PolygonArea(const Polygon& polygon) {
    double area = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const vec2& a = polygon[i];
        const vec2& b = polygon[(i + 1) % polygon.size()];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::fabs(area) * 0.5;
}

double TriangleListArea(const std::vector<SPolyVertex>& list) {
    double area = 0.0;
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        const SPolyVertex &a = list[i], &b = list[i + 1], &c = list[i + 2];
        area += std::fabs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x)) * 0.5;
    }
    return area;
}

Polygon Square(float x, float y, float size) { return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}; }

Polygon Reversed(Polygon polygon) {
    std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

// A star of `points` tips, alternating radii: concave at every inner vertex.
Polygon Star(int points, float outer, float inner) {
    Polygon star;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = float(i) * 3.14159265f / float(points);
        const float r = i % 2 ? inner : outer;
        star.push_back({500.0f + r * std::cos(angle), 500.0f + r * std::sin(angle)});
    }
    return star;
}

}  // namespace

TEST(PolygonTriangulation, TriangleGivesOneTriangleWithTheOuterAttributes) {
    std::vector<SPolyVertex> out;
    ASSERT_TRUE(TriangulatePolygon({{0, 0}, {10, 0}, {0, 10}}, {}, out, {0.25f, 0.75f}, {1, 1}));
    ASSERT_EQ(out.size(), 3u);
    for (const SPolyVertex& v : out) {
        EXPECT_EQ(v.u, 0.25f);
        EXPECT_EQ(v.v, 0.75f);
    }
    EXPECT_DOUBLE_EQ(TriangleListArea(out), 50.0);
}

TEST(PolygonTriangulation, AreaIsThePolygonLessItsHolesInEitherWinding) {
    struct Case {
        const char* name;
        Polygon outer;
        std::vector<Polygon> holes;
    };
    const std::vector<Case> cases = {
        {"square", Square(0, 0, 100), {}},
        {"square, reversed", Reversed(Square(0, 0, 100)), {}},
        {"one hole", Square(0, 0, 100), {Square(20, 20, 30)}},
        {"one hole, both reversed", Reversed(Square(0, 0, 100)), {Reversed(Square(20, 20, 30))}},
        {"two holes", Square(0, 0, 100), {Square(10, 10, 20), Square(60, 55, 25)}},
        {"holes at one height", Square(0, 0, 100), {Square(10, 40, 20), Square(60, 40, 20)}},
        {"star", Star(7, 200, 80), {}},
        {"star with a hole", Star(9, 300, 150), {Square(450, 450, 60)}},
        {"L shape", {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SPolyVertex> out;
        ASSERT_TRUE(TriangulatePolygon(c.outer, c.holes, out, {0, 0}, {1, 1}));
        ASSERT_EQ(out.size() % 3, 0u);
        double expected = PolygonArea(c.outer);
        for (const Polygon& hole : c.holes) expected -= PolygonArea(hole);
        EXPECT_NEAR(TriangleListArea(out), expected, expected * 1e-5);
        // Every triangle comes from the given points (hole vertices carry
        // the hole attributes).
        for (const SPolyVertex& v : out) EXPECT_TRUE((v.u == 0 && v.v == 0) || (v.u == 1 && v.v == 1));
    }
}

TEST(PolygonTriangulation, BadPointsAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Polygon outer;
        std::vector<Polygon> holes;
    };
    const std::vector<Case> cases = {
        {"too few", {{0, 0}, {1, 1}}, {}},
        {"points 0.5 apart", {{0, 0}, {0.5f, 0}, {10, 0}, {10, 10}}, {}},
        {"duplicate point", {{0, 0}, {10, 0}, {10, 0}, {10, 10}}, {}},
        {"collinear", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {}},
        {"NaN", {{0, 0}, {10, 0}, {nan, 10}}, {}},
        {"hole corner 0.5 from the outline's", Square(0, 0, 100), {{{0.3f, 99.6f}, {20, 90}, {20, 95}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SPolyVertex> out;
        EXPECT_FALSE(TriangulatePolygon(c.outer, c.holes, out, {0, 0}, {0, 0}));
    }
}

TEST(PolygonOffset, GrowsASquareAsClipperSaysAndRefusesMergingPoints) {
    const Polygon square = Square(10, 10, 100);
    for (int delta : {5, 12, -20}) {
        SCOPED_TRACE(delta);
        std::vector<Polygon> out;
        ASSERT_TRUE(OffsetPolygon(square, out, delta));
        ASSERT_EQ(out.size(), 1u);
        ClipperLib::Path path = {{10, 10}, {110, 10}, {110, 110}, {10, 110}};
        ClipperLib::ClipperOffset offset(2.0, 0.25);
        offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        ClipperLib::Paths direct;
        offset.Execute(direct, delta);
        ASSERT_EQ(direct.size(), 1u);
        EXPECT_NEAR(PolygonArea(out[0]), std::fabs(ClipperLib::Area(direct[0])), 1e-6);
        if (delta > 0)
            EXPECT_GT(PolygonArea(out[0]), 10000.0 + 4 * 100.0 * delta);
        else
            EXPECT_NEAR(PolygonArea(out[0]), 60.0 * 60.0, 1.0);
    }
    std::vector<Polygon> out = {Square(0, 0, 1)};
    EXPECT_FALSE(OffsetPolygon({{0, 0}, {0.3f, 0.2f}, {10, 0}, {10, 10}}, out, 3));
    EXPECT_EQ(out.size(), 1u);  // untouched
    EXPECT_FALSE(OffsetPolygon({{0, 0}, {5, 5}}, out, 3));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].size(), 2u);  // a copy of the input
    // Shrinking away entirely.
    EXPECT_FALSE(OffsetPolygon(Square(0, 0, 10), out, -20));
    EXPECT_FALSE(OffsetPolygon({{0, 0}, {10, 0}, {std::numeric_limits<float>::quiet_NaN(), 5}}, out, 2));
}

TEST(PolygonRounding, SegmentsAreClampedAndCornersFollowTheCurve) {
    const Polygon square = Square(0, 0, 100);
    Polygon out;
    RoundPolygonCorners(square, out, 10, 0, 0.0f);
    EXPECT_EQ(out.size(), 4u);
    RoundPolygonCorners(square, out, 10, 25, 0.0f);
    EXPECT_EQ(out.size(), 40u);
    RoundPolygonCorners(square, out, 10, 1, 0.0f);
    ASSERT_EQ(out.size(), 4u);
    // Corner (0, 0): from A = (0, 10) to B = (10, 0) with both inner control
    // points at the corner; t = 0.5 gives 1/8 A + 3/4 corner + 1/8 B.
    EXPECT_NEAR(out[0].x, 1.25f, 1e-5f);
    EXPECT_NEAR(out[0].y, 1.25f, 1e-5f);
    EXPECT_NEAR(out[1].x, 98.75f, 1e-5f);
    // A radius over half the edge stops at the middle of the edge.
    RoundPolygonCorners(Square(0, 0, 10), out, 50, 1, 0.0f);
    EXPECT_NEAR(out[0].x, 0.625f * 1.0f + 0.0f, 1e-5f);
    // Straight and nearly straight corners stay, without NaN.
    Polygon straight = {{0, 0}, {50, 1e-7f}, {100, 0}, {100, 100}, {0, 100}};
    RoundPolygonCorners(straight, out, 10, 3, 0.0f);
    for (const vec2& p : out) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // Fewer than three points are copied.
    RoundPolygonCorners({{1, 2}, {3, 4}}, out, 10, 3, 0.0f);
    EXPECT_EQ(out.size(), 2u);
}

TEST(PolygonEdges, ShortEdgesAndWinding) {
    Polygon polygon = {{0, 0}, {0.5f, 0}, {10, 0}, {10, 10}, {10, 10.2f}};
    RemoveShortEdges(polygon, 1.0f);
    // Edges 0-1 and 3-4 are short: points 0 and 3 go.
    ASSERT_EQ(polygon.size(), 3u);
    EXPECT_EQ(polygon[0].x, 0.5f);
    EXPECT_EQ(polygon[2].y, 10.2f);
    // A finely sampled circle (edges of about 1.26) is thinned, not emptied:
    // every point kept lies at least the length from its neighbours.
    Polygon circle;
    for (int i = 0; i < 1000; ++i)
        circle.push_back(
            {200.0f * std::cos(6.2831853f * float(i) / 1000.0f), 200.0f * std::sin(6.2831853f * float(i) / 1000.0f)});
    RemoveShortEdges(circle, 5.0f);
    ASSERT_GE(circle.size(), 200u);
    EXPECT_LE(circle.size(), 252u);
    for (size_t i = 0; i < circle.size(); ++i) {
        const vec2& a = circle[i];
        const vec2& b = circle[(i + 1) % circle.size()];
        EXPECT_GE(std::hypot(b.x - a.x, b.y - a.y), 5.0f - 1e-3f) << i;
    }

    std::vector<SPolyVertex> two = {{0, 0}, {1, 1}};
    EXPECT_FALSE(EnsureWinding(two, false));
    // Screen y points down: (0,0) (10,0) (10,10) turns clockwise on screen.
    std::vector<SPolyVertex> loop = {{0, 0, 0, 0}, {10, 0, 0, 0}, {10, 10, 0, 0}, {0, 10, 0, 0}};
    std::vector<SPolyVertex> copy = loop;
    ASSERT_TRUE(EnsureWinding(copy, false));
    std::vector<SPolyVertex> hole = loop;
    ASSERT_TRUE(EnsureWinding(hole, true));
    // One of the two kept the order, the other reversed it.
    EXPECT_NE(copy[1].x == loop[1].x && copy[1].y == loop[1].y, hole[1].x == loop[1].x && hole[1].y == loop[1].y);
}

TEST(PolylineStroker, TwoPointLineGetsTwoCapsAndOneQuad) {
    std::vector<vec2> points = {{10, 10}, {110, 10}};
    std::vector<SPolyVertex> vertices;
    std::vector<int32_t> indices;
    CPolylineStroker stroker(points, vertices, indices);
    stroker.halfWidth = 4.0f;
    stroker.uL = 0;
    stroker.uR = 1;
    ASSERT_TRUE(stroker.Build());
    // Each cap: centre, 7 rim vertices and the repeated middle one; 6
    // triangles. The quad between them: 2 triangles.
    EXPECT_EQ(vertices.size(), 18u);
    EXPECT_EQ(indices.size(), 3u * 14u);
    std::vector<SPolyVertex> list;
    for (int32_t i : indices) list.push_back(vertices[size_t(i)]);
    // Band 100 x 8 plus two half dodecagons of radius 4 (1.5 r^2 each).
    EXPECT_NEAR(TriangleListArea(list), 800.0 + 3.0 * 16.0, 1e-3);
    // The start cap bulges backwards (left of x = 10), the end cap forwards.
    float minX = 1e9f, maxX = -1e9f;
    for (const SPolyVertex& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    EXPECT_NEAR(minX, 10.0f - 4.0f, 1e-4f);
    EXPECT_NEAR(maxX, 110.0f + 4.0f, 1e-4f);
    // The left edge (y - 4 on screen) has the left coordinates.
    for (const SPolyVertex& v : vertices)
        if (std::fabs(v.y - 6.0f) < 1e-4f && v.x > 11 && v.x < 109) EXPECT_EQ(v.u, 0.0f);

    std::vector<vec2> one = {{1, 1}};
    CPolylineStroker single(one, vertices, indices);
    EXPECT_FALSE(single.Build());
}

TEST(PolylineStroker, CollinearMiddleIsAStraightJoinAndTurnsAreRounded) {
    std::vector<SPolyVertex> vertices;
    std::vector<int32_t> indices;
    std::vector<vec2> straight = {{0, 0}, {50, 0}, {100, 0}};
    CPolylineStroker stroker(straight, vertices, indices);
    ASSERT_TRUE(stroker.Build());
    EXPECT_EQ(vertices.size(), 18u + 2u);
    std::vector<SPolyVertex> list;
    for (int32_t i : indices) list.push_back(vertices[size_t(i)]);
    EXPECT_NEAR(TriangleListArea(list), 100.0 * 10.0 + 3.0 * 25.0, 1e-3);

    // A right-angle turn: inner vertex plus five outer vertices.
    vertices.clear();
    indices.clear();
    std::vector<vec2> turn = {{0, 0}, {50, 0}, {50, 50}};
    CPolylineStroker corner(turn, vertices, indices);
    ASSERT_TRUE(corner.Build());
    EXPECT_EQ(vertices.size(), 18u + 6u);
    for (int32_t i : indices) EXPECT_LT(size_t(i), vertices.size());

    // A closed square: four turning joins, every index in range.
    vertices.clear();
    indices.clear();
    std::vector<vec2> loop = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    CPolylineStroker closed(loop, vertices, indices);
    closed.closed = true;
    ASSERT_TRUE(closed.Build());
    EXPECT_EQ(vertices.size(), 4u * 6u);
    EXPECT_EQ(indices.size() % 3, 0u);
}
