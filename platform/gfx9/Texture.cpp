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
      width_(width),
      height_(height),
      levels_(levels),
      usage_(usage),
      format_(format) {}

Texture::~Texture() {
    ReleaseGlOnDestruction();
    for (Surface* s : surfaces_) delete s;
}

std::uint32_t Texture::LevelWidth(std::uint32_t level) const { return std::max(1u, width_ >> level); }
std::uint32_t Texture::LevelHeight(std::uint32_t level) const { return std::max(1u, height_ >> level); }

Result Texture::CreateGl() {
    const GlFunctions& gl = device_->Gl();
    if (pool_ != Pool::Default) {
        copies_.resize(levels_);
        for (std::uint32_t l = 0; l < levels_; ++l)
            copies_[l].assign(LevelBytes(format_, LevelWidth(l), LevelHeight(l)), 0);
    }
    if (pool_ == Pool::SystemMem) return Result::Ok;
    const GlFormat f = ToGl(format_);
    gl.GenTextures(1, &glName_);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, glName_);
    device_->ForgetGlBindings();
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels_ - 1));
    if (copies_.empty()) {
        for (std::uint32_t l = 0; l < levels_; ++l)
            gl.TexImage2D(GL_TEXTURE_2D, static_cast<GLint>(l), f.internal, static_cast<GLsizei>(LevelWidth(l)),
                          static_cast<GLsizei>(LevelHeight(l)), 0, f.format, f.type, nullptr);
    } else {
        pendingLevels_ = levels_ >= 32 ? ~0u : (1u << levels_) - 1;
    }
    if (usage_ & Usage::RenderTarget) {
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.GenFramebuffers(1, &fbo_);
        gl.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName_, 0);
        const GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status == GL_FRAMEBUFFER_COMPLETE) {
            gl.ClearColor(0, 0, 0, 0);
            gl.Clear(GL_COLOR_BUFFER_BIT);
        }
        device_->RebindRenderTarget();
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            GFX9_LOG_ERROR("render-target texture %ux%u is not complete (0x%04X)", width_, height_, status);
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
    if (!device_) return;
    const GlFunctions& gl = device_->Gl();
    if (fbo_) gl.DeleteFramebuffers(1, &fbo_);
    if (glName_) gl.DeleteTextures(1, &glName_);
    if (fbo_ || glName_) device_->ForgetGlBindings();
    fbo_ = glName_ = 0;
}

Result Texture::GetLevelDesc(std::uint32_t level, SurfaceDesc* out) {
    if (!out || level >= levels_) return Result::InvalidCall;
    *out = SurfaceDesc{format_, usage_, pool_, LevelWidth(level), LevelHeight(level)};
    return Result::Ok;
}

Result Texture::LockRect(std::uint32_t level, LockedRect* out, const Rect* rect, std::uint32_t flags) {
    if (!Usable("Texture::LockRect")) return Result::InvalidCall;
    if (!out || level >= levels_ || (flags & ~Lock::Mask) || copies_.empty() || (lockedLevels_ & (1u << level)))
        return Result::InvalidCall;
    const std::uint32_t w = LevelWidth(level), h = LevelHeight(level);
    std::uint32_t x = 0, y = 0;
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->right <= rect->left || rect->bottom <= rect->top ||
            static_cast<std::uint32_t>(rect->right) > w || static_cast<std::uint32_t>(rect->bottom) > h)
            return Result::InvalidCall;
        x = static_cast<std::uint32_t>(rect->left);
        y = static_cast<std::uint32_t>(rect->top);
        if (IsCompressedFormat(format_) &&
            ((x % 4) || (y % 4) || (rect->right % 4 && static_cast<std::uint32_t>(rect->right) != w) ||
             (rect->bottom % 4 && static_cast<std::uint32_t>(rect->bottom) != h)))
            return Result::InvalidCall;
    }
    const std::uint32_t pitch = RowPitch(format_, w);
    const std::uint32_t offset = IsCompressedFormat(format_) ? (y / 4) * pitch + (x / 4) * BlockBytes(format_)
                                                             : y * pitch + x * PixelBytes(format_);
    out->pitch = static_cast<std::int32_t>(pitch);
    out->bits = copies_[level].data() + offset;
    lockedLevels_ |= 1u << level;
    readOnlyLevels_ = (flags & Lock::ReadOnly) ? (readOnlyLevels_ | (1u << level)) : (readOnlyLevels_ & ~(1u << level));
    return Result::Ok;
}

Result Texture::UnlockRect(std::uint32_t level) {
    GlDevice* device = Usable("Texture::UnlockRect");
    if (!device) return Result::InvalidCall;
    if (level >= levels_ || !(lockedLevels_ & (1u << level))) return Result::InvalidCall;
    lockedLevels_ &= ~(1u << level);
    if (!(readOnlyLevels_ & (1u << level))) Upload(level);
    device->CheckGlErrors("Texture::UnlockRect");
    return Result::Ok;
}

void Texture::Upload(std::uint32_t level) {
    if (!glName_) return;
    const GlFunctions& gl = device_->Gl();
    const GlFormat f = ToGl(format_);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, glName_);
    device_->ForgetGlBindings();
    const auto w = static_cast<GLsizei>(LevelWidth(level)), h = static_cast<GLsizei>(LevelHeight(level));
    if (pendingLevels_ & (1u << level)) {
        pendingLevels_ &= ~(1u << level);
        if (!IsCompressedFormat(format_)) {
            gl.TexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), f.internal, w, h, 0, f.format, f.type,
                          copies_[level].data());
            return;
        }
    }
    if (IsCompressedFormat(format_)) {
        gl.CompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), static_cast<GLenum>(f.internal), w, h, 0,
                                static_cast<GLsizei>(copies_[level].size()), copies_[level].data());
    } else {
        gl.TexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, w, h, f.format, f.type, copies_[level].data());
    }
}

void Texture::UploadPending() {
    for (std::uint32_t level = 0; pendingLevels_ && level < levels_; ++level)
        if (pendingLevels_ & (1u << level)) Upload(level);
}

Result Texture::GetSurfaceLevel(std::uint32_t level, Surface** out) {
    if (!Usable("Texture::GetSurfaceLevel") || !out || level >= levels_) return Result::InvalidCall;
    if (surfaces_.empty()) surfaces_.assign(levels_, nullptr);
    if (!surfaces_[level]) {
        surfaces_[level] = new Surface(Surface::Kind::TextureLevel, this);
        surfaces_[level]->texture_ = this;
        surfaces_[level]->level_ = level;
    }
    AddRef();
    *out = surfaces_[level];
    return Result::Ok;
}

void Texture::GenerateMipSubLevels() {
    GlDevice* device = Usable("Texture::GenerateMipSubLevels");
    if (!device || levels_ < 2 || IsCompressedFormat(format_) || !glName_) return;
    UploadPending();
    const GlFunctions& gl = device->Gl();
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, glName_);
    device->ForgetGlBindings();
    gl.GenerateMipmap(GL_TEXTURE_2D);
    device->CheckGlErrors("Texture::GenerateMipSubLevels");
}

}  // namespace plat::gfx9
