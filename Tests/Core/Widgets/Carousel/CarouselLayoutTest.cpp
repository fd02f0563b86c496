// The carousel's ring on maps loaded back from a temporary game folder: slot
// counts, ring distances and draw orders, the perspective of side cards and
// tags read back from the null renderer's drawables, render orders, the
// clickable quads and PointInQuad's tie rules, the cap on rows and empty
// rings.

#include "Tests/Core/Widgets/Carousel/CarouselWorld.h"

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Rotor2Tag.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/LogCapture.h"

#include <cmath>

namespace carouseltest {
namespace {

using zk::TestSupport::LogCapture;

class CarouselLayoutTest : public CarouselWorld {};

struct SCwSlotCount {
    int records;
    const char* rows;
    size_t slots;
};

TEST_F(CarouselLayoutTest, SlotCountsFillTheRingWithRepeatedRecords) {
    const SCwSlotCount cases[] = {{1, "2", 7}, {4, "2", 8}, {3, "2", 9}, {4, "0", 4}, {2, "1", 6}};
    for (const SCwSlotCount& row : cases) {
        SCOPED_TRACE(row.records);
        ground.folder.Write("elements.json", CarouselElements(row.records));
        ground.folder.Write("images.json", CarouselImages(row.records));
        std::shared_ptr<CRotor2> carousel = LoadCarousel({{"Inactive Elements Rows", row.rows}});
        ASSERT_TRUE(carousel);
        EXPECT_EQ(carousel->GetRecords().size(), size_t(row.records));
        ASSERT_EQ(carousel->GetSlots().size(), row.slots);
        for (size_t i = 0; i < row.slots; ++i)
            EXPECT_EQ(carousel->GetSlots()[i].title, "T" + std::to_string(i % size_t(row.records)));
    }
}

TEST_F(CarouselLayoutTest, RingDistancesAndDrawOrdersOfEightSlots) {
    ground.folder.Write("elements.json", CarouselElements(4));
    ground.folder.Write("images.json", CarouselImages(4));
    std::shared_ptr<CRotor2> carousel = LoadCarousel({});
    ASSERT_TRUE(carousel);
    ASSERT_EQ(carousel->GetSlots().size(), 8u);
    const float distances[] = {0, 1, 2, 3, 4, -3, -2, -1};
    const int orders[] = {8, 6, 4, 2, 0, 1, 3, 5};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(carousel->GetSlots()[i].ringDistance, distances[i]) << i;
        EXPECT_EQ(carousel->GetSlots()[i].drawOrder, orders[i]) << i;
    }
    ASSERT_EQ(carousel->GetKeyframes().size(), 4u);
    EXPECT_FLOAT_EQ(carousel->GetKeyframes()[3].opacity, 0.0f);
    EXPECT_NEAR(carousel->GetKeyframes()[1].x, std::sin(M_PI / 6) * 100.0, 1e-4);
    EXPECT_NEAR(carousel->GetKeyframes()[2].shadowOpacity, 0.15f, 1e-6);
    EXPECT_FLOAT_EQ(carousel->GetStartKeyframe().scale, 0.4f);
}

// The fourth component of the drawable's transformation at u (v = 0).
float CwW(const IGfxImage2D& image, float u) {
    const matrix4& m = *image.GetTransform();
    return u * m.m[3] + m.m[15];
}

TEST_F(CarouselLayoutTest, SideCardsTurnTowardsTheCentreInPerspective) {
    ground.folder.Write("elements.json", CarouselElements(4));
    ground.folder.Write("images.json", CarouselImages(4));
    std::shared_ptr<CRotor2> carousel = LoadCarousel({});
    ASSERT_TRUE(carousel);
    const auto& slots = carousel->GetSlots();
    ASSERT_EQ(slots.size(), 8u);
    // Right card: its outer (right) corners nearer the viewer.
    EXPECT_NEAR(CwW(*slots[1].main, 1.0f), 0.9132f, 1e-4);
    EXPECT_NEAR(CwW(*slots[1].main, 0.0f), 1.0868f, 1e-4);
    // Left card: the mirror image.
    EXPECT_NEAR(CwW(*slots[7].main, 0.0f), 0.9132f, 1e-4);
    EXPECT_NEAR(CwW(*slots[7].main, 1.0f), 1.0868f, 1e-4);
    // The centre card faces the viewer: 100 x 200 about the carousel's centre.
    const matrix4& centre = *slots[0].main->GetTransform();
    EXPECT_NEAR(CwCorner(centre, 0, 0).x, 150.0f, 1e-3);
    EXPECT_NEAR(CwCorner(centre, 1, 1).x, 250.0f, 1e-3);
    EXPECT_NEAR(CwCorner(centre, 0, 0).y, 50.0f, 1e-3);
    EXPECT_NEAR(CwCorner(centre, 1, 1).y, 250.0f, 1e-3);
    EXPECT_EQ(slots[0].main->GetTextureName(), "card_e0.png");
    // The clickable quad is the active rectangle under the same mapping.
    EXPECT_NEAR(slots[1].quad[1].x, CwCorner(*slots[1].main->GetTransform(), 1, 0).x, 1e-3);
    EXPECT_NEAR(slots[0].quad[3].y, 250.0f, 1e-3);
    // The outermost cards vanish.
    EXPECT_FLOAT_EQ(slots[4].main->GetColor()->a, 0.0f);
    EXPECT_FLOAT_EQ(slots[1].main->GetColor()->a, 1.0f);
    // "Over Color" left transparent: the over picture never shows.
    EXPECT_FLOAT_EQ(slots[0].over->GetColor()->a, 0.0f);
}

struct SCwTagCase {
    const char* size;
    const char* position;
    float dx, dy, width, height;
};

TEST_F(CarouselLayoutTest, TagPicturesArePlacedOnTheCentreCard) {
    const SCwTagCase cases[] = {
        {"100:100", "10:0", 20, 0, 100, 100},
        {"50:100", "10:0", 10, 0, 50, 100},
        {"100:100", "0:10", 0, 10, 100, 100},
    };
    ground.folder.Write("elements.json", CarouselElements(4, ",\"tags\":[\"sale\"]"));
    ground.folder.Write("images.json", CarouselImages(4));
    for (const SCwTagCase& row : cases) {
        SCOPED_TRACE(std::string(row.size) + " at " + row.position);
        std::shared_ptr<CRotor2> carousel = LoadCarousel({}, {{"", "CRotor2Tag"},
                                                              {"Tag Name", "sale"},
                                                              {"Image", "tag_sale.png"},
                                                              {"Tag Size", row.size},
                                                              {"Tag Position", row.position}});
        ASSERT_TRUE(carousel);
        const SRotor2Slot& slot = carousel->GetSlots()[0];
        ASSERT_EQ(slot.tags.size(), 1u);
        auto tag = std::dynamic_pointer_cast<IGfxImage2D>(slot.tags[0].gfx);
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->GetTextureName(), "tag_sale.png");
        const matrix4& m = *tag->GetTransform();
        const vec2 middle = CwCorner(m, 0.5f, 0.5f);
        EXPECT_NEAR(middle.x - 200.0f, row.dx, 1e-3);
        EXPECT_NEAR(middle.y - 150.0f, row.dy, 1e-3);
        EXPECT_NEAR(CwCorner(m, 1, 1).x - CwCorner(m, 0, 0).x, row.width, 1e-3);
        EXPECT_NEAR(CwCorner(m, 1, 1).y - CwCorner(m, 0, 0).y, row.height, 1e-3);
    }
}

