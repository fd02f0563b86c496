// The blur generator's picture drawn by the engine's renderer on the device
// back end (real OpenGL in a hidden window): a white square of the scene
// comes out of the generator's texture blurred (spread beyond its edges,
// darker inside than the square), and the sequence is gone once the dialog
// closes.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Visual/BlurGenerator.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace blurgeneratorgltest {
namespace {

using namespace zk;

constexpr int kBlurSide = 128;
constexpr int kBlurLeft = 40, kBlurTop = 60, kBlurSquare = 16;

std::vector<uint8_t> WhiteSquarePng() {
    std::vector<uint8_t> rgba(16 * 16 * 4, 255);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 16, 16, 4, rgba.data(), 16 * 4);
    return png;
}

TEST(BlurGeneratorGl, TheDialogsBackdropIsTheSceneBlurred) {
    ZarnelTest::TempFolder folder{"zarnel-blur-generator-gl"};
    ASSERT_TRUE(folder.Made());
    folder.Write("white.png", WhiteSquarePng());
    auto config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
    config->SetString("FileSystem.RootPaths", folder.Root());
    config->SetString("FileSystem.NoPacks", "1");
    config->SetString("CURRENT_LANGUAGE", "en");
    auto files = std::make_shared<CFileSystem>(config);
    ASSERT_TRUE(files->Initialize(false, false));
    SDL_Window* window = SDL_CreateWindow("blur", 0, 0, kBlurSide, kBlurSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    {
        ZarnelTest::CEngineRendererScope renderer(
            files, ZarnelTest::CEngineRendererScope::SWindow{window, kBlurSide, kBlurSide});
        ASSERT_TRUE(renderer.IsCreated());
        ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);

        std::shared_ptr<CHierarchy> map = ZarnelTest::MakeHierarchy("Blur");
        auto scene = std::dynamic_pointer_cast<CBaseScene2D>(map->CreateObject("CBaseScene2D", "Scene", nullptr));
        auto square = std::dynamic_pointer_cast<CPanel>(map->CreateObject("CPanel", "Square", scene));
        auto generator =
            std::dynamic_pointer_cast<CBlurGenerator>(map->CreateObject("CBlurGenerator", "Blur", nullptr));
        ASSERT_TRUE(scene && square && generator);
        square->SetPosition(vec2{float(kBlurLeft), float(kBlurTop)});
        square->SetWidth(float(kBlurSquare));
        square->SetHeight(float(kBlurSquare));
        square->SetAlphaMode(kAlphaBlended);
        square->SetTextureName("white.png");
        for (const auto& [field, text] :
             std::vector<std::pair<const char*, const char*>>{{"Render Texture Name", "Backdrop"},
                                                              {"Render Texture Width", "128"},
                                                              {"Render Texture Height", "128"},
                                                              {"Render Scale From First Scene", "false"},
                                                              {"Samples", "5"},
                                                              {"Sigma", "2"},
                                                              {"Pixel Per Sample", "2"}})
            ASSERT_TRUE(generator->FindProperty(field, "")->SetString(text)) << field;
        map->LoadResources();
        generator->EnterLocation();
        generator->GenerateBlur();
        ASSERT_EQ(ZarnelTest::RenderAndReadBack(*map, kBlurSide, kBlurSide).size(), size_t(kBlurSide) * kBlurSide);

        std::shared_ptr<IGfxRenderTexture> texture = generator->GetRenderElement();
        ASSERT_TRUE(texture);
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(GetRenderer()->ReadTargetPixels(texture, width, height, pixels));
        ASSERT_EQ(width, kBlurSide);
        ASSERT_EQ(pixels.size(), size_t(kBlurSide) * kBlurSide);
        auto red = [&](int x, int y) { return int(pixels[size_t(y) * kBlurSide + x] >> 16 & 255); };
        const int centre = red(kBlurLeft + 8, kBlurTop + 8);
        EXPECT_GT(centre, 100);
        EXPECT_LT(centre, 250) << "the blur takes light from inside the square";
        EXPECT_GT(red(kBlurLeft - 2, kBlurTop + 8), 0) << "and spreads it beyond the left edge";
        EXPECT_GT(red(kBlurLeft + 8, kBlurTop + kBlurSquare + 1), 0) << "and below the bottom edge";
        EXPECT_LT(red(kBlurLeft - 2, kBlurTop + 8), centre);
        EXPECT_EQ(red(5, 5), 0) << "far from the square it stays black";
        EXPECT_EQ(red(120, 120), 0);

        // The dialog closes: the generator's sequence is gone.
        generator->RemoveBlurSequence();
        for (const auto& sequence : map->GetRenderController()->GetSequences())
            EXPECT_NE(sequence->GetName(), CBlurGenerator::kSequenceName);
        scene.reset();
        square.reset();
        generator.reset();
        map->Finalize();
    }
    SDL_DestroyWindow(window);
}

}  // namespace
}  // namespace blurgeneratorgltest
