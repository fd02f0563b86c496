// The extended highlight's one drawable: the darkness cut into rectangles
// around the spots (a table of layouts, overlapping spots among them, which
// never get darkness over their common light), and the quads the played
// game uploads through the null back end: 20 vertices and 10 triangles for
// one spot, one rectangle without spots, a rebuild when a spot is added or
// removed, and a layout past the reach of 16-bit indices, cut with a warning.

#include "Core/Source/GameObjects/Highlight/HighLightEx.h"
#include "Core/Source/GameObjects/Highlight/HighLightSpot.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Core/GameObjects/HighlightEx/HxGame.h"
#include "Tests/Support/Renderer/UploadedVertices.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace zk {
// How a failing case shows a rectangle.
std::ostream& operator<<(std::ostream& out, const SHighlightRect& r) {
    return out << "(" << r.x0 << ", " << r.y0 << ")-(" << r.x1 << ", " << r.y1 << ")";
}
}  // namespace zk

namespace hxtest {
namespace {

using zk::CGfxCustom2D;
using zk::CHighLightEx;
using zk::CHighLightSpot;
using zk::SHighlightRect;
using zk::SHighlightSquare;

struct SHxCutCase {
    const char* name;
    std::vector<SHighlightSquare> squares;  // sorted by left edge
    std::vector<SHighlightRect> rects;
};

class HighlightExCutTest : public ::testing::TestWithParam<SHxCutCase> {};

TEST_P(HighlightExCutTest, CutsTheScreenAroundTheSquares) {
    const SHxCutCase& c = GetParam();
    std::vector<SHighlightRect> rects;
    CHighLightEx::CutDarkRects(c.squares, 1024.0f, 768.0f, rects);
    EXPECT_EQ(rects, c.rects);
    for (const SHighlightRect& rect : rects) EXPECT_GT(rect.x1, rect.x0) << rect;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, HighlightExCutTest,
    ::testing::Values(
        SHxCutCase{"NoSpots", {}, {{0, 0, 1024, 768}}},
        SHxCutCase{"OneSpotInside",
                   {{300, 200, 50}},
                   {{0, 0, 1024, 150}, {0, 150, 250, 250}, {350, 150, 1024, 250}, {0, 250, 1024, 768}}},
        SHxCutCase{"RadiusZeroCutsNoHole", {{300, 200, 0}}, {{0, 0, 1024, 768}}},
        // The second square starts inside the first one's light: no
        // rectangle (350, 150)-(290, 250) goes back over the overlap.
        SHxCutCase{"OverlappingSpots",
                   {{300, 200, 50}, {340, 200, 50}},
                   {{0, 0, 1024, 150},
                    {0, 150, 1024, 150},
                    {0, 150, 250, 250},
                    {390, 150, 1024, 250},
                    {0, 250, 1024, 250},
                    {0, 250, 1024, 768}}},
        SHxCutCase{"SpotInsideASpot",
                   {{300, 200, 100}, {300, 200, 20}},
                   {{0, 0, 1024, 100},
                    {0, 100, 200, 180},
                    {400, 100, 1024, 180},
                    {0, 180, 200, 220},
                    {400, 180, 1024, 220},
                    {0, 220, 200, 300},
                    {400, 220, 1024, 300},
                    {0, 300, 1024, 768}}},
        SHxCutCase{
            "SpotOverTheLeftAndRightEdges",
            {{20, 400, 50}, {1000, 400, 50}},
            {{0, 0, 1024, 350}, {0, 350, 1024, 350}, {70, 350, 950, 450}, {0, 450, 1024, 450}, {0, 450, 1024, 768}}}),
    [](const ::testing::TestParamInfo<SHxCutCase>& info) { return std::string(info.param.name); });

CGfxCustom2D* HxOverlay(const std::shared_ptr<CHighLightEx>& highlight) {
    return highlight ? dynamic_cast<CGfxCustom2D*>(highlight->GetOverlay().get()) : nullptr;
}

TEST(HighlightExGeometry, OneSpotIsFourDarkRectanglesAndTheSpot) {
    HxGame game([](HxMap& map) { map.Spot("LampSpot", map.lamp, 50.0f); });
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    ASSERT_TRUE(highlight);
    highlight->Invoke();
    game.Frames(1);
    CGfxCustom2D* overlay = HxOverlay(highlight);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetPositions().size(), 20u);
    EXPECT_EQ(overlay->GetPrimitiveCount(), 10);
    EXPECT_EQ(overlay->GetIndices().size(), 30u);
    EXPECT_EQ(overlay->GetTextureName(), "spot.png");
    EXPECT_EQ(overlay->GetAlphaMode(), 1);
    const std::vector<CGfxCustom2D::SVertex> uploaded = ZarnelTest::UploadedVertices(*overlay);
    ASSERT_EQ(uploaded.size(), 20u);
    // The spot first, then the darkness above, left, right and below it.
    const float expected[20][4] = {
        {250, 150, 0.1f, 0.1f},   {350, 150, 0.9f, 0.1f},    {350, 250, 0.9f, 0.9f},   {250, 250, 0.1f, 0.9f},
        {0, 0, 0.05f, 0.05f},     {1024, 0, 0.95f, 0.05f},   {1024, 150, 0.95f, 0.1f}, {0, 150, 0.05f, 0.1f},
        {0, 150, 0.05f, 0.05f},   {250, 150, 0.95f, 0.05f},  {250, 250, 0.95f, 0.1f},  {0, 250, 0.05f, 0.1f},
        {350, 150, 0.05f, 0.05f}, {1024, 150, 0.95f, 0.05f}, {1024, 250, 0.95f, 0.1f}, {350, 250, 0.05f, 0.1f},
        {0, 250, 0.05f, 0.05f},   {1024, 250, 0.95f, 0.05f}, {1024, 768, 0.95f, 0.1f}, {0, 768, 0.05f, 0.1f}};
    for (size_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(uploaded[i].x, expected[i][0]);
        EXPECT_FLOAT_EQ(uploaded[i].y, expected[i][1]);
        EXPECT_FLOAT_EQ(uploaded[i].u, expected[i][2]);
        EXPECT_FLOAT_EQ(uploaded[i].v, expected[i][3]);
    }
    const std::vector<uint16_t> firstQuad(overlay->GetIndices().begin(), overlay->GetIndices().begin() + 6);
    EXPECT_EQ(firstQuad, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
}

TEST(HighlightExGeometry, WithoutSpotsTheDarknessIsOneRectangle) {
    HxGame game;
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    ASSERT_TRUE(highlight);
    highlight->Invoke();
    game.Frames(1);
    CGfxCustom2D* overlay = HxOverlay(highlight);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetPrimitiveCount(), 2);
    const std::vector<zk::vec3>& positions = overlay->GetPositions();
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_EQ(positions[0], (zk::vec3{0, 0, 0}));
    EXPECT_EQ(positions[2], (zk::vec3{1024, 768, 0}));
}

TEST(HighlightExGeometry, OverlappingSpotsLeaveTheirCommonLightUncovered) {
    HxGame game([](HxMap& map) {
        map.Spot("LampSpot", map.lamp, 50.0f);
        map.Spot("NearSpot", map.lamp, 50.0f, 40.0f, 0.0f);
    });
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    ASSERT_TRUE(highlight);
    highlight->Invoke();
    game.Frames(1);
    CGfxCustom2D* overlay = HxOverlay(highlight);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetPrimitiveCount(), 2 * (2 + 6));
    const std::vector<zk::vec3>& p = overlay->GetPositions();
    ASSERT_EQ(p.size(), 4u * 8);
    for (size_t quad = 2; quad < 8; ++quad) {
        EXPECT_GT(p[4 * quad + 1].x, p[4 * quad].x) << "dark quad " << quad;
        // Nothing dark inside the lit strip from x 250 to 390 between y 150 and 250.
        const bool inStrip = p[4 * quad].y < 250 && p[4 * quad + 2].y > 150;
        if (inStrip) EXPECT_TRUE(p[4 * quad + 1].x <= 250 || p[4 * quad].x >= 390) << "dark quad " << quad;
    }
}

