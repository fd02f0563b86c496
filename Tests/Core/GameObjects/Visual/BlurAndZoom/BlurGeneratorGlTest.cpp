// The blur generator's picture drawn by the engine's renderer on the device
// back end (real OpenGL in a hidden window): a white square of the scene
// comes out of the generator's texture blurred (spread beyond its edges,
// darker inside than the square), and the sequence is gone once the dialog
// closes; and the panel the generator feeds shows the scene's sharp edge as
// a gradient on screen.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Visual/BlurGenerator.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Support/Core/FolderFileSystem.h"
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
    const std::shared_ptr<CFileSystem> files = ZarnelTest::FolderFileSystem(folder.Root());
    ASSERT_TRUE(files);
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

// The dialog's backdrop as the player sees it: a map written by the engine's
// writer (in either form) and loaded back holds the captured scene "Scene",
// white on its left half, and the dialog's scene "Dialog" (second, so never
// captured) whose opaque panel "Backdrop" covers the window; the generator
// renders "Scene" into "Backdrop" and the panel shows it. Along a row the
// window's pixels step down over several columns where the scene's edge is
// sharp.
void BuildBackdropMap(CHierarchy& map, const HierarchyObjectPtr& scene) {
    auto light = std::dynamic_pointer_cast<CPanel>(map.CreateObject("CPanel", "Light", scene));
    auto dialog = map.CreateObject("CNonWideScene2D", "Dialog", map.GetRoot());
    auto backdrop = std::dynamic_pointer_cast<CPanel>(map.CreateObject("CPanel", "Backdrop", dialog));
    auto generator = std::dynamic_pointer_cast<CBlurGenerator>(map.CreateObject("CBlurGenerator", "Blur", nullptr));
    ASSERT_TRUE(light && dialog && backdrop && generator);
    for (const HierarchyObjectPtr& each : {scene, dialog}) {
        auto held = std::dynamic_pointer_cast<CBaseScene2D>(each);
        ASSERT_TRUE(held);
        held->SetSceneSize(vec2{float(kBlurSide), float(kBlurSide)});
    }
    light->SetWidth(float(kBlurSide / 2));
    light->SetHeight(float(kBlurSide));
    light->SetAlphaMode(kAlphaBlended);
    light->SetTextureName("white.png");
    backdrop->SetWidth(float(kBlurSide));
    backdrop->SetHeight(float(kBlurSide));
    backdrop->SetAlphaMode(kAlphaOpaque);
    for (const auto& [field, text] :
         std::vector<std::pair<const char*, const char*>>{{"Render Texture Name", "Backdrop"},
                                                          {"Render Texture Width", "128"},
                                                          {"Render Texture Height", "128"},
                                                          {"Render Scale From First Scene", "false"},
                                                          {"Samples", "7"},
                                                          {"Sigma", "2"},
                                                          {"Pixel Per Sample", "2"}})
        ASSERT_TRUE(generator->FindProperty(field, "")->SetString(text)) << field;
}

// Loads the stored form, rebuilds the blur into the panel and checks one
// row of the window across the edge.
void ShowBlurredBackdrop(const std::shared_ptr<CFileSystem>& files, SDL_Window* window, const std::string& folder,
                         ZarnelTest::EStoredForm form) {
    ZarnelTest::CEngineRendererScope renderer(files,
                                              ZarnelTest::CEngineRendererScope::SWindow{window, kBlurSide, kBlurSide});
    ASSERT_TRUE(renderer.IsCreated());
    ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);
    std::shared_ptr<CHierarchy> map = ZarnelTest::MakeHierarchy("Backdrop");
    ASSERT_TRUE(ZarnelTest::LoadBuiltScene(*map, folder, "backdrop", form));
    auto generator = std::dynamic_pointer_cast<CBlurGenerator>(
        CHierarchyObject::From(ZarnelTest::FindDescendant(map->GetRoot(), "Blur"))->GetSelf());
    auto backdrop = std::dynamic_pointer_cast<CPanel>(
        CHierarchyObject::From(ZarnelTest::FindDescendant(map->GetRoot(), "Backdrop"))->GetSelf());
    ASSERT_TRUE(generator && backdrop);
    map->LoadResources();
    generator->SetResultPanel(backdrop);
    generator->EnterLocation();
    generator->GenerateBlur();
    ASSERT_EQ(backdrop->GetTextureName(), "Backdrop");
    const std::vector<uint32_t> screen = ZarnelTest::RenderAndReadBack(*map, kBlurSide, kBlurSide);
    ASSERT_EQ(screen.size(), size_t(kBlurSide) * kBlurSide);
    auto red = [&](int x, int y) { return int(screen[size_t(y) * kBlurSide + x] >> 16 & 255); };
    constexpr int kRow = kBlurSide / 2;
    EXPECT_GT(red(8, kRow), 150) << "the lit half stays lit";
    EXPECT_LT(red(8, kRow), 250) << "through the blur's weights: the panel's copy covers the scene";
    EXPECT_EQ(red(kBlurSide - 8, kRow), 0) << "the dark half stays dark";
    int steps = 0;
    for (int x = kBlurSide / 2 - 12; x < kBlurSide / 2 + 12; ++x) {
        SCOPED_TRACE(::testing::Message() << "column " << x);
        EXPECT_GE(red(x, kRow), red(x + 1, kRow)) << "the light falls off towards the dark half";
        steps += red(x, kRow) > 10 && red(x, kRow) < red(8, kRow) - 10;
    }
    EXPECT_GE(steps, 4) << "the edge is spread over several columns";
    generator.reset();
    backdrop.reset();
    map->Finalize();
    ClearCachedRenderTargets();
}

TEST(BlurGeneratorGl, TheResultPanelShowsTheSharpEdgeAsAGradient) {
    ZarnelTest::TempFolder folder{"zarnel-blur-generator-panel-gl"};
    ASSERT_TRUE(folder.Made());
    folder.Write("white.png", WhiteSquarePng());
    const std::shared_ptr<CFileSystem> files = ZarnelTest::FolderFileSystem(folder.Root());
    ASSERT_TRUE(files);
    ASSERT_TRUE(ZarnelTest::SaveBuiltScene(folder.Root(), "backdrop", BuildBackdropMap, true));
    for (ZarnelTest::EStoredForm form : {ZarnelTest::EStoredForm::kMapFile, ZarnelTest::EStoredForm::kBinaryTwin}) {
        SCOPED_TRACE(ZarnelTest::FormName(form));
        SDL_Window* window =
            SDL_CreateWindow("blur panel", 0, 0, kBlurSide, kBlurSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        ShowBlurredBackdrop(files, window, folder.Root(), form);
        SDL_DestroyWindow(window);
    }
}

}  // namespace
}  // namespace blurgeneratorgltest
