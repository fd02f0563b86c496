// The vertex image: rows within the tolerance, the border rule, inserted
// fixed vertices, duplicate points, rectangularity, texture coordinates,
// the quads sent to a real animated drawable and the per-frame move.

#include "Core/Source/GameObjects/Visual/VertexImage.h"
#include "NewRenderer/Source/Interfaces/2D/GfxAnimatedCustom2D.h"
#include "Tests/Core/GameObjects/Visual/Cloth/ClothReadBack.h"
#include "Tests/Core/GameObjects/Visual/Support/VisualWorld.h"

#include <gtest/gtest.h>

namespace visualtest {
namespace {

using VIWorld = VisualWorld;

std::shared_ptr<IGfxAnimatedCustom2D> VIDrawable() { return std::make_shared<CGfxAnimatedCustom2D>(); }

// The rows' y values (first vertex of each row).
std::vector<float> VIRowYs(const CVertexImage& image) {
    std::vector<float> ys;
    for (const auto& row : image.GetRows()) ys.push_back(row.front().y);
    return ys;
}

TEST_F(VIWorld, TwoTopCornersGiveOneQuadWithTheBottomCornersFixed) {
    auto drawable = VIDrawable();
    CVertexImage image(drawable);
    image.Build({{0, 0}, {200, 0}}, 200, 100);
    ASSERT_TRUE(image.IsRectangular());
    image.ComputeTexCoords(200, 100);
    const auto& rows = image.GetRows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 2u);
    ASSERT_EQ(rows[1].size(), 2u);
    EXPECT_EQ(rows[0][0].control, 0u);
    EXPECT_EQ(rows[0][1].control, 1u);
    EXPECT_EQ(rows[1][0].control, CVertexImage::kFixedVertex) << "(0, H) is inserted";
    EXPECT_EQ(rows[1][1].control, 2u) << "(W, H) is the added corner: the list's length";
    image.Upload(true);
    const std::vector<SClothReadVertex> sent = ReadAnimatedVertices(drawable);
    ASSERT_EQ(sent.size(), 4u);
    const SClothReadVertex expected[] = {{0, 0, 0, 0}, {200, 0, 1, 0}, {200, 100, 1, 1}, {0, 100, 0, 1}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].x, expected[i].x);
        EXPECT_EQ(sent[i].y, expected[i].y);
        EXPECT_EQ(sent[i].u, expected[i].u);
        EXPECT_EQ(sent[i].v, expected[i].v);
    }
    EXPECT_EQ(drawable->GetPrimitiveCount(), 2) << "one quad, two triangles";
}

struct VIRowCase {
    const char* name;
    float y1, y2;
    std::vector<float> rows;
};

const VIRowCase kVIRowCases[] = {
    {"5 apart share a row", 100, 105, {0, 100, 200}},
    {"10 apart are two rows", 100, 110, {0, 100, 110, 200}},
    {"the top border never shares", 0, 3, {0, 3, 200}},
};

TEST_F(VIWorld, PointsCloserThanTenShareARowExceptOnTheBorder) {
    for (const VIRowCase& c : kVIRowCases) {
        SCOPED_TRACE(c.name);
        CVertexImage image(VIDrawable());
        image.Build({{50, c.y1}, {150, c.y2}}, 200, 200);
        EXPECT_EQ(VIRowYs(image), c.rows);
    }
}

TEST_F(VIWorld, MissingColumnsAreInsertedAsFixedVertices) {
    CVertexImage image(VIDrawable());
    // A middle column only in the top row.
    image.Build({{0, 0}, {100, 0}, {200, 0}, {0, 100}, {200, 100}}, 200, 100);
    ASSERT_TRUE(image.IsRectangular());
    const auto& rows = image.GetRows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[1].size(), 3u);
    EXPECT_EQ(rows[1][1].x, 100.0f);
    EXPECT_EQ(rows[1][1].y, 100.0f) << "at the y of the row vertex it was placed before";
    EXPECT_EQ(rows[1][1].control, CVertexImage::kFixedVertex);
    EXPECT_EQ(rows[1][0].control, 3u);
    EXPECT_EQ(rows[1][2].control, 4u);
}

