#pragma once
// A surface: a level of a texture, the back buffer of a swap chain, or a
// system-memory plain surface (the destination of read-backs). Surfaces of
// textures and swap chains count their references on their container.

#include "platform/gfx9/Resource.h"

#include <vector>

namespace plat::gfx9 {

class SwapChain;
class Texture;

class Surface : public RefCounted {
public:
    Result GetDesc(SurfaceDesc* out);
    Result LockRect(LockedRect* out, const Rect* rect, std::uint32_t flags);
    Result UnlockRect();

    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

private:
    friend class GlDevice;
    friend class SwapChain;
    friend class Texture;
    friend class PlainSurface;
    enum class Kind { TextureLevel, BackBuffer, Plain };
    Surface(Kind kind, RefCounted* container);
    ~Surface() override = default;
    bool IsRenderTarget() const;
    std::uint32_t Fbo() const;
    std::uint32_t Width() const;
    std::uint32_t Height() const;
    Format SurfaceFormat() const;

    Kind m_Kind;
    RefCounted* m_Container;  // the texture or swap chain; null for plain surfaces
    Texture* m_Texture = nullptr;
    std::uint32_t m_Level = 0;
    SwapChain* m_Chain = nullptr;
    class PlainSurface* m_Plain = nullptr;
};

// A system-memory surface made by CreateOffscreenPlainSurface.
class PlainSurface : public Resource {
private:
    friend class GlDevice;
    friend class Surface;
    PlainSurface(GlDevice* device, std::uint32_t width, std::uint32_t height, Format format);
    ~PlainSurface() override = default;
    void ReleaseGl() override {}

    Surface m_Surface;
    std::uint32_t m_Width, m_Height;
    Format m_Format;
    std::vector<std::uint8_t> m_Bits;
    bool m_Locked = false;
};

}  // namespace plat::gfx9
