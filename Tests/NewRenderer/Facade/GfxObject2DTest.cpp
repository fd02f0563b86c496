// The flat drawable base: renderability of transparent drawables, clip
// settings and what they invalidate, colour packing, and cutting triangles to
// a clip quad.

#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"

#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"

#include <cmath>

namespace rendertest {
namespace {

TEST(GfxObject2D, TransparentBlendedOrAdditiveDrawablesAreNotRenderable) {
    struct Case {
        int mode;
        float alpha;
        bool renderable;
    };
    const Case cases[] = {
        {zk::kAlphaBlended, 0.005f, false}, {zk::kAlphaBlended, 0.01f, true}, {zk::kAlphaAdditive, 0.0f, false},
        {zk::kAlphaAdditive, 0.5f, true},   {zk::kAlphaOpaque, 0.0f, true},   {zk::kAlphaSubtractive, 0.0f, true},
        {zk::kAlphaColorFill, 0.0f, true},
    };
    std::vector<DrawRecord> log;
    RecordingDrawable drawable("a", &log);
    drawable.LoadResources();
    for (const Case& c : cases) {
        drawable.SetAlphaMode(c.mode);
        drawable.SetColor(zk::color{1, 1, 1, c.alpha});
        EXPECT_EQ(drawable.IsRenderable(), c.renderable) << c.mode << " " << c.alpha;
    }
    drawable.SetAlphaMode(zk::kAlphaOpaque);
    drawable.SetVisible(false);
    EXPECT_FALSE(drawable.IsRenderable());
}

TEST(GfxObject2D, ClipSettingsInvalidateOnlyOnRealChanges) {
    std::vector<DrawRecord> log;
    RecordingDrawable drawable("a", &log);
    const zk::vec2 quad[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    drawable.RefreshClip();
    drawable.SetClipQuad(quad, 4);  // not clipped yet: stored, nothing invalidated
    EXPECT_EQ(drawable.invalidated, 0);
    EXPECT_TRUE(drawable.SetClipped(true));
    EXPECT_TRUE(drawable.SetClipped(true));
    EXPECT_EQ(drawable.invalidated, 1);
    drawable.SetClipQuad(quad, 4);  // the same quad
    EXPECT_EQ(drawable.invalidated, 1);
    drawable.SetClipQuad(quad, 3);  // only the edge count differs
    EXPECT_EQ(drawable.invalidated, 2);
    const zk::vec2 moved[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 11}};
    drawable.SetClipQuad(moved, 3);
    EXPECT_EQ(drawable.invalidated, 3);
    EXPECT_EQ(drawable.GetClipQuad()[3].y, 11.0f);
    drawable.RefreshClip();
    EXPECT_EQ(drawable.invalidated, 4);
    drawable.SetClipped(false);
    drawable.RefreshClip();
    EXPECT_EQ(drawable.invalidated, 5);
}

TEST(GfxObject2D, VertexColourPacking) {
    const std::pair<zk::color, uint32_t> cases[] = {
        {{1.0f, 0.5f, 0.25f, 1.0f}, 0xFFFF7F3Fu},
        {{0.0f, 0.0f, 0.0f, 0.0f}, 0x00000000u},
        {{1.0f, 0.5f, 0.0f, 0.5f}, 0x7FFF7F00u},
        {{1.0f, 1.0f, 1.0f, 0.6f}, 0x99FFFFFFu},
    };
    for (const auto& [value, packed] : cases) EXPECT_EQ(zk::PackVertexColor(value), packed);
}

// The signed area of the triangles: what clipping keeps.
float Area(const std::vector<zk::SClipVertex>& v) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        area += 0.5f * std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                                 (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y));
    return area;
}

