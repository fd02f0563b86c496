// Movie frame sizes against the renderer's limits: Theora headers and WebM
// tracks that claim huge frames are refused at load, VP8 and VP9 frames
// that code a huge size stop the movie before libvpx allocates for it, the
// sizes are read from the frames' own headers, and the limits are settings.

#include "NewRenderer/Source/LowLevel/Helpers/OggStreaming.h"
#include "NewRenderer/Source/LowLevel/Helpers/WebmDecoder.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/NewRenderer/Movies/MovieFixtures.h"
#include "Tests/Support/HeapPeak.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace zk;
using namespace movietest;

namespace {

constexpr int kLimitW = 64, kLimitH = 48;

struct LimitedMovie {
    renderertest::TextureFiles files;
    std::shared_ptr<CMovieDecoder> decoder;

    explicit LimitedMovie(bool webm) : decoder(webm ? CreateWebmDecoder() : CreateOggDecoder()) {}
    ~LimitedMovie() { decoder->Unload(); }
    bool Load(const std::string& name, const SGfxInputLimits& limits = SGfxInputLimits()) {
        if (!files.Mount()) return false;
        files.Gfx().SetLimits(limits);
        return decoder->DoCreate(name) && decoder->DoLoad();
    }
};

// Writes `count` bits of value at a bit offset, most significant first.
void PutBits(Bytes& bytes, size_t offset, int count, uint32_t value) {
    for (int i = 0; i < count; ++i, ++offset) {
        const uint8_t mask = uint8_t(0x80u >> (offset & 7));
        if ((value >> (count - 1 - i)) & 1u)
            bytes[offset >> 3] |= mask;
        else
            bytes[offset >> 3] &= uint8_t(~mask);
    }
}

// A VP8 key frame coding other sides (14 bits each, after the start code).
Bytes Vp8Coding(Bytes frame, uint32_t width, uint32_t height) {
    frame[6] = uint8_t(width), frame[7] = uint8_t(width >> 8);
    frame[8] = uint8_t(height), frame[9] = uint8_t(height >> 8);
    return frame;
}

// A profile 0 VP9 key frame coding other sides: marker, profile, flags (8
// bits), the sync code (24), colour space and range (4), then the sides
// less one, 16 bits each.
Bytes Vp9Coding(Bytes frame, uint32_t width, uint32_t height) {
    PutBits(frame, 36, 16, width - 1);
    PutBits(frame, 52, 16, height - 1);
    return frame;
}

// A VP9 superframe of the frames, with its index of 4-byte sizes.
Bytes Vp9Superframe(const std::vector<Bytes>& frames) {
    Bytes out;
    for (const Bytes& frame : frames) out.insert(out.end(), frame.begin(), frame.end());
    const uint8_t marker = uint8_t(0xC0 | (3 << 3) | (frames.size() - 1));
    out.push_back(marker);
    for (const Bytes& frame : frames)
        for (int b = 0; b < 4; ++b) out.push_back(uint8_t(frame.size() >> (8 * b)));
    out.push_back(marker);
    return out;
}

// The uncompressed header of a profile 0 VP9 inter frame that is shown:
// refresh flags, three references, then either a reference lends its size
// or the frame states one.
Bytes Vp9InterFrame(bool ownSize, uint32_t width, uint32_t height) {
    Bytes frame(16, 0);
    size_t at = 0;
    auto put = [&](int count, uint32_t value) {
        PutBits(frame, at, count, value);
        at += size_t(count);
    };
    put(2, 2), put(2, 0), put(1, 0), put(1, 1), put(1, 1), put(1, 0);  // marker, profile, inter, shown
    put(2, 0), put(8, 1);                                              // context reset, refresh flags
    for (int i = 0; i < 3; ++i) put(4, uint32_t(i) << 1);
    if (!ownSize) {
        put(1, 1);
        return frame;
    }
    put(3, 0), put(16, width - 1), put(16, height - 1);
    return frame;
}

TEST(MovieLimits, CodedSizesComeFromTheFramesOwnHeaders) {
    const std::vector<YuvFrame> picture = {SolidFrame(kLimitW, kLimitH, 100, 60, 200)};
    const Bytes vp8 = EncodeVpx(picture, false, 4).at(0);
    const Bytes vp9 = EncodeVpx(picture, true, 4).at(0);
    Bytes vp8Inter = vp8;
    vp8Inter[0] |= 1;
    const Bytes vp9Huge = Vp9Coding(vp9, 16384, 16384);
    Bytes vp9ShowsEarlier(4, 0);
    PutBits(vp9ShowsEarlier, 0, 5, 0x11);  // marker, profile 0, show an existing frame
    struct Case {
        const char* name;
        bool vp9;
        Bytes frame;
        bool found;
        uint32_t width, height;
    };
    const std::vector<Case> cases = {
        {"VP8 key frame", false, vp8, true, kLimitW, kLimitH},
        {"VP8 key frame coding 16383 x 9000", false, Vp8Coding(vp8, 16383, 9000), true, 16383, 9000},
        {"VP8 inter frame", false, vp8Inter, false, 0, 0},
        {"VP8 frame cut short", false, Bytes(vp8.begin(), vp8.begin() + 8), false, 0, 0},
        {"VP9 key frame", true, vp9, true, kLimitW, kLimitH},
        {"VP9 key frame coding 16384 x 16384", true, vp9Huge, true, 16384, 16384},
        {"VP9 key frame cut short", true, Bytes(vp9.begin(), vp9.begin() + 6), false, 0, 0},
        {"VP9 superframe, the huge frame second", true, Vp9Superframe({vp9, vp9Huge}), true, 16384, 16384},
        {"VP9 inter frame stating its size", true, Vp9InterFrame(true, 30000, 20), true, 30000, 20},
        {"VP9 inter frame with a reference's size", true, Vp9InterFrame(false, 0, 0), false, 0, 0},
        {"VP9 frame showing an earlier one", true, vp9ShowsEarlier, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t width = 1, height = 1;
        EXPECT_EQ(ReadVpxCodedSize(c.vp9, c.frame.data(), c.frame.size(), width, height), c.found);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

// A load that is refused or stopped is cheap: measured like the engine's
// heap and the clock around it.
struct SBoundedRun {
    ZarnelTest::HeapPeakSampler heap;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    void Expect(size_t bytes) {
        heap.Stop();
        EXPECT_LT(heap.PeakGrowth(), bytes);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
};

TEST(MovieLimits, TheoraHeadersClaimingHugeFramesAreRefusedBeforeTheDecoderIsMade) {
    for (uint32_t side : {16384u, 32768u}) {
        SCOPED_TRACE(side);
        LimitedMovie movie(false);
        const Bytes file = TheoraClaimingFrames(side, side);
        ASSERT_LT(file.size(), 8u * 1024u);
        movie.files.Write("huge.ogv", file);
        TestSupport::LogCapture log;
        SBoundedRun run;
        EXPECT_FALSE(movie.Load("huge.ogv"));
        EXPECT_FALSE(movie.decoder->Update(0.04f, false, false));
        run.Expect(size_t(16) << 20);
        const std::string sides = std::to_string(side) + " x " + std::to_string(side);
        EXPECT_TRUE(log.Has('e', "Renderer: Movie huge.ogv refused: its frames of " + sides +
                                     " pixels are larger than the largest movie frame, 4096 x 4096 "
                                     "(MAX_MOVIE_WIDTH, MAX_MOVIE_HEIGHT)"));
    }
}

TEST(MovieLimits, WebmTracksClaimingHugePicturesAreRefusedAtLoad) {
    const std::vector<Bytes> packets = EncodeVpx({SolidFrame(kLimitW, kLimitH, 100, 60, 200)}, false, 4);
    LimitedMovie movie(true);
    movie.files.Write("huge.webm", WriteWebm("V_VP8", 16384, 9000, 4, packets));
    TestSupport::LogCapture log;
    SBoundedRun run;
    EXPECT_FALSE(movie.Load("huge.webm"));
    run.Expect(size_t(16) << 20);
    EXPECT_TRUE(log.Has('e',
                        "Renderer: Movie huge.webm refused: its pictures of 16384 x 9000 pixels are larger than "
                        "the largest movie frame, 4096 x 4096 (MAX_MOVIE_WIDTH, MAX_MOVIE_HEIGHT)"));
}

TEST(MovieLimits, VpxFramesCodingHugeSizesStopTheMovieBeforeLibvpxDecodesThem) {
    for (bool vp9 : {false, true}) {
        SCOPED_TRACE(vp9 ? "VP9" : "VP8");
        const std::vector<YuvFrame> pictures = CountingFrames(2, kLimitW, kLimitH);
        std::vector<Bytes> packets = EncodeVpx(pictures, vp9, 4);
        // The second frame, a key frame, codes a size far past the container's.
        packets[1] = vp9 ? Vp9Coding(packets[1], 16384, 16384) : Vp8Coding(packets[1], 16383, 16383);
        LimitedMovie movie(true);
        movie.files.Write("grows.webm", WriteWebm(vp9 ? "V_VP9" : "V_VP8", kLimitW, kLimitH, 4, packets));
        ASSERT_TRUE(movie.Load("grows.webm"));
        ASSERT_TRUE(movie.decoder->Update(0.0f, false, false));
        TestSupport::LogCapture log;
        SBoundedRun run;
        EXPECT_FALSE(movie.decoder->Update(0.25f, false, false));
        run.Expect(size_t(16) << 20);
        const std::string sides = vp9 ? "16384 x 16384" : "16383 x 16383";
        EXPECT_TRUE(log.Has('e', "Renderer: Movie grows.webm stopped: a frame codes " + sides +
                                     " pixels, larger than the largest movie frame, 4096 x 4096 "
                                     "(MAX_MOVIE_WIDTH, MAX_MOVIE_HEIGHT)"));
        // The picture decoded before stays, and the texture is the track's.
        uint32_t width = 0, height = 0;
        ASSERT_TRUE(movie.decoder->GetTextureSize(width, height));
        EXPECT_EQ(width, uint32_t(kLimitW));
        EXPECT_EQ(height, uint32_t(kLimitH));
    }
}

TEST(MovieLimits, TheLimitsAreSettingsAndAMovieOfExactlyTheLimitPlays) {
    const std::vector<YuvFrame> pictures = {SolidFrame(kLimitW, kLimitH, 100, 60, 200)};
    struct Case {
        const char* name;
        uint32_t width, height;
        bool plays;
    };
    const Case cases[] = {
        {"exactly the limit", kLimitW, kLimitH, true},
        {"one column short", kLimitW - 1, kLimitH, false},
        {"one row short", kLimitW, kLimitH - 1, false},
    };
    for (const Case& c : cases) {
        for (const char* kind : {"ogv", "webm"}) {
            SCOPED_TRACE(std::string(c.name) + " " + kind);
            const bool webm = std::string(kind) == "webm";
            LimitedMovie movie(webm);
            const std::string name = std::string("limit.") + kind;
            movie.files.Write(name, webm ? WriteWebm("V_VP9", kLimitW, kLimitH, 4, EncodeVpx(pictures, true, 4))
                                         : EncodeTheora(pictures, 4));
            SGfxInputLimits limits;
            limits.movieWidth = c.width;
            limits.movieHeight = c.height;
            TestSupport::LogCapture log;
            EXPECT_EQ(movie.Load(name, limits), c.plays);
            EXPECT_EQ(movie.decoder->Update(0.0f, false, false), c.plays);
            const std::string limit = std::to_string(c.width) + " x " + std::to_string(c.height);
            EXPECT_EQ(log.Contains("the largest movie frame, " + limit), !c.plays);
        }
    }
}

}  // namespace
