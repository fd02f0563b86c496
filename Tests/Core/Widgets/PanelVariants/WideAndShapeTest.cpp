// Wide panels own one wide image drawable through their property changes;
// shapes keep their tangent lists in step with the polygon and sample their
// outline edge by edge.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/WidePanel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "Tests/Core/Widgets/PanelVariants/PVShapeProbe.h"
#include "Tests/Core/Widgets/PanelVariants/PanelVariantWorld.h"
#include "Tests/Support/LogCapture.h"

#include <algorithm>

namespace panelvariants {
namespace {

using zk::TestSupport::LogCapture;

class WidePanelTest : public PanelVariantWorld {
protected:
    void SetUp() override {
        WritePng("wide.png", 64, 32);
        panel = Make<CWidePanel>("CWidePanel", "Wide", map);
        ASSERT_TRUE(panel);
    }
    bool Owns(const std::shared_ptr<IGfxWideImage2D>& image) const {
        const auto& gfx = panel->GetGfx();
        return std::find(gfx.begin(), gfx.end(), std::dynamic_pointer_cast<IGfxObject2D>(image)) != gfx.end();
    }
    std::shared_ptr<CWidePanel> panel;
};

TEST_F(WidePanelTest, TheDrawableLivesWhileTheTextureNameIsSet) {
    EXPECT_FALSE(panel->GetWideImage());
    ASSERT_TRUE(panel->FindProperty("Alpha Blend Mode", "")->SetUInt32(2));
    panel->SetWidth(300.0f);
    EXPECT_FALSE(panel->GetWideImage()) << "no drawable without a texture";

    panel->SetTextureName("wide.png");
    std::shared_ptr<IGfxWideImage2D> image = panel->GetWideImage();
    ASSERT_TRUE(image);
    EXPECT_TRUE(Owns(image));
    EXPECT_EQ(image->GetTextureName(), "wide.png");
    EXPECT_EQ(image->GetAlphaMode(), 2);
    EXPECT_EQ(image->GetWidth(), 300.0f);
    EXPECT_EQ(image->GetHeight(), 100.0f);
    EXPECT_TRUE(image->IsVisible());

    // Size and blend mode follow their fields.
    panel->SetHeight(40.0f);
    EXPECT_EQ(image->GetHeight(), 40.0f);
    ASSERT_TRUE(panel->FindProperty("Alpha Blend Mode", "")->SetUInt32(0));
    EXPECT_EQ(image->GetAlphaMode(), 0);

    // Another name keeps the drawable.
    panel->SetTextureName("other.png");
    EXPECT_EQ(panel->GetWideImage(), image);
    EXPECT_EQ(image->GetTextureName(), "other.png");

    // The empty name removes it.
    std::weak_ptr<IGfxWideImage2D> weak = image;
    image.reset();
    panel->SetTextureName("");
    EXPECT_FALSE(panel->GetWideImage());
    EXPECT_TRUE(panel->GetGfx().empty());
    EXPECT_TRUE(weak.expired());
    // Edits without a drawable change nothing.
    panel->SetWidth(10.0f);
    EXPECT_FALSE(panel->GetWideImage());
}

TEST_F(WidePanelTest, SettingTheSameNameReportsNoChange) {
    panel->SetTextureName("wide.png");
    std::shared_ptr<IGfxWideImage2D> image = panel->GetWideImage();
    ASSERT_TRUE(image);
    image->SetTextureName("changed-behind.png");
    panel->SetTextureName("wide.png");
    EXPECT_EQ(image->GetTextureName(), "changed-behind.png");
}

TEST_F(WidePanelTest, FitToTextureTakesThePictureSize) {
    panel->FitToTexture();
    EXPECT_EQ(panel->GetWidth(), 100.0f) << "nothing without a drawable";
    panel->SetTextureName("wide.png");
    panel->LoadResources();
    panel->FitToTexture();
    EXPECT_EQ(panel->GetWidth(), 64.0f);
    EXPECT_EQ(panel->GetHeight(), 32.0f);
    EXPECT_EQ(panel->GetWideImage()->GetWidth(), 64.0f);
}

TEST_F(WidePanelTest, ALoadedPanelBuildsItsDrawableFromItsFields) {
    panel->SetTextureName("wide.png");
    panel->SetWidth(250.0f);
    ASSERT_TRUE(panel->FindProperty("Alpha Blend Mode", "")->SetUInt32(2));
    for (bool binary : {false, true}) {
        std::shared_ptr<CHierarchy> loaded = SaveAndLoad(map, binary ? "wide.morlbin" : "wide.morlmap", binary);
        auto copy = As<CWidePanel>(loaded->FindObjectByPath("Scene.Wide"));
        ASSERT_TRUE(copy) << binary;
        std::shared_ptr<IGfxWideImage2D> image = copy->GetWideImage();
        ASSERT_TRUE(image) << binary;
        EXPECT_EQ(image->GetTextureName(), "wide.png");
        EXPECT_EQ(image->GetWidth(), 250.0f);
        EXPECT_EQ(image->GetAlphaMode(), 2);
        loaded->Finalize();
    }
}

TEST_F(WidePanelTest, CreationDefaultsSwitchInputOffForTheWidePanelOnly) {
    EXPECT_FALSE(panel->IsNoInput());
    panel->ApplyCreationDefaults();
    EXPECT_TRUE(panel->IsNoInput());
    // A panel variant keeps the panel's rule (exactly "CPanel" only).
    auto uv = Make<CPanel>("CUVPanel", "UV", map);
    ASSERT_TRUE(uv);
    uv->ApplyCreationDefaults();
    EXPECT_FALSE(uv->IsNoInput());
}

struct ValidateCase {
    vec2 position, pivot;
    const char* report;  // empty: none
};

TEST_F(WidePanelTest, TheEditorCheckReportsNonIntegerPlacesOnly) {
    const ValidateCase cases[] = {
        {{10.0f, 20.0f}, {0.0f, 0.0f}, ""},
        {{10.5f, 20.0f}, {0.0f, 0.0f}, "Non-integer values: Panels.Scene.Wide reason: Position"},
        {{10.0f, 20.0f}, {0.0f, 0.25f}, "Non-integer values: Panels.Scene.Wide reason: Pivot"},
        {{0.5f, 0.5f}, {0.5f, 0.0f}, "Non-integer values: Panels.Scene.Wide reason: Position Pivot"},
    };
    panel->SetTextureName("wide.png");
    panel->SetWidth(33.0f);  // differs from the texture: the panel's size check is not the wide panel's
    for (const ValidateCase& c : cases) {
        panel->SetPosition(c.position);
        panel->SetPivot(c.pivot);
        panel->SetPosition(c.position);
        LogCapture log;
        panel->Validate(panel->GetObjectSelf());
        const std::vector<std::string> warnings = log.Messages('w');
        if (*c.report)
            EXPECT_EQ(warnings, std::vector<std::string>{c.report});
        else
            EXPECT_TRUE(warnings.empty()) << warnings.front();
    }
}

class ShapeTest : public PanelVariantWorld {
protected:
    void SetUp() override {
        shape = Make<CPVShapeProbe>("CPVShapeProbe", "Shape", map);
        ASSERT_TRUE(shape);
    }
    std::shared_ptr<CPVShapeProbe> shape;
};

const std::vector<vec2> kSquare = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};

TEST_F(ShapeTest, AFreshShapeIsTheSquareWithFourZeroTangents) {
    auto plain = Make<CShape>("CShape", "Plain", map);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GetPolygon(), kSquare);
    EXPECT_EQ(plain->GetTangents1(), std::vector<vec2>(4));
    EXPECT_EQ(plain->GetTangents2(), std::vector<vec2>(4));
    EXPECT_TRUE(plain->GetBreaks().empty());
    EXPECT_TRUE(plain->IsClosedShape(false));
    EXPECT_EQ(plain->GetShapeWidth(), 50.0f);
}

