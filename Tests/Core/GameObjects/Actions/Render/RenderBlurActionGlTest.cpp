// The blur action drawn by the engine's renderer on the device back end
// (real OpenGL in a hidden window): a white dot of a 2D scene comes out of
// the named target blurred as a CPU convolution with the taps the renderer
// draws says, and with a reduced size the scene lands in the target's
// corner and the blur stretches that corner over the whole target.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/Render/RenderBlurAction.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace renderblurgltest {
namespace {

using namespace zk;

constexpr int kSide = 128;

std::vector<uint8_t> WhitePicture() {
    std::vector<uint8_t> rgba(16 * 16 * 4, 255);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 16, 16, 4, rgba.data(), 16 * 4);
    return png;
}

class RenderBlurActionGl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Made());
        folder.Write("white.png", WhitePicture());
        auto config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        files = std::make_shared<CFileSystem>(config);
        ASSERT_TRUE(files->Initialize(false, false));
        window = SDL_CreateWindow("blur action", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        renderer = std::make_unique<ZarnelTest::CEngineRendererScope>(
            files, ZarnelTest::CEngineRendererScope::SWindow{window, kSide, kSide});
        ASSERT_TRUE(renderer->IsCreated());
        ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);
        map = ZarnelTest::MakeHierarchy("BlurAction");
        scene = std::dynamic_pointer_cast<CBaseScene2D>(map->CreateObject("CBaseScene2D", "Scene", nullptr));
        ASSERT_TRUE(scene);
        scene->SetSceneSize(vec2{float(kSide), float(kSide)});
    }
    void TearDown() override {
        blur.reset();
        scene.reset();
        // The pools outlive a renderer; the engine empties them at shut-down.
        ClearCachedRenderTargets();
        if (map) map->Finalize();
        map.reset();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }

    // A white square of the scene, and the blur action drawing the scene.
    void Build(int left, int top, int square, int downscaled) {
        auto panel = std::dynamic_pointer_cast<CPanel>(map->CreateObject("CPanel", "Dot", scene));
        ASSERT_TRUE(panel);
        panel->SetPosition(vec2{float(left), float(top)});
        panel->SetWidth(float(square));
        panel->SetHeight(float(square));
        panel->SetAlphaMode(kAlphaBlended);
        panel->SetTextureName("white.png");
        blur = std::dynamic_pointer_cast<CRenderBlurAction>(map->CreateObject("CRenderBlurAction", "Blur", nullptr));
        ASSERT_TRUE(blur);
        blur->m_RenderTargetName = "Blurred";
        blur->m_TargetScene = {reference_ptr<CBaseScene2D>(scene)};
        blur->m_DownscaledX = blur->m_DownscaledY = downscaled;
        blur->m_FinalX = blur->m_FinalY = kSide;
        blur->m_Samples = 5;
        blur->m_Sigma = 1.0f;
        map->LoadResources();
        // One frame draws the scene's objects once before the action runs.
        ASSERT_EQ(ZarnelTest::RenderAndReadBack(*map, kSide, kSide).size(), size_t(kSide) * kSide);
    }
    // The red channel of the named target, rows top first.
    std::vector<int> ReadBlurred() {
        std::shared_ptr<IGfxRenderTexture> target = blur->GetTarget();
        EXPECT_TRUE(target);
        if (!target) return {};
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(GetRenderer()->ReadTargetPixels(target, width, height, pixels));
        EXPECT_EQ(width, kSide);
        EXPECT_EQ(height, kSide);
        std::vector<int> red;
        for (uint32_t pixel : pixels) red.push_back(int(pixel >> 16 & 255));
        return red;
    }

    ZarnelTest::TempFolder folder{"zarnel-render-blur-action-gl"};
    std::shared_ptr<CFileSystem> files;
    SDL_Window* window = nullptr;
    std::unique_ptr<ZarnelTest::CEngineRendererScope> renderer;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CBaseScene2D> scene;
    std::shared_ptr<CRenderBlurAction> blur;
};

TEST_F(RenderBlurActionGl, AWhiteDotIsBlurredAsTheTapsSay) {
    constexpr int kX = 40, kY = 60;
    Build(kX, kY, 1, kSide);
    ASSERT_TRUE(blur->FireAction());
    const std::vector<int> red = ReadBlurred();
    ASSERT_EQ(red.size(), size_t(kSide) * kSide);
    auto at = [&](int x, int y) { return red[size_t(y) * kSide + x]; };
    std::map<int, float> weight;
    for (const auto& tap : CGfxRenderer::ComputeBlurTaps(5, 1.0f, 1.0f, 1.0f))
        weight[int(std::lround(tap.offset))] = tap.weight;
    ASSERT_EQ(weight.size(), 5u);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            SCOPED_TRACE(::testing::Message() << "offset " << dx << ", " << dy);
            EXPECT_NEAR(at(kX + dx, kY + dy), std::lround(255 * weight[dx] * weight[dy]), 3);
        }
    // Beyond the taps nothing arrives.
    EXPECT_EQ(at(kX + 3, kY), 0);
    EXPECT_EQ(at(kX, kY - 3), 0);
    EXPECT_EQ(at(5, 5), 0);
}

TEST_F(RenderBlurActionGl, AReducedSceneIsStretchedBackOverTheWholeTarget) {
    // At half size the 4 x 4 square at (40, 60) lies at (20, 30) of the
    // target's corner; the blur stretches the corner over the target, so it
    // comes back around (40, 60), and nothing of it stays in the corner.
    Build(40, 60, 4, kSide / 2);
    ASSERT_TRUE(blur->FireAction());
    const std::vector<int> red = ReadBlurred();
    ASSERT_EQ(red.size(), size_t(kSide) * kSide);
    int brightest = 0, brightestX = 0, brightestY = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (red[size_t(y) * kSide + x] > brightest) {
                brightest = red[size_t(y) * kSide + x];
                brightestX = x;
                brightestY = y;
            }
    EXPECT_GT(brightest, 40);
    EXPECT_NEAR(brightestX, 41, 3);
    EXPECT_NEAR(brightestY, 61, 3);
    EXPECT_EQ(red[size_t(31) * kSide + 21], 0) << "the corner copy is gone";
    EXPECT_EQ(red[size_t(120) * kSide + 120], 0);
}

}  // namespace
}  // namespace renderblurgltest
