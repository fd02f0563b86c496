// Damaged and refused texture files: each gives its log line and no texture,
// and a corpus of damaged copies of good files loads without any access
// outside the data (the sanitizers watch this program).

#include "Tests/NewRenderer/DirectX9/D3D9TestKit.h"
#include "Tests/NewRenderer/DirectX9/D3D9TextureWriters.h"
#include "Tests/Support/StbReference.h"

#include <random>

namespace d3d9test {

using zk::TestSupport::LogCapture;

class D3D9BadInputTest : public D3D9Test {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override {
        D3D9Test::TearDown();
        zk::CGfxFileSystem::SetInstance(nullptr);
    }

    static Bytes Dxt5Container(bool lz4 = true) {
        std::vector<Bytes> levels;
        for (uint32_t side = 16; side >= 1; side /= 2)
            levels.push_back(CompressDxt(Pattern(side, side, side), side, side, true));
        ContainerOptions options;
        options.lz4 = lz4;
        return WriteContainer(16, 16, 2, renderertest::Code("DXT5"), levels, options);
    }

    renderertest::TextureFiles files;
};

TEST_F(D3D9BadInputTest, EachDamagedFileGivesItsLogLineAndNoTexture) {
    Bytes wrongSize = Dxt5Container();
    PutLe32(wrongSize, 8, uint32_t(wrongSize.size() + 1));
    ContainerOptions version2;
    version2.version = 2;
    Bytes corruptLz4 = Dxt5Container();
    for (size_t i = 36; i < 44; ++i) corruptLz4[i] = 0xFF;
    Bytes truncatedRecords = Dxt5Container();
    truncatedRecords.resize(truncatedRecords.size() - 5);
    PutLe32(truncatedRecords, 8, uint32_t(truncatedRecords.size()));
    Bytes shortLevel = WriteContainer(4, 4, 1, 0, {Bytes(40, 1)}, ContainerOptions{"ZTEX", 1, false});
    Bytes bigLevel = WriteContainer(4, 4, 1, 0, {Bytes(64, 1)});
    PutLe32(bigLevel, 32, 1 << 30);  // an unpacked size far beyond the level
    Bytes ddsMagic = WriteDds(8, 8, "DXT1", {Bytes(32, 1)});
    ddsMagic[0] = 'X';
    Bytes ddsMasks = WriteDds(4, 4, "", {Bytes(64, 1)});
    PutLe32(ddsMasks, 92, 0xFF);
    Bytes ddsLevels = WriteDds(8, 8, "DXT1", {Bytes(32, 1), Bytes(8, 1)});
    PutLe32(ddsLevels, 28, 3);  // four levels announced, two present
    Bytes ddsFourCC = WriteDds(8, 8, "DXT2", {Bytes(32, 1)});

    const struct {
        const char* name;
        Bytes bytes;
        std::string message;  // empty: no line of the texture loaders
    } cases[] = {
        {"size.ztex", wrongSize, "Can't create image loader for 'size.ztex'"},
        {"v2.ztex", WriteContainer(4, 4, 1, 0, {Bytes(64, 1)}, version2),
         "Can't load texture 'v2.ztex', only versions up to 1 are supported, file version is 2"},
        {"code.ztex", WriteContainer(4, 4, 2, renderertest::Code("XYZW"), {Bytes(16, 1)}),
         "Unknown DDS format for 'code.ztex'"},
        {"pvrcode.ztex", WriteContainer(4, 4, 3, 5, {Bytes(64, 1)}), "Unknown pvr format for 'pvrcode.ztex'"},
        {"etccode.ztex", WriteContainer(4, 4, 4, 7, {Bytes(64, 1)}), "Unknown etc format for 'etccode.ztex'"},
        {"lz4.ztex", corruptLz4, "Decompress fail for 'lz4.ztex'"},
        {"records.ztex", truncatedRecords, "Can't create image loader for 'records.ztex'"},
        {"short.ztex", shortLevel, "Can't load texture 'short.ztex': level 0 is truncated"},
        {"bomb.ztex", bigLevel, "Decompress fail for 'bomb.ztex'"},
        {"magic.dds", ddsMagic, "Can't create image loader for 'magic.dds'"},
        {"masks.dds", ddsMasks, "Unknown DDS format for 'masks.dds'"},
        {"fourcc.dds", ddsFourCC, "Unknown DDS format for 'fourcc.dds'"},
        {"levels.dds", ddsLevels, "Can't load texture 'levels.dds': level 2 is truncated"},
    };
    for (const auto& c : cases) files.Write(c.name, c.bytes);
    ASSERT_TRUE(files.Mount());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(renderer->LoadTexture(c.name));
        EXPECT_TRUE(log.Has('e', c.message)) << (log.Messages('e').empty() ? "" : log.Messages('e').back());
        EXPECT_FALSE(renderer->FindTexture(c.name));
    }
    EXPECT_EQ(renderer->GetCurrentFrameStatistics().textures.liveCount, 0);
}

