// The WebM decoder over VP8 and VP9 movies encoded at test time with libvpx
// and written by the test EBML writer: known samples, alpha from block
// additions and from a companion, timing, and refused files.

#include "NewRenderer/Source/LowLevel/Helpers/WebmDecoder.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/NewRenderer/Movies/MovieFixtures.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zk;
using namespace movietest;

namespace {

constexpr int kWebmW = 64, kWebmH = 48, kFps = 4;

struct WebmMovie {
    renderertest::TextureFiles files;
    std::shared_ptr<CMovieDecoder> decoder = CreateWebmDecoder();

    bool Load(const std::string& name) {
        if (!files.Mount()) return false;
        return decoder->DoCreate(name) && decoder->DoLoad();
    }
    ~WebmMovie() { decoder->Unload(); }
};

void ExpectWebmNear(int actual, int expected, int tolerance, const char* what) {
    EXPECT_LE(std::abs(actual - expected), tolerance) << what << ": " << actual << " vs " << expected;
}

Bytes Movie(bool vp9, const std::vector<YuvFrame>& frames, const std::vector<YuvFrame>& alpha = {}) {
    const std::vector<Bytes> packets = EncodeVpx(frames, vp9, kFps);
    const std::vector<Bytes> alphaPackets = alpha.empty() ? std::vector<Bytes>{} : EncodeVpx(alpha, vp9, kFps);
    return WriteWebm(vp9 ? "V_VP9" : "V_VP8", frames[0].width, frames[0].height, kFps, packets, alphaPackets);
}

class WebmCodecs : public ::testing::TestWithParam<bool> {};

}  // namespace

TEST_P(WebmCodecs, SolidAndGradientFramesGiveTheirSamples) {
    const bool vp9 = GetParam();
    WebmMovie movie;
    movie.files.Write("clip.webm",
                      Movie(vp9, {SolidFrame(kWebmW, kWebmH, 100, 60, 200), GradientFrame(kWebmW, kWebmH, 20, 3)}));
    ASSERT_TRUE(movie.Load("clip.webm"));
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(movie.decoder->GetSize(w, h));
    EXPECT_EQ(w, uint32_t(kWebmW));
    EXPECT_EQ(h, uint32_t(kWebmH));
    uint32_t count = 0;
    EXPECT_FALSE(movie.decoder->GetFrameCount(count));

    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    auto texture = std::make_shared<MemoryTexture>(kTexFormatVideo, kWebmW + 1, kWebmH + 1);
    ASSERT_TRUE(movie.decoder->Render(texture));
    for (auto [x, y] : {std::pair{0, 0}, {kWebmW - 1, kWebmH - 1}, {30, 20}}) {
        const uint8_t* t = texture->Texel(x, y);
        ExpectWebmNear(t[0], 100, 3, "Y");
        ExpectWebmNear(t[1], 60, 3, "U");
        ExpectWebmNear(t[2], 200, 3, "V");
        EXPECT_EQ(t[3], 255);
    }
    EXPECT_EQ(std::memcmp(texture->Texel(kWebmW, 5), texture->Texel(kWebmW - 1, 5), 4), 0);
    EXPECT_EQ(std::memcmp(texture->Texel(5, kWebmH), texture->Texel(5, kWebmH - 1), 4), 0);

    ASSERT_TRUE(movie.decoder->Update(0.25f, false, false));
    ASSERT_TRUE(movie.decoder->Render(texture));
    for (int x = 0; x < kWebmW; x += 9) ExpectWebmNear(texture->Texel(x, 24)[0], 20 + 3 * x, 5, "ramp");
}

TEST_P(WebmCodecs, AlphaLayerInBlockAdditionsSetsOpacity) {
    const bool vp9 = GetParam();
    WebmMovie movie;
    movie.files.Write("ghost.webm",
                      Movie(vp9, {SolidFrame(kWebmW, kWebmH, 100, 60, 200)}, {GradientFrame(kWebmW, kWebmH, 16, 3)}));
    ASSERT_TRUE(movie.Load("ghost.webm"));
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    const uint8_t* table = CWebmDecoder::AlphaTable();
    for (bool argb : {true, false}) {
        for (int format : {kTexFormatVideo, kTexFormatArgb}) {
            auto texture = std::make_shared<MemoryTexture>(format, kWebmW, kWebmH, argb);
            ASSERT_TRUE(movie.decoder->Render(texture));
            for (int x : {0, 21, 42, 63}) ExpectWebmNear(texture->Texel(x, 7)[3], table[16 + 3 * x], 6, "alpha");
        }
    }
}

TEST(WebmDecoder, CompanionGivesAlphaAndStreamAdditionsAreThenIgnored) {
    WebmMovie movie;
    // The movie's own additions say transparent; the companion says opaque
    // on the left, clear on the right.
    YuvFrame companion = SolidFrame(kWebmW, kWebmH, 235, 128, 128);
    for (int y = 0; y < kWebmH; ++y)
        for (int x = kWebmW / 2; x < kWebmW; ++x) companion.y[size_t(y * kWebmW + x)] = 16;
    movie.files.Write("door.webm", Movie(false, {SolidFrame(kWebmW, kWebmH, 100, 60, 200)},
                                         {SolidFrame(kWebmW, kWebmH, 16, 128, 128)}));
    movie.files.Write("door_alpha.webm", Movie(false, {companion}));
    ASSERT_TRUE(movie.Load("door.webm"));
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    auto texture = std::make_shared<MemoryTexture>(kTexFormatVideo, kWebmW, kWebmH);
    ASSERT_TRUE(movie.decoder->Render(texture));
    EXPECT_GT(texture->Texel(4, 4)[3], 240);
    EXPECT_LT(texture->Texel(kWebmW - 4, 4)[3], 10);
}