TEST_F(VIWorld, DuplicatePointsGiveOneVertexDrivenByTheFirst) {
    CVertexImage image(VIDrawable());
    image.Build({{0, 0}, {0, 0}, {200, 0}, {0, 100}, {200, 100}}, 200, 100);
    ASSERT_TRUE(image.IsRectangular());
    const auto& rows = image.GetRows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[0][0].control, 0u);
    EXPECT_EQ(rows[0][1].control, 2u);
}

TEST_F(VIWorld, ARegularGridYieldsItsQuadsWithoutInsertions) {
    std::vector<vec2> grid;
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 3; ++i) grid.push_back({i * 50.0f, j * 40.0f});
    auto drawable = VIDrawable();
    CVertexImage image(drawable);
    image.Build(grid, 150, 80);
    ASSERT_TRUE(image.IsRectangular());
    ASSERT_EQ(image.GetRows().size(), 3u);
    for (const auto& row : image.GetRows()) {
        ASSERT_EQ(row.size(), 4u);
        for (const SVertexImageVertex& v : row) EXPECT_LT(v.control, grid.size());
    }
    image.ComputeTexCoords(150, 80);
    image.Upload(true);
    EXPECT_EQ(drawable->GetPrimitiveCount(), 2 * 3 * 2) << "R rows of C quads";
    EXPECT_EQ(ReadAnimatedVertices(drawable).size(), 4u * 3 * 2) << "four own vertices per quad";
}

TEST_F(VIWorld, RowsThatCannotBeMadeEqualAreRefusedAndTheDrawableDropped) {
    CVertexImage image(VIDrawable());
    // 100 and 105 are two columns above, and 103 below matches both.
    image.Build({{100, 0}, {105, 0}, {103, 100}}, 200, 100);
    EXPECT_FALSE(image.IsRectangular());
    EXPECT_TRUE(image.GetRows().empty());
    EXPECT_FALSE(image.GetDrawable());
    EXPECT_FALSE(image.UpdatePositions({{1, 1}})) << "nothing to move without a drawable";

    CVertexImage single(VIDrawable());
    single.Build({{0, 0}, {100, 0}}, 200, 0);
    EXPECT_EQ(single.GetRows().size(), 1u) << "H = 0: one row";
    EXPECT_TRUE(single.IsRectangular());
    CVertexImage none(VIDrawable());
    none.Build({}, 200, 100);
    EXPECT_TRUE(none.GetRows().empty());
}

TEST_F(VIWorld, MovedPositionsStretchTheImageAndAShorterListLeavesTheRest) {
    auto drawable = VIDrawable();
    CVertexImage image(drawable);
    image.Build({{0, 0}, {200, 0}, {0, 100}, {200, 100}}, 200, 100);
    ASSERT_TRUE(image.IsRectangular());
    image.ComputeTexCoords(200, 100);
    image.Upload(true);
    ASSERT_TRUE(image.UpdatePositions({{10, 5}, {190, -5}}));
    const auto& rows = image.GetRows();
    EXPECT_EQ(rows[0][0].x, 10.0f);
    EXPECT_EQ(rows[0][1].y, -5.0f);
    EXPECT_EQ(rows[1][0].x, 0.0f) << "control index 2 lies beyond the list";
    EXPECT_EQ(rows[1][1].x, 200.0f);
    const std::vector<SClothReadVertex> sent = ReadAnimatedVertices(drawable);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].x, 10.0f);
    EXPECT_EQ(sent[0].u, 0.0f) << "texture coordinates keep their built values";
    EXPECT_EQ(sent[1].y, -5.0f);
    EXPECT_EQ(sent[1].u, 1.0f);
}

}  // namespace
}  // namespace visualtest
