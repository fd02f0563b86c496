// The texture loaders of the device back end: the engine container, DDS,
// PVR, ETC (PKM), JPEG and any other picture, tried in that order. The shared
// texture file readers check each header and that the data the file names
// lies inside it; the loaders here check every level they upload against the
// bytes that are really there.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Texture.h"

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9BaseRenderer.h"
#include "NewRenderer/Source/LowLevel/DirectX9/D3D9ContainerLevels.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/MorlPvr.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/PixelConverters.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileBytes.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "platform/gfx9/FormatInfo.h"
#include "platform/gfx9/Texture.h"

#include <algorithm>
#include <cstring>

namespace zk {

namespace gfx9 = plat::gfx9;
using namespace texturefile;

namespace {

constexpr uint32_t kDdsMipMapCountFlag = 0x20000;
constexpr uint32_t kDdsMagic = 0x20534444;

bool IsLoadPowerOfTwo(uint32_t value) { return value && !(value & (value - 1)); }
bool SupportsNpot() {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    return renderer && renderer->SupportsNPOT();
}
uint32_t RoundUp4(uint32_t value) { return (value + 3) & ~3u; }
// Levels of a full chain down to 1x1.
uint32_t FullChain(uint32_t width, uint32_t height) {
    uint32_t levels = 1;
    for (uint32_t side = std::max(width, height); side > 1; side >>= 1) ++levels;
    return levels;
}

// Copies rows of rowBytes from packed data into a locked level of that pitch.
void CopyRows(uint8_t* target, uint32_t pitch, const uint8_t* source, uint32_t rowBytes, uint32_t rows) {
    if (pitch == rowBytes) {
        std::memcpy(target, source, size_t(rowBytes) * rows);
        return;
    }
    for (uint32_t row = 0; row < rows; ++row)
        std::memcpy(target + size_t(row) * pitch, source + size_t(row) * rowBytes, std::min(rowBytes, pitch));
}

// Explains why the container reader refused a file that is a container of
// this version: a code no texture format has.
void LogUnknownContainerCode(const STextureFile& file, const std::string& name) {
    const std::vector<uint8_t>& bytes = file.bytes;
    if (bytes.size() < 28) return;
    const uint8_t* header = bytes.data();
    const uint32_t magic = Le32(header);
    if ((magic != FourCC('Z', 'T', 'E', 'X') && magic != FourCC('V', 'O', 'Z', 'I')) || Le32(header + 12) < 28 ||
        Le32(header + 8) != bytes.size() || Le16(header + 4) > 1)
        return;
    const char* function = "cD3D9Texture::TryLoadVOZI";
    const uint32_t code = Le32(header + 24);
    switch (header[21]) {
        case 2:
            if (code != FourCC('D', 'X', 'T', '1') && code != FourCC('D', 'X', 'T', '3') &&
                code != FourCC('D', 'X', 'T', '5') && code != FourCC('A', 'R', 'G', 'B'))
                LogError(__FILE__, __LINE__, function, 0, "Unknown DDS format for '%s'", name.c_str());
            break;
        case 3: {
            const uint32_t kind = code & 0x7FFFFFFF;
            if (kind != 0 && kind != 2 && kind != 6 && kind != 8 && kind != 9)
                LogError(__FILE__, __LINE__, function, 0, "Unknown pvr format for '%s'", name.c_str());
            break;
        }
        case 4:
            if (code > 1) LogError(__FILE__, __LINE__, function, 0, "Unknown etc format for '%s'", name.c_str());
            break;
        default:
            break;
    }
}

}  // namespace

bool cD3D9Texture::Load(const std::string& fileName) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(fileName, true) : nullptr;
    if (!stream) {
        LogError(__FILE__, __LINE__, "cD3D9Texture::Load", 0, "Can't open file '%s'", fileName.c_str());
        return false;
    }
    return Load(*stream, fileName);
}

bool cD3D9Texture::Load(CGfxStream& stream, const std::string& name) {
    if (!cD3D9BaseRenderer::GetUsable() || !stream.IsOpen()) return false;
    ReleaseDeviceData();
    m_Container = false;
    STextureFile file;
    const uint32_t start = stream.Tell();
    const bool read = stream.ReadAll(file.bytes);
    stream.Seek(start);
    if (!read) return false;
    if (TryLoadVOZI(file, name, true) || TryLoadDXT(file, name, true) || TryLoadPVR(file, name, false) ||
        TryLoadETC(file, name, false) || TryLoadJPG(file, name, false))
        return true;
    // Nothing was uploaded by a reader that refused the file.
    ReleaseDeviceData();
    return TryLoadImage(file, name);
}