TEST(HighlightExGeometry, AddingOrRemovingASpotRebuildsAtOnce) {
    HxGame game([](HxMap& map) { map.Spot("LampSpot", map.lamp, 50.0f); });
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    ASSERT_TRUE(highlight);
    CGfxCustom2D* overlay = HxOverlay(highlight);
    ASSERT_TRUE(overlay);
    ASSERT_EQ(highlight->GetSpots().size(), 1u);
    EXPECT_EQ(overlay->GetPrimitiveCount(), 10) << "built at load, while hidden";

    std::shared_ptr<zk::CHierarchy> map = game.Game().Current();
    ASSERT_TRUE(map);
    zk::HierarchyObjectPtr added =
        map->CreateObject(CHighLightSpot::GetStaticTypeInfo(), "DoorSpot", highlight->GetObjectSelf());
    ASSERT_TRUE(added);
    EXPECT_EQ(highlight->GetSpots().size(), 2u);
    EXPECT_GT(overlay->GetPrimitiveCount(), 10) << "a second hole, at the middle of the screen";
    map->DestroyObject(added);
    EXPECT_EQ(highlight->GetSpots().size(), 1u);
    EXPECT_EQ(overlay->GetPrimitiveCount(), 10);
}

TEST(HighlightExGeometry, QuadsPastSixteenBitIndicesAreCutWithOneWarning) {
    // 150 small spots in a row whose heights all overlap: about 300 bands,
    // crossing 75 spots on average, so some 22,000 rectangles.
    HxGame game([](HxMap& map) {
        for (int i = 0; i < 150; ++i)
            map.Spot("Spot" + std::to_string(i), map.lamp, 3.0f, 6.5f * float(i) - 290.0f, 0.01f * float(i));
    });
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    ASSERT_TRUE(highlight);
    highlight->Invoke();
    game.Frames(3);
    CGfxCustom2D* overlay = HxOverlay(highlight);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetPrimitiveCount(), int(2 * CHighLightEx::kMaxOverlayQuads));
    EXPECT_EQ(overlay->GetPositions().size(), 4 * CHighLightEx::kMaxOverlayQuads);
    const std::vector<std::string> warnings = game.Warnings();
    size_t reported = 0;
    for (const std::string& line : warnings)
        reported += line.find("Extended highlight") != std::string::npos &&
                    line.find("more than the 16384 one drawable takes; the rest is not drawn.") != std::string::npos;
    EXPECT_EQ(reported, 1u);
}

}  // namespace
}  // namespace hxtest
