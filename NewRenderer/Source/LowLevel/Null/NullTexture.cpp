// Null textures: they hold no texels, only the facts a file's header gives
// (size, format, memory use), so that statistics, the texture stack and
// layout work without a device.

#include "NewRenderer/Source/LowLevel/Null/NullResources.h"

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Null/NullRenderer.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace zk {

namespace {

uint16_t Le16(const uint8_t* bytes) { return uint16_t(bytes[0] | bytes[1] << 8); }
uint32_t Le32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}
uint16_t Be16(const uint8_t* bytes) { return uint16_t(bytes[0] << 8 | bytes[1]); }

constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}

constexpr uint32_t kDdsMagic = 0x20534444;  // "DDS "
constexpr uint32_t kContainerMagic = FourCC('Z', 'T', 'E', 'X');
// The container's magic in older data; read as well.
constexpr uint32_t kContainerMagicOld = FourCC('V', 'O', 'Z', 'I');
constexpr int kContainerVersion = 1;

// Reads exactly count bytes from the start of the stream.
bool ReadHeader(CGfxStream& stream, uint8_t* buffer, uint32_t count) {
    return stream.Seek(0) && stream.Read(buffer, count) == count;
}

}  // namespace

cNullTexture::~cNullTexture() { ReleaseDeviceData(); }

void cNullTexture::ReleaseDeviceData() {
    if (m_counted)
        if (cRendererCommon* renderer = cRendererCommon::GetCurrent()) renderer->AccountTexture(this, true);
    ResetCommonFields();
    m_container = false;
}

void* cNullTexture::Lock(uint16_t& pitch) {
    pitch = 0;
    return nullptr;
}

bool cNullTexture::Accept(int format, uint32_t width, uint32_t height, uint16_t mipLevels, int64_t memorySize) {
    // The sizes are 16-bit fields; larger files are refused rather than cut.
    if (width == 0 || height == 0 || width > 0xFFFF || height > 0xFFFF) return false;
    if (memorySize < 0 || memorySize > std::numeric_limits<int32_t>::max()) return false;
    m_format = format;
    m_width = uint16_t(width);
    m_height = uint16_t(height);
    m_mipLevels = mipLevels;
    m_memorySize = int32_t(memorySize);
    return true;
}

bool cNullTexture::Load(const std::string& name) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, false) : nullptr;
    if (!stream) return false;
    return Load(*stream, name);
}

bool cNullTexture::Load(CGfxStream& stream, const std::string& name) {
    if (!cNullRenderer::IsNullCurrent()) return false;
    ReleaseDeviceData();
    m_fileName = name;
    const bool loaded = TryLoadZTEX(stream, true) || TryLoadPVR(stream) || TryLoadETC(stream) || TryLoadDXT(stream) ||
                        TryLoadImage(stream);
    if (!loaded) {
        ReleaseDeviceData();
        return false;
    }
    m_managed = 1;
    if (cRendererCommon* renderer = cRendererCommon::GetCurrent()) renderer->AccountTexture(this, false);
    return true;
}

bool cNullTexture::TryLoadDXT(const std::string& name, bool) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, false) : nullptr;
    m_fileName = name;
    return stream && TryLoadDXT(*stream);
}

bool cNullTexture::TryLoadPVR(const std::string& name, bool) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, false) : nullptr;
    m_fileName = name;
    return stream && TryLoadPVR(*stream);
}

bool cNullTexture::TryLoadETC(const std::string& name, bool) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, false) : nullptr;
    m_fileName = name;
    return stream && TryLoadETC(*stream);
}

bool cNullTexture::TryLoadZTEX(const std::string& name, bool allowMips) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, true) : nullptr;
    m_fileName = name;
    return stream && TryLoadZTEX(*stream, allowMips);
}

