// The zoom blur as the player sees it, drawn by the engine's renderer on the
// device back end (real OpenGL through Mesa in a hidden SDL window) and read
// back: behind an open zoom the sharp checker of the location comes out
// smooth (a far lower variance of its grey levels, yet not dark), in the
// blurred texture and on the screen, with the zoom's picture drawn sharp
// over it; a zoom stacked over it shows the first zoom blurred behind it;
// closing the last zoom brings the sharp location back.

#include "Tests/Core/GameObjects/Zoom/ZBlurWorld.h"

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zblurtest {
namespace {

// A square of the location far from the zooms' pictures.
constexpr int kZBlurPatchLeft = 32, kZBlurPatchTop = 32, kZBlurPatchSide = 160;

double PatchVariance(const std::vector<uint32_t>& frame) {
    return GreyVariance(frame, kZBlurScreenWidth, kZBlurPatchLeft, kZBlurPatchTop, kZBlurPatchSide, kZBlurPatchSide);
}

double PatchMean(const std::vector<uint32_t>& frame) {
    double sum = 0.0;
    for (int y = kZBlurPatchTop; y < kZBlurPatchTop + kZBlurPatchSide; ++y)
        for (int x = kZBlurPatchLeft; x < kZBlurPatchLeft + kZBlurPatchSide; ++x) {
            const uint32_t pixel = frame[size_t(y) * kZBlurScreenWidth + size_t(x)];
            sum += ((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255)) / 3.0;
        }
    return sum / (double(kZBlurPatchSide) * kZBlurPatchSide);
}

struct ZBlurRgb {
    int r, g, b;
};

ZBlurRgb ZBlurAt(const std::vector<uint32_t>& frame, int x, int y) {
    const uint32_t pixel = frame[size_t(y) * kZBlurScreenWidth + size_t(x)];
    return {int(pixel >> 16 & 255), int(pixel >> 8 & 255), int(pixel & 255)};
}

TEST(ZBlurPixels, TheOpenZoomShowsTheLocationBlurredBehindIt) {
    ZBlurGame game({true, true});
    ASSERT_TRUE(game.entered);
    std::vector<uint32_t> sharp = game.Pixels();
    ASSERT_EQ(sharp.size(), size_t(kZBlurScreenWidth) * kZBlurScreenHeight);
    const double sharpVariance = PatchVariance(sharp);
    ASSERT_GT(sharpVariance, 10000.0) << "the checker is drawn black and white";

    game.OpenZoom("Drawer");
    std::shared_ptr<zk::CZoomBackground> background = game.Background(0);
    ASSERT_TRUE(background);
    game.Pixels();
    const std::vector<uint32_t> blurred = game.Pixels();
    ASSERT_EQ(blurred.size(), sharp.size());
    const double blurredVariance = PatchVariance(blurred);
    EXPECT_LT(blurredVariance, sharpVariance / 4) << "the background shows the checker smoothed";
    EXPECT_GT(PatchMean(blurred), 50.0) << "and shows it, not a dark panel";
    const ZBlurRgb centre = ZBlurAt(blurred, kZBlurScreenWidth / 2, kZBlurScreenHeight / 2);
    EXPECT_TRUE(centre.r > 200 && centre.g < 60 && centre.b < 60) << "the zoom's own picture stays sharp on top";

    // The texture itself, read back from the renderer.
    const std::shared_ptr<zk::IGfxRenderTexture> texture = background->GetBlurRenderElement();
    ASSERT_TRUE(texture);
    int width = 0, height = 0;
    std::vector<uint32_t> texels;
    ASSERT_TRUE(zk::GetRenderer()->ReadTargetPixels(texture, width, height, texels));
    ASSERT_EQ(width, kZBlurTextureX);
    ASSERT_EQ(height, kZBlurTextureY);
    ASSERT_EQ(texels.size(), size_t(width) * size_t(height));
    // The same patch of the location, a quarter of the size in the texture.
    const double textureVariance =
        GreyVariance(texels, width, kZBlurPatchLeft / 4, kZBlurPatchTop / 4, kZBlurPatchSide / 4, kZBlurPatchSide / 4);
    EXPECT_LT(textureVariance, sharpVariance / 4);

    game.CloseZoom("Drawer");
    const std::vector<uint32_t> after = game.Pixels();
    ASSERT_EQ(after.size(), sharp.size());
    EXPECT_GT(PatchVariance(after), sharpVariance * 0.9) << "the location is sharp again";
}

TEST(ZBlurPixels, AStackedZoomShowsTheFirstOneBlurredBehindIt) {
    ZBlurGame game({true, true});
    ASSERT_TRUE(game.entered);
    game.OpenZoom("Drawer");
    game.Pixels();
    game.OpenZoom("Box");
    game.Pixels();
    const std::vector<uint32_t> frame = game.Pixels();
    ASSERT_EQ(frame.size(), size_t(kZBlurScreenWidth) * kZBlurScreenHeight);
    // The box (blue, 200 x 150) in the middle, sharp.
    const ZBlurRgb box = ZBlurAt(frame, kZBlurScreenWidth / 2, kZBlurScreenHeight / 2);
    EXPECT_TRUE(box.b > 200 && box.r < 60 && box.g < 60) << box.r << " " << box.g << " " << box.b;
    // The drawer (red, 300 x 200) behind it shows through the second
    // background, blurred but red between the box and the drawer's edge.
    const ZBlurRgb drawer = ZBlurAt(frame, kZBlurScreenWidth / 2 - 122, kZBlurScreenHeight / 2);
    EXPECT_GT(drawer.r, 100) << drawer.r << " " << drawer.g << " " << drawer.b;
    EXPECT_GT(drawer.r, drawer.g + 50);
    EXPECT_GT(drawer.r, drawer.b + 50);
    // The location is still smooth.
    EXPECT_LT(PatchVariance(frame), 2500.0);
}

}  // namespace
}  // namespace zblurtest
