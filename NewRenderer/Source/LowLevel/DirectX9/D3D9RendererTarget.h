#pragma once
// Render targets of the device back end: the device window (its colour
// surface is the back buffer of the device's own swap chain), other windows
// (an additional swap chain each), and render textures (a texture's level 0,
// with an optional managed backup copy that keeps the picture across device
// loss). All are released on device loss and made again after the reset.

#include "NewRenderer/Source/LowLevel/ResourceCommon.h"
#include "platform/gfx9/Types.h"

#include <memory>

namespace plat::gfx9 {
class Surface;
class SwapChain;
}  // namespace plat::gfx9

namespace zk {

class cD3D9Texture;

class cD3D9RenderTarget : public cRenderTarget {
public:
    ~cD3D9RenderTarget() override;

    bool IsManaged() override { return false; }
    void ReleaseDeviceData() override;
    // 32-bit pixels, rows packed at width x 4 bytes.
    bool ReadPixels(void* buffer, int32_t size) override;
    virtual bool BeginScene();
    virtual bool EndScene();
    virtual bool FlipBuffer() { return true; }
    virtual bool Recreate() = 0;

    plat::gfx9::Surface* GetColorSurface() const { return m_ColorSurface; }
    plat::gfx9::Surface* GetDepthSurface() const { return m_DepthSurface; }

protected:
    // The surfaces only; the subclasses add their own objects.
    void ReleaseSurfaces();

    plat::gfx9::Surface* m_ColorSurface = nullptr;
    plat::gfx9::Surface* m_DepthSurface = nullptr;  // stays null: no depth buffer
};

class cD3D9RenderWindow : public cD3D9RenderTarget {
public:
    cD3D9RenderWindow(plat::gfx9::WindowHandle window, bool deviceWindow);
    ~cD3D9RenderWindow() override;

    int GetType() override { return kResRenderWindow; }
    void ReleaseDeviceData() override;
    std::shared_ptr<ITexture> GetTexture() override { return nullptr; }
    bool Resize(int32_t width, int32_t height) override;
    // A window has no backup to keep.
    bool EnableBackup(bool) override { return false; }
    bool FlipBuffer() override;
    bool Recreate() override;
    bool Create(int32_t width, int32_t height);

    bool IsDeviceWindow() const { return m_DeviceWindow; }
    plat::gfx9::SwapChain* GetSwapChain() const { return m_SwapChain; }

private:
    bool CreateDeviceWindow(int32_t width, int32_t height);

    bool m_DeviceWindow;
    plat::gfx9::SwapChain* m_SwapChain = nullptr;
    plat::gfx9::WindowHandle m_Window;
};

class cD3D9RenderTexture : public cD3D9RenderTarget {
public:
    cD3D9RenderTexture() = default;
    ~cD3D9RenderTexture() override;

    int GetType() override { return kResRenderTexture; }
    void ReleaseDeviceData() override;
    // The backup when backup is on and one exists, else the texture.
    std::shared_ptr<ITexture> GetTexture() override;
    bool Resize(int32_t width, int32_t height) override;
    bool EnableBackup(bool enable) override;
    bool EndScene() override;
    bool Recreate() override;
    bool Create(int32_t width, int32_t height, const std::shared_ptr<cD3D9Texture>& texture);
    bool CopyToBackup();

    bool IsBackupEnabled() const { return m_BackupEnabled; }

private:
    std::shared_ptr<cD3D9Texture> m_Texture;
    std::shared_ptr<ITexture> m_Backup;
    bool m_BackupEnabled = false;
};

}  // namespace zk
