#pragma once
// A 2D texture with a chain of levels. Managed and system-memory textures keep
// a copy of every level: LockRect hands out that copy and UnlockRect uploads
// it. Render-target textures (default pool) have one level drawn by the
// device and cannot be locked.

#include "platform/gfx9/Resource.h"

#include <vector>

namespace plat::gfx9 {

class Surface;

class Texture : public Resource {
public:
    std::uint32_t GetLevelCount() const { return levels_; }
    Result GetLevelDesc(std::uint32_t level, SurfaceDesc* out);
    // rect null = the whole level; compressed formats lock whole 4x4 blocks.
    Result LockRect(std::uint32_t level, LockedRect* out, const Rect* rect, std::uint32_t flags);
    Result UnlockRect(std::uint32_t level);
    // The level's surface, with one more reference (counted on the texture).
    Result GetSurfaceLevel(std::uint32_t level, Surface** out);
    // Fills the lower levels from the top one (uncompressed textures with more
    // than one level); otherwise nothing.
    void GenerateMipSubLevels();

    Format GetFormat() const { return format_; }
    std::uint32_t GetUsage() const { return usage_; }

private:
    friend class GlDevice;
    friend class Surface;
    Texture(GlDevice* device, std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t usage,
            Format format, Pool pool);
    ~Texture() override;
    Result CreateGl();
    void ReleaseGl() override;
    void Upload(std::uint32_t level);
    // Defines the levels never uploaded yet (from their zeroed copies).
    void UploadPending();
    std::uint32_t LevelWidth(std::uint32_t level) const;
    std::uint32_t LevelHeight(std::uint32_t level) const;

    std::uint32_t width_, height_, levels_, usage_;
    Format format_;
    std::uint32_t glName_ = 0;
    std::uint32_t fbo_ = 0;  // render targets
    std::vector<std::vector<std::uint8_t>> copies_;
    std::uint32_t lockedLevels_ = 0;  // bit per level
    std::uint32_t readOnlyLevels_ = 0;
    // Levels whose OpenGL storage is not defined yet: the first unlock (or
    // the first use) defines it, so a new texture is uploaded once.
    std::uint32_t pendingLevels_ = 0;
    std::vector<Surface*> surfaces_;
    // Sampler values last applied to the OpenGL texture.
    int glMin_ = -1, glMag_ = -1, glWrapS_ = -1, glWrapT_ = -1;
};

}  // namespace plat::gfx9
