// The shared texture file readers on file bytes alone: the facts and level
// positions of every readable kind, and the refusal of damaged, wrong and
// oversized files, which leaves the bytes for the next reader.

#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StbReference.h"

#include <gtest/gtest.h>

namespace renderertest {
namespace {

using namespace zk;
using TestSupport::LogCapture;

using Reader = bool (*)(STextureFile&, const std::string&);

bool ReadContainerAllLevels(STextureFile& file, const std::string& name) {
    return ReadContainerTexture(file, name, true);
}
bool ReadContainerTopLevel(STextureFile& file, const std::string& name) {
    return ReadContainerTexture(file, name, false);
}

STextureFile FileOf(const Bytes& bytes) {
    STextureFile file;
    file.bytes = bytes;
    return file;
}

// Texel i of a w x h picture: R = i, G = 2i, B = 255 - i, A = 200.
Bytes MakePatternPng(int width, int height) {
    Bytes pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {uint8_t(i), uint8_t(2 * i), uint8_t(255 - i), 200});
    Bytes png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

struct GoodCase {
    const char* name;
    Reader reader;
    Bytes bytes;
    ETextureFileKind kind;
    int format;
    uint32_t width, height, sourceCode;
    std::vector<STextureFileLevel> levels;
    uint8_t payload;  // the byte every level's stored bytes hold
};

bool SameLevels(const std::vector<STextureFileLevel>& a, const std::vector<STextureFileLevel>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].offset != b[i].offset || a[i].size != b[i].size || a[i].uploadSize != b[i].uploadSize) return false;
    return true;
}

TEST(TextureFileReaders, EachReaderFindsTheFactsAndTheLevelBytes) {
    const std::vector<ContainerLevel> three = {{100, 4096}, {60, 1024}, {20, 256}};
    const GoodCase cases[] = {
        {"container levels",
         ReadContainerAllLevels,
         MakeContainer("ZTEX", 1, 64, 64, 2, Code("DXT5"), three),
         ETextureFileKind::Container,
         kTexFormatDxt5,
         64,
         64,
         Code("DXT5"),
         {{36, 100, 4096}, {144, 60, 1024}, {212, 20, 256}},
         0x33},
        {"container top level",
         ReadContainerTopLevel,
         MakeContainer("ZTEX", 1, 64, 64, 2, Code("DXT1"), three),
         ETextureFileKind::Container,
         kTexFormatDxt1,
         64,
         64,
         Code("DXT1"),
         {{36, 100, 4096}},
         0x33},
        {"older container",
         ReadContainerAllLevels,
         MakeContainer("VOZI", 0, 16, 8, 1, 0, {{512, 512}}),
         ETextureFileKind::Container,
         kTexFormatArgb,
         16,
         8,
         0,
         {{36, 512, 512}},
         0x33},
        {"container of PVR texels",
         ReadContainerAllLevels,
         MakeContainer("ZTEX", 1, 8, 8, 3, 0x80000002u, {{256, 256}}),
         ETextureFileKind::Container,
         kTexFormatArgb,
         8,
         8,
         0x80000002u,
         {{36, 256, 256}},
         0x33},
        {"dds dxt1",
         ReadDdsTexture,
         MakeDds(256, 256, "DXT1", Dxt1Bytes(256, 256)),
         ETextureFileKind::Dds,
         kTexFormatDxt1,
         256,
         256,
         Code("DXT1"),
         {{128, 32768, 32768}},
         0x5A},
        {"dds dxt5 smaller than a block",
         ReadDdsTexture,
         MakeDds(2, 8, "DXT5", 32),
         ETextureFileKind::Dds,
         kTexFormatDxt5,
         2,
         8,
         Code("DXT5"),
         {{128, 32, 32}},
         0x5A},
        // Rows of 30 texels are uploaded padded to 32.
        {"dds argb",
         ReadDdsTexture,
         MakeDds(30, 10, "", 30 * 10 * 4),
         ETextureFileKind::Dds,
         kTexFormatArgb,
         30,
         10,
         0,
         {{128, 1200, 1280}},
         0x5A},
        {"pvr rgba",
         ReadPvrTexture,
         MakePvr(4, 2, 0x12, 32, 32),
         ETextureFileKind::Pvr,
         kTexFormatArgb,
         4,
         2,
         0x12,
         {{52, 32, 32}},
         0x22},
        // PVRTC 2 bits per texel is stored at least 16 x 8 texels large.
        {"pvrtc",
         ReadPvrTexture,
         MakePvr(4, 4, 0x18, 2, 32, 0x200),
         ETextureFileKind::Pvr,
         kTexFormatArgb,
         4,
         4,
         0x18,
         {{52, 32, 64}},
         0x22},
        {"pkm",
         ReadPkmTexture,
         MakePkm(16, 8, 16, 8),
         ETextureFileKind::Pkm,
         kTexFormatArgb,
         16,
         8,
         0,
         {{16, 64, 512}},
         0x11},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        STextureFile file = FileOf(c.bytes);
        ASSERT_TRUE(c.reader(file, c.name));
        EXPECT_EQ(file.kind, c.kind);
        EXPECT_EQ(file.format, c.format);
        EXPECT_EQ(file.width, c.width);
        EXPECT_EQ(file.height, c.height);
        EXPECT_EQ(file.sourceCode, c.sourceCode);
        EXPECT_TRUE(SameLevels(file.levels, c.levels));
        EXPECT_EQ(file.bytes, c.bytes);  // the level bytes are the file's own
        for (size_t level = 0; level < file.levels.size(); ++level)
            for (uint32_t i = 0; i < file.levels[level].size; ++i)
                ASSERT_EQ(file.LevelData(level)[i], c.payload) << "level " << level << " byte " << i;
        // The reader of unknown files finds the same.
        STextureFile again = FileOf(c.bytes);
        if (c.reader != ReadContainerTopLevel) {
            ASSERT_TRUE(ReadTextureFile(again, c.name));
            EXPECT_EQ(again.kind, c.kind);
            EXPECT_TRUE(SameLevels(again.levels, c.levels));
        }
    }
}

