// The simple cloth: its regular grid, the phases of its inner lines on the
// hierarchy's clock, the count bounds on edit and on load, and the
// editor's stillness.

#include "Core/Source/GameObjects/Visual/SimpleCloth.h"
#include "Core/Source/GameObjects/Visual/VertexImage.h"
#include "Tests/Core/GameObjects/Visual/Cloth/ClothReadBack.h"
#include "Tests/Core/GameObjects/Visual/Support/VisualWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace visualtest {
namespace {

using SimpleClothWorld = VisualWorld;

TEST_F(SimpleClothWorld, TheInnerColumnsSwaySidewaysOneStepOfPhaseApart) {
    std::shared_ptr<CHierarchy> map = NewMap("Banners");
    Add(*map, "CSimpleCloth", "Banner", 300, 90);
    auto cloth = Find<CSimpleCloth>(map, "Banner");
    ASSERT_TRUE(cloth);
    ASSERT_EQ(cloth->GetGridPoints().size(), 8u) << "(3 + 1) x (1 + 1)";
    EXPECT_EQ(cloth->GetGridPoints()[3], (vec2{300, 0}));
    EXPECT_EQ(cloth->GetGridPoints()[7], (vec2{300, 90}));
    ASSERT_TRUE(cloth->GetVertexImage());
    EXPECT_EQ(cloth->GetDrawable()->GetPrimitiveCount(), 6) << "three quads";

    map->Update(0.75f);
    map->Update(0.5f);
    const float t = map->GetTime();
    ASSERT_FLOAT_EQ(t, 1.25f);
    const std::vector<vec2>& moved = cloth->GetDeformedPoints();
    ASSERT_EQ(moved.size(), 8u);
    const float pi = 3.1415927f;
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const vec2* line = &moved[size_t(row) * 4];
        EXPECT_EQ(line[0].x, 0.0f) << "the border columns never move";
        EXPECT_EQ(line[3].x, 300.0f);
        EXPECT_FLOAT_EQ(line[1].x, 100.0f + std::sin(t + 137.0f * pi / 180.0f) * 0.1f * 100.0f);
        EXPECT_FLOAT_EQ(line[2].x, 200.0f + std::sin(t + 274.0f * pi / 180.0f) * 0.1f * 100.0f);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(line[i].y, row * 90.0f) << "one row: nothing moves vertically";
    }
    const std::vector<SClothReadVertex> sent = ReadAnimatedVertices(cloth->GetDrawable());
    ASSERT_EQ(sent.size(), 12u);
    EXPECT_FLOAT_EQ(sent[1].x, moved[1].x) << "the first quad's top right corner";
    EXPECT_FLOAT_EQ(sent[1].u, 1.0f / 3.0f);
}

TEST_F(SimpleClothWorld, InnerRowsSwayUpAndDown) {
    std::shared_ptr<CHierarchy> map = NewMap("Curtains");
    Add(*map, "CSimpleCloth", "Curtain", 100, 200, {{"Rows Count", "2"}, {"Row Amplitude", "0.5"}});
    auto cloth = Find<CSimpleCloth>(map, "Curtain");
    ASSERT_TRUE(cloth);
    map->Update(2.0f);
    const std::vector<vec2>& moved = cloth->GetDeformedPoints();
    ASSERT_EQ(moved.size(), 12u);
    const float expected = 100.0f + std::sin(2.0f + 137.0f * 3.1415927f / 180.0f) * 0.5f * 100.0f;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(moved[4 + size_t(i)].y, expected) << i;
    EXPECT_EQ(moved[0].y, 0.0f);
    EXPECT_EQ(moved[8].y, 200.0f);
}

TEST_F(SimpleClothWorld, CountsAreClampedWhenEditedAndWhenLoaded) {
    auto cloth = MakeOne<CSimpleCloth>("CSimpleCloth", 300, 90);
    ASSERT_TRUE(cloth);
    VWStoreField(*cloth, "Rows Count", "0");
    VWSetField(*cloth, "Columns Count", "12");
    EXPECT_EQ(cloth->GetColumnsCount(), 8u);
    EXPECT_EQ(cloth->GetRowsCount(), 1u) << "both at once";
    EXPECT_EQ(cloth->GetGridPoints().size(), 18u);

    std::shared_ptr<CHierarchy> built = NewMap("Stored");
    HierarchyObjectPtr made = Add(*built, "CSimpleCloth", "Flag", 300, 90);
    VWStoreField(*CHierarchyObject::From(made), "Columns Count", "0");
    VWStoreField(*CHierarchyObject::From(made), "Rows Count", "40");
    TestSupport::LogCapture log;
    auto loaded = Find<CSimpleCloth>(WriteAndLoad(built, "stored.morlmap"), "Flag");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetColumnsCount(), 1u);
    EXPECT_EQ(loaded->GetRowsCount(), 8u);
    EXPECT_TRUE(log.Has('w', "Simple cloth Flag: 0 columns and 40 rows are outside [1, 8], 1 and 8 are used"))
        << testing::PrintToString(log.Messages('w'));
    for (const vec2& p : loaded->GetGridPoints()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(SimpleClothWorld, AnEditorHierarchyNeverDeforms) {
    std::shared_ptr<CHierarchy> map = NewMap("Editing", true);
    Add(*map, "CSimpleCloth", "Banner", 300, 90);
    auto cloth = Find<CSimpleCloth>(map, "Banner");
    ASSERT_TRUE(cloth);
    map->Update(1.0f);
    EXPECT_EQ(cloth->GetDeformedPoints(), cloth->GetGridPoints());
    const std::vector<SClothReadVertex> sent = ReadAnimatedVertices(cloth->GetDrawable());
    ASSERT_EQ(sent.size(), 12u);
    EXPECT_EQ(sent[1].x, 100.0f);
}

}  // namespace
}  // namespace visualtest
