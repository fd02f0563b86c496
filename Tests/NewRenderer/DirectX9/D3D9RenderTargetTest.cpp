// Render targets of the device back end: read-back, backups that survive a
// lost device and take over the texture's name, unique names, other windows,
// and screenshots of the device window.

#include "Tests/NewRenderer/DirectX9/D3D9TestKit.h"

#include <SDL2/SDL.h>

namespace d3d9test {

TEST_F(D3D9Test, ReadPixelsRefusesASmallBufferWithoutTouchingTheDevice) {
    ASSERT_TRUE(Start());
    std::shared_ptr<zk::IRenderTarget> target = renderer->CreateRenderTexture(8, 4, "small");
    ASSERT_TRUE(target);
    gfx9::CountingDevice* counting = renderer->CountDeviceCalls();
    counting->ClearCalls();
    std::vector<uint8_t> buffer(8 * 4 * 4);
    EXPECT_FALSE(target->ReadPixels(buffer.data(), int32_t(buffer.size() - 1)));
    EXPECT_TRUE(counting->Calls().empty());
    EXPECT_TRUE(target->ReadPixels(buffer.data(), int32_t(buffer.size())));
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::GetRenderTargetData), 1u);
}

TEST_F(D3D9Test, TheWindowReadsBackWhatTheFrameCleared) {
    ASSERT_TRUE(Start());
    renderer->SetClearColor(zk::color{1, 0.5f, 0, 1});
    ASSERT_TRUE(renderer->BeginScene());
    renderer->Clear(true, false);
    // Read before the present: the back buffer holds the frame.
    const std::vector<uint32_t> pixels = Read(renderer->GetRenderWindow());
    ASSERT_TRUE(renderer->EndScene());
    ASSERT_EQ(pixels.size(), size_t(kWidth * kHeight));
    EXPECT_EQ(Rgb(pixels.front()), 0xFF7F00u);
    EXPECT_EQ(Rgb(pixels.back()), 0xFF7F00u);
}

TEST_F(D3D9Test, ABackupTakesOverTheNameAndKeepsThePictureAcrossALostDevice) {
    ASSERT_TRUE(Start());
    std::shared_ptr<zk::IRenderTarget> target = renderer->CreateRenderTexture(16, 16, "shadow");
    ASSERT_TRUE(target);
    std::shared_ptr<zk::ITexture> own = target->GetTexture();
    EXPECT_EQ(renderer->FindTexture("shadow"), own);
    ASSERT_TRUE(target->EnableBackup(true));
    std::shared_ptr<zk::ITexture> backup = target->GetTexture();
    ASSERT_TRUE(backup);
    EXPECT_NE(backup, own);
    EXPECT_EQ(renderer->FindTexture("shadow"), backup);
    EXPECT_TRUE(backup->IsManaged());

    renderer->SetRenderTarget(target);
    renderer->SetClearColor(zk::color{0, 1, 0, 1});
    ASSERT_TRUE(renderer->BeginScene());
    renderer->Clear(true, false);
    ASSERT_TRUE(renderer->EndScene());
    renderer->SetRenderTarget(nullptr);
    auto backupPixel = [&] {
        uint16_t pitch = 0;
        auto* texels = static_cast<const uint32_t*>(backup->Lock(pitch));
        const uint32_t pixel = texels ? texels[5 * pitch / 4 + 5] : 0;
        backup->Unlock();
        return pixel;
    };
    EXPECT_EQ(backupPixel(), 0xFF00FF00u);

    Plan().cooperativeLevels.push_back(gfx9::Result::DeviceLost);
    ASSERT_TRUE(renderer->BeginScene());  // lost: the render texture is released
    EXPECT_EQ(backupPixel(), 0xFF00FF00u);
    ASSERT_TRUE(renderer->BeginScene());  // reset and re-created
    ASSERT_TRUE(renderer->EndScene());
    EXPECT_EQ(backupPixel(), 0xFF00FF00u);
    EXPECT_EQ(target->GetWidth(), 16);

    EXPECT_TRUE(target->EnableBackup(false));
    EXPECT_EQ(renderer->FindTexture("shadow"), own);
    EXPECT_EQ(target->GetTexture(), own);
}

TEST_F(D3D9Test, ATakenNameRefusesANewRenderTexture) {
    ASSERT_TRUE(Start());
    std::shared_ptr<zk::IRenderTarget> first = renderer->CreateRenderTexture(8, 8, "taken");
    ASSERT_TRUE(first);
    EXPECT_FALSE(renderer->CreateRenderTexture(8, 8, "taken"));
    const uint32_t pixels[1] = {0};
    std::shared_ptr<zk::ITexture> texture =
        renderer->CreateTexture(zk::STextureDesc{pixels, 4, zk::kTexFormatArgb, 1, 1, 0});
    ASSERT_TRUE(texture);
    EXPECT_FALSE(renderer->CreateRenderTexture(8, 8, texture->GetName()));
}

TEST_F(D3D9Test, AnotherWindowGetsASwapChainInAWindowAndNoneInFullScreen) {
    ASSERT_TRUE(Start());
    SDL_Window* second = SDL_CreateWindow("second", 0, 0, 40, 30, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(second, nullptr);
    {
        std::shared_ptr<zk::IRenderTarget> window = renderer->CreateRenderWindow(zk::OsWinData(second));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->GetType(), zk::kResRenderWindow);
        EXPECT_EQ(window->GetWidth(), 40);
        auto* own = dynamic_cast<zk::cD3D9RenderWindow*>(window.get());
        ASSERT_NE(own, nullptr);
        EXPECT_NE(own->GetSwapChain(), nullptr);
        EXPECT_FALSE(renderer->CreateRenderWindow(zk::OsWinData()));
        window->ReleaseDeviceData();
        EXPECT_FALSE(own->FlipBuffer());
    }
    EXPECT_FALSE(renderer->SetFullScreen(true, kWidth, kHeight));
    {
        std::shared_ptr<zk::IRenderTarget> window = renderer->CreateRenderWindow(zk::OsWinData(second));
        ASSERT_TRUE(window);
        auto* own = dynamic_cast<zk::cD3D9RenderWindow*>(window.get());
        EXPECT_EQ(own->GetSwapChain(), nullptr);
        EXPECT_FALSE(own->FlipBuffer());
    }
    renderer->SetFullScreen(false, kWidth, kHeight);
    renderer->Finalize();
    SDL_DestroyWindow(second);
}

TEST_F(D3D9Test, TheSnapshotCallsAnswerFalseWithoutComposition) {
    ASSERT_TRUE(Start());
    EXPECT_FALSE(renderer->IsCompositionEnabled());
    EXPECT_FALSE(renderer->CaptureFrame(kWidth, kHeight));
    EXPECT_FALSE(renderer->PaintCapturedFrame());
}

}  // namespace d3d9test