bool cNullTexture::TryLoadDXT(CGfxStream& stream) {
    uint8_t header[128];
    if (!ReadHeader(stream, header, sizeof header)) return false;
    const uint32_t pixelFlags = Le32(header + 80);
    if (Le32(header) != kDdsMagic || Le32(header + 4) != 124 || (pixelFlags != 4 && pixelFlags != 0x41) ||
        !(Le32(header + 108) & 0x1000))
        return false;
    const uint32_t height = Le32(header + 12);
    const uint32_t width = Le32(header + 16);
    const uint32_t pitchOrLinearSize = Le32(header + 20);
    int format = kTexFormatArgb;
    int blockSize = 0;
    if (pixelFlags == 4) {
        switch (Le32(header + 84)) {
            case FourCC('D', 'X', 'T', '1'): format = kTexFormatDxt1, blockSize = 8; break;
            case FourCC('D', 'X', 'T', '3'): format = kTexFormatDxt3, blockSize = 16; break;
            case FourCC('D', 'X', 'T', '5'): format = kTexFormatDxt5, blockSize = 16; break;
            default: return false;
        }
    } else if (Le32(header + 92) != 0xFF0000 || Le32(header + 96) != 0xFF00 || Le32(header + 100) != 0xFF ||
               Le32(header + 104) != 0xFF000000) {
        return false;
    }
    const uint64_t declared = blockSize ? uint64_t(height) * pitchOrLinearSize : uint64_t(width) * 4;
    if (declared == 0)
        RendererLog(2, __FILE__, __LINE__, "cNullTexture::TryLoadDXT", "There is no data size specified in '%s' dds file",
                    m_fileName.c_str());
    const int64_t memory = blockSize ? int64_t(std::max<uint32_t>(1, width / 4)) * std::max<uint32_t>(1, height / 4) * blockSize
                                     : int64_t((uint64_t(width) + 3) / 4 * 4) * 4 * height;
    // The top level has to be there: a file cut short is no texture.
    const int64_t present = blockSize ? memory : int64_t(width) * 4 * height;
    if (int64_t(stream.GetSize()) - 128 < present) return false;
    return Accept(format, width, height, 1, memory);
}

bool cNullTexture::TryLoadPVR(CGfxStream& stream) {
    uint8_t header[52];
    const uint32_t read = (stream.Seek(0) ? stream.Read(header, sizeof header) : 0);
    if (read < 44) return false;
    const uint32_t headerSize = Le32(header);
    const uint32_t flags = Le32(header + 16);
    const bool cubeMap = (flags & 0x1000) != 0;
    if (headerSize == 52) {
        if (read < 52) return false;
        const uint32_t surfaces = Le32(header + 48);
        if (!(surfaces == 1 || (surfaces == 0 && !cubeMap))) return false;
    } else if (headerSize != 44 || cubeMap) {
        return false;
    }
    const uint32_t pixelType = flags & 0xFF;
    const bool pvrtc = pixelType == 0x18 || pixelType == 0x19;
    if ((flags & 0x200) && !pvrtc) return false;
    if (pixelType < 0x10 || pixelType > 0x19) return false;
    static const int kBytesPerTexel[8] = {2, 2, 4, 2, 2, 3, 1, 2};
    const uint32_t height = Le32(header + 4);
    const uint32_t width = Le32(header + 8);
    int64_t stored = 0;
    int64_t decoded = 0;
    if (pvrtc) {
        const uint32_t headerBits = Le32(header + 24);
        const int64_t bits = headerBits ? headerBits : (pixelType == 0x18 ? 2 : 4);
        const int64_t minWidth = pixelType == 0x18 ? 16 : 8;
        stored = (std::max<int64_t>(width, minWidth) * std::max<int64_t>(height, 8) * bits + 7) / 8;
        decoded = int64_t(width) * height * 4;  // decoded to 32-bit texels
    } else {
        stored = int64_t(width) * height * kBytesPerTexel[pixelType - 0x10];
        decoded = stored;
    }
    if (int64_t(stream.GetSize()) - int64_t(headerSize) < stored) return false;
    return Accept(kTexFormatArgb, width, height, 1, decoded);
}

bool cNullTexture::TryLoadETC(CGfxStream& stream) {
    uint8_t header[16];
    if (!ReadHeader(stream, header, sizeof header)) return false;
    if (std::memcmp(header, "PKM ", 4) != 0 || header[4] != '1' || header[5] != '0' || Be16(header + 6) != 0)
        return false;
    const uint32_t width = Be16(header + 8);
    const uint32_t height = Be16(header + 10);
    if (width != Be16(header + 12) || height != Be16(header + 14)) return false;
    const int64_t blocks = int64_t(width / 4) * (height / 4) * 8;
    if (int64_t(stream.GetSize()) - 16 < blocks) return false;
    return Accept(kTexFormatArgb, width, height, 1, int64_t(width) * height * 4);
}

