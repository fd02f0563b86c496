#include "platform/gfx9/SwapChain.h"

#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/Log.h"

#include <SDL2/SDL.h>

namespace plat::gfx9 {

SwapChain::SwapChain(GlDevice* device, const PresentParameters& params, bool implicit)
    : Resource(device, Pool::Default, !implicit),
      m_Params(params),
      m_Implicit(implicit),
      m_BackBuffer(Surface::Kind::BackBuffer, this) {
    m_BackBuffer.m_Chain = this;
}

SwapChain::~SwapChain() {
    if (!m_Implicit) ReleaseGlOnDestruction();
}

void SwapChain::OnLastRelease() {
    // The device's own chain lives as long as the device.
    if (!m_Implicit) delete this;
}

Result SwapChain::CreateGl() {
    if (m_Params.backBufferWidth == 0 || m_Params.backBufferHeight == 0) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(m_Params.deviceWindow, &w, &h);
        if (m_Params.backBufferWidth == 0) m_Params.backBufferWidth = static_cast<std::uint32_t>(w > 0 ? w : 1);
        if (m_Params.backBufferHeight == 0) m_Params.backBufferHeight = static_cast<std::uint32_t>(h > 0 ? h : 1);
    }
    if (m_Params.backBufferFormat == Format::Unknown) m_Params.backBufferFormat = Format::X8R8G8B8;
    const GlFunctions& gl = m_Device->Gl();
    gl.GenTextures(1, &m_GlTexture);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, m_GlTexture);
    m_Device->ForgetGlBindings();
    // Without alpha the destination alpha reads as one, as on such back buffers.
    const GLint internal = m_Params.backBufferFormat == Format::A8R8G8B8 ? GL_RGBA8 : GL_RGB8;
    gl.TexImage2D(GL_TEXTURE_2D, 0, internal, static_cast<GLsizei>(m_Params.backBufferWidth),
                  static_cast<GLsizei>(m_Params.backBufferHeight), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl.GenFramebuffers(1, &m_Fbo);
    gl.BindFramebuffer(GL_FRAMEBUFFER, m_Fbo);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_GlTexture, 0);
    const GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
    }
    const bool outOfMemory = gl.GetError() == GL_OUT_OF_MEMORY;
    while (gl.GetError() != GL_NO_ERROR) {
    }
    if (!m_Implicit) m_Device->RebindRenderTarget();
    if (status != GL_FRAMEBUFFER_COMPLETE || outOfMemory) {
        GFX9_LOG_ERROR("back buffer %ux%u can't be made", m_Params.backBufferWidth, m_Params.backBufferHeight);
        ReleaseGl();
        return outOfMemory ? Result::OutOfVideoMemory : Result::NotAvailable;
    }
    return Result::Ok;
}

void SwapChain::ReleaseGl() {
    if (!m_Device) return;
    const GlFunctions& gl = m_Device->Gl();
    if (m_Fbo) gl.DeleteFramebuffers(1, &m_Fbo);
    if (m_GlTexture) gl.DeleteTextures(1, &m_GlTexture);
    m_Fbo = m_GlTexture = 0;
    m_Device->ForgetGlBindings();
}

Result SwapChain::PresentNow() {
    const GlFunctions& gl = m_Device->Gl();
    WindowHandle window = m_Params.deviceWindow;
    if (window != m_Device->Window()) SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(m_Device->Context()));
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    const auto w = static_cast<GLint>(m_Params.backBufferWidth), h = static_cast<GLint>(m_Params.backBufferHeight);
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m_Fbo);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The back buffer holds rows top first; the window's framebuffer bottom first.
    gl.BlitFramebuffer(0, 0, w, h, 0, dh, dw, 0, GL_COLOR_BUFFER_BIT, (w == dw && h == dh) ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(window);
    if (window != m_Device->Window())
        SDL_GL_MakeCurrent(m_Device->Window(), static_cast<SDL_GLContext>(m_Device->Context()));
    m_Device->RebindRenderTarget();
    return Result::Ok;
}

Result SwapChain::Present(const Rect* source, const Rect* dest, WindowHandle destWindow, const void* dirtyRegion,
                          std::uint32_t flags) {
    if (m_Implicit && m_Device) {
        if (flags != 0) return Result::InvalidCall;
        return m_Device->Present(source, dest, destWindow, dirtyRegion);
    }
    GlDevice* device = Usable("SwapChain::Present");
    if (!device) return Result::InvalidCall;
    if (source || dest || dirtyRegion || flags != 0 || (destWindow && destWindow != m_Params.deviceWindow))
        return Result::InvalidCall;
    if (!device->IsOperational()) return Result::DeviceLost;
    const Result r = PresentNow();
    device->CheckGlErrors("SwapChain::Present");
    return r;
}

Result SwapChain::GetBackBuffer(std::uint32_t index, BackBufferType type, Surface** out) {
    if (!out || index != 0 || type != BackBufferType::Mono) return Result::InvalidCall;
    AddRef();
    *out = &m_BackBuffer;
    return Result::Ok;
}

Result SwapChain::GetPresentParameters(PresentParameters* out) {
    if (!out) return Result::InvalidCall;
    *out = m_Params;
    return Result::Ok;
}

}  // namespace plat::gfx9
