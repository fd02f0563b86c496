// The render window holder and the engine root's render-window factory
// with the null back end and without a renderer: the null back end makes an
// output for every window value (the main window for 0), the root keeps each
// window that initialised in creation order, and without a renderer (or a
// root) nothing initialises and nothing is kept.

#include "Core/Source/Objects/RenderWindow.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "Tests/Core/Objects/Units/UnitEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace unitstest {
namespace {

TEST(UnitRenderWindow, TheRootKeepsEachWindowThatInitialised) {
    CUnitEngine engine;
    zk::CMorl* root = engine.Start();
    ASSERT_TRUE(root);
    std::shared_ptr<zk::IGfxRenderer> renderer = root->GetRenderer();
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(root->GetRenderWindows().empty());

    std::shared_ptr<zk::CRenderWindow> main = root->CreateRenderWindow(0);
    ASSERT_TRUE(main);
    ASSERT_TRUE(main->GetGfxWindow());
    EXPECT_TRUE(main->GetGfxWindow()->IsCreated());
    EXPECT_EQ(main->GetGfxWindow()->GetWindowHandle(), 0u);
    EXPECT_NE(main->GetGfxWindow(), renderer->GetMainWindow()) << "a window of its own on the main output";

    int platformWindow = 0;
    const auto value = reinterpret_cast<uintptr_t>(&platformWindow);
    std::shared_ptr<zk::CRenderWindow> other = root->CreateRenderWindow(value);
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->GetGfxWindow());
    EXPECT_TRUE(other->GetGfxWindow()->IsCreated());
    EXPECT_EQ(other->GetGfxWindow()->GetWindowHandle(), value);
    EXPECT_EQ(root->GetRenderWindows(), (std::vector<std::shared_ptr<zk::CRenderWindow>>{main, other}));

    // Without a renderer the factory answers empty and keeps nothing more.
    renderer.reset();
    zk::ReleaseRenderer();
    ASSERT_FALSE(root->GetRenderer());
    EXPECT_FALSE(root->CreateRenderWindow(0));
    EXPECT_FALSE(root->CreateRenderWindow(value));
    EXPECT_EQ(root->GetRenderWindows().size(), 2u);
    zk::CRenderWindow lone;
    EXPECT_FALSE(lone.Initialize(0));
    EXPECT_FALSE(lone.GetGfxWindow());
}

TEST(UnitRenderWindow, WithoutARootNothingInitialises) {
    zk::CRenderWindow window;
    EXPECT_FALSE(window.Initialize(0));
    EXPECT_FALSE(window.GetGfxWindow());
}

}  // namespace
}  // namespace unitstest