TEST_F(ShapeTest, TheTangentListsFollowThePolygonAndEveryOutlineFieldIsReported) {
    std::shared_ptr<IProperty> polygon = shape->FindProperty("Polygon", "");
    ASSERT_TRUE(polygon);
    const vec2 fifth{50.0f, -20.0f};
    ASSERT_TRUE(polygon->InsertItem(4, &fifth));
    EXPECT_EQ(shape->GetPolygon().size(), 5u);
    EXPECT_EQ(shape->GetTangents1(), std::vector<vec2>(5));
    EXPECT_EQ(shape->GetTangents2(), std::vector<vec2>(5));
    EXPECT_EQ(shape->GetPointCount(), 5);
    EXPECT_EQ(shape->changes, 1);
    ASSERT_TRUE(polygon->RemoveItem(0));
    ASSERT_TRUE(polygon->RemoveItem(0));
    EXPECT_EQ(shape->GetTangents1().size(), 3u);
    EXPECT_EQ(shape->GetTangents2().size(), 3u);
    EXPECT_EQ(shape->changes, 3);
    const vec2 handle{1.0f, 1.0f};
    const int32_t brk = 1;
    ASSERT_TRUE(shape->FindProperty("Tangents1", "")->SetItem(0, &handle));
    ASSERT_TRUE(shape->FindProperty("Tangents2", "")->SetItem(0, &handle));
    ASSERT_TRUE(shape->FindProperty("Breaks", "")->InsertItem(0, &brk));
    EXPECT_EQ(shape->changes, 6);
    // A change of the tangents keeps the lists as they are.
    EXPECT_EQ(shape->GetTangents1()[0], handle);
    EXPECT_EQ(shape->GetTangents1().size(), 3u);
}

