// The renderer front end over the device back end: it starts the device on
// the host's window, and a frame of the front end draws through the device
// into that window.

#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "Tests/NewRenderer/DirectX9/D3D9TestKit.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <SDL2/SDL.h>

namespace d3d9test {

namespace {

class FrontEndWindowHost : public zk::IHost {
public:
    explicit FrontEndWindowHost(SDL_Window* window) : m_Window(window) {}
    void* GetWindowHandle() override { return m_Window; }
    int GetClientWidth() override { return 48; }
    int GetClientHeight() override { return 32; }

private:
    SDL_Window* m_Window;
};

// Draws a green quad over the left half of the target through the low-level
// renderer, as drawables do.
class QuadDrawable : public zk::CGfxObject2D {
public:
    bool Render(zk::IRenderer* renderer) override {
        if (!m_Buffer) m_Buffer = renderer->CreateVertexBuffer(zk::kVertexType2D, 6);
        const SpriteVertex quad[6] = {{0, 0, 0, 0xFF00FF00, 0, 0},  {24, 0, 0, 0xFF00FF00, 0, 0},
                                      {0, 32, 0, 0xFF00FF00, 0, 0}, {0, 32, 0, 0xFF00FF00, 0, 0},
                                      {24, 0, 0, 0xFF00FF00, 0, 0}, {24, 32, 0, 0xFF00FF00, 0, 0}};
        if (!m_Buffer || !m_Buffer->Write(0, 6, quad)) return false;
        renderer->SetProjTransform(PixelProjection(48, 32));
        renderer->SetViewTransform(zk::matrix4{});
        renderer->SetWorldTransform(zk::matrix4{});
        renderer->SetTexture(0, nullptr);
        renderer->SetColorOp(0, zk::kStageOpSelectArg2);
        renderer->SetAlphaOp(0, zk::kStageOpSelectArg2);
        renderer->SetVertexBuffer(m_Buffer);
        renderer->Render(zk::kPrimitiveTriangleList, 0, 2);
        ++drawn;
        return true;
    }
    int drawn = 0;

private:
    std::shared_ptr<zk::IVertexBuffer> m_Buffer;
};

}  // namespace

TEST(D3D9FrontEnd, AFrameOfTheFrontEndDrawsThroughTheDeviceIntoTheWindow) {
    SDL_Window* window = SDL_CreateWindow("front end", 0, 0, 48, 32, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    FrontEndWindowHost host(window);
    zk::SRendererSetup setup;
    setup.host = &host;
    setup.type = zk::kRendererDirectX9;
    auto renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::CGfxRenderer::Create(setup));
    ASSERT_TRUE(renderer);
    zk::IRenderer* lowLevel = zk::CGfxRenderer::GetLowLevelRenderer();
    ASSERT_NE(lowLevel, nullptr);
    EXPECT_EQ(lowLevel->GetBackEndType(), zk::kBackEndDevice);
    auto* device = dynamic_cast<zk::cD3D9Renderer*>(lowLevel);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetWindow(), window);
    gfx9::CountingDevice* counting = device->CountDeviceCalls();

    auto scene = std::dynamic_pointer_cast<zk::CGfxScene2D>(renderer->CreateScene2D());
    ASSERT_TRUE(scene);
    auto quad = std::make_shared<QuadDrawable>();
    quad->LoadResources();
    scene->AddObject(std::static_pointer_cast<zk::IGfxObject>(quad));
    zk::SRenderPass pass;
    pass.scenes.push_back(scene);
    ASSERT_TRUE(renderer->AddRenderPass(pass));
    counting->ClearCalls();
    EXPECT_TRUE(renderer->Render());
    EXPECT_EQ(quad->drawn, 1);
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::BeginScene), 1u);
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::DrawPrimitive), 1u);
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::Present), 1u);

    std::vector<uint32_t> pixels(48 * 32);
    ASSERT_TRUE(lowLevel->GetRenderWindow()->ReadPixels(pixels.data(), int32_t(pixels.size() * 4)));
    EXPECT_EQ(Rgb(pixels[10 * 48 + 5]), 0x00FF00u);
    // The rest holds the clear colour the front end chose for the frame.
    const zk::color clear = lowLevel->GetClearColor();
    const uint32_t expected = uint32_t(clear.r * 255) << 16 | uint32_t(clear.g * 255) << 8 | uint32_t(clear.b * 255);
    EXPECT_EQ(Rgb(pixels[10 * 48 + 40]), expected);
    scene.reset();
    quad.reset();
    renderer->Finalize();
    renderer.reset();
    SDL_DestroyWindow(window);
}

}  // namespace d3d9test
