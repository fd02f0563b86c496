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
    std::uint32_t GetLevelCount() const { return m_Levels; }
    Result GetLevelDesc(std::uint32_t level, SurfaceDesc* out);
    // rect null = the whole level; compressed formats lock whole 4x4 blocks.
    Result LockRect(std::uint32_t level, LockedRect* out, const Rect* rect, std::uint32_t flags);
    Result UnlockRect(std::uint32_t level);
    // The level's surface, with one more reference (counted on the texture).
    Result GetSurfaceLevel(std::uint32_t level, Surface** out);
    // Fills the lower levels from the top one (uncompressed textures with more
    // than one level); otherwise nothing.
    void GenerateMipSubLevels();

    Format GetFormat() const { return m_Format; }
    std::uint32_t GetUsage() const { return m_Usage; }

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

    std::uint32_t m_Width, m_Height, m_Levels, m_Usage;
    Format m_Format;
    std::uint32_t m_GlName = 0;
    std::uint32_t m_Fbo = 0;  // render targets
    std::vector<std::vector<std::uint8_t>> m_Copies;
    std::uint32_t m_LockedLevels = 0;  // bit per level
    std::uint32_t m_ReadOnlyLevels = 0;
    // Levels whose OpenGL storage is not defined yet: the first unlock (or
    // the first use) defines it, so a new texture is uploaded once.
    std::uint32_t m_PendingLevels = 0;
    std::vector<Surface*> m_Surfaces;
    // Sampler values last applied to the OpenGL texture.
    int m_GlMin = -1, m_GlMag = -1, m_GlWrapS = -1, m_GlWrapT = -1;
};

}  // namespace plat::gfx9