TEST_F(D3D9BadInputTest, ReadersWithoutLevelChainsRefuseMipMaps) {
    zk::cD3D9Texture texture;
    zk::STextureFile file;
    file.bytes = renderertest::MakePvr(4, 4, 0x12, 32, 64);
    const struct {
        bool (zk::cD3D9Texture::*reader)(zk::STextureFile&, const std::string&, bool);
        const char* message;
    } cases[] = {{&zk::cD3D9Texture::TryLoadPVR, "Renderer: We don't support mipmaps in PVR format"},
                 {&zk::cD3D9Texture::TryLoadETC, "Renderer: We don't support mipmaps in ETC format"},
                 {&zk::cD3D9Texture::TryLoadJPG, "Renderer: We don't support mipmaps in JPG format"}};
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE((texture.*c.reader)(file, "any", true));
        EXPECT_TRUE(log.Has('e', c.message));
        EXPECT_EQ(texture.GetD3DTexture(), nullptr);
    }
}

TEST_F(D3D9BadInputTest, TexturesOverTheMaximumSizeLoadAsNothing) {
    renderer->Finalize();
    Plan().maxTextureSize = 64;
    ASSERT_TRUE(Start());
    files.Write("big.ztex", WriteContainer(128, 64, 1, 0, {Bytes(128 * 64 * 4, 9)}));
    ASSERT_TRUE(files.Mount());
    LogCapture log;
    EXPECT_FALSE(renderer->LoadTexture("big.ztex"));
    EXPECT_TRUE(log.Has('e', "Can't create d3d texture for 'big.ztex'"));
}

TEST_F(D3D9BadInputTest, DamagedCopiesOfGoodFilesNeverReadOutsideTheirData) {
    const std::vector<uint8_t> rgba = Pattern(8, 8, 4);
    Bytes png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 8, 8, 4, rgba.data(), 32);
    Bytes jpeg;
    stbi_write_jpg_to_func(ZarnelTest::AppendEncodedBytes, &jpeg, 8, 8, 4, rgba.data(), 90);
    Bytes pvr = renderertest::MakePvr(8, 8, 0x10, 16, 128);
    const Bytes seeds[] = {Dxt5Container(true),
                           Dxt5Container(false),
                           WriteDds(8, 8, "DXT5", {Bytes(64, 3), Bytes(16, 3)}),
                           WriteDds(3, 3, "", {Bytes(36, 7)}),
                           WritePkm(8, 8, Bytes(32, 0x5A)),
                           pvr,
                           png,
                           jpeg,
                           WriteContainer(8, 8, 4, 1, {Bytes(32, 0x21), Bytes(8, 0x21)})};
    std::mt19937 random(1234);
    int index = 0;
    for (const Bytes& seed : seeds) {
        for (int copy = 0; copy < 24; ++copy) {
            Bytes damaged = seed;
            const int changes = 1 + int(random() % 6);
            for (int change = 0; change < changes; ++change) {
                switch (random() % 3) {
                    case 0:
                        damaged[random() % damaged.size()] = uint8_t(random());
                        break;
                    case 1:
                        damaged.resize(random() % damaged.size() + 1);
                        break;
                    default: {
                        // Size fields are the likeliest to hurt: hit the headers.
                        const size_t at = random() % std::min<size_t>(damaged.size(), 132);
                        damaged[at] = uint8_t(random() % 2 ? 0xFF : 0x00);
                    }
                }
            }
            files.Write("damaged" + std::to_string(index++) + ".tex", damaged);
        }
    }
    ASSERT_TRUE(files.Mount());
    int loaded = 0;
    for (int i = 0; i < index; ++i) {
        std::shared_ptr<zk::ITexture> texture = renderer->LoadTexture("damaged" + std::to_string(i) + ".tex");
        if (!texture) continue;
        ++loaded;
        EXPECT_GT(texture->GetWidth(), 0);
        EXPECT_NE(dynamic_cast<zk::cD3D9Texture*>(texture.get())->GetD3DTexture(), nullptr);
    }
    // Some survive (a changed pixel is still a picture), most do not.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, index);
}

}  // namespace d3d9test
