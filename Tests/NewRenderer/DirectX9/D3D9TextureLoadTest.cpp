// Textures written to disk by real writers (the engine container with LZ4,
// DDS, PKM, PVR, JPEG and PNG through stb) load back through the reader order
// with their pixels or blocks compared.

#include "Tests/NewRenderer/DirectX9/D3D9TestKit.h"
#include "Tests/NewRenderer/DirectX9/D3D9TextureWriters.h"
#include "Tests/Support/StbReference.h"

#include "platform/gfx9/FormatInfo.h"
#include "platform/gfx9/Texture.h"

namespace d3d9test {

using zk::TestSupport::LogCapture;

namespace {

uint32_t Argb(const uint8_t* rgba) {
    return uint32_t(rgba[3]) << 24 | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
}

std::vector<uint32_t> ToArgb(const std::vector<uint8_t>& rgba) {
    std::vector<uint32_t> out(rgba.size() / 4);
    for (size_t i = 0; i < out.size(); ++i) out[i] = Argb(&rgba[i * 4]);
    return out;
}

// The bytes of one level as the device holds them.
Bytes LevelBytes(const std::shared_ptr<zk::ITexture>& texture, uint32_t level) {
    auto* device = dynamic_cast<zk::cD3D9Texture*>(texture.get());
    if (!device || !device->GetD3DTexture()) return {};
    gfx9::Texture* d3d = device->GetD3DTexture();
    gfx9::SurfaceDesc description;
    d3d->GetLevelDesc(level, &description);
    gfx9::LockedRect locked;
    if (gfx9::Failed(d3d->LockRect(level, &locked, nullptr, gfx9::Lock::ReadOnly))) return {};
    const size_t size = gfx9::LevelBytes(description.format, description.width, description.height);
    Bytes bytes(static_cast<const uint8_t*>(locked.bits), static_cast<const uint8_t*>(locked.bits) + size);
    d3d->UnlockRect(level);
    return bytes;
}

std::vector<uint32_t> Pixels(const std::shared_ptr<zk::ITexture>& texture) {
    const Bytes bytes = LevelBytes(texture, 0);
    std::vector<uint32_t> pixels(bytes.size() / 4);
    std::memcpy(pixels.data(), bytes.data(), pixels.size() * 4);
    return pixels;
}

}  // namespace

class D3D9TextureLoadTest : public D3D9Test {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override {
        D3D9Test::TearDown();
        zk::CGfxFileSystem::SetInstance(nullptr);
    }
    std::shared_ptr<zk::ITexture> Load(const std::string& name, const Bytes& bytes) {
        files.Write(name, bytes);
        EXPECT_TRUE(files.Mount());
        return renderer->LoadTexture(name);
    }

    renderertest::TextureFiles files;
};

TEST_F(D3D9TextureLoadTest, AnLz4ContainerOfDxt5LevelsFillsEveryLevelWithItsOwnRowSize) {
    std::vector<Bytes> levels;
    for (uint32_t level = 0, side = 256; level < 9; ++level, side /= 2)
        levels.push_back(CompressDxt(Pattern(side, side, level), side, side, true));
    std::shared_ptr<zk::ITexture> texture =
        Load("dxt5.ztex", WriteContainer(256, 256, 2, renderertest::Code("DXT5"), levels));
    ASSERT_TRUE(texture);
    auto* device = dynamic_cast<zk::cD3D9Texture*>(texture.get());
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsContainer());
    EXPECT_EQ(texture->GetFormat(), zk::kTexFormatDxt5);
    EXPECT_EQ(device->GetMipLevels(), 9);
    ASSERT_EQ(device->GetD3DTexture()->GetLevelCount(), 9u);
    for (uint32_t level = 0; level < 9; ++level) EXPECT_EQ(LevelBytes(texture, level), levels[level]) << level;
    EXPECT_EQ(levels[8].size(), 16u);  // the 1x1 level is one block
    int64_t total = 0;
    for (const Bytes& level : levels) total += int64_t(level.size());
    EXPECT_EQ(texture->GetMemorySize(), total);
}

