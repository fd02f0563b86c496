// The two readers of animated-image descriptions over a mounted game
// folder: the image parser (fractions and seconds) and the text-icon reader
// (pixels at 100 dots per inch and milliseconds, merged frames).

#include "Core/Source/ImageLoaders/AnimatedImage.h"
#include "Core/Source/ImageLoaders/MorlImageParser.h"
#include "Tests/Core/Localization/GameDataFixture.h"
#include "Tests/Support/StbReference.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using fstest::GameFolder;
using Bytes = std::vector<uint8_t>;

Bytes Png(int width, int height) {
    Bytes pixels(static_cast<size_t>(width * height * 4), 0x7F);
    Bytes out;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

void PutBigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The PNG with a density chunk (pixels per metre) after its header chunk.
Bytes WithDensity(const Bytes& png, uint32_t x, uint32_t y) {
    Bytes chunk;
    PutBigEndian(chunk, 9);
    const char type[] = "pHYs";
    chunk.insert(chunk.end(), type, type + 4);
    PutBigEndian(chunk, x);
    PutBigEndian(chunk, y);
    chunk.push_back(1);
    PutBigEndian(chunk, static_cast<uint32_t>(crc32(0, chunk.data() + 4, 13)));
    Bytes out(png.begin(), png.begin() + 33);
    out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), png.begin() + 33, png.end());
    return out;
}

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

struct AnimatedImageFixture : ::testing::Test {
    void SetUp() override {
        folder.Write("game.json", "{}");
        folder.Write("Game/plain.png", Text(Png(100, 50)));
        // 7874 pixels per metre is 200 dots per inch: 300 x 100 pixels are
        // 150 x 50 at 100 dots per inch.
        folder.Write("Game/dense.png", Text(WithDensity(Png(300, 100), 7874, 7874)));
        folder.Write("Game/broken.png", "not a picture");
    }
    void Describe(const std::string& name, const std::string& xml) { folder.Write("Game/" + name, xml); }
    void Mount() {
        game.reset();  // the old mount uninstalls the services when it goes
        game = std::make_unique<gdtest::MountedGame>(folder, "en");
    }

    GameFolder folder;
    std::unique_ptr<gdtest::MountedGame> game;
};

TEST_F(AnimatedImageFixture, SourceSizesFollowTheImagesResolution) {
    Mount();
    zk::SImageSourceInfo plain;
    ASSERT_TRUE(zk::GetImageSourceInfo("plain.png", plain));
    EXPECT_EQ(plain.name, "plain.png");
    EXPECT_EQ(plain.width, 100);
    EXPECT_EQ(plain.height, 50);
    EXPECT_EQ(plain.ratioX, 0);

    zk::SImageSourceInfo dense;
    ASSERT_TRUE(zk::GetImageSourceInfo("DENSE.PNG", dense));
    EXPECT_EQ(dense.ratioX, 200);
    EXPECT_EQ(dense.ratioY, 200);
    EXPECT_EQ(dense.width, 150);
    EXPECT_EQ(dense.height, 50);

    zk::SImageSourceInfo none;
    EXPECT_FALSE(zk::GetImageSourceInfo("broken.png", none));
    EXPECT_FALSE(zk::GetImageSourceInfo("absent.png", none));
}

TEST_F(AnimatedImageFixture, TextIconFramesMergeAndRoundToMilliseconds) {
    Describe("walk.morlimage",
             "<AnimatedImage fps=\"30\" blendframes=\"1\" randomstart=\"TRUE\">"
             "<frame source=\"plain.png\"/>"
             "<frame source=\"plain.png\"/>"
             "<frame source=\"plain.png\"/>"
             "<image source=\"dense.png\"/>"
             "<Frame source=\"dense.png\" dx=\"10\" dy=\"5\"/>"
             "<frame source=\"broken.png\"/>"
             "<frame source=\"plain.png\" dx=\"4\"/>"
             "<frame/>"
             "</AnimatedImage>");
    Mount();
    zk::SAnimatedImage image;
    ASSERT_TRUE(zk::LoadAnimatedImage("walk.morlimage", image));
    EXPECT_EQ(image.name, "walk.morlimage");
    EXPECT_TRUE(image.blendFrames);
    EXPECT_TRUE(image.randomStart);
    EXPECT_FLOAT_EQ(image.fps, 30.0f);
    // Sources in order of first use; the unreadable one stays listed.
    ASSERT_EQ(image.sources.size(), 3u);
    EXPECT_EQ(image.sources[1].name, "dense.png");
    ASSERT_EQ(image.frames.size(), 3u);
    // Three equal frames of 333 tenths merge into 100 ms.
    EXPECT_EQ(image.frames[0].duration, 100);
    EXPECT_EQ(image.frames[0].width, 100);
    EXPECT_EQ(image.frames[1].sourceIndex, 1);
    EXPECT_EQ(image.frames[1].dx, 10);
    EXPECT_EQ(image.frames[1].width, 150);
    EXPECT_EQ(image.frames[1].duration, 33);
    // "dx" without "dy" puts the frame at (0, 0).
    EXPECT_EQ(image.frames[2].dx, 0);
    EXPECT_EQ(image.frames[2].dy, 0);
    EXPECT_EQ(image.totalDuration, 166);
    // Without a size: the frames' extent.
    EXPECT_EQ(image.width, 160);
    EXPECT_EQ(image.height, 55);
}