TEST(WebmDecoder, CompanionOfAnotherSizePlaysOpaqueWithItsLine) {
    WebmMovie movie;
    movie.files.Write("odd.webm", Movie(false, {SolidFrame(kWebmW, kWebmH, 100, 60, 200)}));
    movie.files.Write("odd_alpha.webm", Movie(false, {SolidFrame(32, 32, 16, 128, 128)}));
    TestSupport::LogCapture log;
    ASSERT_TRUE(movie.Load("odd.webm"));
    EXPECT_TRUE(log.Has(
        'e', "Renderer: Alpha source odd_alpha.webm has other size than color source odd.webm. Ignoring alpha!"));
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    auto texture = std::make_shared<MemoryTexture>(kTexFormatVideo, kWebmW, kWebmH);
    ASSERT_TRUE(movie.decoder->Render(texture));
    EXPECT_EQ(texture->Texel(10, 10)[3], 255);
}

TEST(WebmDecoder, HalfSecondUpdatesThenAnAbsoluteUpdateRewinds) {
    WebmMovie movie;
    movie.files.Write("count.webm", Movie(false, CountingFrames(8, kWebmW, kWebmH)));  // frames at 0, 0.25 ... 1.75 s
    ASSERT_TRUE(movie.Load("count.webm"));
    auto texture = std::make_shared<MemoryTexture>(kTexFormatVideo, kWebmW, kWebmH);
    auto shown = [&]() {
        if (!movie.decoder->Render(texture)) return -1;
        return (texture->Texel(5, 5)[0] - 30 + 10) / 20;
    };
    ASSERT_TRUE(movie.decoder->Update(0.5f, false, false));
    EXPECT_FLOAT_EQ(movie.decoder->GetTime(), 0.5f);
    EXPECT_EQ(shown(), 2);
    ASSERT_TRUE(movie.decoder->Update(0.5f, false, false));
    EXPECT_EQ(shown(), 4);
    // The same record again decodes nothing and leaves no picture.
    ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
    EXPECT_EQ(shown(), -1);
    ASSERT_TRUE(movie.decoder->Update(0.25f, true, false));
    EXPECT_FLOAT_EQ(movie.decoder->GetTime(), 0.25f);
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(movie.decoder->Update(1.8f, true, false));
}

TEST(WebmDecoder, AlphaTableAndCodecChoice) {
    const uint8_t* table = CWebmDecoder::AlphaTable();
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[16], 0);
    EXPECT_EQ(table[128], 127);
    EXPECT_EQ(table[240], 255);
    EXPECT_EQ(table[255], 255);
    EXPECT_NE(CWebmDecoder::CodecFor("V_VP8"), nullptr);
    EXPECT_NE(CWebmDecoder::CodecFor("V_VP9"), nullptr);
    EXPECT_EQ(CWebmDecoder::CodecFor("V_VP8X"), nullptr);
    EXPECT_EQ(CWebmDecoder::CodecFor("V_AV1"), nullptr);
}

TEST(WebmDecoder, RefusedFiles) {
    const std::vector<Bytes> packets = EncodeVpx({SolidFrame(kWebmW, kWebmH, 100, 60, 200)}, false, kFps);
    struct Case {
        const char* name;
        Bytes file;
        bool created;
    };
    // A block whose frame claims far more bytes than the file holds.
    Bytes lying =
        zktest::Cat({zktest::EbmlId(0xA3), zktest::EbmlSize(1 << 20), zktest::BlockPayload(1, 0, 0x80, {1, 2, 3})});
    const std::vector<Case> cases = {
        {"other codec", WriteWebm("V_AV1", kWebmW, kWebmH, kFps, packets), true},
        {"longer codec id", WriteWebm("V_VP8X", kWebmW, kWebmH, kFps, packets), true},
        {"frame beyond the file",
         zktest::Cat({zktest::EbmlHeader(),
                      zktest::UnknownSizeElement(
                          0x18538067,
                          zktest::Cat({zktest::InfoElement(),
                                       zktest::Element(0x1654AE6B, zktest::VideoTrackEntry(1, "V_VP8", kWebmW, kWebmH)),
                                       zktest::UnknownSizeElement(0x1F43B675, lying)}))}),
         true},
        {"no video track", zktest::Cat({zktest::EbmlHeader(), zktest::Element(0x18538067, zktest::InfoElement())}),
         true},
        {"not EBML", Bytes(100, 0x00), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebmMovie movie;
        movie.files.Write("bad.webm", c.file);
        ASSERT_TRUE(movie.files.Mount());
        EXPECT_EQ(movie.decoder->DoCreate("bad.webm"), c.created);
        if (c.created) EXPECT_FALSE(movie.decoder->DoLoad());
        EXPECT_FALSE(movie.decoder->Update(0.0f, false, false));
    }
}

TEST(WebmDecoder, TruncatedMoviesNeverReadOutsideTheFile) {
    const Bytes good = Movie(false, CountingFrames(3, kWebmW, kWebmH), CountingFrames(3, kWebmW, kWebmH));
    for (size_t cut = 0; cut < good.size(); cut += 53) {
        WebmMovie movie;
        movie.files.Write("cut.webm", Bytes(good.begin(), good.begin() + ptrdiff_t(cut)));
        if (!movie.Load("cut.webm")) continue;
        auto texture = std::make_shared<MemoryTexture>(kTexFormatArgb, kWebmW, kWebmH);
        for (int step = 0; step < 4 && movie.decoder->Update(0.25f, false, false); ++step)
            movie.decoder->Render(texture);
    }
}

INSTANTIATE_TEST_SUITE_P(Vp8AndVp9, WebmCodecs, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "VP9" : "VP8"; });
