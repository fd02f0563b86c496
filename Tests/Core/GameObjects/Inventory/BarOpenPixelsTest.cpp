// The Colour open behaviour as the player sees it: a bar map written by the
// engine's writer and loaded back, drawn by the engine's renderer on the
// device back end (real OpenGL in a hidden window); the frame read back
// shows the bar in the behaviour's start colour while closed, the blend half
// way and the end colour once open.

#include "Core/Source/Config/Config.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorColor.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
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

namespace baropenpixels {
namespace {

using namespace zk;

constexpr int kBarPixelsWidth = 128;
constexpr int kBarPixelsHeight = 96;
// The bar's rectangle on the window.
constexpr int kBarLeft = 40, kBarTop = 30, kBarWidth = 48, kBarHeight = 36;

struct SBarRgb {
    int r, g, b;
};

SBarRgb BarChannels(uint32_t argb) { return {int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255)}; }

std::vector<uint8_t> BarWhitePng() {
    std::vector<uint8_t> rgba(16 * 16 * 4, 255);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 16, 16, 4, rgba.data(), 16 * 4);
    return png;
}

class BarOpenPixels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Made());
        folder.Write("white.png", BarWhitePng());
        auto config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        files = std::make_shared<CFileSystem>(config);
        ASSERT_TRUE(files->Initialize(false, false));
        window =
            SDL_CreateWindow("bar", 0, 0, kBarPixelsWidth, kBarPixelsHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        renderer = std::make_unique<ZarnelTest::CEngineRendererScope>(
            files, ZarnelTest::CEngineRendererScope::SWindow{window, kBarPixelsWidth, kBarPixelsHeight});
        ASSERT_TRUE(renderer->IsCreated());
        ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);

        ASSERT_TRUE(ZarnelTest::SaveBuiltScene(
            folder.Root(), "bar",
            [](CHierarchy& hierarchy, const HierarchyObjectPtr& scene) {
                auto bar = rtti_pointer_cast<CInventory>(
                    CHierarchyObject::From(hierarchy.CreateObject(CInventory::GetStaticTypeInfo(), "Bar", scene))
                        ->GetSelf());
                bar->SetPosition(vec2{float(kBarLeft), float(kBarTop)});
                bar->SetWidth(float(kBarWidth));
                bar->SetHeight(float(kBarHeight));
                bar->SetAlphaMode(kAlphaBlended);
                bar->SetTextureName("white.png");
                auto colour = rtti_pointer_cast<CInvOpenBehaviorColor>(
                    CHierarchyObject::From(hierarchy.CreateObject(CInvOpenBehaviorColor::GetStaticTypeInfo(),
                                                                  "Open Behavior_Color", bar->GetObjectSelf()))
                        ->GetSelf());
                colour->m_Time = 2.0f;
                colour->m_Start = color{0.2f, 0.2f, 0.2f, 1.0f};
                colour->m_End = color{1.0f, 0.5f, 0.0f, 1.0f};
            },
            false));
        map = ZarnelTest::MakeHierarchy("BarPixels");
        ASSERT_TRUE(ZarnelTest::LoadBuiltScene(*map, folder.Root(), "bar", ZarnelTest::EStoredForm::kMapFile));
        bar = rtti_pointer_cast<CInventory>(
            CHierarchyObject::From(ZarnelTest::FindDescendant(map->GetRoot(), "Bar"))->GetSelf());
        ASSERT_TRUE(bar);
        map->LoadResources();
    }
    void TearDown() override {
        bar.reset();
        if (map) map->Finalize();
        map.reset();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }

    // The colour at the bar's centre in a frame drawn and read back.
    SBarRgb Centre() {
        std::vector<uint32_t> pixels = ZarnelTest::RenderAndReadBack(*map, kBarPixelsWidth, kBarPixelsHeight);
        EXPECT_EQ(pixels.size(), size_t(kBarPixelsWidth) * kBarPixelsHeight) << "the frame was not drawn or read back";
        pixels.resize(size_t(kBarPixelsWidth) * kBarPixelsHeight);
        return BarChannels(pixels[size_t(kBarTop + kBarHeight / 2) * kBarPixelsWidth + kBarLeft + kBarWidth / 2]);
    }

    ZarnelTest::TempFolder folder{"zarnel-bar-pixels"};
    std::shared_ptr<CFileSystem> files;
    SDL_Window* window = nullptr;
    std::unique_ptr<ZarnelTest::CEngineRendererScope> renderer;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CInventory> bar;
};

TEST_F(BarOpenPixels, TheBarShowsTheColourOfItsOpenProgress) {
    struct SRow {
        float progress;
        SBarRgb expected;
    };
    // The first row is the colour the load gave the closed bar.
    const std::vector<SRow> rows = {{-1.0f, {51, 51, 51}}, {0.5f, {153, 89, 25}}, {1.0f, {255, 128, 0}}};
    for (const SRow& row : rows) {
        if (row.progress >= 0.0f) EXPECT_FLOAT_EQ(bar->SetOpenProgress(row.progress), row.progress);
        const SBarRgb got = Centre();
        EXPECT_LE(std::abs(got.r - row.expected.r), 3) << row.progress << " red " << got.r;
        EXPECT_LE(std::abs(got.g - row.expected.g), 3) << row.progress << " green " << got.g;
        EXPECT_LE(std::abs(got.b - row.expected.b), 3) << row.progress << " blue " << got.b;
    }
}

}  // namespace
}  // namespace baropenpixels