std::vector<zk::SClipVertex> UnitSquare() {
    // Two clockwise triangles (y down) with u, v = x, y.
    const auto vertex = [](float x, float y) { return zk::SClipVertex{x, y, 0.5f, 0xFF00FF00u, x, y}; };
    return {vertex(0, 0), vertex(1, 0), vertex(0, 1), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
}

TEST(GfxClip, TrianglesAreCutToTheQuad) {
    struct Case {
        zk::vec2 quad[4];
        int edges;
        float area;
    };
    const Case cases[] = {
        {{{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}, 4, 1.0f},      // wholly inside
        {{{5, 5}, {6, 5}, {6, 6}, {5, 6}}, 4, 0.0f},          // wholly outside
        {{{0.5f, -1}, {2, -1}, {2, 2}, {0.5f, 2}}, 4, 0.5f},  // right half
        {{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}}, 4, 0.25f},
        {{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}}, 1, 0.75f},  // top edge only
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4, 1.0f},                                   // on the edges: nothing cut
        {{{0.5f, -1}, {2, -1}, {2, 2}, {0.5f, 2}}, 0, 1.0f},                           // no edges used
    };
    for (const Case& c : cases) {
        std::vector<zk::SClipVertex> out;
        zk::ClipTriangleList(UnitSquare(), c.quad, c.edges, out);
        EXPECT_EQ(out.size() % 3, 0u);
        EXPECT_NEAR(Area(out), c.area, 1e-5f) << c.quad[0].x << "," << c.quad[0].y << " edges " << c.edges;
        for (const zk::SClipVertex& v : out) {
            // Interpolated texture coordinates follow the position; z and the
            // colour are copied.
            EXPECT_NEAR(v.u, v.x, 1e-5f);
            EXPECT_NEAR(v.v, v.y, 1e-5f);
            EXPECT_EQ(v.z, 0.5f);
            EXPECT_EQ(v.color, 0xFF00FF00u);
        }
    }
}

TEST(GfxClip, IndexedCutSharesUnchangedVerticesAndDropsBadTriangles) {
    const std::vector<zk::SClipVertex> vertices = {
        {0, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 1, 0}, {0, 1, 0, 1, 0, 1}, {1, 1, 0, 1, 1, 1}};
    const std::vector<uint16_t> indices = {0, 1, 2, 1, 3, 2, 0, 1, 9};  // the last names a missing vertex
    const zk::vec2 all[4] = {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}};
    std::vector<zk::SClipVertex> outVertices;
    std::vector<uint16_t> outIndices;
    zk::ClipTriangles(vertices, indices, all, 4, outVertices, outIndices);
    EXPECT_EQ(outVertices.size(), 4u);  // shared, not duplicated
    EXPECT_EQ(outIndices, (std::vector<uint16_t>{0, 1, 2, 1, 3, 2}));
    // Cutting at x = 0.5 keeps the right half: the two right corners stay,
    // the cut adds points on the line.
    const zk::vec2 right[4] = {{0.5f, -1}, {2, -1}, {2, 2}, {0.5f, 2}};
    zk::ClipTriangles(vertices, indices, right, 4, outVertices, outIndices);
    for (const zk::SClipVertex& v : outVertices) EXPECT_GE(v.x, 0.5f - 1e-5f);
    EXPECT_EQ(outIndices.size() % 3, 0u);
    EXPECT_LT(outVertices.size(), outIndices.size());
}

TEST(GfxClip, QuadToLocalSpaceKeepsTheCornerOrderWhenMirrored) {
    const zk::vec2 world[4] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    zk::vec2 local[4];
    zk::matrix4 shift;  // inverse of a move by (5, 5)
    shift.m[12] = -5;
    shift.m[13] = -5;
    zk::ClipQuadToLocal(world, shift, local);
    EXPECT_EQ(local[0], (zk::vec2{-5, -5}));
    EXPECT_EQ(local[2], (zk::vec2{5, 15}));
    zk::matrix4 mirror;  // mirrored both ways
    mirror.m[0] = -1;
    mirror.m[5] = -1;
    zk::ClipQuadToLocal(world, mirror, local);
    // Top-left in drawable space is the mapped bottom-right corner.
    EXPECT_EQ(local[0], (zk::vec2{-10, -20}));
    EXPECT_EQ(local[1], (zk::vec2{0, -20}));
    EXPECT_EQ(local[2], (zk::vec2{0, 0}));
    EXPECT_EQ(local[3], (zk::vec2{-10, 0}));
}

}  // namespace
}  // namespace rendertest
