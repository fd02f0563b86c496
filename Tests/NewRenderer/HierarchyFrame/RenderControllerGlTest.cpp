// The render controller's blur drawn by the engine's renderer on the device
// back end (real OpenGL in a hidden window): a white 16 x 16 panel of a 2D
// scene is drawn into the first temporary texture of a blur sequence, and
// the named output equals a CPU convolution of that texture with the taps
// the passes draw, horizontally then vertically, within 2/255.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace rendercontrollergltest {
namespace {

using namespace zk;
using namespace zk::RenderController;

constexpr int kWindowSide = 128;
constexpr int kTargetSide = 128;
// The panel's rectangle on the screen, and so on the first texture: off
// the centre, so that a pass that mirrored the picture would show.
constexpr int kLeft = 40, kTop = 60, kSquare = 16;

std::vector<uint8_t> WhitePng() {
    std::vector<uint8_t> rgba(16 * 16 * 4, 255);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 16, 16, 4, rgba.data(), 16 * 4);
    return png;
}

// One channel of a picture as values 0 to 255 (rows top first).
using Plane = std::vector<double>;

Plane RedPlane(const std::vector<uint32_t>& pixels) {
    Plane plane(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) plane[i] = double(pixels[i] >> 16 & 255);
    return plane;
}

// One pass of the blur on the CPU: the copies shifted by the taps' offsets
// (in texels) along the axis, added by their weights, in the order the
// pass draws them, into a target cleared to black that holds 8 bits a
// channel (each addition is stored, so rounded, before the next). Outside
// the picture there is black.
Plane Convolve(const Plane& source, int side, const std::vector<SBlurTap>& taps, bool horizontal) {
    Plane out(source.size(), 0.0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            double sum = 0.0;
            for (const SBlurTap& tap : taps) {
                const int shift = int(std::lround(tap.Offset * side));
                const int sx = horizontal ? x + shift : x, sy = horizontal ? y : y + shift;
                const double copy =
                    sx >= 0 && sx < side && sy >= 0 && sy < side ? tap.Weight * source[size_t(sy) * side + sx] : 0.0;
                sum = std::min(255.0, std::round(sum + copy));
            }
            out[size_t(y) * side + x] = sum;
        }
    }
    return out;
}

class RenderControllerGl : public ::testing::Test {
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
        window = SDL_CreateWindow("blur", 0, 0, kWindowSide, kWindowSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        renderer = std::make_unique<ZarnelTest::CEngineRendererScope>(
            files, ZarnelTest::CEngineRendererScope::SWindow{window, kWindowSide, kWindowSide});
        ASSERT_TRUE(renderer->IsCreated());
        ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);

        map = ZarnelTest::MakeHierarchy("Blur");
        scene = std::dynamic_pointer_cast<CBaseScene2D>(map->CreateObject("CBaseScene2D", "Scene", nullptr));
        ASSERT_TRUE(scene);
        auto panel = std::dynamic_pointer_cast<CPanel>(map->CreateObject("CPanel", "Square", scene));
        ASSERT_TRUE(panel);
        panel->SetPosition(vec2{float(kLeft), float(kTop)});
        panel->SetWidth(float(kSquare));
        panel->SetHeight(float(kSquare));
        panel->SetAlphaMode(kAlphaBlended);
        panel->SetTextureName("white.png");
        map->LoadResources();
    }
    void TearDown() override {
        scene.reset();
        if (map) map->Finalize();
        map.reset();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }

    // The red channel of a texture of the map's controller after the frame.
    Plane Read(const std::string& name) {
        std::shared_ptr<IGfxRenderTexture> texture = map->GetRenderController()->FindRenderTarget(name);
        EXPECT_TRUE(texture) << name;
        if (!texture) return {};
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(GetRenderer()->ReadTargetPixels(texture, width, height, pixels)) << name;
        EXPECT_EQ(width, kTargetSide);
        EXPECT_EQ(height, kTargetSide);
        if (pixels.size() != size_t(kTargetSide) * kTargetSide) return {};
        return RedPlane(pixels);
    }

    ZarnelTest::TempFolder folder{"zarnel-render-controller-gl"};
    std::shared_ptr<CFileSystem> files;
    SDL_Window* window = nullptr;
    std::unique_ptr<ZarnelTest::CEngineRendererScope> renderer;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CBaseScene2D> scene;
};

