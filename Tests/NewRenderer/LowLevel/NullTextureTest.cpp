// Textures of the null back end loaded by name from real files: header
// facts (size, format, memory), the name map and the statistics, and the
// refusals of damaged files.

#include "NewRenderer/Source/LowLevel/Null/NullResources.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "Tests/NewRenderer/LowLevel/NullRendererScope.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StbReference.h"

namespace renderertest {
namespace {

using namespace zk;
using TestSupport::LogCapture;

class NullTextures : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Scope.initialized); }
    const SFrameStatistics& Statistics() { return m_Scope.renderer->GetCurrentFrameStatistics(); }

    NullRendererScope m_Scope{false};
    TextureFiles m_Files;
};

Bytes MakePng(int width, int height) {
    std::vector<uint8_t> pixels(size_t(width) * height * 4, 0x80);
    Bytes png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

struct GoodFile {
    const char* name;
    Bytes bytes;
    int format, width, height, memory;
};

TEST_F(NullTextures, HeaderFactsOfEveryReadableKind) {
    const GoodFile files[] = {
        {"dxt1.dds", MakeDds(256, 256, "DXT1", Dxt1Bytes(256, 256)), kTexFormatDxt1, 256, 256, 32768},
        {"dxt3.dds", MakeDds(64, 32, "DXT3", 16 * 8 * 16), kTexFormatDxt3, 64, 32, 16 * 8 * 16},
        {"dxt5.dds", MakeDds(2, 8, "DXT5", 32), kTexFormatDxt5, 2, 8, 32},
        {"argb.dds", MakeDds(30, 10, "", 30 * 10 * 4), kTexFormatArgb, 30, 10, 1280},
        {"levels.ztex", MakeContainer("ZTEX", 1, 64, 64, 2, Code("DXT5"), {{100, 4096}, {60, 1024}, {20, 256}}),
         kTexFormatDxt5, 64, 64, 4096 + 1024 + 256},
        {"older.ztex", MakeContainer("VOZI", 0, 16, 8, 1, 0, {{512, 512}}), kTexFormatArgb, 16, 8, 512},
        {"pvr.ztex", MakeContainer("ZTEX", 1, 8, 8, 3, 0x80000002u, {{256, 256}}), kTexFormatArgb, 8, 8, 256},
        {"etc.ztex", MakeContainer("ZTEX", 1, 8, 8, 4, 1, {{32, 32}}), kTexFormatArgb, 8, 8, 32},
        {"rgba.pvr", MakePvr(4, 2, 0x12, 32, 4 * 2 * 4), kTexFormatArgb, 4, 2, 32},
        {"pvrtc.pvr", MakePvr(4, 4, 0x18, 2, 32, 0x200), kTexFormatArgb, 4, 4, 64},
        {"etc1.pkm", MakePkm(16, 8, 16, 8), kTexFormatArgb, 16, 8, 16 * 8 * 4},
        {"picture.png", MakePng(5, 3), kTexFormatArgb, 5, 3, 60},
    };
    for (const GoodFile& file : files) m_Files.Write(file.name, file.bytes);
    ASSERT_TRUE(m_Files.Mount());

    int count = 0;
    int bytes = 0;
    std::vector<std::shared_ptr<ITexture>> keep;
    for (const GoodFile& file : files) {
        SCOPED_TRACE(file.name);
        std::shared_ptr<ITexture> texture = m_Scope.renderer->LoadTexture(file.name);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->GetFormat(), file.format);
        EXPECT_EQ(texture->GetWidth(), file.width);
        EXPECT_EQ(texture->GetHeight(), file.height);
        EXPECT_EQ(texture->GetMemorySize(), file.memory);
        EXPECT_EQ(texture->GetName(), file.name);
        EXPECT_TRUE(texture->IsReusable());
        EXPECT_TRUE(texture->IsCounted());
        EXPECT_TRUE(texture->IsManaged());
        uint16_t pitch = 1;
        EXPECT_EQ(texture->Lock(pitch), nullptr);  // no texels without a device
        EXPECT_EQ(m_Scope.renderer->FindTexture(file.name), texture);
        // Asking again gives the same object without another read.
        const uint32_t opened = m_Files.Gfx().GetOpenCount();
        EXPECT_EQ(m_Scope.renderer->LoadTexture(file.name), texture);
        EXPECT_EQ(m_Files.Gfx().GetOpenCount(), opened);
        ++count;
        bytes += file.memory;
        EXPECT_EQ(Statistics().textures.liveCount, count);
        EXPECT_EQ(Statistics().textures.liveBytes, bytes);
        keep.push_back(texture);
    }
    EXPECT_TRUE(static_cast<cNullTexture&>(*keep[4]).IsContainer());
    EXPECT_EQ(static_cast<cNullTexture&>(*keep[4]).GetMipLevels(), 3);
    EXPECT_FALSE(static_cast<cNullTexture&>(*keep[0]).IsContainer());
}