// The price drop's text is drawn by a font at 0.8 of its generation size:
// the box the text measures is scaled by that before it is centred, so the
// drawn text's middle lands on the part's position.
TEST_F(CarouselLayoutTest, PriceDropTextIsCentredOnItsPositionAtTheFontsDrawnSize) {
    const std::string face = ZarnelTest::DejaVuFontFile("DejaVuSansMono.ttf");
    ASSERT_FALSE(face.empty());
    ground.folder.Write("DejaVuSansMono.ttf", face);
    ground.folder.Write("fonts.morlfont",
                        "<fontscript>\n"
                        "  <font name=\"Price\" source=\"DejaVuSansMono.ttf\" size=\"20\" gensize=\"25\"/>\n"
                        "</fontscript>\n");
    ground.files->Rescan(nullptr);
    auto* root = dynamic_cast<CMorl*>(CMorl::Morl());
    ASSERT_TRUE(root && root->LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false));
    // The renderer draws the root's fonts when it is made with the root.
    ASSERT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(&ground.Host(), root));
    ground.folder.Write("elements.json", CarouselElements(4, ",\"tags\":[\"sale\"],\"priceDrop\":\"40\""));
    ground.folder.Write("images.json", CarouselImages(4));
    for (const char* rotation : {"0", "0.5"}) {
        SCOPED_TRACE(std::string("rotation ") + rotation);
        std::shared_ptr<CRotor2> carousel = LoadCarousel({}, {{"", "CRotor2PriceDropTag"},
                                                              {"Tag Name", "sale"},
                                                              {"Image", "tag_sale.png"},
                                                              {"Price Drop Font", "Price"},
                                                              {"Price Drop Position", "30:-20"},
                                                              {"Proce Drop Rotation", rotation}});
        ASSERT_TRUE(carousel);
        const SRotor2Slot& slot = carousel->GetSlots()[0];
        ASSERT_EQ(slot.tags.size(), 2u);
        auto text = std::dynamic_pointer_cast<IGfxText2D>(slot.tags[1].gfx);
        ASSERT_TRUE(text);
        std::shared_ptr<IGfxFont> font = text->GetFont();
        ASSERT_TRUE(font);
        ASSERT_FLOAT_EQ(font->GetSize() / font->GetGenerationSize(), 0.8f);
        ASSERT_GT(text->GetTextWidth(), 0.0f);
        // The drawable draws its glyphs scaled by the font first, then by
        // the transform the carousel gave it.
        const float k = 0.8f;
        const vec2 middle =
            CwCorner(*text->GetTransform(), k * text->GetTextWidth() / 2, k * text->GetTextHeight() / 2);
        EXPECT_NEAR(middle.x - 200.0f, 30.0f, 1e-3);
        EXPECT_NEAR(middle.y - 150.0f, -20.0f, 1e-3);
    }
}