TEST(TextureFileReaders, APictureBecomesItsDecodedTexels) {
    const Bytes png = MakePatternPng(5, 3);
    STextureFile file = FileOf(png);
    ASSERT_TRUE(ReadTextureFile(file, "picture.png"));
    EXPECT_EQ(file.kind, ETextureFileKind::Image);
    EXPECT_EQ(file.format, kTexFormatArgb);
    EXPECT_EQ(file.width, 5u);
    EXPECT_EQ(file.height, 3u);
    ASSERT_EQ(file.levels.size(), 1u);
    EXPECT_EQ(file.levels[0].offset, 0u);
    EXPECT_EQ(file.levels[0].size, 60u);
    EXPECT_EQ(file.levels[0].uploadSize, 60);
    ASSERT_EQ(file.bytes.size(), 60u);
    for (int i = 0; i < 15; ++i) {
        const uint8_t* texel = file.LevelData(0) + 4 * i;
        EXPECT_EQ(texel[0], uint8_t(i));
        EXPECT_EQ(texel[1], uint8_t(2 * i));
        EXPECT_EQ(texel[2], uint8_t(255 - i));
        EXPECT_EQ(texel[3], 200);
    }
    // No other reader takes a picture.
    for (Reader reader : {ReadContainerAllLevels, ReadDdsTexture, ReadPvrTexture, ReadPkmTexture}) {
        STextureFile other = FileOf(png);
        EXPECT_FALSE(reader(other, "picture.png"));
    }
}

struct BadCase {
    const char* name;
    Reader reader;
    Bytes bytes;
};