TEST_F(NullTextures, DamagedFilesGiveNoTextureAndALoggedError) {
    Bytes truncatedContainer = MakeContainer("ZTEX", 1, 8, 8, 1, 0, {{256, 256}});
    truncatedContainer.resize(truncatedContainer.size() - 10);
    PutLe32(truncatedContainer, 8, uint32_t(truncatedContainer.size()));  // total size fits, the level does not
    Bytes shortDds = MakeDds(64, 64, "DXT1", Dxt1Bytes(64, 64));
    shortDds.resize(shortDds.size() - 1);
    Bytes cutHeader = MakeDds(4, 4, "DXT1", 8);
    cutHeader.resize(100);
    Bytes shortPkm = MakePkm(16, 16, 16, 16);
    shortPkm.resize(40);
    Bytes shortPvr = MakePvr(8, 8, 0x12, 32, 8 * 8 * 4);
    shortPvr.resize(shortPvr.size() - 4);
    Bytes cutPng = MakePng(16, 16);
    cutPng.resize(cutPng.size() / 2);
    const std::pair<const char*, Bytes> files[] = {
        {"wrong-magic.ztex", MakeContainer("ZTEY", 1, 8, 8, 1, 0, {{256, 256}})},
        {"size-mismatch.ztex", MakeContainer("ZTEX", 1, 8, 8, 1, 0, {{256, 256}}, 1000)},
        {"unknown-code.ztex", MakeContainer("ZTEX", 1, 8, 8, 2, Code("DXT2"), {{32, 32}})},
        {"no-levels.ztex", MakeContainer("ZTEX", 1, 8, 8, 1, 0, {})},
        {"truncated.ztex", truncatedContainer},
        {"dxt2.dds", MakeDds(4, 4, "DXT2", 16)},
        {"rgba-order.dds", MakeDds(4, 4, "", 64, 0xFF)},
        {"short.dds", shortDds},
        {"cut-header.dds", cutHeader},
        {"sizes-differ.pkm", MakePkm(256, 256, 250, 250)},
        {"short.pkm", shortPkm},
        {"twiddled.pvr", MakePvr(4, 4, 0x12, 32, 64, 0x200)},
        {"short.pvr", shortPvr},
        {"cut.png", cutPng},
        {"garbage.bin", Bytes(300, 0xEE)},
        {"empty.dds", Bytes{}},
    };
    for (const auto& [name, bytes] : files) m_Files.Write(name, bytes);
    ASSERT_TRUE(m_Files.Mount());
    LogCapture log;
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(m_Scope.renderer->LoadTexture(name));
        const std::vector<std::string> errors = log.Messages('e');
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.back(), std::string("Renderer: Can't load texture '") + name + "'");
        EXPECT_FALSE(m_Scope.renderer->FindTexture(name));
    }
    EXPECT_EQ(Statistics().textures.liveCount, 0);
    EXPECT_EQ(Statistics().textures.liveBytes, 0);
    EXPECT_EQ(m_Scope.renderer->GetRegistrySize(), 0u);
}

