// Textures made from descriptions, render-target textures, locking, and the
// sizes a power-of-two device gives them.

#include "Tests/NewRenderer/DirectX9/D3D9TestKit.h"

namespace d3d9test {

using zk::TestSupport::LogCapture;

TEST_F(D3D9Test, APictureOfOtherSidesOnAPowerOfTwoDeviceGetsAPaddedTextureFilledRowByRow) {
    Plan().pow2TexturesOnly = true;
    ASSERT_TRUE(Start());
    EXPECT_FALSE(renderer->SupportsNPOT());
    std::vector<uint32_t> pixels(100 * 60);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | uint32_t(i);
    std::shared_ptr<zk::ITexture> texture = renderer->CreateTexture(
        zk::STextureDesc{pixels.data(), int32_t(pixels.size() * 4), zk::kTexFormatArgb, 100, 60, 0});
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetWidth(), 128);
    EXPECT_EQ(texture->GetHeight(), 64);
    EXPECT_EQ(texture->GetMemorySize(), 128 * 64 * 4);
    uint16_t pitch = 0;
    const auto* texels = static_cast<const uint8_t*>(texture->Lock(pitch));
    ASSERT_NE(texels, nullptr);
    EXPECT_EQ(pitch, 128 * 4);
    for (int row : {0, 1, 30, 59}) {
        const auto* line = reinterpret_cast<const uint32_t*>(texels + size_t(row) * pitch);
        EXPECT_EQ(std::vector<uint32_t>(line, line + 100),
                  std::vector<uint32_t>(pixels.begin() + row * 100, pixels.begin() + row * 100 + 100))
            << row;
    }
    EXPECT_TRUE(texture->Unlock());
    EXPECT_FALSE(texture->Unlock());
}

TEST_F(D3D9Test, RefusedDescriptionsSayWhy) {
    ASSERT_TRUE(Start());
    LogCapture log;
    EXPECT_FALSE(renderer->CreateTexture(zk::STextureDesc{nullptr, 0, zk::kTexFormatDxt1, 64, 64, 0}));
    EXPECT_TRUE(log.Has('e', "Can't create compressed texture without data !"));
    const std::vector<uint8_t> blocks(8 * 16 * 16);
    EXPECT_FALSE(renderer->CreateTexture(
        zk::STextureDesc{blocks.data(), int32_t(blocks.size()), zk::kTexFormatDxt1, 48, 64, 0}));
    EXPECT_TRUE(log.Has('e', "Can't create non power of 2 dynamic texture (48x64) for compressed format 3"));
    EXPECT_FALSE(renderer->CreateTexture(zk::STextureDesc{blocks.data(), 100, zk::kTexFormatArgb, 8, 8, 0}));
    EXPECT_TRUE(log.Has('e', "Calculated data size for 8x8 texture with format 0 is 256B, but 100 B provided !"));
    EXPECT_FALSE(renderer->CreateTexture(zk::STextureDesc{blocks.data(), 16, 9, 2, 2, 0}));
    EXPECT_TRUE(log.Has('e', "Unsupported format for dynamic d3d9 texture"));
    log.Clear();
    EXPECT_FALSE(renderer->CreateTexture(zk::STextureDesc{nullptr, 0, zk::kTexFormatArgb, 0, 8, 0}));
    EXPECT_TRUE(log.Empty());
    // A DXT1 texture of 64x64 with its data.
    const std::vector<uint8_t> dxt(16 * 16 * 8, 0x55);
    std::shared_ptr<zk::ITexture> compressed =
        renderer->CreateTexture(zk::STextureDesc{dxt.data(), int32_t(dxt.size()), zk::kTexFormatDxt1, 64, 64, 0});
    ASSERT_TRUE(compressed);
    EXPECT_EQ(compressed->GetMemorySize(), 2048);
    uint16_t pitch = 0;
    EXPECT_EQ(compressed->Lock(pitch), nullptr);
}

