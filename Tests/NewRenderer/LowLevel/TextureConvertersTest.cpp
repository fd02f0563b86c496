// Pixel converters and block decoders against hand-worked vectors, the ETC
// and PVR readers over real files, and the texture container written from
// DDS, PVR and PKM files and read back, packed and not.

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/MorlPvr.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/PixelConverters.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "NewRenderer/Source/LowLevel/ZarnelEtc.h"
#include "NewRenderer/Source/LowLevel/ZarnelTexture.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>
#include <lz4.h>

#include <array>

namespace renderertest {
namespace {

using namespace zk;
using TestSupport::LogCapture;
using Texel = std::array<int, 4>;

Texel At(const Bytes& rgba, int width, int x, int y) {
    const size_t i = (size_t(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void PutBe32(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (24 - 8 * i));
}

TEST(PixelConverters, SimpleConvertersGiveBgraTexels) {
    const Bytes rgba4444 = {0x0F, 0xF0, 0x84, 0x21};  // 0xF00F opaque red; 0x2184
    Bytes out(8, 0xEE);
    ConvertRGBA4444(2, 1, rgba4444.data(), out.data());
    EXPECT_EQ(Bytes({0, 0, 255, 255, 8 * 17, 1 * 17, 2 * 17, 4 * 17}), out);

    Bytes texels = {1, 2, 3, 4, 5, 6, 7, 8};
    SwapRedBlue(2, 1, texels.data(), texels.data());
    EXPECT_EQ(Bytes({3, 2, 1, 4, 7, 6, 5, 8}), texels);

    const Bytes alpha = {0, 0x80};
    ConvertAlpha8(2, 1, alpha.data(), out.data());
    EXPECT_EQ(Bytes({255, 255, 255, 0, 255, 255, 255, 0x80}), out);
}

// Two blocks worked by hand from the ETC1 layout: individual colours with
// table rows 0 and 7, and differential colours with a negative delta and
// the flip bit.
TEST(PixelConverters, Etc1BlocksMatchKnownVectors) {
    Bytes blocks(16, 0);
    PutBe32(blocks, 0, 0x8F40211C);
    PutBe32(blocks, 4, 0x00012001);
    PutBe32(blocks, 8, 0xFF03802B);
    PutBe32(blocks, 12, 0x00000000);
    Bytes rgba(8 * 4 * 4, 0);
    DecodeETC1(8, 4, blocks.data(), rgba.data());
    EXPECT_EQ(Texel({128, 60, 26, 255}), At(rgba, 8, 0, 0));    // base 88 44 22, -8
    EXPECT_EQ(Texel({138, 70, 36, 255}), At(rgba, 8, 1, 0));    // +2
    EXPECT_EQ(Texel({255, 183, 200, 255}), At(rgba, 8, 3, 1));  // base FF 00 11, +183, clamped
    EXPECT_EQ(Texel({255, 47, 64, 255}), At(rgba, 8, 2, 2));    // +47
    // Flipped: rows 0-1 take the first colour (255, 0, 132) + 5, rows 2-3 the
    // second (247, 24, 132) + 9.
    EXPECT_EQ(Texel({255, 5, 137, 255}), At(rgba, 8, 4, 0));
    EXPECT_EQ(Texel({255, 5, 137, 255}), At(rgba, 8, 7, 1));
    EXPECT_EQ(Texel({255, 33, 141, 255}), At(rgba, 8, 5, 2));
    EXPECT_EQ(Texel({255, 33, 141, 255}), At(rgba, 8, 6, 3));

    Bytes bgra(rgba.size(), 0);
    ConvertETC1(8, 4, blocks.data(), bgra.data());
    EXPECT_EQ(Texel({26, 60, 128, 255}), At(bgra, 8, 0, 0));
}

// Four equal blocks, so the upscaled colour images are flat: colour A pure
// blue, colour B pure red, and the modulation of the first row's texels.
Bytes FlatPvrtc(uint32_t colourWord, uint32_t modulation, int blocks) {
    Bytes data(size_t(blocks) * 8, 0);
    for (int b = 0; b < blocks; ++b) {
        PutLe32(data, size_t(b) * 8, modulation);
        PutLe32(data, size_t(b) * 8 + 4, colourWord);
    }
    return data;
}

TEST(PixelConverters, Pvrtc4BlocksMatchKnownVectors) {
    constexpr uint32_t kBlueAndRed = 0xFC00801E;
    struct Case {
        uint32_t colourWord;
        Texel texels[4];
    } cases[] = {
        // Modulation 0, 3/8, 5/8, 8/8.
        {kBlueAndRed, {{0, 0, 255, 255}, {95, 0, 159, 255}, {159, 0, 95, 255}, {255, 0, 0, 255}}},
        // Punch-through mode: 0, 4/8, 4/8 with alpha 0, 8/8.
        {kBlueAndRed | 1, {{0, 0, 255, 255}, {127, 0, 127, 255}, {127, 0, 127, 0}, {255, 0, 0, 255}}},
    };
    for (const Case& c : cases) {
        const Bytes data = FlatPvrtc(c.colourWord, 0xE4, 4);
        ASSERT_EQ(data.size(), PvrtcDataSize(8, 8, 4));
        Bytes rgba(8 * 8 * 4, 0);
        ASSERT_TRUE(DecodePVRTC(8, 8, data.data(), 4, rgba.data()));
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(c.texels[x], At(rgba, 8, x, 0)) << x;
            EXPECT_EQ(c.texels[x], At(rgba, 8, 4 + x, 4)) << x;  // the next block down and across
        }
        EXPECT_EQ(c.texels[0], At(rgba, 8, 1, 1));
    }
}

TEST(PixelConverters, Pvrtc2DirectModeAndSizeRules) {
    // 1 bit a texel: texel 0 and texel 9 (x 1, y 1) take colour B.
    const Bytes data = FlatPvrtc(0xFC00801E, 0x201, 4);
    ASSERT_EQ(data.size(), PvrtcDataSize(16, 8, 2));
    Bytes rgba(16 * 8 * 4, 0);
    ASSERT_TRUE(DecodePVRTC(16, 8, data.data(), 2, rgba.data()));
    EXPECT_EQ(Texel({255, 0, 0, 255}), At(rgba, 16, 0, 0));
    EXPECT_EQ(Texel({0, 0, 255, 255}), At(rgba, 16, 1, 0));
    EXPECT_EQ(Texel({255, 0, 0, 255}), At(rgba, 16, 1, 1));
    EXPECT_EQ(Texel({255, 0, 0, 255}), At(rgba, 16, 8, 4));

    EXPECT_EQ(32u, PvrtcDataSize(4, 4, 2));
    Bytes untouched(12 * 8 * 4, 0x5A);
    EXPECT_FALSE(DecodePVRTC(12, 8, data.data(), 4, untouched.data()));
    EXPECT_TRUE(std::all_of(untouched.begin(), untouched.end(), [](uint8_t b) { return b == 0x5A; }));
}

class TextureReaderFiles : public ::testing::Test {
protected:
    std::shared_ptr<CGfxStream> Open(const std::string& name, const Bytes& bytes, bool memory = false) {
        files.Write(name, bytes);
        EXPECT_TRUE(files.Mount());
        return files.Gfx().Open(name, memory);
    }
    TextureFiles files;
};

TEST_F(TextureReaderFiles, EtcReaderRefusesWithItsMessagesUnlessQuiet) {
    Bytes badVersion = MakePkm(8, 8, 8, 8);
    badVersion[4] = '2';
    struct Case {
        const char* name;
        Bytes bytes;
        std::string message;
    } cases[] = {
        {"size.pkm", MakePkm(256, 256, 250, 250),
         "ETC1 texture size different from image size: img(256 x 256), tex(250 x 250)"},
        {"version.pkm", badVersion, "The PKM file is not of version 1.0 but of version 2.0."},
        {"notpkm.pkm", Bytes(40, 7), "The file is not a .pkm file."},
        {"short.pkm",
         [] {
             Bytes b = MakePkm(64, 64, 64, 64);
             b.resize(100);
             return b;
         }(),
         "cut short"},
    };
    for (const Case& c : cases) {
        int width = -1, height = -1, format = -1;
        Bytes out = {9};
        {
            std::shared_ptr<CGfxStream> stream = Open(c.name, c.bytes);
            LogCapture log;
            EXPECT_FALSE(LoadETC(stream, width, height, format, nullptr, out, true, false)) << c.name;
            EXPECT_TRUE(log.Contains(c.message)) << c.name;
        }
        std::shared_ptr<CGfxStream> stream = Open(c.name, c.bytes);
        LogCapture quiet;
        EXPECT_FALSE(LoadETC(stream, width, height, format, nullptr, out, true, true));
        EXPECT_TRUE(quiet.Empty()) << c.name;
        EXPECT_EQ(Bytes({9}), out);
    }
    int width = 0, height = 0, format = -1;
    bool alpha = true;
    Bytes blocks;
    files.Write("good.pkm", MakePkm(8, 4, 8, 4));
    ASSERT_TRUE(files.Mount());
    ASSERT_TRUE(LoadETCFile("good.pkm", width, height, format, &alpha, blocks, false, false));
    EXPECT_EQ(8, width);
    EXPECT_EQ(1, format);
    EXPECT_FALSE(alpha);
    EXPECT_EQ(Bytes(16, 0x11), blocks);
    ASSERT_TRUE(LoadETCFile("good.pkm", width, height, format, &alpha, blocks, true, false));
    EXPECT_EQ(0, format);
    EXPECT_EQ(size_t(8 * 4 * 4), blocks.size());
}

TEST_F(TextureReaderFiles, PvrReaderHeadersAndTwiddling) {
    // The old 44-byte header: a warning, texels from offset 44.
    Bytes old = MakePvr(2, 2, 0x12, 32, 16);
    old.erase(old.begin() + 44, old.begin() + 52);
    PutLe32(old, 0, 44);
    for (int i = 0; i < 16; ++i) old[44 + i] = uint8_t(i);
    {
        LogCapture log;
        int width = 0, height = 0, kind = -1;
        bool alpha = true;
        Bytes texels;
        ASSERT_TRUE(LoadPVR(Open("old.pvr", old), width, height, kind, &alpha, texels, false, true));
        EXPECT_TRUE(log.Contains("This is an old PVR"));
        EXPECT_EQ(2, kind);
        EXPECT_FALSE(alpha);
        EXPECT_EQ(0, texels[0]);
        EXPECT_EQ(15, texels[15]);
    }
    struct Case {
        const char* name;
        Bytes bytes;
        bool loads;
        std::string message;
    } cases[] = {
        {"twiddled.pvr", MakePvr(4, 4, 0x12, 32, 64, 0x200), false, "Texture should be untwiddled."},
        {"twiddledpvrtc.pvr", MakePvr(4, 4, 0x18, 2, 32, 0x200), true, ""},
        {"cube.pvr",
         [] {
             Bytes b = MakePvr(4, 4, 0x12, 32, 64, 0x1000);
             PutLe32(b, 48, 6);
             return b;
         }(),
         false, "PVR: Unsupported number of surfaces."},
        {"format.pvr", MakePvr(4, 4, 0x30, 32, 64), false, "Unknown pixel format."},
        {"size.pvr",
         [] {
             Bytes b = MakePvr(4, 4, 0x12, 32, 64);
             PutLe32(b, 0, 48);
             return b;
         }(),
         false, "Not a valid PVR."},
        {"huge.pvr", MakePvr(60000, 60000, 0x12, 32, 64), false, "too large"},
        {"short.pvr", MakePvr(64, 64, 0x12, 32, 64), false, "cut short"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        int width = 0, height = 0, kind = -1;
        Bytes texels;
        EXPECT_EQ(c.loads, LoadPVR(Open(c.name, c.bytes), width, height, kind, nullptr, texels, false, false))
            << c.name;
        if (!c.loads) EXPECT_TRUE(log.Contains(c.message)) << c.name;
    }
    // PVRTC decoded to 32-bit texels and reported as RGBA 8888.
    Bytes pvrtc = MakePvr(8, 8, 0x19, 4, 32);
    const Bytes flat = FlatPvrtc(0xFC00801E, 0, 4);
    std::copy(flat.begin(), flat.end(), pvrtc.begin() + 52);
    PutLe32(pvrtc, 40, 0xFF);
    int width = 0, height = 0, kind = -1;
    bool alpha = false;
    Bytes texels;
    ASSERT_TRUE(LoadPVR(Open("pvrtc.pvr", pvrtc), width, height, kind, &alpha, texels, true, false));
    EXPECT_EQ(kPvrKindRgba8888, kind);
    EXPECT_TRUE(alpha);
    EXPECT_EQ(Texel({0, 0, 255, 255}), At(texels, 8, 3, 3));
}

TEST_F(TextureReaderFiles, ProbesPutTheStreamBack) {
    files.Write("a.pkm", MakePkm(8, 4, 8, 4));
    files.Write("a.pvr", MakePvr(32, 16, 0x12, 32, 32 * 16 * 4));
    files.Write("a.dds", MakeDds(4, 4, "DXT1", 8));
    ASSERT_TRUE(files.Mount());
    std::vector<uint8_t> container;
    ASSERT_TRUE(ConvertToZtex(files.Gfx().Open("a.dds", false), false, container));
    files.Write("a.ztex", container);
    ASSERT_TRUE(files.Mount());
    struct Case {
        const char* name;
        uint32_t width, height;
        bool (*probe)(CGfxStream&, uint32_t&, uint32_t&);
    } cases[] = {{"a.pkm", 8, 4, ProbePkmSize}, {"a.pvr", 32, 16, ProbePvrSize}, {"a.ztex", 4, 4, ProbeZtexSize}};
    for (const Case& c : cases) {
        for (const Case& other : cases) {
            std::shared_ptr<CGfxStream> stream = files.Gfx().Open(c.name, false);
            uint32_t width = 0, height = 0;
            EXPECT_EQ(&c == &other, other.probe(*stream, width, height)) << c.name << " " << other.name;
            EXPECT_EQ(0u, stream->Tell());
            if (&c == &other) {
                EXPECT_EQ(c.width, width);
                EXPECT_EQ(c.height, height);
            }
        }
    }
}

// A source level of distinct bytes so that a round trip shows every byte.
Bytes Pattern(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7 + i / 251);
    return bytes;
}

TEST_F(TextureReaderFiles, ContainerRoundTripsEverySourcePackedAndNot) {
    struct Case {
        const char* name;
        Bytes file;
        size_t levelOffset, levelSize;
        uint8_t kind;
        uint32_t formatWord;
    };
    auto dds = [](uint32_t w, uint32_t h, const char* fourCC, size_t size, size_t extra = 0) {
        Bytes b = MakeDds(w, h, fourCC, size + extra);
        const Bytes level = Pattern(size + extra);
        std::copy(level.begin(), level.end(), b.begin() + 128);
        return b;
    };
    auto pvr = [](uint32_t type, size_t size, bool alphaMask) {
        Bytes b = MakePvr(16, 16, type, 0, size);
        if (alphaMask) PutLe32(b, 40, 0xF);
        const Bytes level = Pattern(size);
        std::copy(level.begin(), level.end(), b.begin() + 52);
        return b;
    };
    Bytes pkm = MakePkm(16, 8, 16, 8);
    {
        const Bytes level = Pattern(64);
        std::copy(level.begin(), level.end(), pkm.begin() + 16);
    }
    const Case cases[] = {
        {"one.dds", dds(1, 1, "DXT1", 8), 128, 8, 2, Code("DXT1")},
        {"dxt5.dds", dds(2, 8, "DXT5", 32), 128, 32, 2, Code("DXT5")},
        // A full mip chain: only the top level is kept.
        {"mips.dds", dds(64, 64, "DXT3", 64 * 64, 1024 + 256 + 64 + 16 + 16 + 16), 128, 64 * 64, 2, Code("DXT3")},
        {"argb.dds", dds(8, 4, "", 8 * 4 * 4), 128, 128, 2, Code("ARGB")},
        {"rgba4444.pvr", pvr(0x10, 16 * 16 * 2, false), 52, 512, 3, 0},
        {"alpha.pvr", pvr(0x12, 16 * 16 * 4, true), 52, 1024, 3, 0x80000002u},
        {"pvrtc.pvr", pvr(0x19, 128, false), 52, 128, 3, 9},
        {"etc.pkm", pkm, 16, 64, 4, 1},
    };
    for (const Case& c : cases) {
        const Bytes level(c.file.begin() + c.levelOffset, c.file.begin() + c.levelOffset + c.levelSize);
        for (bool compress : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (compress ? " packed" : " raw"));
            std::vector<uint8_t> container;
            ASSERT_TRUE(ConvertToZtex(Open(c.name, c.file), compress, container));
            STextureFile file;
            file.bytes = container;
            ASSERT_TRUE(ReadContainerTexture(file, c.name));
            ASSERT_EQ(1u, file.levels.size());
            EXPECT_EQ(c.kind, file.containerKind);
            EXPECT_EQ(c.formatWord, file.sourceCode);
            EXPECT_EQ(compress, file.compressed);
            EXPECT_EQ(container.size(), 36 + file.levels[0].size);
            EXPECT_EQ(int64_t(c.levelSize), file.levels[0].uploadSize);
            if (!compress) EXPECT_EQ(c.levelSize, file.levels[0].size);
            std::vector<uint8_t> raw;
            ASSERT_TRUE(UnpackContainerLevel(file, 0, int(file.width), int(file.height), raw, c.name));
            EXPECT_EQ(level, raw);
        }
    }
}

TEST_F(TextureReaderFiles, ContainerConvertersRefuseAndLeaveOutputUntouched) {
    const Bytes untouched = {1, 2, 3};
    struct Case {
        const char* name;
        Bytes file;
        std::string message;
    } cases[] = {
        {"rgba.dds", MakeDds(4, 4, "", 64, 0x000000FF), "Unsupported DDS format"},
        {"bc7.dds", MakeDds(4, 4, "BC7 ", 16), "Unsupported DDS format"},
        // A linear size past the picture, and a level the file does not hold.
        {"cut.dds", MakeDds(256, 256, "DXT5", 100), "runs past"},
        {"text.txt", Bytes(300, 'x'), ""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::vector<uint8_t> out = untouched;
        std::shared_ptr<CGfxStream> stream = Open(c.name, c.file);
        ASSERT_TRUE(stream);
        EXPECT_FALSE(ConvertToZtex(stream, true, out)) << c.name;
        EXPECT_EQ(untouched, out) << c.name;
        EXPECT_EQ(0u, stream->Tell()) << c.name;
        if (!c.message.empty()) EXPECT_TRUE(log.Contains(c.message)) << c.name;
    }
}

TEST_F(TextureReaderFiles, CorruptLz4BlockIsRefusedOnUnpack) {
    Bytes dds = MakeDds(64, 64, "DXT1", 2048);
    std::fill(dds.begin() + 128, dds.end(), 0);  // packs well
    std::vector<uint8_t> container;
    ASSERT_TRUE(ConvertToZtex(Open("flat.dds", dds), true, container));
    ASSERT_LT(container.size(), 200u);
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
    } cases[] = {
        {"raw size one more", [](std::vector<uint8_t>& b) { b[32] += 1; }},
        {"raw size one less", [](std::vector<uint8_t>& b) { b[32] -= 1; }},
        {"garbage block", [](std::vector<uint8_t>& b) { std::fill(b.begin() + 36, b.end(), 0xFF); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> damaged = container;
        c.damage(damaged);
        STextureFile file;
        file.bytes = damaged;
        ASSERT_TRUE(ReadContainerTexture(file, "flat.ztex"));
        LogCapture log;
        std::vector<uint8_t> raw = {7};
        EXPECT_FALSE(UnpackContainerLevel(file, 0, 64, 64, raw, "flat.ztex")) << c.what;
        EXPECT_TRUE(log.Contains("Decompress fail for 'flat.ztex'")) << c.what;
        EXPECT_EQ(std::vector<uint8_t>({7}), raw);
    }
}

TEST(ContainerLevels, ConvertToArgbPerSourceKind) {
    STextureFile file;
    file.containerKind = kZtexSourcePvr;
    file.sourceCode = 0x80000000u | 0;  // 4444 with the alpha bit
    Bytes texels;
    ASSERT_TRUE(ConvertContainerLevelToArgb(file, 1, 1, {0x0F, 0xF0}, texels, "a"));
    EXPECT_EQ(Bytes({0, 0, 255, 255}), texels);
    file.sourceCode = 3;  // RGB 565: no back end takes it
    LogCapture log;
    EXPECT_FALSE(ConvertContainerLevelToArgb(file, 1, 1, {0, 0}, texels, "b.ztex"));
    EXPECT_TRUE(log.Contains("Unknown pvr format for 'b.ztex'"));
    file.containerKind = kZtexSourceEtc;
    file.sourceCode = 5;
    EXPECT_FALSE(ConvertContainerLevelToArgb(file, 4, 4, Bytes(64), texels, "c.ztex"));
    EXPECT_TRUE(log.Contains("Unknown etc format for 'c.ztex'"));
    // Too few bytes for the size: refused, no read past them.
    file.sourceCode = 1;
    EXPECT_FALSE(ConvertContainerLevelToArgb(file, 8, 8, Bytes(8), texels, "d.ztex"));
}

TEST(ContainerLevels, LevelBytesPerSourceKind) {
    const struct {
        uint8_t kind;
        uint32_t code;
        int width, height;
        uint64_t bytes;
    } cases[] = {
        {kZtexSourcePixels, 0, 3, 2, 24},
        {kZtexSourceDds, Code("DXT1"), 6, 6, 4 * 8},  // partial blocks count whole
        {kZtexSourceDds, Code("DXT5"), 1, 1, 16},
        {kZtexSourceDds, Code("ARGB"), 2, 2, 16},
        {kZtexSourceDds, Code("XYZW"), 4, 4, 0},
        {kZtexSourcePvr, 0x80000000u, 4, 4, 32},  // 4444 with the alpha bit
        {kZtexSourcePvr, 2, 4, 4, 64},
        {kZtexSourcePvr, 6, 4, 4, 16},
        {kZtexSourcePvr, 8, 4, 4, 32},  // PVRTC sides below 16 x 8 (2 bits) or 8 x 8 count as those
        {kZtexSourcePvr, 9, 16, 8, 64},
        {kZtexSourceEtc, 1, 8, 8, 32},
        {kZtexSourceEtc, 0, 2, 2, 16},
        {kZtexSourceEtc, 5, 4, 4, 0},
    };
    for (const auto& c : cases) {
        STextureFile file;
        file.containerKind = c.kind;
        file.sourceCode = c.code;
        EXPECT_EQ(c.bytes, ContainerLevelBytes(file, c.width, c.height)) << int(c.kind) << " " << c.code;
    }
}

TEST(ContainerLevels, UnpackingRefusesShortLevelsAndSizesBeyondTheLevel) {
    // 4 x 4 plain pixels need 64 bytes.
    STextureFile stored;
    stored.containerKind = kZtexSourcePixels;
    stored.bytes.assign(40, 1);
    stored.levels = {{0, 40, 40}};
    const std::vector<uint8_t> untouched = {7};
    std::vector<uint8_t> raw = untouched;
    LogCapture log;
    EXPECT_FALSE(UnpackContainerLevel(stored, 0, 4, 4, raw, "short.ztex"));
    EXPECT_TRUE(log.Contains("Can't load texture 'short.ztex': level 0 is truncated"));
    EXPECT_EQ(untouched, raw);
    // A packed level claiming a gigabyte: refused before anything that large
    // is allocated; one a little over the level is unpacked and checked.
    const std::vector<char> level(64, 3);
    std::vector<char> packed(size_t(LZ4_compressBound(64)));
    packed.resize(size_t(LZ4_compress_default(level.data(), packed.data(), 64, int(packed.size()))));
    STextureFile bomb = stored;
    bomb.compressed = true;
    bomb.bytes.assign(packed.begin(), packed.end());
    bomb.levels = {{0, uint32_t(packed.size()), int64_t(1) << 30}};
    EXPECT_FALSE(UnpackContainerLevel(bomb, 0, 4, 4, raw, "bomb.ztex"));
    EXPECT_TRUE(log.Contains("Decompress fail for 'bomb.ztex'"));
    EXPECT_EQ(untouched, raw);
    bomb.levels[0].uploadSize = 64;
    ASSERT_TRUE(UnpackContainerLevel(bomb, 0, 4, 4, raw, "bomb.ztex"));
    EXPECT_EQ(std::vector<uint8_t>(64, 3), raw);
    // Packed, but short of the level: refused as a decompression failure.
    EXPECT_FALSE(UnpackContainerLevel(bomb, 0, 8, 8, raw, "big.ztex"));
    EXPECT_TRUE(log.Contains("Decompress fail for 'big.ztex'"));
}

}  // namespace
}  // namespace renderertest
