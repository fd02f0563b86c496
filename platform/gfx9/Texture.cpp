#include "platform/gfx9/Texture.h"

#include "platform/gfx9/FormatInfo.h"
#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/Log.h"
#include "platform/gfx9/Surface.h"

#include <algorithm>

namespace plat::gfx9 {

namespace {
struct GlFormat {
    GLint internal;
    GLenum format;
    GLenum type;
};
GlFormat ToGl(Format f) {
    switch (f) {
        case Format::A8R8G8B8:
            return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV};
        case Format::X8R8G8B8:
            return {GL_RGB8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV};
        case Format::A8:
            return {GL_ALPHA8, GL_ALPHA, GL_UNSIGNED_BYTE};
        case Format::DXT1:
            return {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 0, 0};
        case Format::DXT3:
            return {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 0, 0};
        case Format::DXT5:
            return {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 0, 0};
        default:
            return {0, 0, 0};
    }
}
}  // namespace

Texture::Texture(GlDevice* device, std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t usage,
                 Format format, Pool pool)
    : Resource(device, pool, pool == Pool::Default),
      m_Width(width),
      m_Height(height),
      m_Levels(levels),
      m_Usage(usage),
      m_Format(format) {}

Texture::~Texture() {
    ReleaseGlOnDestruction();
    for (Surface* s : m_Surfaces) delete s;
}

std::uint32_t Texture::LevelWidth(std::uint32_t level) const { return std::max(1u, m_Width >> level); }
std::uint32_t Texture::LevelHeight(std::uint32_t level) const { return std::max(1u, m_Height >> level); }

Result Texture::CreateGl() {
    const GlFunctions& gl = m_Device->Gl();
    if (m_Pool != Pool::Default) {
        m_Copies.resize(m_Levels);
        for (std::uint32_t l = 0; l < m_Levels; ++l)
            m_Copies[l].assign(LevelBytes(m_Format, LevelWidth(l), LevelHeight(l)), 0);
    }
    if (m_Pool == Pool::SystemMem) return Result::Ok;
    const GlFormat f = ToGl(m_Format);
    gl.GenTextures(1, &m_GlName);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, m_GlName);
    m_Device->ForgetGlBindings();
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(m_Levels - 1));
    if (m_Copies.empty()) {
        for (std::uint32_t l = 0; l < m_Levels; ++l)
            gl.TexImage2D(GL_TEXTURE_2D, static_cast<GLint>(l), f.internal, static_cast<GLsizei>(LevelWidth(l)),
                          static_cast<GLsizei>(LevelHeight(l)), 0, f.format, f.type, nullptr);
    } else {
        m_PendingLevels = m_Levels >= 32 ? ~0u : (1u << m_Levels) - 1;
    }
    if (m_Usage & Usage::RenderTarget) {
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.GenFramebuffers(1, &m_Fbo);
        gl.BindFramebuffer(GL_FRAMEBUFFER, m_Fbo);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_GlName, 0);
        const GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status == GL_FRAMEBUFFER_COMPLETE) {
            gl.ClearColor(0, 0, 0, 0);
            gl.Clear(GL_COLOR_BUFFER_BIT);
        }
        m_Device->RebindRenderTarget();
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            GFX9_LOG_ERROR("render-target texture %ux%u is not complete (0x%04X)", m_Width, m_Height, status);
            return Result::NotAvailable;
        }
    }
    if (gl.GetError() == GL_OUT_OF_MEMORY) {
        while (gl.GetError() != GL_NO_ERROR) {
        }
        return Result::OutOfVideoMemory;
    }
    return Result::Ok;
}

void Texture::ReleaseGl() {
    if (!m_Device) return;
    const GlFunctions& gl = m_Device->Gl();
    if (m_Fbo) gl.DeleteFramebuffers(1, &m_Fbo);
    if (m_GlName) gl.DeleteTextures(1, &m_GlName);
    if (m_Fbo || m_GlName) m_Device->ForgetGlBindings();
    m_Fbo = m_GlName = 0;
}

Result Texture::GetLevelDesc(std::uint32_t level, SurfaceDesc* out) {
    if (!out || level >= m_Levels) return Result::InvalidCall;
    *out = SurfaceDesc{m_Format, m_Usage, m_Pool, LevelWidth(level), LevelHeight(level)};
    return Result::Ok;
}