TEST_F(NullTextures, ANewerContainerVersionNamesTheHighestSupportedOne) {
    m_Files.Write("future.ztex", MakeContainer("ZTEX", 2, 8, 8, 1, 0, {{256, 256}}));
    ASSERT_TRUE(m_Files.Mount());
    LogCapture log;
    EXPECT_FALSE(m_Scope.renderer->LoadTexture("future.ztex"));
    const std::vector<std::string> errors = log.Messages('e');
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Can't load texture 'future.ztex', only versions up to 1 are supported, file version is 2");
    EXPECT_EQ(errors[1], "Renderer: Can't load texture 'future.ztex'");
}

TEST_F(NullTextures, AMissingFileIsReportedByBothLayers) {
    ASSERT_TRUE(m_Files.Mount());
    LogCapture log;
    EXPECT_FALSE(m_Scope.renderer->LoadTexture("missing.dds"));
    const std::vector<std::string> errors = log.Messages('e');
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Renderer: Error opening stream missing.dds"), errors.end());
    EXPECT_EQ(errors.back(), "Can't open file 'missing.dds'");
}

TEST_F(NullTextures, ADdsWithoutADataSizeWarnsAndStillLoads) {
    Bytes dds = MakeDds(8, 8, "DXT1", Dxt1Bytes(8, 8));
    PutLe32(dds, 20, 0);  // no pitch or linear size
    m_Files.Write("nosize.dds", dds);
    ASSERT_TRUE(m_Files.Mount());
    LogCapture log;
    std::shared_ptr<ITexture> texture = m_Scope.renderer->LoadTexture("nosize.dds");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetMemorySize(), 32);
    EXPECT_EQ(log.Messages('w'),
              (std::vector<std::string>{"Renderer: There is no data size specified in 'nosize.dds' dds file"}));
}

TEST_F(NullTextures, TexturesFromMemoryNeedDataAndAreNotCounted) {
    EXPECT_FALSE(m_Scope.renderer->CreateTexture(STextureDesc{nullptr, 0, kTexFormatArgb, 4, 4, 0}));
    const uint8_t pixels[64] = {};
    EXPECT_FALSE(m_Scope.renderer->CreateTexture(STextureDesc{pixels, 64, kTexFormatArgb, 0, 4, 0}));
    std::shared_ptr<ITexture> texture =
        m_Scope.renderer->CreateTexture(STextureDesc{pixels, 64, kTexFormatArgb, 4, 4, 0});
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->IsCounted());
    EXPECT_EQ(Statistics().textures.liveCount, 0);
    std::string info;
    texture->AppendInfo(info);
    EXPECT_EQ(info, "Texture '##DYN##RES##0000' info :\nSize=4x4 Format=0 ARGB=yes RenderTarget=no\n");
}

TEST_F(NullTextures, NothingLoadsWhileTheNullRendererIsNotCurrent) {
    m_Files.Write("a.dds", MakeDds(4, 4, "DXT1", 8));
    ASSERT_TRUE(m_Files.Mount());
    m_Scope.renderer->Finalize();
    EXPECT_FALSE(m_Scope.renderer->LoadTexture("a.dds"));
    const uint8_t pixels[64] = {};
    EXPECT_FALSE(m_Scope.renderer->CreateTexture(STextureDesc{pixels, 64, 0, 4, 4, 0}));
    EXPECT_FALSE(m_Scope.renderer->CreateVertexBuffer(kVertexType2D, 4));
    EXPECT_FALSE(m_Scope.renderer->CreateIndexBuffer(4, false));
    EXPECT_FALSE(m_Scope.renderer->CreateRenderTexture(4, 4, "rt"));
}

}  // namespace
}  // namespace renderertest
