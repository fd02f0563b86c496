// The custom mesh drawable over the null back end: build and edit modes,
// the upload read back from the pooled buffers, refused indices, and the
// draw states it restores.

#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderList.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"
#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"

#include <gtest/gtest.h>

namespace rendertest {
namespace {

using zk::TestSupport::LogCapture;

class CustomMeshTest : public RendererTest {
protected:
    std::shared_ptr<zk::CGfxCustom2D> Mesh() {
        auto mesh = std::dynamic_pointer_cast<zk::CGfxCustom2D>(m_Renderer->CreateCustom2D());
        mesh->LoadResources();
        return mesh;
    }
    static zk::IRenderer* LowLevel() { return zk::CGfxRenderer::GetLowLevelRenderer(); }
    static std::vector<zk::CGfxCustom2D::SVertex> Vertices(const zk::CGfxCustom2D& mesh) {
        const zk::CGfxBufferHandle& range = mesh.GetVertexRange();
        auto buffer = range.GetVertexBuffer();
        if (!buffer) return {};
        const auto* data =
            static_cast<const zk::CGfxCustom2D::SVertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
        std::vector<zk::CGfxCustom2D::SVertex> out(data, data + range.GetCount());
        buffer->Unlock();
        return out;
    }
    static std::vector<uint16_t> Indices(const zk::CGfxCustom2D& mesh) {
        const zk::CGfxBufferHandle& range = mesh.GetIndexRange();
        auto buffer = range.GetIndexBuffer();
        if (!buffer) return {};
        const uint16_t* data = buffer->Lock16(range.GetOffset(), range.GetCount());
        std::vector<uint16_t> out(data, data + range.GetCount());
        buffer->Unlock();
        return out;
    }
};

TEST_F(CustomMeshTest, BuildModeRules) {
    auto mesh = Mesh();
    ASSERT_TRUE(mesh->Begin(2));
    EXPECT_FALSE(mesh->Begin(1));  // already building
    EXPECT_TRUE(mesh->End());
    ASSERT_TRUE(mesh->Begin(3));  // keeps the line list
    EXPECT_EQ(2, mesh->GetPrimitiveType());
    mesh->AddQuad(0, 1, 2, 3);
    EXPECT_EQ(std::vector<uint16_t>({0, 1, 2, 0, 2, 3}), mesh->GetIndices());
    EXPECT_EQ(3, mesh->GetPrimitiveCount());
    EXPECT_TRUE(mesh->End());
    ASSERT_TRUE(mesh->Begin(1));
    mesh->AddQuad(0, 1, 2, 3);
    EXPECT_EQ(2, mesh->GetPrimitiveCount());
    // Three positions and two colours: refused and emptied, still building.
    mesh->AddVertex(0, 0);
    mesh->AddVertex(1, 0);
    mesh->AddVertex(zk::vec3{0, 1, 0});
    mesh->AddColor({1, 1, 1, 1});
    mesh->AddColor({1, 1, 1, 1});
    EXPECT_FALSE(mesh->End());
    EXPECT_TRUE(mesh->GetPositions().empty());
    EXPECT_TRUE(mesh->GetIndices().empty());
    EXPECT_TRUE(mesh->IsBuilding());
    // Elements outside both modes are ignored.
    EXPECT_TRUE(mesh->End());
    mesh->AddVertex(5, 5);
    EXPECT_TRUE(mesh->GetPositions().empty());
}

TEST_F(CustomMeshTest, UploadReadsBackFromThePools) {
    auto mesh = Mesh();
    mesh->SetColor({1.0f, 0.5f, 0.0f, 0.5f});
    ASSERT_TRUE(mesh->Begin(1));
    mesh->AddVertex(0, 0, 0);
    mesh->AddVertex(10, 0, 0);
    mesh->AddVertex(10, 10, 0);
    mesh->AddVertex(0, 10, 0);
    mesh->AddUV(0, 0);
    mesh->AddUV(1, 0);
    mesh->AddUV(1, 1);
    mesh->AddUV(0, 1);
    mesh->AddQuad(0, 1, 2, 3);
    ASSERT_TRUE(mesh->End());  // no colours: white, times the tint
    ASSERT_TRUE(mesh->PrepareRender(LowLevel()));
    EXPECT_FALSE(mesh->IsDirty());
    const auto vertices = Vertices(*mesh);
    ASSERT_EQ(4u, vertices.size());
    EXPECT_EQ(10.0f, vertices[2].x);
    EXPECT_EQ(10.0f, vertices[2].y);
    EXPECT_EQ(1.0f, vertices[2].u);
    EXPECT_EQ(0.0f, vertices[2].u2);
    for (const auto& vertex : vertices) EXPECT_EQ(0x7FFF7F00u, vertex.color);
    const int base = mesh->GetVertexRange().GetOffset();
    std::vector<uint16_t> expected;
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) expected.push_back(uint16_t(base + i));
    EXPECT_EQ(expected, Indices(*mesh));
    EXPECT_TRUE(mesh->Render(LowLevel()));

