// Render windows and render textures of the device back end: scenes on a
// target, presenting, read-back, backups, re-creation after a reset, and the
// renderer operations that make them.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9RendererTarget.h"

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9BaseRenderer.h"
#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Texture.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "platform/gfx9/Device.h"
#include "platform/gfx9/Surface.h"
#include "platform/gfx9/SwapChain.h"
#include "platform/gfx9/Texture.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace zk {

namespace gfx9 = plat::gfx9;

namespace {

template <class T>
void ReleaseTargetInterface(T*& object) {
    if (object) object->Release();
    object = nullptr;
}

// The memory surface a target's pixels are read into: the target's format.
gfx9::Surface* ReadTarget(cD3D9BaseRenderer& renderer, cD3D9RenderTarget& target) {
    gfx9::SurfaceDesc description;
    if (!target.GetColorSurface() || gfx9::Failed(target.GetColorSurface()->GetDesc(&description))) return nullptr;
    gfx9::Surface* memory =
        renderer.GetMemorySurface(description.format, uint16_t(description.width), uint16_t(description.height));
    if (!memory || !renderer.CopyDataToMemTexture(target, memory)) return nullptr;
    return memory;
}

}  // namespace

// --- cD3D9RenderTarget ---

cD3D9RenderTarget::~cD3D9RenderTarget() { ReleaseSurfaces(); }

void cD3D9RenderTarget::ReleaseSurfaces() {
    ReleaseTargetInterface(m_DepthSurface);
    ReleaseTargetInterface(m_ColorSurface);
}

void cD3D9RenderTarget::ReleaseDeviceData() {
    ReleaseSurfaces();
    if (cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable()) renderer->OnRenderTargetReleased(this);
}

bool cD3D9RenderTarget::BeginScene() {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    if (!renderer || !m_ColorSurface) return false;
    return renderer->CheckDXCall(renderer->GetDevice()->BeginScene(), __FILE__, "cD3D9RenderTarget::BeginScene",
                                 __LINE__);
}

bool cD3D9RenderTarget::EndScene() {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    if (!renderer || !m_ColorSurface) return false;
    return renderer->CheckDXCall(renderer->GetDevice()->EndScene(), __FILE__, "cD3D9RenderTarget::EndScene", __LINE__);
}

bool cD3D9RenderTarget::ReadPixels(void* buffer, int32_t size) {
    if (!m_ColorSurface || !buffer || size < 0 || int64_t(size) < int64_t(m_Width) * m_Height * 4) return false;
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    if (!renderer) return false;
    gfx9::Surface* memory = ReadTarget(*renderer, *this);
    if (!memory) return false;
    gfx9::LockedRect locked;
    if (!renderer->CheckDXCall(memory->LockRect(&locked, nullptr, gfx9::Lock::ReadOnly), __FILE__,
                               "cD3D9RenderTarget::ReadPixels", __LINE__))
        return false;
    const uint32_t rowBytes = uint32_t(m_Width) * 4;
    auto* target = static_cast<uint8_t*>(buffer);
    const auto* source = static_cast<const uint8_t*>(locked.bits);
    if (uint32_t(locked.pitch) == rowBytes) {
        std::memcpy(target, source, size_t(rowBytes) * m_Height);
    } else {
        for (uint32_t row = 0; row < m_Height; ++row)
            std::memcpy(target + size_t(row) * rowBytes, source + size_t(row) * uint32_t(locked.pitch), rowBytes);
    }
    memory->UnlockRect();
    return true;
}

bool cD3D9BaseRenderer::CopyDataToMemTexture(cD3D9RenderTarget& target, gfx9::Surface* memory) {
    if (!m_Device || !target.GetColorSurface() || !memory) return false;
    return CheckDXCall(m_Device->GetRenderTargetData(target.GetColorSurface(), memory), __FILE__,
                       "cD3D9BaseRenderer::CopyDataToMemTexture", __LINE__);
}

// --- cD3D9RenderWindow ---

cD3D9RenderWindow::cD3D9RenderWindow(gfx9::WindowHandle window, bool deviceWindow)
    : m_DeviceWindow(deviceWindow), m_Window(window) {}

cD3D9RenderWindow::~cD3D9RenderWindow() { ReleaseTargetInterface(m_SwapChain); }

void cD3D9RenderWindow::ReleaseDeviceData() {
    ReleaseTargetInterface(m_SwapChain);
    cD3D9RenderTarget::ReleaseDeviceData();
}

bool cD3D9RenderWindow::Recreate() { return Create(m_Width, m_Height); }

bool cD3D9RenderWindow::Resize(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return false;
    if (width == m_Width && height == m_Height) return true;
    ReleaseDeviceData();
    m_Width = uint16_t(width);
    m_Height = uint16_t(height);
    return Create(width, height);
}