TEST_F(CarouselLayoutTest, RenderOrdersUseAStrideOfTheLargestTagCountPlusFour) {
    ground.folder.Write("elements.json", CarouselElements(4, ",\"tags\":[\"sale\",\"sale\"]"));
    ground.folder.Write("images.json", CarouselImages(4));
    std::shared_ptr<CRotor2> carousel =
        LoadCarousel({}, {{"", "CRotor2Tag"}, {"Tag Name", "sale"}, {"Image", "tag_sale.png"}});
    ASSERT_TRUE(carousel);
    carousel->RefreshGfx(true);
    const uint32_t group = carousel->GetRenderLayer();
    for (const SRotor2Slot& slot : carousel->GetSlots()) {
        ASSERT_EQ(slot.tags.size(), 2u);
        const uint32_t base = group + uint32_t(slot.drawOrder) * 6;
        EXPECT_EQ(slot.glow->GetOrder(), base);
        EXPECT_EQ(slot.main->GetOrder(), base + 1);
        EXPECT_EQ(slot.tags[0].gfx->GetOrder(), base + 2);
        EXPECT_EQ(slot.tags[1].gfx->GetOrder(), base + 3);
        EXPECT_EQ(slot.shadow->GetOrder(), base + 4);
        EXPECT_EQ(slot.over->GetOrder(), base + 5);
    }
    // Draw order 3 does not occur with 8 slots; order 2 (slot 3) covers
    // group + 12 … group + 17.
    EXPECT_EQ(carousel->GetSlots()[3].over->GetOrder(), group + 17);
}

