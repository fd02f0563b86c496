// The walk graph's debug drawing, recorded by the null renderer's debug
// overlay while the debug-helper bit is set.

#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Core/GameObjects/PointClick/Graph/GraphWorld.h"

#include <gtest/gtest.h>

namespace graphtest {
namespace {

struct SLine {
    zk::vec2 from;
    zk::vec2 to;
    zk::color lineColor;
};

zk::color Rgb(int r, int g, int b, float a) { return zk::color{r / 255.0f, g / 255.0f, b / 255.0f, a}; }

void ExpectLines(const std::vector<zk::CGfxRenderer::SDebugLine>& drawn, const std::vector<SLine>& expected) {
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(drawn[i].from.x, expected[i].from.x) << i;
        EXPECT_FLOAT_EQ(drawn[i].from.y, expected[i].from.y) << i;
        EXPECT_FLOAT_EQ(drawn[i].to.x, expected[i].to.x) << i;
        EXPECT_FLOAT_EQ(drawn[i].to.y, expected[i].to.y) << i;
        EXPECT_FLOAT_EQ(drawn[i].lineColor.r, expected[i].lineColor.r) << i;
        EXPECT_FLOAT_EQ(drawn[i].lineColor.g, expected[i].lineColor.g) << i;
        EXPECT_FLOAT_EQ(drawn[i].lineColor.b, expected[i].lineColor.b) << i;
        EXPECT_FLOAT_EQ(drawn[i].lineColor.a, expected[i].lineColor.a) << i;
    }
}

class WalkGraphDebugDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddNodes({{"A", 100.4f, 50.6f}, {"B", 300, 50}});
        world.AddConnections({{"AB", "A", "B", false}});
        ASSERT_TRUE(world.Load());
        renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::GetRenderer());
        ASSERT_TRUE(renderer);
        renderer->ClearDebugDrawing();
    }
    void TearDown() override { zk::ClearDebugHelperFlags(1); }

    GraphWorld world;
    std::shared_ptr<zk::CGfxRenderer> renderer;
};

TEST_F(WalkGraphDebugDrawing, ANodeDrawsARoundedDiamondFaintWhenInactiveAndPinkWithoutInput) {
    zk::SetDebugHelperFlags(1);
    std::shared_ptr<zk::CGraphNode> a = world.Node("A");
    a->Update(0.016f);
    const zk::color yellow = Rgb(251, 185, 23, 1.0f);
    ExpectLines(renderer->GetDebugLines(), {{{110, 51}, {100, 61}, yellow},
                                            {{100, 61}, {90, 51}, yellow},
                                            {{90, 51}, {100, 41}, yellow},
                                            {{100, 41}, {110, 51}, yellow}});
    renderer->ClearDebugDrawing();
    a->m_Active = false;
    a->SetNoInput(true);
    a->Update(0.016f);
    ASSERT_EQ(renderer->GetDebugLines().size(), 4u);
    const zk::color pink = Rgb(246, 101, 171, 0.3f);
    ExpectLines({renderer->GetDebugLines()[0]}, {{{110, 51}, {100, 61}, pink}});
}

TEST_F(WalkGraphDebugDrawing, AConnectionDrawsThreeSectionsColouredByItsEndsAndDirection) {
    zk::SetDebugHelperFlags(1);
    world.Node("B")->m_Active = false;
    world.Connection("AB")->Update(0.016f);
    const zk::vec2 from{100.4f, 50.6f}, to{300, 50};
    const zk::vec2 quarter{from.x + (to.x - from.x) * 0.25f, from.y + (to.y - from.y) * 0.25f};
    const zk::vec2 threeQuarters{from.x + (to.x - from.x) * 0.75f, from.y + (to.y - from.y) * 0.75f};
    ExpectLines(renderer->GetDebugLines(), {{from, quarter, Rgb(76, 196, 23, 1.0f)},
                                            {quarter, threeQuarters, Rgb(21, 137, 255, 1.0f)},
                                            {threeQuarters, to, Rgb(246, 34, 23, 0.3f)}});
    renderer->ClearDebugDrawing();
    world.Connection("AB")->m_Bidirectional = true;
    world.Connection("AB")->m_Active = false;
    world.Connection("AB")->Update(0.016f);
    ASSERT_EQ(renderer->GetDebugLines().size(), 3u);
    EXPECT_FLOAT_EQ(renderer->GetDebugLines()[1].lineColor.a, 0.3f);
    EXPECT_FLOAT_EQ(renderer->GetDebugLines()[2].lineColor.r, 76 / 255.0f);
}

TEST_F(WalkGraphDebugDrawing, NothingIsDrawnWithoutTheDebugHelperBit) {
    zk::ClearDebugHelperFlags(0xFFFFFFFFu);
    zk::SetDebugHelperFlags(2);
    world.Node("A")->Update(0.016f);
    world.Connection("AB")->Update(0.016f);
    EXPECT_TRUE(renderer->GetDebugLines().empty());
}

}  // namespace
}  // namespace graphtest