bool cD3D9Texture::TryLoadVOZI(STextureFile& file, const std::string& name, bool mipMaps) {
    const char* function = "cD3D9Texture::TryLoadVOZI";
    if (!ReadContainerTexture(file, name, mipMaps)) {
        LogUnknownContainerCode(file, name);
        return false;
    }
    if (file.containerKind >= 2 && !SupportsNpot() &&
        (!IsLoadPowerOfTwo(file.width) || !IsLoadPowerOfTwo(file.height))) {
        LogError(__FILE__, __LINE__, function, 0,
                 "Can't load texture %s (%dx%d), graphic driver support only power of 2 textures", name.c_str(),
                 int(file.width), int(file.height));
        return false;
    }
    const gfx9::Format format = d3d9container::Format(file);
    m_Container = true;
    const bool compressed = gfx9::IsCompressedFormat(format);
    const uint32_t width = compressed ? RoundUp4(file.width) : file.width;
    const uint32_t height = compressed ? RoundUp4(file.height) : file.height;
    const uint32_t levels = uint32_t(file.levels.size());
    if (levels > FullChain(width, height)) {
        LogError(__FILE__, __LINE__, function, 0, "Can't load texture '%s': %d levels for %dx%d", name.c_str(),
                 int(levels), int(width), int(height));
        return false;
    }
    if (!CreateManaged(width, height, levels, format, function, name)) return false;
    d3d9container::SScratch scratch;
    int64_t dataSize = 0;
    for (uint32_t level = 0; level < levels; ++level) {
        const uint32_t levelWidth = std::max(1u, width >> level);
        const uint32_t levelHeight = std::max(1u, height >> level);
        const uint8_t* data = nullptr;
        if (!d3d9container::PrepareLevel(file, format, level, levelWidth, levelHeight, scratch, data, name)) {
            ReleaseDeviceData();
            return false;
        }
        gfx9::LockedRect locked;
        if (gfx9::Failed(m_Texture->LockRect(level, &locked, nullptr, 0))) {
            LogError(__FILE__, __LINE__, function, 0, "Can't lock d3d texture for '%s'", name.c_str());
            ReleaseDeviceData();
            return false;
        }
        CopyRows(static_cast<uint8_t*>(locked.bits), uint32_t(locked.pitch), data, gfx9::RowPitch(format, levelWidth),
                 gfx9::RowCount(format, levelHeight));
        m_Texture->UnlockRect(level);
        dataSize += file.levels[level].uploadSize;
    }
    if (mipMaps && levels < 2) m_Texture->GenerateMipSubLevels();
    MarkLoaded(file.format, int32_t(std::min<int64_t>(dataSize, 0x7FFFFFFF)));
    return true;
}

bool cD3D9Texture::TryLoadDXT(STextureFile& file, const std::string& name, bool mipMaps) {
    const char* function = "cD3D9Texture::TryLoadDXT";
    const std::vector<uint8_t>& bytes = file.bytes;
    if (bytes.size() >= 128 && Le32(bytes.data()) == kDdsMagic && Le32(bytes.data() + 4) == 124) {
        const uint8_t* header = bytes.data();
        const uint32_t pixelFlags = Le32(header + 80);
        const bool known = (pixelFlags == 4 && (Le32(header + 84) == FourCC('D', 'X', 'T', '1') ||
                                                Le32(header + 84) == FourCC('D', 'X', 'T', '3') ||
                                                Le32(header + 84) == FourCC('D', 'X', 'T', '5'))) ||
                           (pixelFlags == 0x41 && Le32(header + 92) == 0xFF0000 && Le32(header + 96) == 0xFF00 &&
                            Le32(header + 100) == 0xFF && Le32(header + 104) == 0xFF000000);
        if ((pixelFlags == 4 || pixelFlags == 0x41) && (Le32(header + 108) & 0x1000) && !known) {
            LogError(__FILE__, __LINE__, function, 0, "Unknown DDS format for '%s'", name.c_str());
            return false;
        }
    }
    if (!ReadDdsTexture(file, name)) return false;
    if (!SupportsNpot() && (!IsLoadPowerOfTwo(file.width) || !IsLoadPowerOfTwo(file.height))) return false;
    const uint8_t* header = bytes.data();
    gfx9::Format format = gfx9::Format::A8R8G8B8;
    if (file.format == kTexFormatDxt1) format = gfx9::Format::DXT1;
    if (file.format == kTexFormatDxt3) format = gfx9::Format::DXT3;
    if (file.format == kTexFormatDxt5) format = gfx9::Format::DXT5;
    const bool compressed = gfx9::IsCompressedFormat(format);
    const uint32_t width = compressed ? RoundUp4(file.width) : file.width;
    const uint32_t height = compressed ? RoundUp4(file.height) : file.height;
    uint32_t levels = 1;
    if (mipMaps && (Le32(header + 8) & kDdsMipMapCountFlag)) {
        const uint64_t wanted = uint64_t(Le32(header + 28)) + 1;
        levels = uint32_t(std::min<uint64_t>(wanted, FullChain(width, height)));
    }
    if (!CreateManaged(width, height, levels, format, function, name)) return false;
    uint64_t offset = 128;
    int64_t dataSize = 0;
    for (uint32_t level = 0; level < levels; ++level) {
        const uint32_t levelWidth = std::max(1u, width >> level);
        const uint32_t levelHeight = std::max(1u, height >> level);
        const uint32_t rowBytes = gfx9::RowPitch(format, levelWidth);
        const uint32_t rows = gfx9::RowCount(format, levelHeight);
        const uint64_t levelBytes = uint64_t(rowBytes) * rows;
        if (offset + levelBytes > bytes.size()) {
            LogError(__FILE__, __LINE__, function, 0, "Can't load texture '%s': level %d is truncated", name.c_str(),
                     int(level));
            ReleaseDeviceData();
            return false;
        }
        gfx9::LockedRect locked;
        if (gfx9::Failed(m_Texture->LockRect(level, &locked, nullptr, 0))) {
            LogError(__FILE__, __LINE__, function, 0, "Can't lock d3d texture for '%s'", name.c_str());
            ReleaseDeviceData();
            return false;
        }
        CopyRows(static_cast<uint8_t*>(locked.bits), uint32_t(locked.pitch), bytes.data() + offset, rowBytes, rows);
        m_Texture->UnlockRect(level);
        offset += levelBytes;
        dataSize += compressed ? int64_t(levelBytes) : int64_t(levelHeight) * locked.pitch;
    }
    if (mipMaps && levels == 1) m_Texture->GenerateMipSubLevels();
    MarkLoaded(file.format, int32_t(std::min<int64_t>(dataSize, 0x7FFFFFFF)));
    return true;
}

