#pragma once
// A texture of the device back end: one device texture, made empty, from
// pixels, as a render target, or by the file loaders (D3D9TextureLoad.cpp),
// with level-0 locking and updates. Every operation that touches the device
// checks that this back end is the current renderer.

#include "NewRenderer/Source/LowLevel/ResourceCommon.h"
#include "platform/gfx9/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat::gfx9 {
class Surface;
class Texture;
}  // namespace plat::gfx9

namespace zk {

class CGfxStream;
struct STextureFile;

class cD3D9Texture : public cTexture {
public:
    cD3D9Texture() = default;
    ~cD3D9Texture() override;

    void ReleaseDeviceData() override;
    void* Lock(uint16_t& pitch) override;
    bool Unlock() override;

    bool Load(const std::string& fileName);
    bool Load(CGfxStream& stream, const std::string& name);
    bool Create(const STextureDesc& description);
    bool CreateRenderTarget(int32_t width, int32_t height);
    bool GetSurface(plat::gfx9::Surface** out);
    bool UpdateData(const void* pixels, int32_t width, int32_t height);

    // The readers, tried in this order by Load; each answers false without a
    // message for a file of another kind.
    bool TryLoadVOZI(STextureFile& file, const std::string& name, bool mipMaps);
    bool TryLoadDXT(STextureFile& file, const std::string& name, bool mipMaps);
    bool TryLoadPVR(STextureFile& file, const std::string& name, bool mipMaps);
    bool TryLoadETC(STextureFile& file, const std::string& name, bool mipMaps);
    bool TryLoadJPG(STextureFile& file, const std::string& name, bool mipMaps);
    bool TryLoadImage(STextureFile& file, const std::string& name);
    // A DDS file of DXT blocks (exactly the fourCC pixel-format flag).
    static bool IsCompressedDDS(CGfxStream& stream);

    plat::gfx9::Texture* GetD3DTexture() const { return m_Texture; }
    bool IsContainer() const { return m_Container; }
    bool IsValid() const { return m_Valid; }
    bool IsLocked() const { return m_Locked; }
    int32_t GetPitch() const { return m_Pitch; }
    void SetMipLevels(uint16_t levels) { m_MipLevels = levels; }

private:
    // The device texture of that size, levels and format in the managed pool;
    // logs "Can't create d3d texture for '%s'" on failure.
    bool CreateManaged(uint32_t width, uint32_t height, uint32_t levels, plat::gfx9::Format format,
                       const char* function, const std::string& name);
    // Uploads 32-bit pixels (A8R8G8B8 order) of width x height into level 0.
    bool UploadPixels(const uint32_t* pixels, uint32_t width, uint32_t height, const char* function,
                      const std::string& name);
    void MarkLoaded(int format, int32_t dataSize);

    plat::gfx9::Texture* m_Texture = nullptr;
    int32_t m_Pitch = 0;
    bool m_Locked = false;
    bool m_Valid = false;
    bool m_Container = false;
};

}  // namespace zk
