// The cloth image: its default description on a real widget, the parser,
// the generated columns, rows and grids, the density bounds on edit and on
// load, the waves of a running game, the editor's stillness and the
// incremental mode of ChangeParams.

#include "Core/Source/GameObjects/Visual/Cloth2D.h"
#include "Core/Source/GameObjects/Visual/VertexImage.h"
#include "Tests/Core/GameObjects/Visual/Cloth/ClothReadBack.h"
#include "Tests/Core/GameObjects/Visual/Support/VisualWorld.h"
#include "Tests/Support/CommaDecimalLocale.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace visualtest {
namespace {

using ClothWorld = VisualWorld;

TEST_F(ClothWorld, TheDefaultClothSwaysItsTwoTopCorners) {
    auto cloth = MakeOne<CCloth2D>("CCloth2D", 200, 100);
    ASSERT_TRUE(cloth);
    const std::vector<SClothPoint>& points = cloth->GetControlPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].values, (std::vector<float>{0, 0, 20, 1.5f, 0, 0, 0, 0}));
    EXPECT_EQ(points[1].values, (std::vector<float>{200, 0, -20, 1, 60, 0, 0, 0}));
    ASSERT_TRUE(cloth->GetVertexImage());
    ASSERT_EQ(cloth->GetVertexImage()->GetRows().size(), 2u);
    EXPECT_EQ(cloth->GetDrawable()->GetPrimitiveCount(), 2) << "one quad";

    cloth->Update(0.5f);
    const float t = 0.5f;
    const std::vector<SClothReadVertex> sent = ReadAnimatedVertices(cloth->GetDrawable());
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_FLOAT_EQ(sent[0].x, std::sin(1.5f * t) * 20.0f);
    EXPECT_EQ(sent[0].y, 0.0f);
    EXPECT_FLOAT_EQ(sent[1].x, 200.0f + std::sin(t + 60.0f) * -20.0f);
    EXPECT_EQ(sent[1].y, 0.0f);
    EXPECT_EQ(sent[2].x, 200.0f) << "the bottom corners stay put";
    EXPECT_EQ(sent[2].y, 100.0f);
    EXPECT_EQ(sent[3].x, 0.0f);
    EXPECT_EQ(sent[3].y, 100.0f);
    EXPECT_EQ(sent[1].u, 1.0f) << "the picture is mapped on the rest grid";
}

struct ClothParseCase {
    const char* name;
    const char* text;
    std::vector<std::vector<float>> points;
};

const ClothParseCase kClothParseCases[] = {
    {"the column-name line", "pos_x, pos_y;\tx_amp; x_speed; x_shift;\ty_amp; y_speed; y_shift", {}},
    {"a line of zeros", "0; 0,0", {}},
    {"two numbers", "10;20", {{10, 20, 1, 1, 0, 1, 1, 0}}},
    {"fourteen numbers: two terms",
     "1,2; 3;4;5;6;7;8; 9;10;11;12;13;14",
     {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}},
    {"ten numbers: a second term begun", "1,2; 3;4;5;6;7;8; 9;10", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}},
    {"written line breaks, blank lines skipped",
     "5,6\\n\\n 7 ;8 trailing",
     {{5, 6, 1, 1, 0, 1, 1, 0}, {7, 8, 1, 1, 0, 1, 1, 0}}},
    {"a token without a number reads 0", "x;20", {{0, 20, 1, 1, 0, 1, 1, 0}}},
    {"a value that is not finite reads 0", "inf;20; nan; 1e999", {{0, 20, 0, 0, 0, 1, 1, 0}}},
};

TEST_F(ClothWorld, DescriptionsAreParsedLineByLine) {
    for (const ClothParseCase& c : kClothParseCases) {
        SCOPED_TRACE(c.name);
        std::vector<SClothPoint> out;
        CCloth2D::ParseDescription(c.text, out);
        ASSERT_EQ(out.size(), c.points.size());
        for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].values, c.points[i]);
    }
    std::vector<SClothPoint> ten;
    CCloth2D::ParseDescription("1,2; 3;4;5;6;7;8; 9;10", ten);
    ASSERT_EQ(ten.size(), 1u);
    ASSERT_EQ(ten[0].GetTermCount(), 2u);
    const float second[] = {9, 10, 0, 1, 1, 0};
    for (size_t j = 0; j < 6; ++j) EXPECT_EQ(ten[0].GetTermValue(1, j), second[j]) << j;
}

TEST_F(ClothWorld, DescriptionsReadADotWhateverTheLocale) {
    ZarnelTest::CommaDecimalLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no comma-decimal locale";
    std::vector<SClothPoint> out;
    CCloth2D::ParseDescription("0.5,0.25; 1.5", out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].values[0], 0.5f);
    EXPECT_EQ(out[0].values[1], 0.25f);
    EXPECT_EQ(out[0].values[2], 1.5f);
}