bool cD3D9RenderWindow::FlipBuffer() {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    if (!m_SwapChain || !renderer) return false;
    const gfx9::Result result = m_DeviceWindow ? renderer->GetDevice()->Present(nullptr, nullptr, nullptr, nullptr)
                                               : m_SwapChain->Present(nullptr, nullptr, m_Window, nullptr, 0);
    return renderer->CheckDXCall(result, __FILE__, "cD3D9RenderWindow::FlipBuffer", __LINE__);
}

bool cD3D9RenderWindow::Create(int32_t width, int32_t height) {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    if (!renderer || !m_Window || m_SwapChain || m_ColorSurface || m_DepthSurface) return false;
    if (m_DeviceWindow) return CreateDeviceWindow(width, height);
    if (renderer->IsFullScreen()) return true;
    gfx9::PresentParameters parameters;
    parameters.backBufferWidth = uint32_t(width);
    parameters.backBufferHeight = uint32_t(height);
    parameters.backBufferFormat = renderer->GetReadAlpha() ? gfx9::Format::A8R8G8B8 : gfx9::Format::X8R8G8B8;
    parameters.backBufferCount = 1;
    parameters.swapEffect = gfx9::SwapEffect::Discard;
    parameters.deviceWindow = m_Window;
    parameters.windowed = true;
    parameters.enableAutoDepthStencil = false;
    parameters.autoDepthStencilFormat = gfx9::Format::D24S8;
    if (gfx9::Failed(renderer->GetDevice()->CreateAdditionalSwapChain(&parameters, &m_SwapChain))) {
        m_SwapChain = nullptr;
        return false;
    }
    m_Width = uint16_t(parameters.backBufferWidth);
    m_Height = uint16_t(parameters.backBufferHeight);
    if (gfx9::Failed(m_SwapChain->GetBackBuffer(0, gfx9::BackBufferType::Mono, &m_ColorSurface))) {
        m_ColorSurface = nullptr;
        ReleaseDeviceData();
        return false;
    }
    return true;
}

bool cD3D9RenderWindow::CreateDeviceWindow(int32_t width, int32_t height) {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    const char* function = "cD3D9RenderWindow::Create";
    RendererLog(2, __FILE__, __LINE__, function, "Recreating of default window");
    // A window the reset cannot resize now is left for a later reset.
    if (!renderer->Resize(width, height)) return true;
    if (m_ColorSurface && m_SwapChain) return true;
    if (!m_ColorSurface && !m_SwapChain) {
        if (gfx9::Failed(renderer->GetDevice()->GetSwapChain(0, &m_SwapChain))) {
            m_SwapChain = nullptr;
            RendererLog(3, __FILE__, __LINE__, function, "Can't acquire default swap chain");
            return false;
        }
        if (gfx9::Failed(m_SwapChain->GetBackBuffer(0, gfx9::BackBufferType::Mono, &m_ColorSurface))) {
            m_ColorSurface = nullptr;
            ReleaseTargetInterface(m_SwapChain);
            return false;
        }
        m_Width = uint16_t(width);
        m_Height = uint16_t(height);
        RendererLog(1, __FILE__, __LINE__, function, "Default window recreated (%dx%d)", width, height);
        return true;
    }
    RendererLog(3, __FILE__, __LINE__, function,
                "cD3D9RenderWindow::Create() : Unreleased data after back buffer resize");
    ReleaseDeviceData();
    return false;
}

// --- cD3D9RenderTexture ---

cD3D9RenderTexture::~cD3D9RenderTexture() { ReleaseSurfaces(); }

void cD3D9RenderTexture::ReleaseDeviceData() {
    ReleaseSurfaces();
    if (m_Texture) m_Texture->ReleaseDeviceData();
    cD3D9RenderTarget::ReleaseDeviceData();
}

std::shared_ptr<ITexture> cD3D9RenderTexture::GetTexture() {
    if (m_BackupEnabled && m_Backup) return m_Backup;
    return m_Texture;
}