bool cD3D9Texture::TryLoadPVR(STextureFile& file, const std::string& name, bool mipMaps) {
    const char* function = "cD3D9Texture::TryLoadPVR";
    if (mipMaps) {
        RendererLog(3, __FILE__, __LINE__, function, "We don't support mipmaps in PVR format");
        return false;
    }
    if (!ReadPvrTexture(file, name)) return false;
    const int pixelFormat = int(file.sourceCode) - 0x10;
    if (pixelFormat != kPvrKindRgba4444 && pixelFormat != kPvrKindRgba8888 && pixelFormat != kPvrKindIntensity8 &&
        pixelFormat != kPvrKindPvrtc2 && pixelFormat != kPvrKindPvrtc4) {
        LogError(__FILE__, __LINE__, function, 0, "Unsuported pvr file format %d", pixelFormat);
        return false;
    }
    if (!SupportsNpot() && (!IsLoadPowerOfTwo(file.width) || !IsLoadPowerOfTwo(file.height))) return false;
    const int width = int(file.width), height = int(file.height);
    // A header may claim fewer bits a texel than its kind decodes.
    const bool pvrtc = pixelFormat == kPvrKindPvrtc2 || pixelFormat == kPvrKindPvrtc4;
    const uint64_t needed = pvrtc ? PvrtcDataSize(width, height, pixelFormat == kPvrKindPvrtc2 ? 2 : 4)
                                  : uint64_t(width) * uint64_t(height) * uint64_t(PvrBytesPerTexel(pixelFormat));
    if (file.levels[0].size < needed) {
        LogError(__FILE__, __LINE__, function, 0, "Can't load texture '%s': level 0 is truncated", name.c_str());
        return false;
    }
    std::vector<uint32_t> pixels(size_t(file.width) * file.height);
    const uint8_t* source = file.LevelData(0);
    bool converted = true;
    if (pixelFormat == kPvrKindRgba4444) ConvertRGBA4444(width, height, source, pixels.data());
    if (pixelFormat == kPvrKindRgba8888) SwapRedBlue(width, height, source, pixels.data());
    if (pixelFormat == kPvrKindIntensity8) ConvertAlpha8(width, height, source, pixels.data());
    if (pixelFormat == kPvrKindPvrtc2) converted = ConvertPVRTC2(width, height, source, pixels.data());
    if (pixelFormat == kPvrKindPvrtc4) converted = ConvertPVRTC4(width, height, source, pixels.data());
    if (!converted) {
        LogError(__FILE__, __LINE__, function, 0, "Can't decode the pixels of '%s'", name.c_str());
        return false;
    }
    if (!CreateManaged(file.width, file.height, 1, gfx9::Format::A8R8G8B8, function, name) ||
        !UploadPixels(pixels.data(), file.width, file.height, function, name))
        return false;
    MarkLoaded(kTexFormatArgb, int32_t(file.levels[0].uploadSize));  // decoded size for PVRTC
    return true;
}