TEST_F(ClothWorld, DensitiesAreClampedTogetherWhenEdited) {
    auto cloth = MakeOne<CCloth2D>("CCloth2D", 200, 100);
    ASSERT_TRUE(cloth);
    VWStoreField(*cloth, "Y density", "30");
    VWSetField(*cloth, "X density", "50");
    EXPECT_EQ(cloth->GetXDensity(), 20u);
    EXPECT_EQ(cloth->GetYDensity(), 20u) << "both at once";
    VWSetField(*cloth, "X density", "0");
    EXPECT_EQ(cloth->GetXDensity(), 2u);
    EXPECT_EQ(cloth->GetYDensity(), 20u);
}

TEST_F(ClothWorld, DensitiesFromAFileOutsideTheirRangeAreClampedWithAWarning) {
    const std::pair<const char*, uint32_t> stored[] = {{"1", 2}, {"100000", 20}};
    for (const auto& [text, kept] : stored) {
        SCOPED_TRACE(text);
        std::shared_ptr<CHierarchy> built = NewMap("Dense");
        HierarchyObjectPtr made = Add(*built, "CCloth2D", "Flag", 200, 100, {{"Cloth type", "3"}});
        VWStoreField(*CHierarchyObject::From(made), "X density", text);
        TestSupport::LogCapture log;
        auto cloth = Find<CCloth2D>(WriteAndLoad(built, "dense.morlmap"), "Flag");
        ASSERT_TRUE(cloth);
        EXPECT_EQ(cloth->GetXDensity(), kept);
        EXPECT_TRUE(log.Has('w', "Cloth Flag: densities " + std::string(text) + " x 10 are outside [2, 20], " +
                                     std::to_string(kept) + " x 10 are used"))
            << testing::PrintToString(log.Messages('w'));
        ASSERT_TRUE(cloth->GetVertexImage());
        EXPECT_EQ(cloth->GetVertexImage()->GetRows().size(), 10u);
        EXPECT_EQ(cloth->GetVertexImage()->GetRows()[0].size(), kept);
    }
}

struct ClothGridCase {
    const char* name;
    const char* type;
    const char* xDensity;
    const char* yDensity;
    float height;
    size_t rows, columns;  // 0 rows: nothing shown
};

const ClothGridCase kClothGridCases[] = {
    {"grid of the corners", "3", "2", "2", 100, 2, 2},
    {"default grid", "3", "10", "10", 100, 10, 10},
    {"grid rows too close merge", "3", "10", "10", 80, 0, 0},
    {"columns", "1", "10", "10", 100, 2, 10},
    {"rows", "2", "4", "5", 100, 5, 2},
    {"an unknown type has no points", "7", "10", "10", 100, 0, 0},
};

TEST_F(ClothWorld, GeneratedPointsMakeTheirGrids) {
    for (const ClothGridCase& c : kClothGridCases) {
        SCOPED_TRACE(c.name);
        auto cloth = MakeOne<CCloth2D>("CCloth2D", 200, c.height, false,
                                       {{"X density", c.xDensity}, {"Y density", c.yDensity}, {"Cloth type", c.type}});
        ASSERT_TRUE(cloth);
        if (c.rows == 0) {
            EXPECT_FALSE(cloth->GetVertexImage()) << "the cloth shows nothing";
            EXPECT_FALSE(cloth->GetDrawable());
            continue;
        }
        ASSERT_TRUE(cloth->GetVertexImage());
        const auto& rows = cloth->GetVertexImage()->GetRows();
        ASSERT_EQ(rows.size(), c.rows);
        for (const auto& row : rows) EXPECT_EQ(row.size(), c.columns);
        EXPECT_EQ(cloth->GetDrawable()->GetPrimitiveCount(), int((c.rows - 1) * (c.columns - 1) * 2));
    }
}

TEST_F(ClothWorld, GeneratedWavesRampTheirAmplitudes) {
    auto cloth = MakeOne<CCloth2D>("CCloth2D", 200, 100, false,
                                   {{"X density", "3"}, {"X const amplitude", "2"}, {"Cloth type", "1"}});
    ASSERT_TRUE(cloth);
    // X incremental amplitude -20: the ramp adds towards the left end.
    const std::vector<SClothPoint>& points = cloth->GetControlPoints();
    ASSERT_EQ(points.size(), 6u);
    const float amplitudes[] = {22, 22, 12, 12, 2, 2};
    const float phases[] = {0, 0, 3.1415927f, 3.1415927f, 6.2831855f, 6.2831855f};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].GetTermValue(0, 0), 0.0f);
        EXPECT_EQ(points[i].GetTermValue(0, 1), 0.0f);
        EXPECT_FLOAT_EQ(points[i].GetTermValue(0, 3), amplitudes[i]);
        EXPECT_EQ(points[i].GetTermValue(0, 4), 10.0f);
        EXPECT_FLOAT_EQ(points[i].GetTermValue(0, 5), phases[i]);
    }
    EXPECT_EQ(points[1].values[1], 100.0f) << "each column's bottom point follows its top one";
}

