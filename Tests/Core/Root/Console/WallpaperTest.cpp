// Wallpapers composed from pictures in the game folder: scaled to cover the
// target, cropped at the centre, logos stamped into the corners, written as
// JPEG and decoded back.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/WallpaperGenerator.h"
#include "Tests/Core/Root/Console/DemoConsoleGame.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/StbReference.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace consoletest {
namespace {

using zk::WallpaperGenerator;
using Lines = std::vector<std::string>;

// Rows coloured by their height: red counts rows, green columns, blue fixed.
std::vector<uint8_t> Bands(int width, int height) {
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            p[0] = uint8_t(y * 255 / (height - 1));
            p[1] = uint8_t(x * 255 / (width - 1));
            p[2] = 60;
        }
    return rgb;
}

WallpaperGenerator::Image MakeRGB(int width, int height, const std::vector<uint8_t>& rgb) {
    auto image = std::make_shared<zk::SImageData>();
    image->width = width;
    image->height = height;
    image->bytesPerPixel = 3;
    image->dataSize = int(rgb.size());
    image->formatName = "RGB";
    image->data = static_cast<unsigned char*>(std::malloc(rgb.size()));
    std::memcpy(image->data, rgb.data(), rgb.size());
    return image;
}

class Wallpaper : public ::testing::Test {
protected:
    void SetUp() override {
        m_Out = game.Root() + "/wallpapers";
        std::filesystem::create_directories(m_Out);
        const std::vector<uint8_t> bands = Bands(1024, 768);
        ASSERT_TRUE(stbi_write_jpg((game.GameFolder() + "/hall.jpg").c_str(), 1024, 768, 3, bands.data(), 95));
        ASSERT_TRUE(stbi_write_jpg((game.GameFolder() + "/CAPS.JPG").c_str(), 1024, 768, 3, bands.data(), 95));
        ASSERT_TRUE(stbi_write_jpg((game.GameFolder() + "/other.jpeg").c_str(), 1024, 768, 3, bands.data(), 95));
        // An opaque red logo and a half transparent white one (R, G, B, A).
        std::vector<uint8_t> red(64 * 32 * 4), white(40 * 20 * 4), huge(2000 * 10 * 4, 255);
        for (size_t i = 0; i < red.size(); i += 4) std::memcpy(&red[i], "\xff\x00\x00\xff", 4);
        for (size_t i = 0; i < white.size(); i += 4) std::memcpy(&white[i], "\xff\xff\xff\x80", 4);
        ASSERT_TRUE(stbi_write_png((game.GameFolder() + "/red.png").c_str(), 64, 32, 4, red.data(), 64 * 4));
        ASSERT_TRUE(stbi_write_png((game.GameFolder() + "/white.png").c_str(), 40, 20, 4, white.data(), 40 * 4));
        ASSERT_TRUE(stbi_write_png((game.GameFolder() + "/huge.png").c_str(), 2000, 10, 4, huge.data(), 2000 * 4));
        ASSERT_TRUE(game.StartFiles());
    }

    DemoConsoleGame game;
    std::string m_Out;
};

TEST_F(Wallpaper, ComposedCroppedWrittenAndDecodedBack) {
    zk::TestSupport::LogCapture log;
    ASSERT_TRUE(WallpaperGenerator::Generate("hall.jpg", "red.png", "", "huge.png", "white.png", m_Out, 1920, 1080));
    EXPECT_EQ(log.Messages('e'), (Lines{"Could not place the logo on given position"})) << "the huge logo is left out";

    const std::string path = m_Out + "/hall_1920x1080.jpg";
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    ASSERT_TRUE(pixels) << path;
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);
    auto at = [&](int x, int y, int k) { return int(pixels[(size_t(y) * 1920 + size_t(x)) * 3 + size_t(k)]); };
    // 1024 x 768 covers 1920 x 1080 at 1920 x 1440, cropped at y = 180:
    // the first output row shows source row 180 * 767 / 1440.
    const int expectedRed = int(180 * 767.0 / 1440.0) * 255 / 767;
    EXPECT_NEAR(at(960, 0, 0), expectedRed, 8);
    EXPECT_NEAR(at(960, 1079, 0), int((180 + 1079) * 767.0 / 1440.0) * 255 / 767, 8);
    EXPECT_NEAR(at(960, 540, 1), 128, 8);
    // The red logo in the top-left corner; the white one blends half into
    // the bottom-right corner.
    EXPECT_GT(at(10, 10, 0), 230);
    EXPECT_LT(at(10, 10, 1), 30);
    const int blue = at(1900, 1070, 2);
    EXPECT_NEAR(blue, int(60 * (1 - 128 / 255.0) + 255 * 128 / 255.0), 10);
    stbi_image_free(pixels);
}

TEST_F(Wallpaper, TheWrittenPictureIsTheCentreOfTheScaledPicture) {
    ASSERT_TRUE(WallpaperGenerator::Generate("hall.jpg", "", "", "", "", m_Out, 1920, 1080));
    WallpaperGenerator::Image scaled =
        WallpaperGenerator::ResizeRGB(WallpaperGenerator::ToRGB(WallpaperGenerator::LoadImage("hall.jpg")), 1920, 1440);
    WallpaperGenerator::Image centre = WallpaperGenerator::CropRGB(scaled, 0, 180, 1920, 1080);
    ASSERT_EQ(centre->width, 1920);
    ASSERT_EQ(centre->height, 1080);
    // The same encoder with the same settings: the same bytes.
    std::vector<uint8_t> expected;
    ASSERT_TRUE(stbi_write_jpg_to_func(&ZarnelTest::AppendEncodedBytes, &expected, 1920, 1080, 3, centre->data, 85));
    EXPECT_EQ(ZarnelTest::ReadFileByteVector(m_Out + "/hall_1920x1080.jpg"), expected);
}