TEST_F(D3D9Test, TexturesOverTheMaximumSizeAreRefusedWithTheirLogLine) {
    Plan().maxTextureSize = 256;
    ASSERT_TRUE(Start());
    EXPECT_EQ(renderer->GetMaxTextureSize(), 256);
    LogCapture log;
    EXPECT_FALSE(renderer->CreateTexture(zk::STextureDesc{nullptr, 0, zk::kTexFormatArgb, 512, 16, 0}));
    EXPECT_TRUE(log.Has('e', "Can't create d3d dynamic texture"));
    EXPECT_TRUE(renderer->CreateTexture(zk::STextureDesc{nullptr, 0, zk::kTexFormatArgb, 256, 16, 0}));
}

TEST_F(D3D9Test, ARenderTargetOfOtherSidesOnAPowerOfTwoDeviceIsRoundedUp) {
    Plan().pow2TexturesOnly = true;
    ASSERT_TRUE(Start());
    std::shared_ptr<zk::IRenderTarget> target = renderer->CreateRenderTexture(300, 200, "rounded");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetWidth(), 512);
    EXPECT_EQ(target->GetHeight(), 256);
    std::shared_ptr<zk::ITexture> texture = target->GetTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetWidth(), 512);
    EXPECT_FALSE(texture->IsManaged());
    uint16_t pitch = 0;
    EXPECT_EQ(texture->Lock(pitch), nullptr);  // render-target textures cannot be locked
}

TEST_F(D3D9Test, LockingWorksOnceOnAManagedPlainTextureAndUpdatesCheckTheSize) {
    ASSERT_TRUE(Start());
    const uint32_t pixels[4] = {1, 2, 3, 4};
    std::shared_ptr<zk::ITexture> texture =
        renderer->CreateTexture(zk::STextureDesc{pixels, 16, zk::kTexFormatArgb, 2, 2, 0});
    ASSERT_TRUE(texture);
    uint16_t pitch = 0;
    auto* texels = static_cast<uint32_t*>(texture->Lock(pitch));
    ASSERT_NE(texels, nullptr);
    EXPECT_EQ(texture->Lock(pitch), nullptr);  // already locked
    texels[0] = 0xFFABCDEF;
    EXPECT_TRUE(texture->Unlock());
    auto* device = dynamic_cast<zk::cD3D9Texture*>(texture.get());
    ASSERT_NE(device, nullptr);
    const uint32_t update[4] = {9, 8, 7, 6};
    LogCapture log;
    EXPECT_FALSE(device->UpdateData(update, 4, 1));
    EXPECT_TRUE(log.Has('e', "Renderer: Wrong texture size passed to UpdateData"));
    EXPECT_TRUE(device->UpdateData(update, 2, 2));
    texels = static_cast<uint32_t*>(texture->Lock(pitch));
    ASSERT_NE(texels, nullptr);
    EXPECT_EQ(std::vector<uint32_t>(texels, texels + 4), std::vector<uint32_t>(update, update + 4));
    texture->Unlock();
    // Statistics follow the texture's life.
    const int32_t live = renderer->GetCurrentFrameStatistics().textures.liveBytes;
    texture.reset();
    EXPECT_EQ(renderer->GetCurrentFrameStatistics().textures.liveBytes, live - 16);
}

TEST_F(D3D9Test, AReleasedTextureIsUnboundFromEveryStage) {
    ASSERT_TRUE(Start());
    const uint32_t pixels[1] = {0xFFFFFFFF};
    std::shared_ptr<zk::ITexture> texture =
        renderer->CreateTexture(zk::STextureDesc{pixels, 4, zk::kTexFormatArgb, 1, 1, 0});
    ASSERT_TRUE(texture);
    renderer->SetTexture(0, texture);
    ASSERT_TRUE(renderer->BeginScene());
    SetQuad(0, 0, 1, 1, 0xFFFFFFFF);
    renderer->Render(zk::kPrimitiveTriangleList, 0, 2);
    EXPECT_EQ(renderer->GetCurrentTexture(0), texture.get());
    EXPECT_TRUE(renderer->EndScene());
    texture->ReleaseDeviceData();
    EXPECT_EQ(renderer->GetCurrentTexture(0), nullptr);
    EXPECT_EQ(renderer->GetCurrentTexture(8), nullptr);
    renderer->SetTexture(0, nullptr);
}

}  // namespace d3d9test
