#pragma once
// The atlas manager: for a texture name, which atlas texture holds it, where
// (uv rectangle), whether it is stored rotated, and its pixel size. It also
// assembles wide textures split into a left, a center and a right part.

#include "Core/Source/Atlas/AtlasTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IMorlAtlasManager {
public:
    virtual ~IMorlAtlasManager() = default;
    // Reads "UseAtlas"; a missing option is written as false and nothing is
    // loaded; true loads the atlases.
    virtual void Initialize() = 0;
    virtual void Clear() = 0;
    // The lookups from here to IsRotated lower-case the name (ASCII) first.
    virtual bool HasTexture(const std::string& name) = 0;
    // The empty string for an unknown name.
    virtual const std::string& GetAtlasName(const std::string& name) = 0;
    // The whole-texture rectangle {0, 0, 1, 1} for an unknown name.
    virtual const atlas_rect& GetUV(const std::string& name) = 0;
    // Maps a sub-rectangle given in the texture's own 0..1 coordinates into
    // the atlas.
    virtual atlas_rect MapUV(const std::string& name, const atlas_rect& sub) = 0;
    virtual std::shared_ptr<uv_transformer> CreateUVTransformer(const std::string& name) = 0;
    virtual bool IsRotated(const std::string& name) = 0;
    // Looks the name up exactly as given; the outputs stay untouched when it
    // is unknown.
    virtual bool GetTextureInfo(const std::string& name, std::string& atlasName, atlas_rect& uv, bool& rotated,
                                uint32_t& width, uint32_t& height, uint32_t& uniWidth, uint32_t& uniHeight) = 0;
    virtual void LoadAtlases() = 0;
    // 1 for a known texture, 3 when name + "_center" is known, else 0.
    virtual int GetWideTextureCount(const std::string& name) = 0;
};

}  // namespace zk
