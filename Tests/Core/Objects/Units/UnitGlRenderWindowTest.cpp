// The render window holder and the engine root's render-window factory on
// the device back end (real OpenGL over Mesa in hidden SDL windows): a
// window of the platform gets an output of its own at its size, the main
// window value gives the main output, and a window the device refuses (its
// size beyond the device's limit) leaves nothing behind.

#include "Core/Source/Morl.h"
#include "Core/Source/Objects/RenderWindow.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"
#include "platform/gfx9/FaultPlan.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace unitstest {
namespace {

constexpr int kMainWidth = 64;
constexpr int kMainHeight = 48;

uintptr_t ValueOf(SDL_Window* window) { return reinterpret_cast<uintptr_t>(window); }

class UnitGlRenderWindow : public ::testing::Test {
protected:
    void SetUp() override {
        m_Main = SDL_CreateWindow("units", 0, 0, kMainWidth, kMainHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_Main, nullptr) << SDL_GetError();
        m_Renderer = std::make_unique<ZarnelTest::CEngineRendererScope>(
            nullptr, ZarnelTest::CEngineRendererScope::SWindow{m_Main, kMainWidth, kMainHeight});
        ASSERT_TRUE(m_Renderer->IsCreated());
        ASSERT_EQ(zk::CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), zk::kBackEndDevice);
        m_Root = zk::CMorl::Instance();
        ASSERT_TRUE(m_Root);
    }
    void TearDown() override {
        m_Renderer.reset();
        plat::gfx9::SetFaultPlan(nullptr);
        for (SDL_Window* window : {m_Other, m_Main})
            if (window) SDL_DestroyWindow(window);
    }

    SDL_Window* m_Main = nullptr;
    SDL_Window* m_Other = nullptr;
    std::unique_ptr<ZarnelTest::CEngineRendererScope> m_Renderer;
    zk::CMorl* m_Root = nullptr;
};

TEST_F(UnitGlRenderWindow, AnotherWindowGetsAnOutputOfItsOwnSize) {
    m_Other = SDL_CreateWindow("other", 0, 0, 40, 30, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(m_Other, nullptr) << SDL_GetError();
    const size_t kept = m_Root->GetRenderWindows().size();
    std::shared_ptr<zk::CRenderWindow> window = m_Root->CreateRenderWindow(ValueOf(m_Other));
    ASSERT_TRUE(window);
    const std::shared_ptr<zk::IGfxRenderWindow>& output = window->GetGfxWindow();
    ASSERT_TRUE(output);
    EXPECT_TRUE(output->IsCreated());
    EXPECT_EQ(output->GetWindowHandle(), ValueOf(m_Other));
    EXPECT_EQ(output->GetWidth(), 40u);
    EXPECT_EQ(output->GetHeight(), 30u);
    ASSERT_EQ(m_Root->GetRenderWindows().size(), kept + 1);
    EXPECT_EQ(m_Root->GetRenderWindows().back(), window);

    // The main window value: the renderer's main output, at its size.
    zk::CRenderWindow main;
    ASSERT_TRUE(main.Initialize(0));
    ASSERT_TRUE(main.GetGfxWindow());
    EXPECT_EQ(main.GetGfxWindow()->GetWidth(), unsigned(kMainWidth));
    EXPECT_EQ(main.GetGfxWindow()->GetHeight(), unsigned(kMainHeight));
}

TEST_F(UnitGlRenderWindow, AWindowTheDeviceRefusesLeavesNothing) {
    // A device whose textures are at most 128 pixels wide (the platform
    // layer's scripted capabilities) has no output for a wider window.
    m_Renderer.reset();
    auto plan = std::make_shared<plat::gfx9::FaultPlan>();
    plan->maxTextureSize = 128;
    plat::gfx9::SetFaultPlan(plan);
    m_Renderer = std::make_unique<ZarnelTest::CEngineRendererScope>(
        nullptr, ZarnelTest::CEngineRendererScope::SWindow{m_Main, kMainWidth, kMainHeight});
    ASSERT_TRUE(m_Renderer->IsCreated());
    m_Other = SDL_CreateWindow("wide", 0, 0, 200, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(m_Other, nullptr) << SDL_GetError();
    const size_t kept = m_Root->GetRenderWindows().size();
    EXPECT_FALSE(m_Root->CreateRenderWindow(ValueOf(m_Other)));
    EXPECT_EQ(m_Root->GetRenderWindows().size(), kept);
    zk::CRenderWindow window;
    EXPECT_FALSE(window.Initialize(ValueOf(m_Other)));
    EXPECT_FALSE(window.GetGfxWindow());
}

}  // namespace
}  // namespace unitstest
