// The Ogg/Theora decoder over movies encoded at test time into a real game
// folder: known Y, U, V samples in both texture formats, the alpha
// companion and its table, timing and rewinding, and broken files.

#include "NewRenderer/Source/LowLevel/Helpers/OggStreaming.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/NewRenderer/Movies/MovieFixtures.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>
#include <libyuv/convert_argb.h>

#include <cstdlib>

using namespace zk;
using namespace movietest;

namespace {

constexpr int kOggW = 64, kOggH = 48;

struct OggMovie {
    renderertest::TextureFiles files;
    std::shared_ptr<CMovieDecoder> decoder = CreateOggDecoder();

    bool Load(const std::string& name) {
        if (!files.Mount()) return false;
        return decoder->DoCreate(name) && decoder->DoLoad();
    }
};

void ExpectOggNear(int actual, int expected, int tolerance, const char* what) {
    EXPECT_LE(std::abs(actual - expected), tolerance) << what << ": " << actual << " vs " << expected;
}

// Frame k has Y = 30 + 20 k, so a texel tells which frame is shown.
int FrameShown(MemoryTexture& texture, CMovieDecoder& decoder) {
    std::shared_ptr<ITexture> shared(&texture, [](ITexture*) {});
    if (!decoder.Render(shared)) return -1;
    return (texture.Texel(5, 5)[0] - 30 + 10) / 20;
}

}  // namespace

TEST(OggDecoder, SolidFrameGivesItsYuvInPackedTexelsAndOpaqueAlpha) {
    OggMovie movie;
    movie.files.Write("solid.ogv", EncodeTheora({SolidFrame(kOggW, kOggH, 100, 60, 200)}, 4));
    ASSERT_TRUE(movie.Load("solid.ogv"));
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(movie.decoder->GetSize(w, h));
    EXPECT_EQ(w, uint32_t(kOggW));
    EXPECT_EQ(h, uint32_t(kOggH));
    uint32_t count = 0;
    EXPECT_TRUE(movie.decoder->GetFrameCount(count));
    EXPECT_EQ(count, 0xFFFFFFFFu);
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));

    auto texture = std::make_shared<MemoryTexture>(kTexFormatVideo, kOggW + 16, kOggH + 16);
    ASSERT_TRUE(movie.decoder->Render(texture));
    for (auto [x, y] : {std::pair{0, 0}, {kOggW - 1, kOggH - 1}, {31, 20}}) {
        const uint8_t* t = texture->Texel(x, y);
        ExpectOggNear(t[0], 100, 2, "Y");
        ExpectOggNear(t[1], 60, 2, "U");
        ExpectOggNear(t[2], 200, 2, "V");
        EXPECT_EQ(t[3], 255);
    }
    // One extra column and row repeat the edge; nothing beyond is written.
    EXPECT_EQ(std::memcmp(texture->Texel(kOggW, 3), texture->Texel(kOggW - 1, 3), 4), 0);
    EXPECT_EQ(std::memcmp(texture->Texel(7, kOggH), texture->Texel(7, kOggH - 1), 4), 0);
    EXPECT_EQ(texture->Texel(kOggW + 1, 3)[0], 0xCD);
    EXPECT_EQ(texture->Texel(7, kOggH + 1)[0], 0xCD);
}

TEST(OggDecoder, ArgbTexturesGetLibyuvColoursInTheirByteOrder) {
    OggMovie movie;
    movie.files.Write("solid.ogv", EncodeTheora({SolidFrame(kOggW, kOggH, 120, 80, 180)}, 4));
    ASSERT_TRUE(movie.Load("solid.ogv"));
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    // The colour libyuv gives for these samples.
    const uint8_t y[4] = {120, 120, 120, 120}, u[1] = {80}, v[1] = {180};
    uint8_t argb[8], abgr[8];
    libyuv::I420ToARGB(y, 2, u, 1, v, 1, argb, 8, 2, 2);
    libyuv::I420ToABGR(y, 2, u, 1, v, 1, abgr, 8, 2, 2);
    for (bool isArgb : {true, false}) {
        auto texture = std::make_shared<MemoryTexture>(kTexFormatArgb, kOggW, kOggH, isArgb);
        ASSERT_TRUE(movie.decoder->Render(texture));
        const uint8_t* expected = isArgb ? argb : abgr;
        const uint8_t* t = texture->Texel(10, 10);
        for (int c = 0; c < 3; ++c) ExpectOggNear(t[c], expected[c], 4, isArgb ? "argb" : "abgr");
        EXPECT_EQ(t[3], 255);
    }
}