TEST_F(D3D9TextureLoadTest, ContainersOfPixelsConvertAsTheirKindSays) {
    const std::vector<uint8_t> rgba = Pattern(8, 4, 3);
    // Kind 2 "ARGB": bytes already in the texture's order, stored plainly.
    Bytes argbBytes(rgba.size());
    const std::vector<uint32_t> argb = ToArgb(rgba);
    std::memcpy(argbBytes.data(), argb.data(), argbBytes.size());
    ContainerOptions plain;
    plain.lz4 = false;
    plain.magic = "VOZI";
    std::shared_ptr<zk::ITexture> a =
        Load("argb.ztex", WriteContainer(8, 4, 2, renderertest::Code("ARGB"), {argbBytes}, plain));
    ASSERT_TRUE(a);
    EXPECT_EQ(Pixels(a), argb);
    // Kind 4 code 0: RGBA bytes, red and blue swapped on the way.
    std::shared_ptr<zk::ITexture> b = Load("rgba.ztex", WriteContainer(8, 4, 4, 0, {Bytes(rgba.begin(), rgba.end())}));
    ASSERT_TRUE(b);
    EXPECT_EQ(Pixels(b), argb);
    // Kind 3 code 6: one byte a pixel, alpha over white.
    std::shared_ptr<zk::ITexture> c = Load("alpha.ztex", WriteContainer(2, 1, 3, 6, {Bytes{0x10, 0xF0}}));
    ASSERT_TRUE(c);
    EXPECT_EQ(Pixels(c), (std::vector<uint32_t>{0x10FFFFFF, 0xF0FFFFFF}));
    // Kind 3 code 0: 4:4:4:4 words, each channel x 17.
    std::shared_ptr<zk::ITexture> d = Load("rgba4.ztex", WriteContainer(1, 1, 3, 0, {Bytes{0xF8, 0xF0}}));
    ASSERT_TRUE(d);
    EXPECT_EQ(Pixels(d), (std::vector<uint32_t>{0x88FF00FF}));
}

TEST_F(D3D9TextureLoadTest, ADdsWithAMipMapCountOfThreeMakesFourLevels) {
    std::vector<Bytes> levels;
    for (uint32_t side = 64; side >= 8; side /= 2)
        levels.push_back(CompressDxt(Pattern(side, side, side), side, side, false));
    ASSERT_EQ(levels.size(), 4u);
    std::shared_ptr<zk::ITexture> texture = Load("mips.dds", WriteDds(64, 64, "DXT1", levels));
    ASSERT_TRUE(texture);
    auto* device = dynamic_cast<zk::cD3D9Texture*>(texture.get());
    ASSERT_EQ(device->GetD3DTexture()->GetLevelCount(), 4u);
    EXPECT_EQ(texture->GetFormat(), zk::kTexFormatDxt1);
    for (uint32_t level = 0; level < 4; ++level) EXPECT_EQ(LevelBytes(texture, level), levels[level]) << level;
    EXPECT_FALSE(zk::cD3D9Texture::IsCompressedDDS(*files.Gfx().Open("mips.dds", true)) == false);
}

TEST_F(D3D9TextureLoadTest, AnArgbDdsOfAnOddWidthKeepsItsRowsStraight) {
    const std::vector<uint8_t> rgba = Pattern(5, 3, 9);
    const std::vector<uint32_t> argb = ToArgb(rgba);
    Bytes payload(argb.size() * 4);
    std::memcpy(payload.data(), argb.data(), payload.size());
    std::shared_ptr<zk::ITexture> texture = Load("odd.dds", WriteDds(5, 3, "", {payload}));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetWidth(), 5);
    EXPECT_EQ(Pixels(texture), argb);
}

TEST_F(D3D9TextureLoadTest, PkmBlocksDecodeToTheirEtc1Colours) {
    // Block 1: individual colours (A,5,0) and (0,F,5), tables 0 and 7, all
    // indices 0. Block 2: differential (20,0,31) with deltas (-1,+3,0),
    // tables 1 and 0, flipped; pixel (0,0) takes index 3.
    const Bytes blocks = {0xA0, 0x5F, 0x05, 0x1C, 0x00, 0x00, 0x00, 0x00,
                          0xA7, 0x03, 0xF8, 0x23, 0x00, 0x01, 0x00, 0x01};
    std::shared_ptr<zk::ITexture> texture = Load("etc.pkm", WritePkm(8, 4, blocks));
    ASSERT_TRUE(texture);
    const std::vector<uint32_t> pixels = Pixels(texture);
    ASSERT_EQ(pixels.size(), 32u);
    auto at = [&](int x, int y) { return pixels[size_t(y) * 8 + x]; };
    EXPECT_EQ(at(0, 0), 0xFFAC5702u);
    EXPECT_EQ(at(1, 3), 0xFFAC5702u);
    EXPECT_EQ(at(2, 0), 0xFF2FFF84u);
    EXPECT_EQ(at(3, 3), 0xFF2FFF84u);
    EXPECT_EQ(at(4, 0), 0xFF9400EEu);
    EXPECT_EQ(at(5, 1), 0xFFAA05FFu);
    EXPECT_EQ(at(7, 2), 0xFF9E1AFFu);
}

TEST_F(D3D9TextureLoadTest, PvrPixelsOfTheThreeSupportedKindsConvert) {
    Bytes pvr = renderertest::MakePvr(2, 1, 0x10, 16, 4);
    pvr[52] = 0xF8, pvr[53] = 0xF0, pvr[54] = 0x0F, pvr[55] = 0x0F;
    std::shared_ptr<zk::ITexture> texture = Load("rgba4.pvr", pvr);
    ASSERT_TRUE(texture);
    EXPECT_EQ(Pixels(texture), (std::vector<uint32_t>{0x88FF00FF, 0xFF00FF00}));
    Bytes intensity = renderertest::MakePvr(1, 1, 0x16, 8, 1);
    intensity[52] = 0x40;
    std::shared_ptr<zk::ITexture> alpha = Load("i8.pvr", intensity);
    ASSERT_TRUE(alpha);
    EXPECT_EQ(Pixels(alpha), (std::vector<uint32_t>{0x40FFFFFF}));
}

