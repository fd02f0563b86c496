// A glowing panel drawn by the engine's renderer on the device back end
// (real OpenGL in a hidden window): the frame read back shows the outline's
// glow around the panel's rectangle while the highlight runs, and nothing
// there before or after it.

#include "Core/Source/Config/Config.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Core/Objects/WidgetFader/WidgetFadeTestClasses.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace widgetfadetest {
namespace {

constexpr int kWindowWidth = 128;
constexpr int kWindowHeight = 96;
// The panel's rectangle on the window.
constexpr int kLeft = 40, kTop = 30, kWidth = 48, kHeight = 36;

struct Rgb {
    int r, g, b;
};

Rgb Channels(uint32_t argb) { return {int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255)}; }

std::vector<uint8_t> WhitePng() {
    std::vector<uint8_t> rgba(16 * 16 * 4, 255);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 16, 16, 4, rgba.data(), 16 * 4);
    return png;
}

class GlowPixels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Made());
        folder.Write("white.png", WhitePng());
        auto config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        files = std::make_shared<CFileSystem>(config);
        ASSERT_TRUE(files->Initialize(false, false));
        window = SDL_CreateWindow("glow", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        renderer = std::make_unique<ZarnelTest::CEngineRendererScope>(
            files, ZarnelTest::CEngineRendererScope::SWindow{window, kWindowWidth, kWindowHeight});
        ASSERT_TRUE(renderer->IsCreated());
        ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);

        map = ZarnelTest::MakeHierarchy("Glow");
        auto scene = As<CBaseScene2D>(map->CreateObject("CBaseScene2D", "Scene", nullptr));
        ASSERT_TRUE(scene);
        panel = As<CWFPanel>(map->CreateObject("CWFPanel", "Lamp", scene));
        ASSERT_TRUE(panel);
        panel->SetPosition(vec2{float(kLeft), float(kTop)});
        panel->SetWidth(float(kWidth));
        panel->SetHeight(float(kHeight));
        panel->SetAlphaMode(kAlphaBlended);
        panel->SetTextureName("white.png");
        map->LoadResources();
    }
    void TearDown() override {
        if (map) map->Finalize();
        map.reset();
        panel.reset();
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
    static Rgb At(const std::vector<uint32_t>& pixels, int x, int y) {
        return Channels(pixels[size_t(y) * kWindowWidth + x]);
    }
    // Points one pixel outside each side of the panel's rectangle, and far
    // outside it.
    struct Probe {
        const char* where;
        int x, y;
        bool nearTheEdge;
    };
    static std::vector<Probe> Probes() {
        return {{"left", kLeft - 1, kTop + kHeight / 2, true},
                {"right", kLeft + kWidth, kTop + kHeight / 2, true},
                {"above", kLeft + kWidth / 2, kTop - 1, true},
                {"below", kLeft + kWidth / 2, kTop + kHeight, true},
                {"far left", kLeft - 8, kTop + kHeight / 2, false},
                {"far below", kLeft + kWidth / 2, kTop + kHeight + 8, false}};
    }

    ZarnelTest::TempFolder folder{"zarnel-widget-glow"};
    std::shared_ptr<CFileSystem> files;
    SDL_Window* window = nullptr;
    std::unique_ptr<ZarnelTest::CEngineRendererScope> renderer;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CWFPanel> panel;
};

TEST_F(GlowPixels, AGlowingPanelLightsTexelsAroundItsRectangle) {
    const std::vector<uint32_t> plain = Frame();
    // The panel itself: white inside, black background around.
    const Rgb inside = At(plain, kLeft + kWidth / 2, kTop + kHeight / 2);
    EXPECT_GE(inside.r, 250);
    EXPECT_GE(inside.b, 250);
    for (const Probe& p : Probes()) {
        const Rgb c = At(plain, p.x, p.y);
        EXPECT_LE(c.r + c.g + c.b, 3) << p.where;
    }

    // Fully grown, at the top of the pulse (half a second): the outline adds
    // its colour at alpha 0.9 around the panel.
    panel->StartHighlighter(false);
    panel->Update(0.5f);
    const std::vector<uint32_t> glowing = Frame();
    for (const Probe& p : Probes()) {
        SCOPED_TRACE(p.where);
        const Rgb c = At(glowing, p.x, p.y);
        if (!p.nearTheEdge) {
            EXPECT_LE(c.r + c.g + c.b, 3);
            continue;
        }
        // (0.75, 0.66, 0.008) × 0.9 added to black.
        EXPECT_NEAR(c.r, 172, 3);
        EXPECT_NEAR(c.g, 151, 3);
        EXPECT_LE(c.b, 4);
    }

    panel->EndHighlighter(true);
    const std::vector<uint32_t> after = Frame();
    for (const Probe& p : Probes()) {
        const Rgb c = At(after, p.x, p.y);
        EXPECT_LE(c.r + c.g + c.b, 3) << p.where;
    }
}

}  // namespace
}  // namespace widgetfadetest