bool cD3D9Texture::TryLoadETC(STextureFile& file, const std::string& name, bool mipMaps) {
    const char* function = "cD3D9Texture::TryLoadETC";
    if (mipMaps) {
        RendererLog(3, __FILE__, __LINE__, function, "We don't support mipmaps in ETC format");
        return false;
    }
    if (!ReadPkmTexture(file, name)) return false;
    if (!SupportsNpot() && (!IsLoadPowerOfTwo(file.width) || !IsLoadPowerOfTwo(file.height))) return false;
    // The reader checked that the file holds the whole blocks of the picture.
    std::vector<uint32_t> pixels(size_t(file.width) * file.height);
    ConvertETC1(int(file.width), int(file.height), file.LevelData(0), pixels.data());
    if (!CreateManaged(file.width, file.height, 1, gfx9::Format::A8R8G8B8, function, name) ||
        !UploadPixels(pixels.data(), file.width, file.height, function, name))
        return false;
    MarkLoaded(kTexFormatArgb, int32_t(pixels.size() * 4));
    return true;
}

bool cD3D9Texture::TryLoadJPG(STextureFile& file, const std::string& name, bool mipMaps) {
    const char* function = "cD3D9Texture::TryLoadJPG";
    if (mipMaps) {
        RendererLog(3, __FILE__, __LINE__, function, "We don't support mipmaps in JPG format");
        return false;
    }
    Util::ImageInfo info;
    if (file.bytes.empty() || !Util::ReadImageInfo(file.bytes.data(), file.bytes.size(), info) ||
        info.format != Util::ImageFormatJpeg)
        return false;
    Util::ImageVectorOutputBuffer<uint8_t> samples;
    if (!Util::DecodeImage(file.bytes.data(), file.bytes.size(), samples, info, 0, name.c_str())) return false;
    const uint32_t width = uint32_t(info.width);
    const uint32_t height = uint32_t(info.height);
    const uint64_t count = uint64_t(width) * height;
    if (width == 0 || height == 0 || samples.Elements().size() < count * uint64_t(std::max(1, info.components)))
        return false;
    if (!SupportsNpot() && (!IsLoadPowerOfTwo(width) || !IsLoadPowerOfTwo(height))) return false;
    std::vector<uint32_t> pixels(count, 0);
    const uint8_t* sample = samples.Elements().data();
    const bool alphaMask = name.find("_alpha") != std::string::npos;
    for (uint64_t i = 0; i < count; ++i) {
        if (info.components == 3) {
            const uint8_t* rgb = sample + 3 * i;
            pixels[i] = alphaMask ? uint32_t(rgb[0]) << 24
                                  : 0xFF000000u | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
        } else if (info.components == 1) {
            pixels[i] = 0xFF000000u | uint32_t(sample[i]) * 0x010101u;
        }
    }
    if (!CreateManaged(width, height, 1, gfx9::Format::A8R8G8B8, function, name) ||
        !UploadPixels(pixels.data(), width, height, function, name))
        return false;
    MarkLoaded(kTexFormatArgb, int32_t(count * 4));
    return true;
}

bool cD3D9Texture::TryLoadImage(STextureFile& file, const std::string& name) {
    const char* function = "cD3D9Texture::Load";
    if (!ReadImageTexture(file, name)) {
        LogError(__FILE__, __LINE__, function, 0, "Can't create image loader for '%s'", name.c_str());
        return false;
    }
    // The texels turn into the device's order in place: a large picture is
    // not held twice on its way to the device.
    SwapRedBlue(int(file.width), int(file.height), file.bytes.data(), file.bytes.data());
    const auto* pixels = reinterpret_cast<const uint32_t*>(file.bytes.data());
    uint32_t width = file.width;
    uint32_t height = file.height;
    if (!SupportsNpot()) {
        width = cD3D9BaseRenderer::NextPowerOfTwo(width);
        height = cD3D9BaseRenderer::NextPowerOfTwo(height);
    }
    if (!CreateManaged(width, height, 1, gfx9::Format::A8R8G8B8, function, name) ||
        !UploadPixels(pixels, file.width, file.height, function, name))
        return false;
    MarkLoaded(kTexFormatArgb, int32_t(uint64_t(file.width) * file.height * 4));
    return true;
}

bool cD3D9Texture::IsCompressedDDS(CGfxStream& stream) {
    const uint32_t start = stream.Tell();
    uint8_t header[128];
    const uint32_t read = stream.Read(header, sizeof header);
    stream.Seek(start);
    return read == sizeof header && Le32(header) == kDdsMagic && Le32(header + 4) == 124 && Le32(header + 80) == 4 &&
           (Le32(header + 108) & 0x1000);
}

}  // namespace zk