TEST_F(ShapeTest, LoadingAFivePointPolygonGivesBothTangentListsFiveEntries) {
    // Stored without a change report: the file holds five points and four
    // tangents of each kind.
    const std::vector<vec2> pentagon = {{0, 0}, {0, 100}, {50, 150}, {100, 100}, {100, 0}};
    ASSERT_TRUE(shape->GetClassTypeInfo()->FindField("Polygon")->SetValue(shape.get(), &pentagon, 0));
    ASSERT_EQ(shape->GetTangents1().size(), 4u);
    for (bool binary : {false, true}) {
        std::shared_ptr<CHierarchy> loaded = SaveAndLoad(map, binary ? "shape.morlbin" : "shape.morlmap", binary);
        auto copy = As<CPVShapeProbe>(loaded->FindObjectByPath("Scene.Shape"));
        ASSERT_TRUE(copy) << binary;
        EXPECT_EQ(copy->GetPolygon(), pentagon);
        EXPECT_EQ(copy->GetTangents1(), std::vector<vec2>(5));
        EXPECT_EQ(copy->GetTangents2(), std::vector<vec2>(5));
        EXPECT_EQ(copy->GetPointCount(), 5);
        loaded->Finalize();
    }
}

TEST_F(ShapeTest, StraightEdgesGiveTheirStartVertexAndBreaksMarkTheirEdgeUndrawn) {
    std::vector<vec2> points;
    std::vector<bool> drawn;
    shape->GetOutlinePoints(points, drawn);
    EXPECT_EQ(points, kSquare);
    EXPECT_EQ(drawn, (std::vector<bool>{true, true, true, true}));
    const int32_t brk = 1;
    ASSERT_TRUE(shape->FindProperty("Breaks", "")->InsertItem(0, &brk));
    points.clear(), drawn.clear();
    shape->GetOutlinePoints(points, drawn);
    EXPECT_EQ(drawn, (std::vector<bool>{true, false, true, true}));
}