TEST(OggDecoder, GradientKeepsItsSamplesAcrossTheRow) {
    OggMovie movie;
    movie.files.Write("ramp.ogv", EncodeTheora({GradientFrame(kOggW, kOggH, 20, 3)}, 4));
    ASSERT_TRUE(movie.Load("ramp.ogv"));
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    auto texture = std::make_shared<MemoryTexture>(kTexFormatVideo, kOggW, kOggH);
    ASSERT_TRUE(movie.decoder->Render(texture));
    for (int x = 0; x < kOggW; x += 7) ExpectOggNear(texture->Texel(x, 24)[0], 20 + 3 * x, 4, "ramp");
}

TEST(OggDecoder, AlphaTableAndCompanionOpacity) {
    const uint8_t* table = COggDecoder::AlphaTable();
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[16], 0);
    EXPECT_EQ(table[125], 127);
    EXPECT_EQ(table[233], 253);
    EXPECT_EQ(table[234], 255);
    EXPECT_EQ(table[255], 255);

    OggMovie movie;
    movie.files.Write("ghost.ogv", EncodeTheora({SolidFrame(kOggW, kOggH, 100, 60, 200)}, 4));
    movie.files.Write("ghost_alpha.ogv", EncodeTheora({GradientFrame(kOggW, kOggH, 16, 3)}, 4));
    TestSupport::LogCapture log;
    ASSERT_TRUE(movie.Load("ghost.ogv"));
    EXPECT_TRUE(log.Has('e', "OGV ghost.ogv has alpha!"));
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    auto texture = std::make_shared<MemoryTexture>(kTexFormatVideo, kOggW, kOggH);
    ASSERT_TRUE(movie.decoder->Render(texture));
    // Alpha follows the companion's brightness through the table.
    for (int x : {0, 20, 40, 60}) ExpectOggNear(texture->Texel(x, 10)[3], table[16 + 3 * x], 6, "alpha");
    EXPECT_LT(texture->Texel(0, 10)[3], 8);
    EXPECT_GT(texture->Texel(60, 10)[3], 200);
}

TEST(OggDecoder, CompanionOfAnotherSizePlaysOpaqueWithItsLine) {
    OggMovie movie;
    movie.files.Write("odd.ogv", EncodeTheora({SolidFrame(kOggW, kOggH, 100, 60, 200)}, 4));
    movie.files.Write("odd_alpha.ogv", EncodeTheora({SolidFrame(32, 32, 16, 128, 128)}, 4));
    TestSupport::LogCapture log;
    ASSERT_TRUE(movie.Load("odd.ogv"));
    EXPECT_TRUE(
        log.Has('e', "Renderer: Alpha source odd_alpha.ogv has other size than color source odd.ogv. Ignoring alpha!"))
        << (log.Messages('e').empty() ? "" : log.Messages('e').back());
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    auto texture = std::make_shared<MemoryTexture>(kTexFormatVideo, kOggW, kOggH);
    ASSERT_TRUE(movie.decoder->Render(texture));
    EXPECT_EQ(texture->Texel(10, 10)[3], 255);
}

TEST(OggDecoder, HalfSecondUpdatesThenAnAbsoluteUpdateRewinds) {
    OggMovie movie;
    movie.files.Write("count.ogv", EncodeTheora(CountingFrames(8, kOggW, kOggH), 4));  // 2 s at 4 fps
    ASSERT_TRUE(movie.Load("count.ogv"));
    MemoryTexture texture(kTexFormatVideo, kOggW, kOggH);

    ASSERT_TRUE(movie.decoder->Update(0.5f, false, false));
    EXPECT_FLOAT_EQ(movie.decoder->GetTime(), 0.5f);
    EXPECT_EQ(FrameShown(texture, *movie.decoder), 1);  // the frame ending at 0.5 s
    ASSERT_TRUE(movie.decoder->Update(0.5f, false, false));
    EXPECT_FLOAT_EQ(movie.decoder->GetTime(), 1.0f);
    EXPECT_EQ(FrameShown(texture, *movie.decoder), 3);
    // Backwards: rewind and decode forward.
    ASSERT_TRUE(movie.decoder->Update(0.25f, true, false));
    EXPECT_FLOAT_EQ(movie.decoder->GetTime(), 0.25f);
    EXPECT_EQ(FrameShown(texture, *movie.decoder), 0);
    // Past the end.
    EXPECT_FALSE(movie.decoder->Update(5.0f, true, false));
    // Rewind starts over.
    ASSERT_TRUE(movie.decoder->Rewind());
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    EXPECT_EQ(FrameShown(texture, *movie.decoder), 0);
}