TEST_F(AnimatedImageFixture, TextIconFrameRatesAndSizes) {
    struct Case {
        const char* what;
        std::string attributes;
        int frames;  // equal frames of plain.png
        int duration;
        int width;
        int height;
    } cases[] = {
        {"no fps: one frame per second", "", 1, 1000, 100, 50},
        {"fps above 1000 counts as 1000", "fps=\"2000\"", 1, 1, 100, 50},
        {"fps below 1 counts as 1", "fps=\"0.25\"", 1, 1000, 100, 50},
        {"fps that is no number", "fps=\"fast\"", 2, 2000, 100, 50},
        {"animation size given", "fps=\"10\" width=\"64\" height=\"32\"", 1, 100, 64, 32},
        {"only a width is no size", "fps=\"10\" width=\"64\"", 1, 100, 100, 50},
        // Merged durations beyond the 16-bit field are held at its maximum.
        {"forty seconds of one frame", "fps=\"1\"", 40, 32767, 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string xml = "<animatedimage " + c.attributes + ">";
        for (int i = 0; i < c.frames; ++i) xml += "<frame source=\"plain.png\"/>";
        xml += "</animatedimage>";
        Describe("case.morlimage", xml);
        Mount();
        zk::SAnimatedImage image;
        ASSERT_TRUE(zk::LoadAnimatedImage("case.morlimage", image));
        ASSERT_EQ(image.frames.size(), 1u);
        EXPECT_EQ(image.frames[0].duration, c.duration);
        EXPECT_EQ(image.totalDuration, c.duration);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.frames[0].width, c.width);
    }
}

TEST_F(AnimatedImageFixture, TextIconReadsThatFail) {
    struct Case {
        const char* what;
        const char* xml;
    } cases[] = {
        {"negative offset", "<animatedimage><frame source=\"plain.png\" dx=\"-1\" dy=\"0\"/></animatedimage>"},
        {"wrong root", "<image><frame source=\"plain.png\"/></image>"},
        {"no frames at all", "<animatedimage/>"},
        {"not XML", "not XML at all"},
        {"an attribute never closed", "<animatedimage fps=\"1><frame source=\"plain.png\"/></animatedimage>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Describe("bad.morlimage", c.xml);
        Mount();
        zk::SAnimatedImage image;
        image.name = "untouched";
        EXPECT_FALSE(zk::LoadAnimatedImage("bad.morlimage", image));
        EXPECT_EQ(image.name, "untouched");
    }
    Mount();
    zk::SAnimatedImage image;
    EXPECT_FALSE(zk::LoadAnimatedImage("absent.morlimage", image));
}

TEST_F(AnimatedImageFixture, ImageParserGivesFractionsAndSeconds) {
    Describe("cursor.morlimage",
             "<animatedimage fps=\"4\" width=\"200\" height=\"100\" blendframes=\"false\">"
             "<frame source=\"a.png\" width=\"50\" dx=\"20\" dy=\"ten\" left=\"0.5\" right=\"0.75\"/>"
             "<image source=\"b.png\"/>"
             "<frame source=\"a.png\" top=\"0.25\" bottom=\"x\"/>"
             "</animatedimage>");
    Describe("nosize.morlimage",
             "<animatedimage><frame source=\"a.png\" width=\"50\" dx=\"20\" height=\"9\" dy=\"3\"/></animatedimage>");
    Describe("nosource.morlimage",
             "<animatedimage><frame source=\"a.png\"/><frame left=\"1\"/><frame source=\"c.png\"/></animatedimage>");
    Mount();
    std::shared_ptr<zk::IMorlImageParser> parser = zk::CreateImageParser();
    ASSERT_TRUE(parser->Parse("cursor.morlimage"));
    EXPECT_EQ(parser->GetSources(), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(parser->GetWidth(), 200);
    EXPECT_FLOAT_EQ(parser->GetFps(), 4.0f);
    EXPECT_FALSE(parser->GetBlendFrames());
    const std::vector<zk::SImageParserFrame>& frames = parser->GetFrames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_FLOAT_EQ(frames[0].width, 0.25f);
    EXPECT_FLOAT_EQ(frames[0].dx, 0.1f);
    EXPECT_FLOAT_EQ(frames[0].height, 1.0f);
    EXPECT_FLOAT_EQ(frames[0].dy, 0.0f);  // "ten" is no number
    EXPECT_FLOAT_EQ(frames[0].left, 0.5f);
    EXPECT_FLOAT_EQ(frames[0].right, 0.75f);
    EXPECT_EQ(frames[1].sourceIndex, 1);
    EXPECT_EQ(frames[2].sourceIndex, 0);
    EXPECT_FLOAT_EQ(frames[2].top, 0.25f);
    EXPECT_FLOAT_EQ(frames[2].bottom, 1.0f);
    for (const zk::SImageParserFrame& frame : frames) EXPECT_FLOAT_EQ(frame.duration, 0.25f);

    ASSERT_TRUE(parser->Parse("nosize.morlimage"));
    EXPECT_FLOAT_EQ(parser->GetFps(), 1.0f);
    EXPECT_FLOAT_EQ(parser->GetFrames()[0].width, 1.0f);
    EXPECT_FLOAT_EQ(parser->GetFrames()[0].dx, 0.0f);
    EXPECT_FLOAT_EQ(parser->GetFrames()[0].duration, 1.0f);

    // A frame without source fails the parse; what came before stays.
    EXPECT_FALSE(parser->Parse("nosource.morlimage"));
    EXPECT_EQ(parser->GetFrames().size(), 1u);
    EXPECT_FALSE(parser->Parse("absent.morlimage"));
    EXPECT_TRUE(parser->GetFrames().empty());
}

}  // namespace