TEST_F(ShapeTest, CurvedEdgesAreSampledByTheirLength) {
    // Vertex 0 gets handles: the edge 0-1 (length 100) curves through its
    // outgoing control point and the edge 3-0 through its incoming one.
    const vec2 out{-40.0f, 30.0f}, in{100.0f, -30.0f};
    ASSERT_TRUE(shape->FindProperty("Tangents2", "")->SetItem(0, &out));
    ASSERT_TRUE(shape->FindProperty("Tangents1", "")->SetItem(0, &in));
    std::vector<vec2> points;
    std::vector<bool> drawn;
    shape->GetOutlinePoints(points, drawn);
    // 2 + trunc(100 / 10) samples on each curved edge, one point for each
    // of the two straight edges.
    ASSERT_EQ(points.size(), 12u + 1u + 1u + 12u);
    EXPECT_EQ(drawn.size(), points.size());
    EXPECT_EQ(points[0], kSquare[0]);
    EXPECT_EQ(points[12], kSquare[1]);
    EXPECT_EQ(points[13], kSquare[2]);
    EXPECT_EQ(points[14], kSquare[3]);
    // The first curve bends toward its control point (left of x = 0):
    // vertex 1 has no handles, so P1 = P2 = (-40, 30).
    const float t = 1.0f / 12.0f, s = 1.0f - t;
    EXPECT_NEAR(points[1].x, (3 * s * s * t + 3 * s * t * t) * -40.0f, 1e-4f);
    EXPECT_NEAR(points[1].y, (3 * s * s * t + 3 * s * t * t) * 30.0f + t * t * t * 100.0f, 1e-4f);
    EXPECT_LT(points[1].x, 0.0f);
    // One edge alone, at the shape's width: 2 + trunc(100 / 50) samples.
    std::vector<vec2> edge;
    shape->AppendEdgePoints(4, edge);  // modulo 4: edge 0
    EXPECT_EQ(edge.size(), 4u);
    EXPECT_EQ(edge[0], kSquare[0]);
    edge.clear();
    shape->AppendEdgePoints(-3, edge);  // edge 1, straight
    EXPECT_EQ(edge, (std::vector<vec2>{kSquare[1]}));
}

struct PiecesCase {
    std::vector<int32_t> breaks;
    bool closedShape;
    bool closed;
    std::vector<std::vector<vec2>> polygons;
};

TEST_F(ShapeTest, BreaksCutTheOutlineIntoOpenPieces) {
    const vec2 a = kSquare[0], b = kSquare[1], c = kSquare[2], d = kSquare[3];
    const PiecesCase cases[] = {
        {{}, true, true, {{a, b, c, d}}},        {{2}, false, true, {{a, b, c, d}}},
        {{2, 0}, true, false, {{b, c}, {d, a}}}, {{0, 1}, true, false, {{c, d, a}}},
        {{1}, true, false, {{c, d, a, b}}},      {{5, -2}, true, false, {{d, a, b}}},  // taken modulo 4: breaks 1 and 2
    };
    for (const PiecesCase& pc : cases) {
        ASSERT_TRUE(shape->GetClassTypeInfo()->FindField("Breaks")->SetValue(shape.get(), &pc.breaks, 0));
        shape->closed = pc.closedShape;
        std::vector<std::vector<vec2>> polygons;
        bool closed = !pc.closed;
        shape->GetOutlinePolygons(true, polygons, closed);
        EXPECT_EQ(closed, pc.closed) << pc.breaks.size();
        EXPECT_EQ(polygons, pc.polygons) << pc.breaks.size();
        if (!pc.breaks.empty()) EXPECT_TRUE(shape->lastArgument);
    }
    // The breaks were sorted in place.
    EXPECT_EQ(shape->GetBreaks(), (std::vector<int32_t>{-2, 5}));
}

TEST_F(ShapeTest, FewerThanThreeVerticesGiveNoOutline) {
    const std::vector<vec2> line = {{0, 0}, {10, 10}};
    ASSERT_TRUE(shape->GetClassTypeInfo()->FindField("Polygon")->SetValue(shape.get(), &line, 0));
    std::vector<vec2> points;
    std::vector<bool> drawn;
    std::vector<std::vector<vec2>> polygons;
    bool closed = false;
    shape->GetOutlinePoints(points, drawn);
    shape->AppendEdgePoints(0, points);
    shape->GetOutlinePolygons(false, polygons, closed);
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(polygons.empty());
    EXPECT_FALSE(closed);
}

}  // namespace
}  // namespace panelvariants
