// The particle drawable over the null back end: capacity steps, corner
// positions and colours read back from the pooled buffers, indices, and the
// draw of an empty emitter.

#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxParticleEmitter2D.h"
#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rendertest {
namespace {

zk::SGfxParticle Particle(float x, float y, float w, float h, zk::color c = {1, 1, 1, 1}, float rotation = 0) {
    return {x, y, 0, rotation, w, h, c.r, c.g, c.b, c.a, 0, 0, 1, 1};
}

class ParticleTest : public RendererTest {
protected:
    std::shared_ptr<zk::CGfxParticleEmitter2D> Emitter() {
        auto emitter = std::dynamic_pointer_cast<zk::CGfxParticleEmitter2D>(m_Renderer->CreateParticleEmitter2D());
        emitter->LoadResources();
        return emitter;
    }
    static zk::IRenderer* LowLevel() { return zk::CGfxRenderer::GetLowLevelRenderer(); }
};

TEST_F(ParticleTest, CapacityStepsOfThirty) {
    auto emitter = Emitter();
    EXPECT_EQ(120, emitter->GetVertexRange().GetCount());
    EXPECT_EQ(180, emitter->GetIndexRange().GetCount());
    EXPECT_TRUE(emitter->Render(LowLevel()));  // no particles: nothing drawn
    struct Step {
        size_t count;
        int capacity;
    } steps[] = {{29, 30}, {30, 60}, {59, 60}, {60, 90}, {59, 60}};
    for (const Step& step : steps) {
        emitter->SetParticles(std::vector<zk::SGfxParticle>(step.count, Particle(0, 0, 1, 1)));
        ASSERT_TRUE(emitter->PrepareRender(LowLevel()));
        EXPECT_EQ(step.capacity * 4, emitter->GetVertexRange().GetCount()) << step.count;
        EXPECT_EQ(step.capacity * 6, emitter->GetIndexRange().GetCount()) << step.count;
        EXPECT_TRUE(emitter->Render(LowLevel()));
    }
}

TEST_F(ParticleTest, CornersColoursAndIndices) {
    auto emitter = Emitter();
    emitter->SetColor({1, 1, 1, 0.5f});
    emitter->SetParticles(
        {Particle(100, 50, 10, 4, {1, 0.5f, 0, 1}), Particle(0, 0, 2, 2, {1, 1, 1, 1}, 1.5707963267948966f)});
    ASSERT_TRUE(emitter->PrepareRender(LowLevel()));
    const zk::CGfxBufferHandle& range = emitter->GetVertexRange();
    auto buffer = range.GetVertexBuffer();
    const auto* v = static_cast<const zk::SClipVertex*>(buffer->Lock(range.GetOffset(), 8));
    const float corners[4][2] = {{95, 48}, {105, 48}, {95, 52}, {105, 52}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(corners[k][0], v[k].x) << k;
        EXPECT_FLOAT_EQ(corners[k][1], v[k].y) << k;
        EXPECT_EQ(0x7FFF7F00u, v[k].color);
        EXPECT_EQ(uvs[k][0], v[k].u);
        EXPECT_EQ(uvs[k][1], v[k].v);
    }
    // A quarter turn: the first corner (-1, -1) goes to (1, -1).
    EXPECT_NEAR(1.0f, v[4].x, 1e-6f);
    EXPECT_NEAR(-1.0f, v[4].y, 1e-6f);
    buffer->Unlock();
    const zk::CGfxBufferHandle& indexRange = emitter->GetIndexRange();
    const uint16_t* indices = indexRange.GetIndexBuffer()->Lock16(indexRange.GetOffset(), 12);
    const int base = range.GetOffset();
    const int expected[12] = {0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(base + expected[i], indices[i]) << i;
    indexRange.GetIndexBuffer()->Unlock();
    // A new tint alone rebuilds the colours.
    emitter->SetColor({1, 1, 1, 1});
    ASSERT_TRUE(emitter->PrepareRender(LowLevel()));
    v = static_cast<const zk::SClipVertex*>(buffer->Lock(range.GetOffset(), 1));
    EXPECT_EQ(0xFFFF7F00u, v[0].color);
    buffer->Unlock();
}

TEST_F(ParticleTest, UnloadedEmitterWithParticlesDoesNotDraw) {
    auto emitter = std::dynamic_pointer_cast<zk::CGfxParticleEmitter2D>(m_Renderer->CreateParticleEmitter2D());
    emitter->SetParticles({Particle(0, 0, 1, 1)});
    EXPECT_FALSE(emitter->Render(LowLevel()));
}

}  // namespace
}  // namespace rendertest
