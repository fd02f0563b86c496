// The chart drawable: its ring of samples, the vertex and index data it
// builds in the pooled buffers (read back from the null back end), and a
// chart drawn in a frame.

#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"

#include "NewRenderer/Source/Interfaces/2D/GfxChart2D.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"

namespace rendertest {
namespace {

using Vertex = zk::CGfxChart2D::SVertex;

class ChartTest : public RendererTest {
protected:
    std::shared_ptr<zk::CGfxChart2D> MakeChart(uint32_t series, uint32_t rows) {
        auto chart = std::dynamic_pointer_cast<zk::CGfxChart2D>(m_Renderer->CreateChart2D());
        chart->InitSeries(series, rows);
        chart->LoadResources();
        return chart;
    }
    static std::vector<Vertex> ReadVertices(const zk::CGfxChart2D& chart) {
        const zk::CGfxBufferHandle& range = chart.GetVertexRange();
        auto buffer = range.GetVertexBuffer();
        if (!buffer) return {};
        const auto* data = static_cast<const Vertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
        std::vector<Vertex> vertices(data, data + range.GetCount());
        buffer->Unlock();
        return vertices;
    }
    static std::vector<uint16_t> ReadIndices(const zk::CGfxChart2D& chart) {
        const zk::CGfxBufferHandle& range = chart.GetIndexRange();
        auto buffer = range.GetIndexBuffer();
        if (!buffer) return {};
        const uint16_t* data = buffer->Lock16(range.GetOffset(), range.GetCount());
        std::vector<uint16_t> indices(data, data + range.GetCount());
        buffer->Unlock();
        return indices;
    }
    zk::IRenderer* LowLevel() { return zk::CGfxRenderer::GetLowLevelRenderer(); }
};

TEST_F(ChartTest, SamplesBecomeColumnsFromTheBottom) {
    struct Case {
        bool stacked;
        float secondTop, secondBase;
    };
    const Case cases[] = {{true, 50.0f, 100.0f}, {false, 150.0f, 200.0f}};
    for (const Case& c : cases) {
        auto chart = MakeChart(2, 10);
        chart->SetStacked(c.stacked);
        chart->SetValue(0, 30);
        chart->SetValue(1, 15);
        chart->SetSeriesColor(1, zk::color{1.0f, 0.5f, 0.0f, 0.5f});
        chart->Advance(1);  // the row just written becomes the newest
        ASSERT_TRUE(chart->PrepareRender(LowLevel()));
        const std::vector<Vertex> vertices = ReadVertices(*chart);
        ASSERT_EQ(vertices.size(), 64u);  // 4 x 6 bands + 2 x 10 rows x 2 series
        // The newest row is drawn last, at the right edge.
        const size_t newest = 24 + 2 * 2 * 9;
        EXPECT_EQ(vertices[newest].x, 300.0f);
        EXPECT_EQ(vertices[newest].y, 100.0f);  // 30 of 60 on 200 units
        EXPECT_EQ(vertices[newest + 1].y, 200.0f);
        EXPECT_EQ(vertices[newest + 2].y, c.secondTop);
        EXPECT_EQ(vertices[newest + 3].y, c.secondBase);
        EXPECT_EQ(vertices[newest + 2].color, 0x7FFF7F00u);
        EXPECT_EQ(vertices[newest].color, 0xFFFFFFFFu);
        // The oldest row starts at the left edge with zero samples.
        EXPECT_EQ(vertices[24].x, 0.0f);
        EXPECT_EQ(vertices[24].y, 200.0f);
        // Bands overlap their neighbours by one unit.
        EXPECT_EQ(vertices[0].color, zk::CGfxChart2D::kBandColor);
        EXPECT_EQ(vertices[2].y, 200.0f / 6.0f + 1.0f);
        EXPECT_EQ(vertices[4].y, 200.0f / 6.0f);
        EXPECT_EQ(chart->GetIndexCount(), 144);
        EXPECT_FALSE(chart->GetVertexRange().IsDirty());
        EXPECT_FALSE(chart->GetIndexRange().IsDirty());
    }
}

TEST_F(ChartTest, AdvanceCopiesTheCurrentRowIntoTheRowsItSkips) {
    auto chart = MakeChart(2, 5);
    chart->SetValue(0, 7);
    chart->SetValue(1, 9);
    EXPECT_TRUE(chart->Advance(3));
    EXPECT_EQ(chart->GetHead(), 3);
    for (uint32_t row : {0u, 1u, 2u}) {
        EXPECT_EQ(chart->GetValue(row, 0), 7) << row;
        EXPECT_EQ(chart->GetValue(row, 1), 9) << row;
    }
    EXPECT_EQ(chart->GetValue(3, 0), 0);
    chart->Advance(1);  // no copy: row 4 keeps what it had
    EXPECT_EQ(chart->GetHead(), 4);
    EXPECT_EQ(chart->GetValue(4, 0), 0);
    chart->Advance(2);
    EXPECT_EQ(chart->GetHead(), 1);
    EXPECT_EQ(chart->GetValue(0, 0), 0);  // row 4 copied into row 0
}

TEST_F(ChartTest, BadSeriesAndEmptyRingsAreRefusedSafely) {
    auto chart = MakeChart(2, 10);
    EXPECT_FALSE(chart->SetValue(2, 1));
    EXPECT_FALSE(chart->SetSeriesColor(5, zk::color{0, 0, 0, 1}));
    EXPECT_EQ(chart->GetSeriesColor(5), zk::color{});
    EXPECT_FALSE(chart->Render(LowLevel()));  // nothing built yet
    auto empty = MakeChart(3, 0);
    EXPECT_TRUE(empty->Advance(4));  // no ring: nothing moves
    EXPECT_EQ(empty->GetHead(), 0);
    EXPECT_EQ(empty->GetIndexCount(), 36);  // the bands alone
    EXPECT_TRUE(empty->PrepareRender(LowLevel()));
    EXPECT_EQ(ReadIndices(*empty).size(), 36u);
}

TEST_F(ChartTest, BandCountChangeRebuildsBothAndIndicesAreAbsoluteInThePool) {
    auto first = MakeChart(1, 2);
    auto chart = MakeChart(2, 10);
    first->PrepareRender(LowLevel());
    chart->PrepareRender(LowLevel());
    const int base = chart->GetVertexRange().GetOffset();
    ASSERT_GT(base, 0);  // placed after the first chart in the same pool
    std::vector<uint16_t> indices = ReadIndices(*chart);
    ASSERT_EQ(indices.size(), 144u);
    EXPECT_EQ(indices[0], base + 0);
    EXPECT_EQ(indices[3], base + 2);
    EXPECT_EQ(indices[36], base + 25);  // first area: (f + 1, g + 1, f) with f = 24, g = 28
    EXPECT_EQ(indices[37], base + 29);
    EXPECT_EQ(indices[38], base + 24);

    chart->SetBandCount(4);
    EXPECT_TRUE(chart->GetVertexRange().IsDirty());
    EXPECT_TRUE(chart->GetIndexRange().IsDirty());
    chart->PrepareRender(LowLevel());
    EXPECT_EQ(chart->GetPrimitiveCount(), 8 + 2 * 9 * 2);
    indices = ReadIndices(*chart);
    ASSERT_EQ(indices.size(), 6u * (18 + 4));
    const int moved = chart->GetVertexRange().GetOffset();
    EXPECT_EQ(indices[24], moved + 17);  // the first area now follows 4 bands
    EXPECT_EQ(ReadVertices(*chart).size(), 56u);
}

TEST_F(ChartTest, ReleaseAndRebuildAroundAReset) {
    auto chart = MakeChart(1, 4);
    chart->SetValue(0, 60);
    chart->PrepareRender(LowLevel());
    chart->ReleaseBuffers();
    EXPECT_FALSE(chart->GetVertexRange().HasValidVertices());
    EXPECT_TRUE(chart->GetIndexRange().IsDirty());
    chart->RebuildBuffers();
    EXPECT_EQ(ReadVertices(*chart).back().y, 200.0f);
    EXPECT_EQ(ReadVertices(*chart)[24].y, 0.0f);  // the head row, oldest, at full height
    EXPECT_TRUE(chart->ReloadBuffers());
    EXPECT_TRUE(chart->GetVertexRange().IsDirty());
    chart->UnloadResources();
    EXPECT_FALSE(chart->GetIndexRange().HasValidIndices());
    chart->RebuildBuffers();  // not loaded: nothing
    EXPECT_FALSE(chart->GetVertexRange().HasValidVertices());
}

TEST_F(ChartTest, AChartInASceneIsGatheredSortedPreparedAndDrawnInOnePass) {
    std::vector<DrawRecord> log;
    auto before = MakeDrawable("before", 1, 6, &log);
    auto after = MakeDrawable("after", 1, 8, &log);
    auto chart = MakeChart(1, 3);
    chart->SetValue(0, 30);
    chart->Advance(1);
    chart->SetOrder(5);
    chart->SetColor(zk::color{1, 1, 1, 0});  // the chart ignores its tint's alpha
    zk::matrix4 place;
    place.m[12] = 40.0f;
    place.m[13] = 25.0f;
    chart->SetTransform(place);
    auto scene = std::dynamic_pointer_cast<zk::CGfxScene2D>(m_Renderer->CreateScene2D());
    for (const std::shared_ptr<zk::IGfxObject>& object :
         {std::static_pointer_cast<zk::IGfxObject>(after), std::static_pointer_cast<zk::IGfxObject>(chart),
          std::static_pointer_cast<zk::IGfxObject>(before)})
        scene->AddObject(object);
    zk::SRenderPass pass;
    pass.scenes.push_back(scene);
    ASSERT_TRUE(m_Renderer->AddRenderPass(pass));
    // The chart's draw leaves its world transformation on the back end; the
    // recording drawables set none.
    zk::IRenderer* renderer = LowLevel();
    renderer->EnableZBuffer(true);
    ASSERT_TRUE(m_Renderer->Render());
    EXPECT_EQ(Names(log), (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(renderer->GetWorldTransform(), place);
    EXPECT_TRUE(renderer->IsZBufferEnabled());  // restored after drawing
    const std::vector<Vertex> vertices = ReadVertices(*chart);
    ASSERT_EQ(vertices.size(), 30u);
    EXPECT_EQ(vertices[28].x, 300.0f);
    EXPECT_EQ(vertices[28].y, 100.0f);
    EXPECT_FALSE(chart->GetVertexRange().IsDirty());
}

}  // namespace
}  // namespace rendertest