Bytes Cut(Bytes bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(TextureFileReaders, DamagedWrongAndOversizedFilesAreRefusedAndTheirBytesKept) {
    Bytes levelPastEnd = Cut(MakeContainer("ZTEX", 1, 8, 8, 1, 0, {{256, 256}}), 28 + 8 + 246);
    PutLe32(levelPastEnd, 8, uint32_t(levelPastEnd.size()));  // the total fits, the level does not
    Bytes recordPastEnd = Cut(MakeContainer("ZTEX", 1, 8, 8, 1, 0, {{16, 16}, {4, 4}}), 28 + 8 + 16 + 4);
    PutLe32(recordPastEnd, 8, uint32_t(recordPastEnd.size()));
    Bytes hugeLevel = MakeContainer("ZTEX", 1, 8, 8, 1, 0, {{16, 16}});
    PutLe32(hugeLevel, 28, 0xFFFFFFF0u);  // stored size near 4 GiB
    Bytes firstRecordOutside = MakeContainer("ZTEX", 1, 8, 8, 1, 0, {{16, 16}});
    PutLe32(firstRecordOutside, 12, 0xFFFFFFFCu);
    Bytes hugeDds = MakeDds(65536, 65536, "DXT1", 64);
    Bytes hugeArgbDds = MakeDds(0xFFFFFFFFu, 0xFFFFFFFFu, "", 64);
    Bytes wrongDdsHeaderSize = MakeDds(4, 4, "DXT1", 8);
    PutLe32(wrongDdsHeaderSize, 4, 128);
    Bytes absurdBits = MakePvr(4, 4, 0x19, 0xFFFFFFFFu, 64);
    Bytes hugePvr = MakePvr(0xFFFFFFFFu, 0xFFFFFFFFu, 0x12, 32, 64);
    Bytes cubePvr = MakePvr(4, 4, 0x12, 32, 64, 0x1000);
    PutLe32(cubePvr, 48, 6);
    Bytes unknownPvrType = MakePvr(4, 4, 0x1A, 32, 64);
    Bytes hugePkm = Cut(MakePkm(16, 16, 16, 16), 64);
    PutBe16(hugePkm, 8, 0xFFFC);
    PutBe16(hugePkm, 10, 0xFFFC);
    PutBe16(hugePkm, 12, 0xFFFC);
    PutBe16(hugePkm, 14, 0xFFFC);
    Bytes pkmVersion = MakePkm(8, 8, 8, 8);
    pkmVersion[4] = '2';
    const BadCase cases[] = {
        {"container wrong magic", ReadContainerAllLevels, MakeContainer("ZTEY", 1, 8, 8, 1, 0, {{256, 256}})},
        {"container total size differs", ReadContainerAllLevels,
         MakeContainer("ZTEX", 1, 8, 8, 1, 0, {{256, 256}}, 1000)},
        {"container unknown code", ReadContainerAllLevels, MakeContainer("ZTEX", 1, 8, 8, 2, Code("DXT2"), {{32, 32}})},
        {"container unknown pixel kind", ReadContainerAllLevels, MakeContainer("ZTEX", 1, 8, 8, 3, 5, {{32, 32}})},
        {"container unknown etc variant", ReadContainerAllLevels, MakeContainer("ZTEX", 1, 8, 8, 4, 2, {{32, 32}})},
        {"container without levels", ReadContainerAllLevels, MakeContainer("ZTEX", 1, 8, 8, 1, 0, {})},
        {"container level past the end", ReadContainerAllLevels, levelPastEnd},
        {"container record past the end", ReadContainerAllLevels, recordPastEnd},
        {"container level of 4 GiB", ReadContainerAllLevels, hugeLevel},
        {"container records outside", ReadContainerAllLevels, firstRecordOutside},
        {"container cut header", ReadContainerAllLevels, Cut(MakeContainer("ZTEX", 1, 8, 8, 1, 0, {}), 27)},
        {"dds dxt2", ReadDdsTexture, MakeDds(4, 4, "DXT2", 16)},
        {"dds rgba order", ReadDdsTexture, MakeDds(4, 4, "", 64, 0xFF)},
        {"dds one byte short", ReadDdsTexture, Cut(MakeDds(64, 64, "DXT1", Dxt1Bytes(64, 64)), 128 + 2047)},
        {"dds argb one byte short", ReadDdsTexture, Cut(MakeDds(4, 4, "", 64), 128 + 63)},
        {"dds cut header", ReadDdsTexture, Cut(MakeDds(4, 4, "DXT1", 8), 100)},
        {"dds header size", ReadDdsTexture, wrongDdsHeaderSize},
        {"dds of 65536 x 65536", ReadDdsTexture, hugeDds},
        {"dds argb of 4G x 4G", ReadDdsTexture, hugeArgbDds},
        {"dds wider than 65535 with all its bytes", ReadDdsTexture, MakeDds(65536, 1, "", 65536 * 4)},
        {"pvr twiddled plain texels", ReadPvrTexture, MakePvr(4, 4, 0x12, 32, 64, 0x200)},
        {"pvr cube map", ReadPvrTexture, cubePvr},
        {"pvr unknown type", ReadPvrTexture, unknownPvrType},
        {"pvr four bytes short", ReadPvrTexture, Cut(MakePvr(8, 8, 0x12, 32, 256), 52 + 252)},
        {"pvr cut header", ReadPvrTexture, Cut(MakePvr(4, 4, 0x12, 32, 64), 43)},
        {"pvr of 4G x 4G", ReadPvrTexture, hugePvr},
        {"pvrtc of 4G bits a texel", ReadPvrTexture, absurdBits},
        {"pvr wider than 65535 with all its bytes", ReadPvrTexture, MakePvr(65536, 1, 0x16, 8, 65536)},
        {"pkm sizes differ", ReadPkmTexture, MakePkm(256, 256, 250, 250)},
        {"pkm short", ReadPkmTexture, Cut(MakePkm(16, 16, 16, 16), 40)},
        {"pkm version", ReadPkmTexture, pkmVersion},
        {"pkm of 65532 x 65532", ReadPkmTexture, hugePkm},
        {"png cut", ReadImageTexture, Cut(MakePatternPng(16, 16), MakePatternPng(16, 16).size() / 2)},
        {"garbage", ReadImageTexture, Bytes(300, 0xEE)},
        {"empty", ReadImageTexture, Bytes{}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        STextureFile file = FileOf(c.bytes);
        EXPECT_FALSE(c.reader(file, c.name));
        EXPECT_EQ(file.bytes, c.bytes);
        // No reader at all takes it.
        STextureFile any = FileOf(c.bytes);
        EXPECT_FALSE(ReadTextureFile(any, c.name));
        EXPECT_EQ(any.bytes, c.bytes);
    }
}

TEST(TextureFileReaders, ANewerContainerVersionNamesTheHighestSupportedOne) {
    LogCapture log;
    STextureFile file = FileOf(MakeContainer("ZTEX", 2, 8, 8, 1, 0, {{256, 256}}));
    EXPECT_FALSE(ReadContainerTexture(file, "future.ztex"));
    EXPECT_EQ(log.Messages('e'),
              (std::vector<std::string>{"Can't load texture 'future.ztex', only versions up to 1 are supported, file "
                                        "version is 2"}));
}

TEST(TextureFileReaders, ADdsWithoutADataSizeWarnsAndIsStillRead) {
    Bytes dds = MakeDds(8, 8, "DXT1", Dxt1Bytes(8, 8));
    PutLe32(dds, 20, 0);
    LogCapture log;
    STextureFile file = FileOf(dds);
    ASSERT_TRUE(ReadDdsTexture(file, "nosize.dds"));
    EXPECT_EQ(file.UploadSize(), 32);
    EXPECT_EQ(log.Messages('w'),
              (std::vector<std::string>{"Renderer: There is no data size specified in 'nosize.dds' dds file"}));
}

}  // namespace
}  // namespace renderertest
