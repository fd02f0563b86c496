#include "platform/gfx9/Surface.h"

#include "platform/gfx9/FormatInfo.h"
#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/SwapChain.h"
#include "platform/gfx9/Texture.h"

namespace plat::gfx9 {

Surface::Surface(Kind kind, RefCounted* container) : kind_(kind), container_(container) {}

std::uint32_t Surface::AddRef() { return container_->AddRef(); }
std::uint32_t Surface::Release() { return container_->Release(); }

bool Surface::IsRenderTarget() const {
    switch (kind_) {
        case Kind::TextureLevel:
            return (texture_->usage_ & Usage::RenderTarget) && level_ == 0 && texture_->fbo_;
        case Kind::BackBuffer:
            return chain_->fbo_ != 0;
        case Kind::Plain:
            return false;
    }
    return false;
}

std::uint32_t Surface::Fbo() const {
    switch (kind_) {
        case Kind::TextureLevel:
            return texture_->fbo_;
        case Kind::BackBuffer:
            return chain_->fbo_;
        case Kind::Plain:
            return 0;
    }
    return 0;
}

std::uint32_t Surface::Width() const {
    switch (kind_) {
        case Kind::TextureLevel:
            return texture_->LevelWidth(level_);
        case Kind::BackBuffer:
            return chain_->params_.backBufferWidth;
        case Kind::Plain:
            return plain_->width_;
    }
    return 0;
}

std::uint32_t Surface::Height() const {
    switch (kind_) {
        case Kind::TextureLevel:
            return texture_->LevelHeight(level_);
        case Kind::BackBuffer:
            return chain_->params_.backBufferHeight;
        case Kind::Plain:
            return plain_->height_;
    }
    return 0;
}

Format Surface::SurfaceFormat() const {
    switch (kind_) {
        case Kind::TextureLevel:
            return texture_->format_;
        case Kind::BackBuffer:
            return chain_->params_.backBufferFormat;
        case Kind::Plain:
            return plain_->format_;
    }
    return Format::Unknown;
}

Result Surface::GetDesc(SurfaceDesc* out) {
    if (!out) return Result::InvalidCall;
    switch (kind_) {
        case Kind::TextureLevel:
            return texture_->GetLevelDesc(level_, out);
        case Kind::BackBuffer:
            *out = SurfaceDesc{SurfaceFormat(), Usage::RenderTarget, Pool::Default, Width(), Height()};
            return Result::Ok;
        case Kind::Plain:
            *out = SurfaceDesc{SurfaceFormat(), 0, Pool::SystemMem, Width(), Height()};
            return Result::Ok;
    }
    return Result::InvalidCall;
}

Result Surface::LockRect(LockedRect* out, const Rect* rect, std::uint32_t flags) {
    if (kind_ == Kind::TextureLevel) return texture_->LockRect(level_, out, rect, flags);
    if (kind_ == Kind::BackBuffer) return Result::InvalidCall;  // back buffers are not lockable
    if (!plain_->Usable("Surface::LockRect")) return Result::InvalidCall;
    if (!out || (flags & ~Lock::Mask) || plain_->locked_) return Result::InvalidCall;
    std::uint32_t x = 0, y = 0;
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->right <= rect->left || rect->bottom <= rect->top ||
            static_cast<std::uint32_t>(rect->right) > Width() || static_cast<std::uint32_t>(rect->bottom) > Height())
            return Result::InvalidCall;
        x = static_cast<std::uint32_t>(rect->left);
        y = static_cast<std::uint32_t>(rect->top);
    }
    const std::uint32_t pitch = RowPitch(plain_->format_, Width());
    out->pitch = static_cast<std::int32_t>(pitch);
    out->bits = plain_->bits_.data() + y * pitch + x * PixelBytes(plain_->format_);
    plain_->locked_ = true;
    return Result::Ok;
}

Result Surface::UnlockRect() {
    if (kind_ == Kind::TextureLevel) return texture_->UnlockRect(level_);
    if (kind_ == Kind::BackBuffer || !plain_->locked_) return Result::InvalidCall;
    plain_->locked_ = false;
    return Result::Ok;
}

PlainSurface::PlainSurface(GlDevice* device, std::uint32_t width, std::uint32_t height, Format format)
    : Resource(device, Pool::SystemMem, false),
      surface_(Surface::Kind::Plain, this),
      width_(width),
      height_(height),
      format_(format),
      bits_(static_cast<std::size_t>(LevelBytes(format, width, height)), 0) {
    surface_.plain_ = this;
}

}  // namespace plat::gfx9