bool cD3D9RenderTexture::Create(int32_t width, int32_t height, const std::shared_ptr<cD3D9Texture>& texture) {
    if (m_ColorSurface || !texture || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return false;
    m_Width = uint16_t(width);
    m_Height = uint16_t(height);
    m_Texture = texture;
    return Recreate();
}

bool cD3D9RenderTexture::Recreate() {
    ReleaseDeviceData();
    if (!m_Texture || !m_Texture->CreateRenderTarget(m_Width, m_Height)) {
        ReleaseDeviceData();
        return false;
    }
    m_Width = m_Texture->GetWidth();
    m_Height = m_Texture->GetHeight();
    if (!m_Texture->GetSurface(&m_ColorSurface)) {
        m_ColorSurface = nullptr;
        ReleaseDeviceData();
        return false;
    }
    if (m_BackupEnabled && (!m_Backup || m_Backup->GetWidth() != m_Width || m_Backup->GetHeight() != m_Height)) {
        cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
        m_Backup = renderer ? renderer->CreateTexture(m_Width, m_Height, std::string()) : nullptr;
        if (!m_Backup) {
            LogError(__FILE__, __LINE__, "cD3D9RenderTexture::Recreate", 0,
                     "Can't create backup for render texture (%dx%d)", int(m_Width), int(m_Height));
            ReleaseDeviceData();
            return false;
        }
        if (renderer) renderer->MapTextureName(m_Texture->GetName(), m_Backup);
    }
    return true;
}

bool cD3D9RenderTexture::Resize(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF || !m_Texture) return false;
    if (width == m_Width && height == m_Height) return true;
    ReleaseDeviceData();
    m_Width = uint16_t(width);
    m_Height = uint16_t(height);
    return Recreate();
}

bool cD3D9RenderTexture::EndScene() {
    if (!cD3D9RenderTarget::EndScene()) return false;
    if (m_BackupEnabled && m_Backup) return CopyToBackup();
    return true;
}

bool cD3D9RenderTexture::EnableBackup(bool enable) {
    if (enable == m_BackupEnabled) return true;
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    if (enable) {
        if (!renderer || !m_Texture) return false;
        m_Backup = renderer->CreateTexture(m_Width, m_Height, std::string());
        if (!m_Backup) return false;
        m_BackupEnabled = true;
        CopyToBackup();
        renderer->MapTextureName(m_Texture->GetName(), m_Backup);
        return true;
    }
    if (renderer && m_Texture) renderer->MapTextureName(m_Texture->GetName(), m_Texture);
    m_Backup.reset();
    m_BackupEnabled = false;
    return true;
}

bool cD3D9RenderTexture::CopyToBackup() {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    auto* backup = dynamic_cast<cD3D9Texture*>(m_Backup.get());
    if (!renderer || !m_ColorSurface || !m_Texture || !backup || !backup->GetD3DTexture()) return false;
    gfx9::Surface* memory = ReadTarget(*renderer, *this);
    if (!memory) return false;
    gfx9::LockedRect source;
    if (gfx9::Failed(memory->LockRect(&source, nullptr, gfx9::Lock::ReadOnly))) return false;
    gfx9::LockedRect target;
    if (gfx9::Failed(backup->GetD3DTexture()->LockRect(0, &target, nullptr, 0))) {
        memory->UnlockRect();
        return false;
    }
    const uint32_t width = std::min<uint32_t>(m_Width, backup->GetWidth());
    const uint32_t height = std::min<uint32_t>(m_Height, backup->GetHeight());
    for (uint32_t row = 0; row < height; ++row) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.bits) +
                                                             size_t(row) * uint32_t(source.pitch));
        auto* to =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target.bits) + size_t(row) * uint32_t(target.pitch));
        for (uint32_t column = 0; column < width; ++column) to[column] = from[column] | 0xFF000000u;
    }
    backup->GetD3DTexture()->UnlockRect(0);
    memory->UnlockRect();
    return true;
}

// --- renderer operations ---

std::shared_ptr<IRenderTarget> cD3D9BaseRenderer::CreateRenderWindow(const OsData& window) {
    const auto* description = dynamic_cast<const OsWinData*>(&window);
    if (!description || !description->windowHandle || !m_Device) return nullptr;
    auto* handle = static_cast<gfx9::WindowHandle>(description->windowHandle);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle, &width, &height);
    auto* target = new cD3D9RenderWindow(handle, false);
    if (!target->Create(width, height)) {
        delete target;
        return nullptr;
    }
    std::shared_ptr<IRenderTarget> owned = OwnResource<IRenderTarget>(target);
    Lock();
    Unlock();
    RegisterResource(owned);
    return owned;
}

std::shared_ptr<IRenderTarget> cD3D9BaseRenderer::CreateRenderTexture(int32_t width, int32_t height,
                                                                      const std::string& name) {
    if (!m_Device || (!name.empty() && FindTexture(name))) return nullptr;
    auto* texture = new cD3D9Texture;
    std::shared_ptr<cD3D9Texture> ownedTexture(texture, [](cD3D9Texture* object) { ReleaseTexture(object); });
    auto* target = new cD3D9RenderTexture;
    if (!target->Create(width, height, ownedTexture)) {
        delete target;
        return nullptr;
    }
    texture->SetName(name.empty() ? NextDynamicTextureName() : name);
    std::shared_ptr<IRenderTarget> owned = OwnResource<IRenderTarget>(target);
    Lock();
    Unlock();
    RegisterResource(owned);
    RegisterResource(ownedTexture);
    RegisterTextureName(ownedTexture);
    return owned;
}

}  // namespace zk
