#include "platform/gfx9/Surface.h"

#include "platform/gfx9/FormatInfo.h"
#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/SwapChain.h"
#include "platform/gfx9/Texture.h"

namespace plat::gfx9 {

Surface::Surface(Kind kind, RefCounted* container) : m_Kind(kind), m_Container(container) {}

std::uint32_t Surface::AddRef() { return m_Container->AddRef(); }
std::uint32_t Surface::Release() { return m_Container->Release(); }

bool Surface::IsRenderTarget() const {
    switch (m_Kind) {
        case Kind::TextureLevel:
            return (m_Texture->m_Usage & Usage::RenderTarget) && m_Level == 0 && m_Texture->m_Fbo;
        case Kind::BackBuffer:
            return m_Chain->m_Fbo != 0;
        case Kind::Plain:
            return false;
    }
    return false;
}

std::uint32_t Surface::Fbo() const {
    switch (m_Kind) {
        case Kind::TextureLevel:
            return m_Texture->m_Fbo;
        case Kind::BackBuffer:
            return m_Chain->m_Fbo;
        case Kind::Plain:
            return 0;
    }
    return 0;
}

std::uint32_t Surface::Width() const {
    switch (m_Kind) {
        case Kind::TextureLevel:
            return m_Texture->LevelWidth(m_Level);
        case Kind::BackBuffer:
            return m_Chain->m_Params.backBufferWidth;
        case Kind::Plain:
            return m_Plain->m_Width;
    }
    return 0;
}

std::uint32_t Surface::Height() const {
    switch (m_Kind) {
        case Kind::TextureLevel:
            return m_Texture->LevelHeight(m_Level);
        case Kind::BackBuffer:
            return m_Chain->m_Params.backBufferHeight;
        case Kind::Plain:
            return m_Plain->m_Height;
    }
    return 0;
}

Format Surface::SurfaceFormat() const {
    switch (m_Kind) {
        case Kind::TextureLevel:
            return m_Texture->m_Format;
        case Kind::BackBuffer:
            return m_Chain->m_Params.backBufferFormat;
        case Kind::Plain:
            return m_Plain->m_Format;
    }
    return Format::Unknown;
}

Result Surface::GetDesc(SurfaceDesc* out) {
    if (!out) return Result::InvalidCall;
    switch (m_Kind) {
        case Kind::TextureLevel:
            return m_Texture->GetLevelDesc(m_Level, out);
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
    if (m_Kind == Kind::TextureLevel) return m_Texture->LockRect(m_Level, out, rect, flags);
    if (m_Kind == Kind::BackBuffer) return Result::InvalidCall;  // back buffers are not lockable
    if (!m_Plain->Usable("Surface::LockRect")) return Result::InvalidCall;
    if (!out || (flags & ~Lock::Mask) || m_Plain->m_Locked) return Result::InvalidCall;
    std::uint32_t x = 0, y = 0;
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->right <= rect->left || rect->bottom <= rect->top ||
            static_cast<std::uint32_t>(rect->right) > Width() || static_cast<std::uint32_t>(rect->bottom) > Height())
            return Result::InvalidCall;
        x = static_cast<std::uint32_t>(rect->left);
        y = static_cast<std::uint32_t>(rect->top);
    }
    const std::uint32_t pitch = RowPitch(m_Plain->m_Format, Width());
    out->pitch = static_cast<std::int32_t>(pitch);
    out->bits = m_Plain->m_Bits.data() + y * pitch + x * PixelBytes(m_Plain->m_Format);
    m_Plain->m_Locked = true;
    return Result::Ok;
}

Result Surface::UnlockRect() {
    if (m_Kind == Kind::TextureLevel) return m_Texture->UnlockRect(m_Level);
    if (m_Kind == Kind::BackBuffer || !m_Plain->m_Locked) return Result::InvalidCall;
    m_Plain->m_Locked = false;
    return Result::Ok;
}

PlainSurface::PlainSurface(GlDevice* device, std::uint32_t width, std::uint32_t height, Format format)
    : Resource(device, Pool::SystemMem, false),
      m_Surface(Surface::Kind::Plain, this),
      m_Width(width),
      m_Height(height),
      m_Format(format),
      m_Bits(static_cast<std::size_t>(LevelBytes(format, width, height)), 0) {
    m_Surface.m_Plain = this;
}

}  // namespace plat::gfx9
