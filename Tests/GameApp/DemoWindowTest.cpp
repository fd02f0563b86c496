// The demo's window as the README describes it, through the real executable
// on copies of the demo: a new player starts full screen unless the option
// file says DISABLE_FULLSCREEN, and the pictures keep their aspect in a
// window of any shape (bars fill the rest), read back from the presented
// frame: the main menu's full moon stays round.
#include "Tests/GameApp/DemoCopy.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using HostTest::DemoCopy;
using HostTest::GameRun;

// The moon of the menu picture: a disc of radius 70 at (860, 300) of the
// 1024 x 768 picture, in this colour.
constexpr int kMoonRed = 240, kMoonGreen = 236, kMoonBlue = 214;
constexpr double kMoonDiameter = 141.0;
// The square at the top left that the drawn cursor (32 x 32) may cover.
constexpr int kPointerCorner = 48;

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// The rectangle holding every pixel of the moon's colour, and the one
// holding every pixel that is not black (the picture between its bars).
// The offscreen driver has no system cursor and keeps the pointer at the
// window's top left corner, where the demo draws its cursor picture: that
// corner is left out.
struct FrameBoxes {
    bool read = false;
    int width = 0, height = 0;
    Box moon, picture;
};

FrameBoxes Measure(const std::string& path) {
    FrameBoxes boxes;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &boxes.width, &boxes.height, &channels, 4);
    if (!pixels) return boxes;
    boxes.read = true;
    for (int y = 0; y < boxes.height; ++y)
        for (int x = 0; x < boxes.width; ++x) {
            const unsigned char* p = pixels + (size_t(y) * size_t(boxes.width) + size_t(x)) * 4;
            auto add = [x, y](Box& box) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            };
            if (std::abs(p[0] - kMoonRed) < 10 && std::abs(p[1] - kMoonGreen) < 10 && std::abs(p[2] - kMoonBlue) < 10)
                add(boxes.moon);
            const bool pointer = x < kPointerCorner && y < kPointerCorner;
            if (!pointer && (p[0] > 8 || p[1] > 8 || p[2] > 8)) add(boxes.picture);
        }
    stbi_image_free(pixels);
    return boxes;
}

struct WindowCase {
    int width, height;
};

void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.width << "x" << window.height; }

class DemoAspect : public ::testing::TestWithParam<WindowCase> {};

TEST_P(DemoAspect, TheMoonStaysRoundBetweenBars) {
    const WindowCase window = GetParam();
    DemoCopy copy(ZARNEL_GAME_EXECUTABLE, ZARNEL_GAME_TEST_ROOT);
    if (!copy.Made()) GTEST_SKIP() << "no demo data beside " << ZARNEL_GAME_EXECUTABLE;
    const std::string picture = copy.Path("frame.png");
    const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
    const GameRun run =
        copy.Run({{"ZARNEL_HOST_FRAMES", "30"}, {"ZARNEL_HOST_PICTURE", picture}, {"ZARNEL_HOST_WINDOW", size}});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const FrameBoxes boxes = Measure(picture);
    ASSERT_TRUE(boxes.read) << picture;
    ASSERT_EQ(boxes.width, window.width);
    ASSERT_EQ(boxes.height, window.height);
    ASSERT_GT(boxes.moon.right, 0) << "no moon on the screen";
    EXPECT_NEAR(double(boxes.moon.Width()) / double(boxes.moon.Height()), 1.0, 0.02)
        << "moon " << boxes.moon.Width() << " x " << boxes.moon.Height();
    // The 4:3 picture as large as the window allows, centred: bars at the
    // sides of a wider window, above and below a narrower one.
    const double scale = std::min(window.width / 1024.0, window.height / 768.0);
    EXPECT_NEAR(boxes.picture.Width(), 1024.0 * scale, 3.0);
    EXPECT_NEAR(boxes.picture.Height(), 768.0 * scale, 3.0);
    EXPECT_NEAR(boxes.picture.left, (window.width - boxes.picture.right - 1), 2);
    EXPECT_NEAR(boxes.moon.Height(), kMoonDiameter * scale, 0.05 * kMoonDiameter * scale);
}

INSTANTIATE_TEST_SUITE_P(Screens, DemoAspect,
                         ::testing::Values(WindowCase{1024, 768}, WindowCase{1280, 800}, WindowCase{1920, 1080},
                                           WindowCase{800, 800}));

// A new player (no profile yet) starts full screen, the profile made under
// $XDG_DATA_HOME/OrreryWorks/Demo; the option
// DISABLE_FULLSCREEN keeps the game in a window of 85% of the screen's
// height (the offscreen screen is 1024 x 768: 869 x 652).
TEST(DemoWindow, ANewPlayerStartsFullScreenUnlessTheOptionSaysNo) {
    for (const bool disabled : {false, true}) {
        DemoCopy copy(ZARNEL_GAME_EXECUTABLE, ZARNEL_GAME_TEST_ROOT);
        if (!copy.Made()) GTEST_SKIP() << "no demo data beside " << ZARNEL_GAME_EXECUTABLE;
        if (disabled) {
            const std::string options =
                copy.GamePath(std::filesystem::path(ZARNEL_GAME_EXECUTABLE).filename().string() + ".morl");
            std::ifstream in(options);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            const size_t end = text.find("</CONFIG>");
            ASSERT_NE(end, std::string::npos);
            text.insert(end, "  <OPTION NAME=\"DISABLE_FULLSCREEN\">1</OPTION>\n");
            std::ofstream(options) << text;
        }
        const GameRun run = copy.Run({{"ZARNEL_HOST_FRAMES", "60"}});
        ASSERT_EQ(run.exitCode, 0) << run.log;
        // The new player's profile is where the README says.
        EXPECT_TRUE(std::filesystem::exists(copy.DataFolder() + "/OrreryWorks/Demo/CE/profile/GlobalProfile.prf"));
        EXPECT_EQ(run.log.find("Switching to full-screen mode.") != std::string::npos, !disabled) << run.log;
        const std::string lastSize = run.log.substr(run.log.rfind("    window size: "));
        EXPECT_EQ(lastSize.rfind(disabled ? "    window size: 869,652" : "    window size: 1024,768", 0), 0u)
            << lastSize.substr(0, 40);
    }
}

}  // namespace