bool cNullTexture::TryLoadZTEX(CGfxStream& stream, bool allowMips) {
    uint8_t header[28];
    if (!ReadHeader(stream, header, sizeof header)) return false;
    const uint32_t magic = Le32(header);
    if ((magic != kContainerMagic && magic != kContainerMagicOld) || Le32(header + 12) < 28 ||
        Le32(header + 8) != stream.GetSize())
        return false;
    const int version = Le16(header + 4);
    if (version > kContainerVersion) {
        LogError(__FILE__, __LINE__, "cNullTexture::TryLoadZTEX", 0,
                 "Can't load texture '%s', only versions up to %d are supported, file version is %d",
                 m_fileName.c_str(), kContainerVersion, version);
        return false;
    }
    const uint8_t kind = header[21];
    const uint32_t code = Le32(header + 24);
    int format = kTexFormatArgb;
    switch (kind) {
        case 2:
            switch (code) {
                case FourCC('D', 'X', 'T', '1'): format = kTexFormatDxt1; break;
                case FourCC('D', 'X', 'T', '3'): format = kTexFormatDxt3; break;
                case FourCC('D', 'X', 'T', '5'): format = kTexFormatDxt5; break;
                case FourCC('A', 'R', 'G', 'B'): format = kTexFormatArgb; break;
                default: return false;
            }
            break;
        case 3: {
            const uint32_t pixelKind = code & 0x7FFFFFFF;
            if (pixelKind != 0 && pixelKind != 2 && pixelKind != 6 && pixelKind != 8 && pixelKind != 9) return false;
            break;
        }
        case 4:
            if (code != 0 && code != 1) return false;
            break;
        default: break;
    }
    m_container = true;
    const uint16_t levels = allowMips ? header[22] : 1;
    if (header[22] == 0) return false;
    // Level records: stored size, unpacked size, stored bytes; none may run
    // past the end of the file.
    int64_t memory = 0;
    uint32_t position = Le32(header + 12);
    const uint32_t size = stream.GetSize();
    for (uint16_t level = 0; level < levels; ++level) {
        uint8_t record[8];
        if (int64_t(position) + 8 > size || !stream.Seek(position) || stream.Read(record, 8) != 8) return false;
        const uint32_t stored = Le32(record);
        if (int64_t(position) + 8 + stored > size) return false;
        memory += Le32(record + 4);
        position += 8 + stored;
    }
    return Accept(format, Le16(header + 16), Le16(header + 18), levels, memory);
}

bool cNullTexture::TryLoadImage(CGfxStream& stream) {
    std::vector<uint8_t> bytes(stream.GetSize());
    if (bytes.empty() || !stream.Seek(0) || stream.Read(bytes.data(), uint32_t(bytes.size())) != bytes.size())
        return false;
    // Decoded in full so that a damaged picture is refused as the device
    // back end would refuse it; the texels themselves are dropped.
    Util::ImageInfo info;
    Util::ImageVectorOutputBuffer<uint32_t> pixels;
    if (!Util::DecodeImage(bytes.data(), bytes.size(), pixels, info, 4)) return false;
    return Accept(m_format, uint32_t(info.width), uint32_t(info.height), 1, int64_t(info.width) * info.height * 4);
}

bool cNullTexture::Create(const STextureDesc& description) {
    if (!cNullRenderer::IsNullCurrent() || !description.data || description.width < 1 || description.height < 1 ||
        description.width > 0xFFFF || description.height > 0xFFFF)
        return false;
    ReleaseDeviceData();
    m_format = description.format;
    m_width = uint16_t(description.width);
    m_height = uint16_t(description.height);
    m_mipLevels = 1;
    m_memorySize = TextureLevelSize(description.format, description.width, description.height);
    return true;
}

bool cNullTexture::CreateBlank(int32_t width, int32_t height) {
    if (!cNullRenderer::IsNullCurrent() || width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF) return false;
    ReleaseDeviceData();
    m_width = uint16_t(width);
    m_height = uint16_t(height);
    m_managed = 0;
    m_renderTarget = 1;
    m_format = kTexFormatArgb;
    m_mipLevels = 1;
    m_memorySize = int32_t(int64_t(width) * height * 4 > std::numeric_limits<int32_t>::max()
                               ? std::numeric_limits<int32_t>::max()
                               : int64_t(width) * height * 4);
    return true;
}

}  // namespace zk
