// The system side of the cursor on real image files: the cache by image and
// rounded hot spot, keys never tried twice, extensions as written, frames cut
// from animated descriptions (bad ones left out), tints, animation.

#include "Tests/Core/Cursor/CursorWorld.h"

#include "Core/Source/Cursor/CursorImpl.h"
#include "Core/Source/Cursor/WindowsCursorImpl.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace cursortest {
namespace {

using zk::TestSupport::LogCapture;

zk::SCursorDescription Request(const std::string& name, zk::vec2 hotSpot = {0, 0}) {
    zk::SCursorDescription request;
    request.Name = name;
    request.HotSpot = hotSpot;
    return request;
}

// The simulator side makes a stand-in handle for every frame, so the shared
// loading, caching and animation run whatever the video driver can do.
class CursorImplTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Write("arrow.png", GradientPng(32, 32));
        world.Write("strip.png", GradientPng(96, 32));
        world.Write("UPPER.PNG", GradientPng(32, 32));
        world.files->Rescan(nullptr);
    }
    CursorWorld world;
    zk::iPhoneSimulatorCursorImpl impl;
};

TEST_F(CursorImplTest, HotSpotsRoundingAlikeShareOneCachedCursor) {
    EXPECT_TRUE(impl.SetCursor(Request("arrow.png", {3.4f, 0})));
    EXPECT_TRUE(impl.SetCursor(Request("arrow.png", {3.2f, 0})));
    EXPECT_EQ(impl.GetLoadedCount(), 1u);
    EXPECT_TRUE(impl.SetCursor(Request("arrow.png", {3.6f, 0})));
    EXPECT_EQ(impl.GetLoadedCount(), 2u);
    EXPECT_TRUE(impl.IsCursorLoaded());
    EXPECT_EQ(impl.GetCurrentWidth(), 32);
}

TEST_F(CursorImplTest, ACachedCursorDoesNotReadItsFileAgain) {
    LogCapture log;
    ASSERT_TRUE(impl.SetCursor(Request("arrow.png")));
    world.Remove("arrow.png");
    EXPECT_TRUE(impl.SetCursor(Request("arrow.png"))) << "served from the cache";
    EXPECT_EQ(log.Count("System cursor loaded from file arrow.png"), 1u);
}

TEST_F(CursorImplTest, AFailedKeyIsNeverTriedAgain) {
    EXPECT_FALSE(impl.SetCursor(Request("UPPER.PNG"))) << "extensions are compared as written";
    EXPECT_FALSE(impl.SetCursor(Request("UPPER.PNG")));
    EXPECT_FALSE(impl.SetCursor(Request("later.png")));
    world.Write("later.png", GradientPng(16, 16));
    world.files->Rescan(nullptr);
    EXPECT_FALSE(impl.SetCursor(Request("later.png"))) << "the key failed once";
    EXPECT_TRUE(impl.SetCursor(Request("later.png", {2, 2}))) << "another hot spot is another key";
    EXPECT_FALSE(impl.SetCursor(Request(""))) << "no image name";
    EXPECT_FALSE(impl.SetCursor(Request("arrow.txt")));
}

TEST_F(CursorImplTest, PixelHotSpotsOfA32By32Image) {
    struct Case {
        zk::vec2 hotSpot;
        int x, y;
    } cases[] = {{{-16, -16}, 0, 0}, {{0, 0}, 15, 15}, {{16, 16}, 31, 31}, {{-40, 99}, 0, 31}};
    for (const Case& c : cases) {
        int x = -1, y = -1;
        zk::ICursorImpl::PixelHotSpot(zk::ICursorImpl::MakeKey(Request("a.png", c.hotSpot)), 32, 32, x, y);
        EXPECT_EQ(x, c.x) << c.hotSpot.x;
        EXPECT_EQ(y, c.y) << c.hotSpot.y;
    }
}

