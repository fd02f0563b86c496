// The strip drawn by the engine's renderer on the device back end (real
// OpenGL through Mesa in a hidden window) and read back: at rest the first
// page fills the widget; a quarter page on, the widget shows the first
// page's right-hand three quarters and then the second page's left-hand
// quarter, with no seam between them.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/ScrollImage.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace scrollimagetest {
namespace {

using namespace zk;

constexpr int kWindowWidth = 128, kWindowHeight = 64;
// The strip's rectangle on the window.
constexpr int kLeft = 16, kTop = 16, kWidth = 96, kHeight = 32;

struct Rgb {
    int r, g, b;
};

// A 16 x 4 picture of four colour bands, four texels wide each, so that
// linear filtering leaves the middle of each band clean.
std::vector<uint8_t> BandsPng(const Rgb (&bands)[4]) {
    std::vector<uint8_t> rgba, png;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x) {
            const Rgb& c = bands[x / 4];
            rgba.insert(rgba.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), 255});
        }
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 16, 4, 4, rgba.data(), 16 * 4);
    return png;
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0}, kMagenta{255, 0, 255}, kCyan{0, 255, 255}, kGrey{128, 128, 128};
constexpr Rgb kBlack{0, 0, 0};

class SIPixels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Made());
        folder.Write("first.png", BandsPng({kRed, kGreen, kBlue, kWhite}));
        folder.Write("second.png", BandsPng({kYellow, kMagenta, kCyan, kGrey}));
        auto config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        auto files = std::make_shared<CFileSystem>(config);
        ASSERT_TRUE(files->Initialize(false, false));
        window = SDL_CreateWindow("strip", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        renderer = std::make_unique<ZarnelTest::CEngineRendererScope>(
            files, ZarnelTest::CEngineRendererScope::SWindow{window, kWindowWidth, kWindowHeight});
        ASSERT_TRUE(renderer->IsCreated());
        ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);

        map = ZarnelTest::MakeHierarchy("Strip");
        HierarchyObjectPtr scene = map->CreateObject("CBaseScene2D", "Scene", nullptr);
        ASSERT_TRUE(scene);
        CHierarchyObject* made = CHierarchyObject::From(map->CreateObject("CScrollImage", "Strip", scene));
        strip = made ? rtti_pointer_cast<CScrollImage>(made->GetSelf()) : nullptr;
        ASSERT_TRUE(strip);
        strip->SetPosition(vec2{float(kLeft), float(kTop)});
        strip->SetWidth(float(kWidth));
        strip->SetHeight(float(kHeight));
        std::shared_ptr<IProperty> images = strip->FindProperty("Images", "");
        ASSERT_TRUE(images && images->Resize(2));
        ASSERT_TRUE(images->SetItemFromString(0, "first.png"));
        ASSERT_TRUE(images->SetItemFromString(1, "second.png"));
        map->LoadResources();
    }
    void TearDown() override {
        if (map) map->Finalize();
        map.reset();
        strip.reset();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }

    // One frame of the hierarchy, drawn and read back (rows top first).
    std::vector<uint32_t> Frame() {
        std::vector<uint32_t> pixels = ZarnelTest::RenderAndReadBack(*map, kWindowWidth, kWindowHeight);
        EXPECT_EQ(pixels.size(), size_t(kWindowWidth) * kWindowHeight) << "the frame was not drawn or read back";
        pixels.resize(size_t(kWindowWidth) * kWindowHeight);
        return pixels;
    }
    struct Probe {
        int x;  // on the window, in the strip's middle row
        Rgb colour;
    };
    static void ExpectColours(const std::vector<uint32_t>& pixels, const std::vector<Probe>& probes) {
        for (const Probe& p : probes) {
            const uint32_t argb = pixels[size_t(kTop + kHeight / 2) * kWindowWidth + size_t(p.x)];
            const Rgb got{int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255)};
            EXPECT_LE(std::abs(got.r - p.colour.r) + std::abs(got.g - p.colour.g) + std::abs(got.b - p.colour.b), 6)
                << "x " << p.x << ": " << got.r << ", " << got.g << ", " << got.b;
        }
    }

    ZarnelTest::TempFolder folder{"zarnel-strip-pixels"};
    SDL_Window* window = nullptr;
    std::unique_ptr<ZarnelTest::CEngineRendererScope> renderer;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CScrollImage> strip;
};

TEST_F(SIPixels, AQuarterPageOnTheStripShowsTheFirstPagesRightPartThenTheSecondPagesLeftPart) {
    // At rest: the first page's four bands, 24 pixels each.
    ExpectColours(Frame(), {{kLeft - 4, kBlack},
                            {kLeft + 12, kRed},
                            {kLeft + 36, kGreen},
                            {kLeft + 60, kBlue},
                            {kLeft + 84, kWhite},
                            {kLeft + kWidth + 4, kBlack}});
    // Dragged a quarter of the width to the left: p = 0.25, the seam at
    // 72 (the second page starts one pixel earlier, under the first).
    SDragGestureEventInfo drag;
    drag.StartPosition = drag.Position = vec2{float(kLeft + 48), float(kTop + 16)};
    strip->DragStart(&drag);
    drag.Position.x -= float(kWidth) / 4.0f;
    drag.Delta = vec2{-float(kWidth) / 4.0f, 0.0f};
    strip->DragUpdate(&drag);
    ASSERT_EQ(strip->GetScrollPosition(), 0.25f);
    ExpectColours(Frame(), {{kLeft - 4, kBlack},
                            {kLeft + 12, kGreen},
                            {kLeft + 36, kBlue},
                            {kLeft + 60, kWhite},
                            {kLeft + 66, kWhite},
                            {kLeft + 74, kYellow},
                            {kLeft + 80, kYellow},
                            {kLeft + 85, kYellow},
                            {kLeft + kWidth + 4, kBlack}});
}

}  // namespace
}  // namespace scrollimagetest