Result Texture::LockRect(std::uint32_t level, LockedRect* out, const Rect* rect, std::uint32_t flags) {
    if (!Usable("Texture::LockRect")) return Result::InvalidCall;
    if (!out || level >= m_Levels || (flags & ~Lock::Mask) || m_Copies.empty() || (m_LockedLevels & (1u << level)))
        return Result::InvalidCall;
    const std::uint32_t w = LevelWidth(level), h = LevelHeight(level);
    std::uint32_t x = 0, y = 0;
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->right <= rect->left || rect->bottom <= rect->top ||
            static_cast<std::uint32_t>(rect->right) > w || static_cast<std::uint32_t>(rect->bottom) > h)
            return Result::InvalidCall;
        x = static_cast<std::uint32_t>(rect->left);
        y = static_cast<std::uint32_t>(rect->top);
        if (IsCompressedFormat(m_Format) &&
            ((x % 4) || (y % 4) || (rect->right % 4 && static_cast<std::uint32_t>(rect->right) != w) ||
             (rect->bottom % 4 && static_cast<std::uint32_t>(rect->bottom) != h)))
            return Result::InvalidCall;
    }
    const std::uint32_t pitch = RowPitch(m_Format, w);
    const std::uint32_t offset = IsCompressedFormat(m_Format) ? (y / 4) * pitch + (x / 4) * BlockBytes(m_Format)
                                                              : y * pitch + x * PixelBytes(m_Format);
    out->pitch = static_cast<std::int32_t>(pitch);
    out->bits = m_Copies[level].data() + offset;
    m_LockedLevels |= 1u << level;
    m_ReadOnlyLevels =
        (flags & Lock::ReadOnly) ? (m_ReadOnlyLevels | (1u << level)) : (m_ReadOnlyLevels & ~(1u << level));
    return Result::Ok;
}

Result Texture::UnlockRect(std::uint32_t level) {
    GlDevice* device = Usable("Texture::UnlockRect");
    if (!device) return Result::InvalidCall;
    if (level >= m_Levels || !(m_LockedLevels & (1u << level))) return Result::InvalidCall;
    m_LockedLevels &= ~(1u << level);
    if (!(m_ReadOnlyLevels & (1u << level))) Upload(level);
    device->CheckGlErrors("Texture::UnlockRect");
    return Result::Ok;
}

void Texture::Upload(std::uint32_t level) {
    if (!m_GlName) return;
    const GlFunctions& gl = m_Device->Gl();
    const GlFormat f = ToGl(m_Format);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, m_GlName);
    m_Device->ForgetGlBindings();
    const auto w = static_cast<GLsizei>(LevelWidth(level)), h = static_cast<GLsizei>(LevelHeight(level));
    if (m_PendingLevels & (1u << level)) {
        m_PendingLevels &= ~(1u << level);
        if (!IsCompressedFormat(m_Format)) {
            gl.TexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), f.internal, w, h, 0, f.format, f.type,
                          m_Copies[level].data());
            return;
        }
    }
    if (IsCompressedFormat(m_Format)) {
        gl.CompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), static_cast<GLenum>(f.internal), w, h, 0,
                                static_cast<GLsizei>(m_Copies[level].size()), m_Copies[level].data());
    } else {
        gl.TexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, w, h, f.format, f.type,
                         m_Copies[level].data());
    }
}

void Texture::UploadPending() {
    for (std::uint32_t level = 0; m_PendingLevels && level < m_Levels; ++level)
        if (m_PendingLevels & (1u << level)) Upload(level);
}

Result Texture::GetSurfaceLevel(std::uint32_t level, Surface** out) {
    if (!Usable("Texture::GetSurfaceLevel") || !out || level >= m_Levels) return Result::InvalidCall;
    if (m_Surfaces.empty()) m_Surfaces.assign(m_Levels, nullptr);
    if (!m_Surfaces[level]) {
        m_Surfaces[level] = new Surface(Surface::Kind::TextureLevel, this);
        m_Surfaces[level]->m_Texture = this;
        m_Surfaces[level]->m_Level = level;
    }
    AddRef();
    *out = m_Surfaces[level];
    return Result::Ok;
}

void Texture::GenerateMipSubLevels() {
    GlDevice* device = Usable("Texture::GenerateMipSubLevels");
    if (!device || m_Levels < 2 || IsCompressedFormat(m_Format) || !m_GlName) return;
    UploadPending();
    const GlFunctions& gl = device->Gl();
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, m_GlName);
    device->ForgetGlBindings();
    gl.GenerateMipmap(GL_TEXTURE_2D);
    device->CheckGlErrors("Texture::GenerateMipSubLevels");
}

}  // namespace plat::gfx9