TEST_F(RenderControllerGl, TheBlurredSquareMatchesACpuConvolutionWithTheSameWeights) {
    const struct {
        const char* what;
        SBlurSettings settings;
    } cases[] = {
        {"five taps one texel apart", {5, 1.5f, 1.0f, 1.0f}},
        {"nine taps two texels apart", {9, 2.0f, 2.0f, 1.0f}},
        {"sigma 0: the centre tap only", {5, 0.0f, 1.0f, 1.0f}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        const std::string output = "Blurred" + std::to_string(i);
        std::shared_ptr<CRenderController> controller = map->GetRenderController();
        controller->RemoveSequence("Blur");
        auto sequence = controller->CreateBlurSequence({CRenderController::FromScene(scene)}, kTargetSide, kTargetSide,
                                                       1.0f, 1.0f, output, c.settings);
        sequence->SetName("Blur");
        const std::string first = *sequence->GetElements()[0]->GetTarget()->GetName();
        ASSERT_EQ(ZarnelTest::RenderAndReadBack(*map, kWindowSide, kWindowSide).size(),
                  size_t(kWindowSide) * kWindowSide);

        // The group drew the scene into the first texture: the white square
        // where the panel is, black around it.
        const Plane source = Read(first);
        ASSERT_EQ(source.size(), size_t(kTargetSide) * kTargetSide);
        for (int y = 0; y < kTargetSide; ++y)
            for (int x = 0; x < kTargetSide; ++x) {
                const bool inside = x >= kLeft && x < kLeft + kSquare && y >= kTop && y < kTop + kSquare;
                ASSERT_NEAR(source[size_t(y) * kTargetSide + x], inside ? 255 : 0, 1) << x << ", " << y;
            }

        // The weights as the device receives them: vertex colours hold 8 bits
        // a channel, packed by truncation.
        std::vector<SBlurTap> taps = ComputeBlurTaps(c.settings, 1.0f / kTargetSide);
        for (SBlurTap& tap : taps) tap.Weight = std::floor(tap.Weight * 255.0f) / 255.0f;
        const Plane expected = Convolve(Convolve(source, kTargetSide, taps, true), kTargetSide, taps, false);
        const Plane blurred = Read(output);
        ASSERT_EQ(blurred.size(), expected.size());
        // With one tap each pass copies a hard edge; the device samples a
        // hair (under 1/200 texel) right of and below each texel's centre,
        // so the square's last column and row lose up to 2/255 a pass there.
        const auto onHardEdge = [&](size_t p) {
            const int x = int(p % kTargetSide), y = int(p / kTargetSide);
            return taps.size() == 1 && (x == kLeft + kSquare - 1 || y == kTop + kSquare - 1);
        };
        double worst = 0.0, worstOnHardEdge = 0.0;
        int lit = 0;
        for (size_t p = 0; p < expected.size(); ++p) {
            double& slot = onHardEdge(p) ? worstOnHardEdge : worst;
            slot = std::max(slot, std::abs(blurred[p] - expected[p]));
            if (expected[p] > 0) ++lit;
        }
        EXPECT_LE(worst, 2.0);
        EXPECT_LE(worstOnHardEdge, 5.0);
        // The blur spread the square beyond its edges (or, with one tap,
        // darkened it to 0.9 of 0.9).
        if (taps.size() > 1)
            EXPECT_GT(lit, kSquare * kSquare);
        else
            EXPECT_NEAR(blurred[size_t(kTop + 8) * kTargetSide + kLeft + 8], 229 * 229 / 255.0, 1);
    }
}

}  // namespace
}  // namespace rendercontrollergltest