TEST_F(ClothWorld, AnEditorHierarchyNeverDeforms) {
    auto cloth = MakeOne<CCloth2D>("CCloth2D", 200, 100, true, {{"Time multiplier", "2"}});
    ASSERT_TRUE(cloth);
    for (int i = 0; i < 3; ++i) cloth->Update(0.25f);
    EXPECT_FLOAT_EQ(cloth->GetAnimationTime(), 1.5f) << "the clock keeps running";
    EXPECT_TRUE(cloth->GetCurrentPositions().empty());
    const std::vector<SClothReadVertex> sent = ReadAnimatedVertices(cloth->GetDrawable());
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].x, 0.0f);
    EXPECT_EQ(sent[1].x, 200.0f);
}

TEST_F(ClothWorld, ChangeParamsContinuesTheMotionUntilTheNextEnter) {
    auto cloth = MakeOne<CCloth2D>("CCloth2D", 200, 100);
    ASSERT_TRUE(cloth);
    cloth->Update(0.5f);
    cloth->Update(0.5f);
    const vec2 before = cloth->GetCurrentPositions()[0];
    EXPECT_FLOAT_EQ(before.x, std::sin(1.5f * 1.0f) * 20.0f);
    cloth->ChangeParams("0,0; 10; 2; 0; 0; 0; 0\\n1,0; 5; 1; 0; 0; 0; 0");
    EXPECT_TRUE(cloth->IsIncremental());
    EXPECT_EQ(cloth->GetRelativeDescription(), "0,0; 10; 2; 0; 0; 0; 0\\n1,0; 5; 1; 0; 0; 0; 0");
    cloth->Update(0.5f);
    const vec2 after = cloth->GetCurrentPositions()[0];
    EXPECT_FLOAT_EQ(after.x, before.x + (std::sin(2.0f * 1.5f) - std::sin(2.0f * 1.0f)) * 10.0f)
        << "from where it stood, with the new waves";
    cloth->EnterLocation();
    EXPECT_FALSE(cloth->IsIncremental());
    cloth->Update(0.5f);
    EXPECT_FLOAT_EQ(cloth->GetCurrentPositions()[0].x, std::sin(2.0f * 2.0f) * 10.0f) << "from the rest position";
}

TEST_F(ClothWorld, AZeroSizeStopsTheRebuildAndAHiddenClothStaysStill) {
    auto cloth = MakeOne<CCloth2D>("CCloth2D", 200, 100);
    ASSERT_TRUE(cloth);
    VWSetField(*cloth, "Width", "0");
    ASSERT_TRUE(cloth->GetVertexImage()) << "nothing changes";
    EXPECT_EQ(cloth->GetControlPoints()[1].values[0], 200.0f);
    cloth->SetColor(color{1.0f, 0.5f, 0.25f, 0.75f});
    cloth->PreRender();
    EXPECT_EQ(*cloth->GetDrawable()->GetColor(), (color{1.0f, 0.5f, 0.25f, 0.75f})) << "tinted as a whole";
    cloth->Hide();
    cloth->Update(0.5f);
    EXPECT_TRUE(cloth->GetCurrentPositions().empty());
    cloth->PreRender();
    EXPECT_FALSE(cloth->GetDrawable()->IsVisible());
}

TEST_F(ClothWorld, DescribedPointsAreScaledOrTakenAsPixelsAndKeptInside) {
    auto cloth = MakeOne<CCloth2D>(
        "CCloth2D", 200, 100, false,
        {{"Points DescriptionRelative", "0,0.5; 4\\n1,0.5; 1"}, {"Points Description", "200,0; 3\\n-5,500; 2"}});
    ASSERT_TRUE(cloth);
    const std::vector<SClothPoint>& points = cloth->GetControlPoints();
    ASSERT_EQ(points.size(), 4u);
    const vec2 expected[] = {{0, 50}, {200, 50}, {200, 0}, {0, 100}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].values[0], expected[i].x);
        EXPECT_EQ(points[i].values[1], expected[i].y);
    }
    EXPECT_EQ(points[0].GetTermValue(0, 0), 4.0f);
    EXPECT_EQ(points[3].GetTermValue(0, 0), 2.0f);
    ASSERT_TRUE(cloth->GetVertexImage());
    EXPECT_EQ(cloth->GetVertexImage()->GetRows().size(), 3u);
}

}  // namespace
}  // namespace visualtest
