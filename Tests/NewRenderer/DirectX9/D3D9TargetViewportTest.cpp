// The viewport across a change of render target: the device puts it on the
// whole new target, and the state cache follows the device instead of
// forcing the previous target's viewport on the new one.

#include "Tests/NewRenderer/DirectX9/D3D9TestKit.h"
#include "Tests/Support/LogCapture.h"
#include "platform/gfx9/Device.h"

namespace d3d9test {

gfx9::Viewport DeviceViewportOf(zk::cD3D9Renderer& renderer) {
    gfx9::Viewport viewport{};
    EXPECT_TRUE(gfx9::Succeeded(renderer.GetDevice()->GetViewport(&viewport)));
    return viewport;
}

TEST_F(D3D9Test, AWindowAfterALargerTextureGetsItsWholeAreaAndNoRefusedViewport) {
    ASSERT_TRUE(Start());
    // A view texture wider than the window, drawn first in every frame.
    std::shared_ptr<zk::IRenderTarget> view = renderer->CreateRenderTexture(kWidth * 2, kHeight, "view");
    ASSERT_TRUE(view);
    zk::TestSupport::LogCapture log;
    for (int frame = 0; frame < 2; ++frame) {
        renderer->SetRenderTarget(view);
        ASSERT_TRUE(renderer->BeginScene());
        gfx9::Viewport onTarget = DeviceViewportOf(*renderer);
        EXPECT_EQ(onTarget.width, uint32_t(kWidth * 2)) << frame;
        EXPECT_EQ(onTarget.height, uint32_t(kHeight)) << frame;
        UsePixelSpace(kWidth * 2, kHeight);
        renderer->SetClearColor(zk::color{0, 0, 1, 1});
        renderer->Clear(true, false);
        ASSERT_TRUE(renderer->EndScene());

        // The window, letterboxed like a view of another aspect: a band in
        // the middle, the rest cleared around it.
        renderer->SetRenderTarget(nullptr);
        ASSERT_TRUE(renderer->BeginScene());
        onTarget = DeviceViewportOf(*renderer);
        EXPECT_EQ(onTarget.x, 0u) << frame;
        EXPECT_EQ(onTarget.y, 0u) << frame;
        EXPECT_EQ(onTarget.width, uint32_t(kWidth)) << frame;
        EXPECT_EQ(onTarget.height, uint32_t(kHeight)) << frame;
        UsePixelSpace(kWidth, kHeight);
        renderer->SetClearColor(zk::color{0, 0, 0, 1});
        renderer->Clear(true, false);
        renderer->SetViewport(0, kHeight / 4, kWidth, kHeight / 2);
        renderer->SetProjTransform(PixelProjection(float(kWidth), float(kHeight / 2)));
        renderer->SetTexture(0, nullptr);
        renderer->SetColorOp(0, zk::kStageOpSelectArg2);  // the diffuse colour
        renderer->SetAlphaOp(0, zk::kStageOpSelectArg2);
        SetQuad(0, 0, float(kWidth), float(kHeight / 2), 0xFF00FF00u);
        renderer->Render(zk::kPrimitiveTriangleList, 0, 2);
        const std::vector<uint32_t> pixels = Read(renderer->GetRenderWindow());
        ASSERT_TRUE(renderer->EndScene());
        ASSERT_EQ(pixels.size(), size_t(kWidth * kHeight));
        // The band reaches both edges of the window; above and below it the
        // clear colour stays.
        const int middle = kHeight / 2;
        EXPECT_EQ(Rgb(pixels[size_t(middle) * kWidth]), 0x00FF00u) << frame;
        EXPECT_EQ(Rgb(pixels[size_t(middle) * kWidth + kWidth - 1]), 0x00FF00u) << frame;
        EXPECT_EQ(Rgb(pixels[size_t(2) * kWidth + kWidth / 2]), 0u) << frame;
        EXPECT_EQ(Rgb(pixels[size_t(kHeight - 3) * kWidth + kWidth / 2]), 0u) << frame;
    }
    EXPECT_FALSE(log.Contains("DirectX error")) << "a viewport was refused";
}

}  // namespace d3d9test