TEST(CursorFrameCutting, PixelsPackingTintAndRectangles) {
    // 2 x 2 pixels of A, R, G, B bytes.
    const uint8_t argb[16] = {0x80, 1, 2, 3, 0xFF, 4, 5, 6, 0x10, 7, 8, 9, 0x20, 10, 11, 12};
    zk::SCursorFrame frame;
    ASSERT_TRUE(zk::ICursorImpl::CutFrame(argb, 4, 2, 2, 0, 0, 1, 1, zk::color{}, frame));
    EXPECT_EQ(frame.pixels, (std::vector<uint32_t>{0x80030201u, 0xFF060504u, 0x10090807u, 0x200C0B0Au}));
    // The lower right quarter only.
    ASSERT_TRUE(zk::ICursorImpl::CutFrame(argb, 4, 2, 2, 0.5f, 0.5f, 1, 1, zk::color{}, frame));
    EXPECT_EQ(frame.width, 1);
    EXPECT_EQ(frame.pixels, std::vector<uint32_t>{0x200C0B0Au});
    // 3-byte pixels are opaque.
    const uint8_t rgb[3] = {1, 2, 3};
    ASSERT_TRUE(zk::ICursorImpl::CutFrame(rgb, 3, 1, 1, 0, 0, 1, 1, zk::color{}, frame));
    EXPECT_EQ(frame.pixels, std::vector<uint32_t>{0xFF030201u});
    // A half tint: (c * 127) div 256 per channel.
    const uint8_t grey[4] = {200, 100, 100, 100};
    ASSERT_TRUE(zk::ICursorImpl::CutFrame(grey, 4, 1, 1, 0, 0, 1, 1, zk::color{0.5f, 1, 1, 0.5f}, frame));
    EXPECT_EQ(frame.pixels, std::vector<uint32_t>{uint32_t(200 * 127 / 256) << 24 | 99u << 16 | 99u << 8 | 49u});
    // Rectangles outside the image or empty are refused, not read.
    const float bad[][4] = {{-0.5f, 0, 1, 1}, {0, 0, 1.5f, 1}, {0, -1, 1, 0.5f}, {0.5f, 0, 0.5f, 1}, {1, 1, 0, 0}};
    for (const auto& r : bad)
        EXPECT_FALSE(zk::ICursorImpl::CutFrame(argb, 4, 2, 2, r[0], r[1], r[2], r[3], zk::color{}, frame)) << r[0];
    EXPECT_FALSE(zk::ICursorImpl::CutFrame(argb, 2, 2, 2, 0, 0, 1, 1, zk::color{}, frame)) << "2-byte pixels";
}

TEST_F(CursorImplTest, AnimatedCursorsAdvanceAndZeroDurationsStop) {
    world.Write("walk.morlimage", MorlImage("10", {{"strip.png", 0, 0, 1.0f / 3, 1},
                                                   {"strip.png", 1.0f / 3, 0, 2.0f / 3, 1},
                                                   {"strip.png", 2.0f / 3, 0, 1, 1}}));
    ASSERT_TRUE(impl.SetCursor(Request("walk.morlimage")));
    EXPECT_EQ(impl.GetFrameCount(), 3);
    EXPECT_EQ(impl.GetCurrentWidth(), 32);
    impl.Animate(0.25f);
    EXPECT_EQ(impl.GetFrameIndex(), 2);
    EXPECT_NEAR(impl.GetFrameTime(), 0.05f, 1e-5f);
    impl.Animate(0.1f);
    EXPECT_EQ(impl.GetFrameIndex(), 0) << "wraps to the first frame";

    // A frame rate so high that frames last no time: the animation stays.
    world.Write("frozen.morlimage", MorlImage("1e30", {{"strip.png", 0, 0, 0.5f, 1}, {"strip.png", 0.5f, 0, 1, 1}}));
    ASSERT_TRUE(impl.SetCursor(Request("frozen.morlimage")));
    impl.Animate(1000.0f);
    EXPECT_EQ(impl.GetFrameIndex(), 0);
}

TEST_F(CursorImplTest, FramesWithRectanglesOutsideTheImageAreLeftOut) {
    world.Write("bad.morlimage", MorlImage("10", {{"strip.png", -0.5f, 0, 0.5f, 1},
                                                  {"strip.png", 0, 0, 1.0f / 3, 1},
                                                  {"strip.png", 0.5f, 0, 2.0f, 1},
                                                  {"strip.png", 0, 0, 1.0f / 3, 7}}));
    ASSERT_TRUE(impl.SetCursor(Request("bad.morlimage")));
    EXPECT_EQ(impl.GetFrameCount(), 1);
    world.Write("none.morlimage", MorlImage("10", {{"strip.png", 2, 2, 3, 3}}));
    EXPECT_FALSE(impl.SetCursor(Request("none.morlimage"))) << "no frame left";
    world.Write("missing.morlimage", MorlImage("10", {{"gone.png", 0, 0, 1, 1}}));
    EXPECT_FALSE(impl.SetCursor(Request("missing.morlimage")));
}

TEST_F(CursorImplTest, TooLargeForTheSystemFailsOnTheDesktopSide) {
    world.Write("big.png", GradientPng(64, 64));
    zk::WindowsCursorImpl desktop;
    EXPECT_EQ(desktop.GetMaxWidth(), 32);
    EXPECT_FALSE(desktop.SetCursor(Request("big.png")));
    EXPECT_TRUE(impl.SetCursor(Request("big.png"))) << "the simulator takes up to 999 pixels";
}

}  // namespace
}  // namespace cursortest
