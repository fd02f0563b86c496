#pragma once
// A swap chain: a window and its back buffer (a framebuffer object of the
// presentation size). Present copies the back buffer into the window, scaled
// to its drawable and with rows turned to the window's order, and swaps.
// Swap chain 0 belongs to the device; additional chains draw other windows
// with the device's context.

#include "platform/gfx9/Resource.h"
#include "platform/gfx9/Surface.h"

namespace plat::gfx9 {

class SwapChain : public Resource {
public:
    Result Present(const Rect* source, const Rect* dest, WindowHandle destWindow, const void* dirtyRegion,
                   std::uint32_t flags);
    Result GetBackBuffer(std::uint32_t index, BackBufferType type, Surface** out);
    Result GetPresentParameters(PresentParameters* out);

private:
    friend class GlDevice;
    friend class Surface;
    SwapChain(GlDevice* device, const PresentParameters& params, bool implicit);
    ~SwapChain() override;
    void OnLastRelease() override;
    Result CreateGl();
    void ReleaseGl() override;
    Result PresentNow();

    PresentParameters m_Params;
    bool m_Implicit;
    Surface m_BackBuffer;
    std::uint32_t m_GlTexture = 0;
    std::uint32_t m_Fbo = 0;
};

}  // namespace plat::gfx9