    // Edit mode: overwrites in place, never grows.
    ASSERT_TRUE(mesh->BeginEdit());
    mesh->AddVertex(1, 1);
    mesh->AddVertex(2, 2);
    mesh->AddVertex(3, 3);
    mesh->AddVertex(4, 4);
    mesh->AddVertex(5, 5);  // a fifth on four: dropped
    mesh->AddTriangle(3, 2, 1);
    mesh->AddTriangle(0, 0, 0);
    mesh->AddTriangle(1, 1, 1);  // no room left: dropped
    ASSERT_TRUE(mesh->EndEdit());
    EXPECT_EQ(4u, mesh->GetPositions().size());
    EXPECT_EQ(std::vector<uint16_t>({3, 2, 1, 0, 0, 0}), mesh->GetIndices());
    ASSERT_TRUE(mesh->PrepareRender(LowLevel()));
    EXPECT_EQ(4.0f, Vertices(*mesh)[3].x);
}

TEST_F(CustomMeshTest, IndicesPastTheVerticesAreRefused) {
    auto mesh = Mesh();
    ASSERT_TRUE(mesh->Begin(1));
    mesh->AddVertex(0, 0);
    mesh->AddVertex(1, 0);
    mesh->AddVertex(0, 1);
    mesh->AddTriangle(0, 1, 3);  // 3 is at the vertex count
    ASSERT_TRUE(mesh->End());
    LogCapture log;
    EXPECT_FALSE(mesh->UpdateBuffers());
    EXPECT_TRUE(log.Contains("Mesh index 3 names no vertex (3 vertices)"));
    EXPECT_TRUE(mesh->IsDirty());
    EXPECT_FALSE(mesh->GetIndexRange().HasValidIndices());
    EXPECT_TRUE(mesh->PrepareRender(LowLevel()));
    EXPECT_FALSE(mesh->Render(LowLevel()));  // nothing uploaded, nothing drawn
    // Mended, it uploads.
    ASSERT_TRUE(mesh->BeginEdit());
    mesh->AddTriangle(0, 1, 2);
    ASSERT_TRUE(mesh->EndEdit());
    EXPECT_TRUE(mesh->UpdateBuffers());
    EXPECT_TRUE(mesh->Render(LowLevel()));
}

// A listed mesh is gathered by the same rule: the textures switched on or
// off while it is in a scene count at the next gathering.
TEST_F(CustomMeshTest, ListedMeshGatheredByTheRenderableRule) {
    auto mesh = Mesh();
    auto scene = std::make_shared<zk::CGfxScene2D>();
    ASSERT_TRUE(scene->AddObject(std::static_pointer_cast<zk::IGfxObject>(mesh)));
    struct Step {
        const char* name;
        void (*change)(zk::CGfxCustom2D& mesh);
        bool gathered;
    };
    const Step steps[] = {
        {"loaded", [](zk::CGfxCustom2D&) {}, true},
        {"faded out", [](zk::CGfxCustom2D& m) { m.SetColor({1, 1, 1, 0.005f}); }, false},
        {"second texture on", [](zk::CGfxCustom2D& m) { m.EnableTexture2(true); }, true},
        {"first texture off", [](zk::CGfxCustom2D& m) { m.EnableTexture(false); }, false},
        {"first texture on", [](zk::CGfxCustom2D& m) { m.EnableTexture(true); }, true},
        {"second texture off", [](zk::CGfxCustom2D& m) { m.EnableTexture2(false); }, false},
        {"opaque", [](zk::CGfxCustom2D& m) { m.SetAlphaMode(zk::kAlphaOpaque); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(*mesh);
        zk::CGfxRenderList list;
        scene->GatherObjects(list);
        EXPECT_EQ(mesh->IsRenderable(), step.gathered);
        EXPECT_EQ(list.GetEntries().size(), step.gathered ? 1u : 0u);
    }
}

TEST_F(CustomMeshTest, RenderableRuleAndRestoredStates) {
    auto mesh = Mesh();
    mesh->SetColor({1, 1, 1, 0.005f});
    mesh->SetAlphaMode(zk::kAlphaBlended);
    EXPECT_FALSE(mesh->IsRenderable());
    mesh->EnableTexture2(true);
    EXPECT_TRUE(mesh->IsRenderable());

    ASSERT_TRUE(mesh->Begin(1));
    mesh->AddVertex(0, 0);
    mesh->AddVertex(1, 0);
    mesh->AddVertex(0, 1);
    mesh->AddTriangle(0, 1, 2);
    ASSERT_TRUE(mesh->End());
    mesh->SetAlphaMode(zk::kAlphaSubtractive);
    mesh->SetWireframe(true);
    ASSERT_TRUE(mesh->PrepareRender(LowLevel()));
    zk::IRenderer* r = LowLevel();
    const int src = r->GetSrcBlend(), dst = r->GetDstBlend(), op = r->GetBlendOp(), cull = r->GetCullMode();
    int colorOps[4], coords[4];
    bool enabled[4];
    for (uint8_t s = 0; s < 4; ++s)
        colorOps[s] = r->GetColorOp(s), coords[s] = r->GetTexCoordsIndex(s), enabled[s] = r->IsStageEnabled(s);
    EXPECT_TRUE(mesh->Render(r));
    EXPECT_EQ(src, r->GetSrcBlend());
    EXPECT_EQ(dst, r->GetDstBlend());
    EXPECT_EQ(op, r->GetBlendOp());
    EXPECT_EQ(cull, r->GetCullMode());
    EXPECT_EQ(zk::kDrawSolid, r->GetDrawMode());
    for (uint8_t s = 0; s < 4; ++s) {
        EXPECT_EQ(colorOps[s], r->GetColorOp(s));
        EXPECT_EQ(coords[s], r->GetTexCoordsIndex(s));
        EXPECT_EQ(enabled[s], r->IsStageEnabled(s));
    }
}

}  // namespace
}  // namespace rendertest
