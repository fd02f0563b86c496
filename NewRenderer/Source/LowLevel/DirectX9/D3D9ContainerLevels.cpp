// Container levels ready for upload through the shared container functions.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9ContainerLevels.h"

#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "NewRenderer/Source/LowLevel/ZarnelTexture.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "platform/gfx9/FormatInfo.h"

namespace zk::d3d9container {

namespace gfx9 = plat::gfx9;

gfx9::Format Format(const STextureFile& file) {
    if (file.containerKind == kZtexSourceDds) {
        if (file.format == kTexFormatDxt1) return gfx9::Format::DXT1;
        if (file.format == kTexFormatDxt3) return gfx9::Format::DXT3;
        if (file.format == kTexFormatDxt5) return gfx9::Format::DXT5;
    }
    return gfx9::Format::A8R8G8B8;
}

bool PrepareLevel(const STextureFile& file, gfx9::Format format, uint32_t level, uint32_t width, uint32_t height,
                  SScratch& scratch, const uint8_t*& data, const std::string& name) {
    if (!UnpackContainerLevel(file, level, int(width), int(height), scratch.raw, name)) return false;
    if (gfx9::IsCompressedFormat(format)) {
        data = scratch.raw.data();
        return true;
    }
    if (!ConvertContainerLevelToArgb(file, int(width), int(height), scratch.raw, scratch.texels, name)) {
        LogError(__FILE__, __LINE__, "cD3D9Texture::TryLoadVOZI", 0, "Can't decode the pixels of '%s'", name.c_str());
        return false;
    }
    data = scratch.texels.data();
    return true;
}

}  // namespace zk::d3d9container