TEST_F(D3D9TextureLoadTest, JpegPicturesLoadInColourOrAsAnAlphaMask) {
    const uint32_t width = 16;
    const uint32_t height = 8;
    std::vector<uint8_t> rgb(width * height * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t((i / 3 % width) * 16 + (i % 3) * 40);
    Bytes jpeg;
    ASSERT_TRUE(stbi_write_jpg_to_func(ZarnelTest::AppendEncodedBytes, &jpeg, width, height, 3, rgb.data(), 95));
    int w = 0, h = 0, n = 0;
    stbi_uc* reference = stbi_load_from_memory(jpeg.data(), int(jpeg.size()), &w, &h, &n, 3);
    ASSERT_NE(reference, nullptr);
    std::shared_ptr<zk::ITexture> colour = Load("leaf.jpg", jpeg);
    std::shared_ptr<zk::ITexture> mask = Load("leaf_alpha.jpg", jpeg);
    ASSERT_TRUE(colour && mask);
    const std::vector<uint32_t> colourPixels = Pixels(colour);
    const std::vector<uint32_t> maskPixels = Pixels(mask);
    ASSERT_EQ(colourPixels.size(), size_t(width * height));
    for (size_t i = 0; i < colourPixels.size(); ++i) {
        const stbi_uc* expected = reference + i * 3;
        const uint32_t pixel = colourPixels[i];
        EXPECT_EQ(pixel >> 24, 0xFFu);
        EXPECT_NEAR(int((pixel >> 16) & 0xFF), expected[0], 2) << i;
        EXPECT_NEAR(int((pixel >> 8) & 0xFF), expected[1], 2) << i;
        EXPECT_NEAR(int(pixel & 0xFF), expected[2], 2) << i;
        EXPECT_EQ(maskPixels[i] & 0x00FFFFFF, 0u);
        EXPECT_NEAR(int(maskPixels[i] >> 24), expected[0], 2) << i;
    }
    stbi_image_free(reference);
}

TEST_F(D3D9TextureLoadTest, APngPassesEveryReaderAndIsDrawnUpright) {
    const std::vector<uint8_t> rgba = Pattern(6, 5, 1);
    Bytes png;
    ASSERT_TRUE(stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 6, 5, 4, rgba.data(), 6 * 4));
    files.Write("picture.png", png);
    ASSERT_TRUE(files.Mount());
    LogCapture log;
    std::shared_ptr<zk::ITexture> texture = renderer->LoadTexture("picture.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{});
    EXPECT_EQ(Pixels(texture), ToArgb(rgba));
    EXPECT_TRUE(texture->IsReusable());
    // Loading by the same name gives the same object.
    EXPECT_EQ(renderer->LoadTexture("picture.png"), texture);
    EXPECT_EQ(files.Gfx().GetOpenCount(), 1u);

    // Drawn 1:1 with point sampling, the picture comes back as it was.
    std::shared_ptr<zk::IRenderTarget> target = renderer->CreateRenderTexture(6, 5, "upright");
    ASSERT_TRUE(target);
    renderer->SetRenderTarget(target);
    UsePixelSpace(6, 5);
    renderer->SetTexture(0, texture);
    renderer->SetMinFilter(0, zk::kFilterPoint);
    renderer->SetMagFilter(0, zk::kFilterPoint);
    ASSERT_TRUE(renderer->BeginScene());
    SetQuad(0, 0, 6, 5, 0xFFFFFFFF);
    renderer->Render(zk::kPrimitiveTriangleList, 0, 2);
    ASSERT_TRUE(renderer->EndScene());
    renderer->SetRenderTarget(nullptr);
    renderer->SetTexture(0, nullptr);
    const std::vector<uint32_t> drawn = Read(target);
    const std::vector<uint32_t> expected = ToArgb(rgba);
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(Rgb(drawn[i]), Rgb(expected[i])) << i;
}

TEST_F(D3D9TextureLoadTest, AReleasedFileTextureComesBackFromTheTextureStack) {
    const std::vector<uint8_t> rgba = Pattern(4, 4, 2);
    Bytes png;
    ASSERT_TRUE(stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 4, 4, 4, rgba.data(), 16));
    std::shared_ptr<zk::ITexture> texture = Load("stacked.png", png);
    ASSERT_TRUE(texture);
    zk::ITexture* raw = texture.get();
    texture.reset();
    EXPECT_EQ(renderer->GetTextureStackNames(), std::vector<std::string>{"stacked.png"});
    std::shared_ptr<zk::ITexture> again = renderer->LoadTexture("stacked.png");
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(files.Gfx().GetOpenCount(), 1u);  // the stack answered: the file was not read again
    EXPECT_EQ(Pixels(again), ToArgb(rgba));
}

}  // namespace d3d9test
