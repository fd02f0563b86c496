// Vertex definitions, vertex buffers and index buffers of the device back
// end: layouts and device vertex formats, range refusals, statistics.

#include "Tests/NewRenderer/DirectX9/D3D9TestKit.h"

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Buffers.h"

namespace d3d9test {

TEST_F(D3D9Test, VertexDefinitionsLayTheirComponentsOutAsTheDeviceFormatDoes) {
    ASSERT_TRUE(Start());
    const struct {
        int type;
        uint32_t fvf;
        int stride, normal, diffuse, specular, coords;
    } cases[] = {
        {0x15, gfx9::FVF::XYZ | gfx9::FVF::Diffuse | gfx9::FVF::Tex1, 24, 0, 12, 0, 16},
        {0x0F, gfx9::FVF::XYZ | gfx9::FVF::Normal | gfx9::FVF::Diffuse | gfx9::FVF::Specular, 32, 12, 24, 28, 0},
        {0x25, gfx9::FVF::XYZ | gfx9::FVF::Diffuse | gfx9::FVF::Tex2, 32, 0, 12, 0, 16},
        {0x35, gfx9::FVF::XYZ | gfx9::FVF::Diffuse, 16, 0, 12, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::shared_ptr<zk::IVertexDef> definition = renderer->GetVertexDef(c.type);
        auto* device = dynamic_cast<zk::cD3D9VertexDef*>(definition.get());
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->GetFVF(), c.fvf);
        EXPECT_EQ(gfx9::FvfStride(c.fvf), uint32_t(c.stride));
        EXPECT_EQ(definition->GetStride(), c.stride);
        EXPECT_EQ(definition->GetOffset(zk::kVertexNormal), c.normal);
        EXPECT_EQ(definition->GetOffset(zk::kVertexDiffuse), c.diffuse);
        EXPECT_EQ(definition->GetOffset(zk::kVertexSpecular), c.specular);
        EXPECT_EQ(definition->GetOffset(zk::kVertexTex1), c.coords);
        EXPECT_EQ(renderer->GetVertexDef(c.type), definition);
    }
}

TEST_F(D3D9Test, BufferWritesPastTheEndAreRefusedAndTheStatisticsCountTheBytes) {
    ASSERT_TRUE(Start());
    const int32_t liveBefore = renderer->GetCurrentFrameStatistics().vertexBuffers.liveBytes;
    std::shared_ptr<zk::IVertexBuffer> buffer = renderer->CreateVertexBuffer(zk::kVertexType2D, 100);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(renderer->GetCurrentFrameStatistics().vertexBuffers.liveBytes, liveBefore + 2400);
    std::vector<uint8_t> data(10 * 24, 7);
    EXPECT_FALSE(buffer->Write(95, 10, data.data()));
    EXPECT_TRUE(buffer->Write(95, 5, data.data()));
    EXPECT_EQ(buffer->Lock(96, 5), nullptr);
    EXPECT_FALSE(renderer->CreateVertexBuffer(zk::kVertexType2D, 0));
    EXPECT_FALSE(renderer->CreateVertexBuffer(nullptr, 4));

    std::shared_ptr<zk::IIndexBuffer> wide = renderer->CreateIndexBuffer(12, true);
    ASSERT_TRUE(wide);
    const uint16_t narrow[3] = {1, 2, 3};
    EXPECT_FALSE(wide->Write16(0, 3, narrow));
    const uint32_t indices[3] = {4, 5, 6};
    EXPECT_TRUE(wide->Write32(9, 3, indices));
    EXPECT_FALSE(wide->Write32(10, 3, indices));
    EXPECT_EQ(renderer->GetCurrentFrameStatistics().indexBuffers.liveBytes, 48);
    buffer.reset();
    EXPECT_EQ(renderer->GetCurrentFrameStatistics().vertexBuffers.liveBytes, liveBefore);
}

TEST_F(D3D9Test, ManagedBuffersKeepTheirContentsAcrossADeviceReset) {
    ASSERT_TRUE(Start());
    std::shared_ptr<zk::IVertexBuffer> buffer = renderer->CreateVertexBuffer(zk::kVertexType2D, 4);
    std::shared_ptr<zk::IIndexBuffer> indices = renderer->CreateIndexBuffer(6, false);
    ASSERT_TRUE(buffer && indices);
    std::vector<uint8_t> data(4 * 24);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i);
    ASSERT_TRUE(buffer->Write(0, 4, data.data()));
    const uint16_t quad[6] = {0, 1, 2, 2, 1, 3};
    ASSERT_TRUE(indices->Write16(0, 6, quad));
    ASSERT_TRUE(renderer->Resize(kWidth * 2, kHeight));  // a reset
    const auto* read = static_cast<const uint8_t*>(buffer->Lock(0, 4));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(read, read + data.size()), data);
    buffer->Unlock();
    const uint16_t* readIndices = indices->Lock16(0, 6);
    ASSERT_NE(readIndices, nullptr);
    EXPECT_EQ(std::vector<uint16_t>(readIndices, readIndices + 6), std::vector<uint16_t>(quad, quad + 6));
    indices->Unlock();
}

TEST_F(D3D9Test, AnIndexedQuadDrawsThroughTheIndexBuffer) {
    ASSERT_TRUE(Start());
    std::shared_ptr<zk::IRenderTarget> target = renderer->CreateRenderTexture(16, 16, "indexed");
    ASSERT_TRUE(target);
    renderer->SetRenderTarget(target);
    UsePixelSpace(16, 16);
    renderer->SetColorOp(0, zk::kStageOpSelectArg2);
    renderer->SetClearColor(zk::color{0, 0, 0, 1});
    std::shared_ptr<zk::IVertexBuffer> buffer = renderer->CreateVertexBuffer(zk::kVertexType2D, 4);
    std::shared_ptr<zk::IIndexBuffer> indices = renderer->CreateIndexBuffer(6, false);
    const SpriteVertex corners[4] = {{0, 0, 0, 0xFF00FF00, 0, 0},
                                     {8, 0, 0, 0xFF00FF00, 0, 0},
                                     {0, 8, 0, 0xFF00FF00, 0, 0},
                                     {8, 8, 0, 0xFF00FF00, 0, 0}};
    const uint16_t quad[6] = {0, 1, 2, 2, 1, 3};
    ASSERT_TRUE(buffer->Write(0, 4, corners));
    ASSERT_TRUE(indices->Write16(0, 6, quad));
    ASSERT_TRUE(renderer->BeginScene());
    renderer->Clear(true, false);
    renderer->SetVertexBuffer(buffer);
    renderer->SetIndexBuffer(indices);
    renderer->RenderIndexed(zk::kPrimitiveTriangleList, 0, 4, 3, 2);  // 3 + 6 > 6: refused
    renderer->RenderIndexed(zk::kPrimitiveTriangleList, 0, 4, 0, 2);
    ASSERT_TRUE(renderer->EndScene());
    renderer->SetRenderTarget(nullptr);
    const std::vector<uint32_t> pixels = Read(target);
    EXPECT_EQ(Rgb(pixels[3 * 16 + 3]), 0x00FF00u);
    EXPECT_EQ(Rgb(pixels[12 * 16 + 12]), 0x000000u);
}

}  // namespace d3d9test
