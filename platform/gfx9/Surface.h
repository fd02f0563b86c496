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

    Kind kind_;
    RefCounted* container_;  // the texture or swap chain; null for plain surfaces
    Texture* texture_ = nullptr;
    std::uint32_t level_ = 0;
    SwapChain* chain_ = nullptr;
    class PlainSurface* plain_ = nullptr;
};

// A system-memory surface made by CreateOffscreenPlainSurface.
class PlainSurface : public Resource {
private:
    friend class GlDevice;
    friend class Surface;
    PlainSurface(GlDevice* device, std::uint32_t width, std::uint32_t height, Format format);
    ~PlainSurface() override = default;
    void ReleaseGl() override {}

    Surface surface_;
    std::uint32_t width_, height_;
    Format format_;
    std::vector<std::uint8_t> bits_;
    bool locked_ = false;
};

}  // namespace plat::gfx9