TEST(OggDecoder, RefusesOtherTextureFormatsWithoutLocking) {
    OggMovie movie;
    movie.files.Write("solid.ogv", EncodeTheora({SolidFrame(kOggW, kOggH, 100, 60, 200)}, 4));
    ASSERT_TRUE(movie.Load("solid.ogv"));
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    auto texture = std::make_shared<MemoryTexture>(kTexFormatDxt3, kOggW, kOggH);
    EXPECT_FALSE(movie.decoder->Render(texture));
    EXPECT_EQ(texture->locks, 0);
    EXPECT_FALSE(movie.decoder->Render(nullptr));
}

TEST(OggDecoder, SmallerTextureGetsAClampedCopy) {
    OggMovie movie;
    movie.files.Write("solid.ogv", EncodeTheora({GradientFrame(kOggW, kOggH, 20, 3)}, 4));
    ASSERT_TRUE(movie.Load("solid.ogv"));
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    for (int format : {kTexFormatVideo, kTexFormatArgb}) {
        auto texture = std::make_shared<MemoryTexture>(format, 16, 8);
        ASSERT_TRUE(movie.decoder->Render(texture));
        // Only the texture's rows are written (the padding after each row and
        // the memory after the last stays untouched).
        EXPECT_EQ(texture->Texel(16, 0)[0], 0xCD);
    }
}

TEST(OggDecoder, CompanionNames) {
    EXPECT_EQ(MovieAlphaCompanionName("intro.ogv"), "intro_alpha.ogv");
    EXPECT_EQ(MovieAlphaCompanionName("movie"), "movie_alpha");
    EXPECT_EQ(MovieAlphaCompanionName("a.b/intro.x.ogv"), "a.b/intro.x_alpha.ogv");
}

TEST(OggDecoder, TruncatedAndBrokenFilesFailTheLoad) {
    const Bytes good = EncodeTheora(CountingFrames(3, kOggW, kOggH), 4);
    ASSERT_GT(good.size(), 200u);
    // Cut inside the headers: no decoder, a failed load.
    for (size_t cut : {size_t(0), size_t(20), size_t(60), size_t(120)}) {
        OggMovie movie;
        movie.files.Write("cut.ogv", Bytes(good.begin(), good.begin() + ptrdiff_t(cut)));
        EXPECT_FALSE(movie.Load("cut.ogv")) << cut;
        EXPECT_FALSE(movie.decoder->Update(1.0f, true, false));
    }
    // Every cut: a load either fails or plays until the data ends.
    for (size_t cut = 0; cut < good.size(); cut += 37) {
        OggMovie movie;
        movie.files.Write("cut.ogv", Bytes(good.begin(), good.begin() + ptrdiff_t(cut)));
        if (!movie.Load("cut.ogv")) continue;
        auto texture = std::make_shared<MemoryTexture>(kTexFormatVideo, kOggW, kOggH);
        for (int step = 0; step < 4 && movie.decoder->Update(0.25f, false, false); ++step)
            movie.decoder->Render(texture);
    }
    // A broken setup header: the library's refusal is logged and the load fails.
    Bytes broken = good;
    const uint8_t setupMagic[] = {0x82, 't', 'h', 'e', 'o', 'r', 'a'};
    auto at = std::search(broken.begin(), broken.end(), std::begin(setupMagic), std::end(setupMagic));
    ASSERT_NE(at, broken.end());
    for (auto it = at + 7; it != broken.end() && it < at + 60; ++it) *it = 0xFF;
    OggMovie movie;
    movie.files.Write("broken.ogv", broken);
    TestSupport::LogCapture log;
    EXPECT_FALSE(movie.Load("broken.ogv"));
    EXPECT_TRUE(log.Has('e', "th_decode_headerin after header failed") || log.Has('e', "ctx == NULL"));
}