// The picture's name comes from the background's: a link planted there in
// the output folder refuses the write, and its target stays as it was.
TEST_F(Wallpaper, ALinkAtThePicturesNameRefusesTheWrite) {
    const std::string victim = game.Root() + "/victim.jpg";
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(victim, "victim"));
    const std::string link = m_Out + "/hall_1920x1080.jpg";
    std::filesystem::create_symlink(victim, link);
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(WallpaperGenerator::Generate("hall.jpg", "", "", "", "", m_Out, 1920, 1080));
    EXPECT_EQ(log.Messages('e'), (Lines{"Refused to write wallpaper " + link + ": " + link + " is a symbolic link"}));
    EXPECT_EQ(ZarnelTest::ReadFileBytes(victim), "victim");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(Wallpaper, ScalingCroppingAndBlendingRules) {
    // A wide picture is scaled to the height and cropped in the middle.
    WallpaperGenerator::Image wide = MakeRGB(4000, 1000, Bands(4000, 1000));
    WallpaperGenerator::Image scaled = WallpaperGenerator::ResizeRGB(wide, 4320, 1080);
    ASSERT_EQ(scaled->width, 4320);
    WallpaperGenerator::Image cropped = WallpaperGenerator::CropRGB(scaled, 1200, 0, 1920, 1080);
    ASSERT_EQ(cropped->width, 1920);
    EXPECT_EQ(std::memcmp(cropped->data, scaled->data + 1200 * 3, 1920 * 3), 0);
    // A picture of the target size stays the same object.
    WallpaperGenerator::Image exact = MakeRGB(1920, 1080, Bands(1920, 1080));
    EXPECT_EQ(WallpaperGenerator::ResizeRGB(exact, 1920, 1080), exact);
    EXPECT_EQ(WallpaperGenerator::CropRGB(exact, 0, 0, 1920, 1080), exact);
    {
        zk::TestSupport::LogCapture log;
        EXPECT_EQ(WallpaperGenerator::CropRGB(exact, 1, 0, 1920, 1080), exact);
        EXPECT_EQ(WallpaperGenerator::ResizeRGB(MakeRGB(1, 1, {1, 2, 3}), 10, 10)->width, 1);
        EXPECT_EQ(log.Messages('e'), (Lines{"Could not crop the image", "Could not resize the image"}));
    }
    // Alpha 0 keeps, 128 mixes truncated, 255 replaces.
    WallpaperGenerator::Image back = MakeRGB(3, 1, {100, 100, 100, 100, 100, 100, 100, 100, 100});
    auto logo = std::make_shared<zk::SImageData>();
    logo->width = 3;
    logo->height = 1;
    logo->bytesPerPixel = 4;
    logo->dataSize = 12;
    const uint8_t argb[12] = {0, 200, 200, 200, 128, 200, 200, 200, 255, 7, 8, 9};
    logo->data = static_cast<unsigned char*>(std::malloc(12));
    std::memcpy(logo->data, argb, 12);
    WallpaperGenerator::PutLogoOnBackground(back, logo, 0, 0);
    const uint8_t expected[9] = {100, 100, 100, 150, 150, 150, 7, 8, 9};
    EXPECT_EQ(std::memcmp(back->data, expected, 9), 0);
    // Conversions: alpha dropped and added back as opaque.
    WallpaperGenerator::Image rgb = WallpaperGenerator::ToRGB(logo);
    EXPECT_EQ(rgb->bytesPerPixel, 3);
    EXPECT_EQ(rgb->data[3], 200);
    WallpaperGenerator::Image argbAgain = WallpaperGenerator::ToARGB(rgb);
    EXPECT_EQ(argbAgain->formatName, "ARGB");
    EXPECT_EQ(argbAgain->data[4], 255);
    EXPECT_EQ(argbAgain->data[5], 200);
}

TEST_F(Wallpaper, NamesFormatsAndMissingFiles) {
    EXPECT_EQ(WallpaperGenerator::OutputPath("forest.png", "", 1920, 1080), "forest_1920x1080.jpg");
    EXPECT_EQ(WallpaperGenerator::OutputPath("pics/forest.png", "/tmp/x", 1024, 600), "/tmp/x/forest_1024x600.jpg");
    EXPECT_EQ(WallpaperGenerator::OutputPath("forest.png", "/tmp/x/", 1024, 600), "/tmp/x/forest_1024x600.jpg");

    EXPECT_TRUE(WallpaperGenerator::LoadImage("CAPS.JPG"));
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(WallpaperGenerator::LoadImage("other.jpeg"));
    EXPECT_FALSE(WallpaperGenerator::LoadImage(""));
    EXPECT_FALSE(WallpaperGenerator::Generate("nope.png", "", "", "", "", m_Out, 1920, 1080));
    EXPECT_EQ(log.Messages('e'), (Lines{"Only png and jpg files are supported", "File does not exist: nope.png"}));
    EXPECT_FALSE(std::filesystem::exists(m_Out + "/nope_1920x1080.jpg"));
}

}  // namespace
}  // namespace consoletest