struct SCwQuadCase {
    vec2 point;
    bool inside;
    const char* why;
};

TEST(CarouselPointInQuadTest, TieRulesOfTheTwoTriangles) {
    const vec2 q0{0, 0}, q1{1, 0}, q2{0, 1}, q3{1, 1};
    const SCwQuadCase cases[] = {
        {{0.25f, 0.25f}, true, "inside the first triangle"},
        {{0.75f, 0.75f}, true, "inside the second triangle"},
        {{0.5f, 0.0f}, false, "on the top edge: a zero product is not negative, the others are"},
        {{0.5f, 0.5f}, false, "on the shared diagonal: zero in both triangles"},
        {{2.0f, 2.0f}, false, "outside"},
        {{-0.1f, 0.5f}, false, "left of the quad"},
    };
    for (const SCwQuadCase& row : cases) EXPECT_EQ(PointInQuad(row.point, q0, q1, q2, q3), row.inside) << row.why;
    // A quad shrunk to its point: every product is zero, none negative.
    EXPECT_TRUE(PointInQuad(q3, q3, q3, q3, q3));
}

TEST_F(CarouselLayoutTest, HugeRowCountFromAFileIsClampedWithAWarning) {
    ground.folder.Write("elements.json", CarouselElements(4));
    ground.folder.Write("images.json", CarouselImages(4));
    LogCapture log;
    std::shared_ptr<CRotor2> carousel = LoadCarousel({{"Inactive Elements Rows", "1000000000"}});
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->GetInactiveRows(), CRotor2::kMaxInactiveRows);
    EXPECT_TRUE(log.Has(
        'w', "Carousel carousel.morlmap.Carousel: \"Inactive Elements Rows\" 1000000000 is more than 64, clamped"))
        << (log.Messages('w').empty() ? std::string() : log.Messages('w')[0]);
    EXPECT_EQ(carousel->GetSlots().size(), 4u * ((4u + 130u) / 4u));
}

TEST_F(CarouselLayoutTest, EmptyRingAndZeroWidthTakeNoTurnAndNoDrag) {
    ground.folder.Write("elements.json", R"({"content":{"elements":[{"id":"e0"}]}})");
    ground.folder.Write("images.json", CarouselImages(1));
    std::shared_ptr<CRotor2> carousel = LoadCarousel({});
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->GetVisibleCount(), 0u);
    EXPECT_TRUE(carousel->GetSlots().empty());
    carousel->SetCurrentPosition(-3.0f);
    EXPECT_FALSE(carousel->SwitchToElement(1));
    size_t hit = 0;
    EXPECT_FALSE(carousel->HitTestElements(vec2{200, 150}, hit));
    SDragGestureEventInfo drag;
    carousel->DragStart(&drag);
    EXPECT_FALSE(carousel->IsDragging());
    carousel->OnClickElementButton();
    for (int i = 0; i < 400; ++i) loaded->Update(0.02f);
    EXPECT_FALSE(carousel->IsAnimating());
    // A ring of width 0 keeps its cards but ignores drags.
    ground.folder.Write("elements.json", CarouselElements(2));
    ground.folder.Write("images.json", CarouselImages(2));
    std::shared_ptr<CRotor2> narrow = LoadCarousel({});
    ASSERT_TRUE(narrow);
    narrow->SetWidth(0.0f);
    narrow->DragStart(&drag);
    EXPECT_FALSE(narrow->IsDragging());
    for (const SRotor2Slot& slot : narrow->GetSlots()) EXPECT_TRUE(std::isfinite(slot.main->GetColor()->a));
}

}  // namespace
}  // namespace carouseltest
