// Writing the texture container from the three source formats, and reading
// a level back.

#include "NewRenderer/Source/LowLevel/ZarnelTexture.h"

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/MorlPvr.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/PixelConverters.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileBytes.h"
#include "NewRenderer/Source/LowLevel/ZarnelEtc.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <cstring>

namespace zk {

using namespace texturefile;

namespace {

void PutLe16(uint8_t* at, uint32_t value) {
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}
void PutLe32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(value >> (8 * i));
}

// Builds the container of one level into out; false (out untouched) when
// compression fails or a side does not fit the 16-bit header fields.
bool WriteContainer(const char* function, uint32_t width, uint32_t height, uint8_t sourceKind, uint32_t formatWord,
                    const uint8_t* raw, size_t rawSize, bool compress, std::vector<uint8_t>& out) {
    if (width > 0xFFFF || height > 0xFFFF || rawSize > uint32_t(LZ4_MAX_INPUT_SIZE)) {
        LogError(__FILE__, __LINE__, function, 0, "Texture too large for the container: %u x %u", width, height);
        return false;
    }
    const size_t bound = compress ? size_t(LZ4_compressBound(int(rawSize))) : rawSize;
    std::vector<uint8_t> work(kZtexHeaderSize + 8 + bound);
    uint8_t* payload = work.data() + kZtexHeaderSize + 8;
    size_t stored = rawSize;
    if (compress) {
        const int packed = LZ4_compress_HC(reinterpret_cast<const char*>(raw), reinterpret_cast<char*>(payload),
                                           int(rawSize), int(bound), LZ4HC_CLEVEL_DEFAULT);
        if (packed < 1) {
            LogError(__FILE__, __LINE__, function, 0, "LZ4HC Compression fail");
            return false;
        }
        stored = size_t(packed);
    } else if (rawSize) {
        std::memcpy(payload, raw, rawSize);
    }
    uint8_t* header = work.data();
    std::memcpy(header, "ZTEX", 4);
    PutLe16(header + 4, 1);
    PutLe16(header + 6, 1);
    PutLe32(header + 8, uint32_t(kZtexHeaderSize + 8 + stored));
    PutLe32(header + 12, kZtexHeaderSize);
    PutLe16(header + 16, width);
    PutLe16(header + 18, height);
    header[20] = compress ? 1 : 0;
    header[21] = sourceKind;
    header[22] = 1;
    header[23] = 0;
    PutLe32(header + 24, formatWord);
    PutLe32(header + 28, uint32_t(stored));
    PutLe32(header + 32, uint32_t(rawSize));
    work.resize(kZtexHeaderSize + 8 + stored);
    out = std::move(work);
    return true;
}

}  // namespace

bool DDSToZtex(const std::shared_ptr<CGfxStream>& stream, bool compress, std::vector<uint8_t>& out) {
    if (!stream || !stream->IsOpen()) return false;
    uint8_t header[128];
    if (stream->Read(header, 128) != 128) return false;
    const uint32_t pixelFlags = Le32(header + 80);
    if (Le32(header) != 0x20534444 || Le32(header + 4) != 124 || (pixelFlags != 4 && pixelFlags != 0x41) ||
        !(Le32(header + 108) & 0x1000))
        return false;
    const uint32_t height = Le32(header + 12), width = Le32(header + 16);
    uint32_t formatWord = FourCC('A', 'R', 'G', 'B');
    uint64_t rawSize = 0;
    if (pixelFlags == 4) {
        formatWord = Le32(header + 84);
        int blockSize = 0;
        if (formatWord == FourCC('D', 'X', 'T', '1'))
            blockSize = 8;
        else if (formatWord == FourCC('D', 'X', 'T', '3') || formatWord == FourCC('D', 'X', 'T', '5'))
            blockSize = 16;
        if (!blockSize) {
            LogError(__FILE__, __LINE__, "DDSToZtex", 0, "Unsupported DDS format");
            return false;
        }
        rawSize = uint64_t(std::max<uint32_t>(1, width / 4)) * std::max<uint32_t>(1, height / 4) * blockSize;
    } else {
        if (Le32(header + 92) != 0x00FF0000 || Le32(header + 96) != 0x0000FF00 || Le32(header + 100) != 0x000000FF ||
            Le32(header + 104) != 0xFF000000) {
            LogError(__FILE__, __LINE__, "DDSToZtex", 0, "Unsupported DDS format");
            return false;
        }
        rawSize = uint64_t(width) * height * 4;
    }
    // The level has to be in the file: sizes from the header are checked
    // against it before anything is allocated.
    const int64_t remaining = int64_t(stream->GetSize()) - int64_t(stream->Tell());
    if (width > 0xFFFF || height > 0xFFFF || int64_t(rawSize) > remaining) {
        LogError(__FILE__, __LINE__, "DDSToZtex", 0, "DDS level runs past the file: %u x %u", width, height);
        return false;
    }
    std::vector<uint8_t> level(rawSize);
    if (rawSize && stream->Read(level.data(), uint32_t(rawSize)) != rawSize) return false;
    return WriteContainer("DDSToZtex", width, height, kZtexSourceDds, formatWord, level.data(), level.size(), compress,
                          out);
}

bool ETCToZtex(const std::shared_ptr<CGfxStream>& stream, bool compress, std::vector<uint8_t>& out) {
    int width = 0, height = 0, format = 0;
    std::vector<uint8_t> blocks;
    if (!LoadETC(stream, width, height, format, nullptr, blocks, false, true)) return false;
    if (format > 1) {
        RendererLog(3, __FILE__, __LINE__, "ETCToZtex", "Unsupported ETC format");
        return false;
    }
    return WriteContainer("ETCToZtex", uint32_t(width), uint32_t(height), kZtexSourceEtc, 1, blocks.data(),
                          blocks.size(), compress, out);
}

bool PVRToZtex(const std::shared_ptr<CGfxStream>& stream, bool compress, std::vector<uint8_t>& out) {
    int width = 0, height = 0, kind = 0;
    bool alpha = false;
    std::vector<uint8_t> texels;
    if (!LoadPVR(stream, width, height, kind, &alpha, texels, false, true)) return false;
    if (kind > 9) {
        RendererLog(3, __FILE__, __LINE__, "PVRToZtex", "Unsupported PVR format");
        return false;
    }
    const uint32_t formatWord = uint32_t(kind) | (alpha ? 0x80000000u : 0);
    return WriteContainer("PVRToZtex", uint32_t(width), uint32_t(height), kZtexSourcePvr, formatWord, texels.data(),
                          texels.size(), compress, out);
}

bool ConvertToZtex(const std::shared_ptr<CGfxStream>& stream, bool compress, std::vector<uint8_t>& out) {
    if (!stream || !stream->IsOpen()) return false;
    const uint32_t start = stream->Tell();
    if (DDSToZtex(stream, compress, out)) return true;
    stream->Seek(start);
    if (PVRToZtex(stream, compress, out)) return true;
    stream->Seek(start);
    if (ETCToZtex(stream, compress, out)) return true;
    stream->Seek(start);
    return false;
}

bool ProbeZtexSize(CGfxStream& stream, uint32_t& width, uint32_t& height) {
    const uint32_t start = stream.Tell();
    uint8_t header[kZtexHeaderSize];
    const bool read = stream.Read(header, kZtexHeaderSize) == kZtexHeaderSize;
    stream.Seek(start);
    if (!read || Le32(header + 8) != stream.GetSize() || Le32(header + 12) < kZtexHeaderSize || header[21] < 1 ||
        header[21] > 4)
        return false;
    width = Le16(header + 16);
    height = Le16(header + 18);
    return true;
}

uint64_t ContainerLevelBytes(const STextureFile& file, int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    const uint64_t texels = uint64_t(width) * uint64_t(height);
    const uint64_t blocks = uint64_t((width + 3) / 4) * uint64_t((height + 3) / 4);
    switch (file.containerKind) {
        case kZtexSourcePixels:
            return texels * 4;
        case kZtexSourceDds:
            if (file.sourceCode == FourCC('D', 'X', 'T', '1')) return blocks * 8;
            if (file.sourceCode == FourCC('D', 'X', 'T', '3') || file.sourceCode == FourCC('D', 'X', 'T', '5'))
                return blocks * 16;
            return file.sourceCode == FourCC('A', 'R', 'G', 'B') ? texels * 4 : 0;
        case kZtexSourcePvr: {
            const int kind = int(file.sourceCode & 0x7FFFFFFF);
            if (kind == kPvrKindPvrtc2) return PvrtcDataSize(width, height, 2);
            if (kind == kPvrKindPvrtc4) return PvrtcDataSize(width, height, 4);
            return kind < kPvrKindPvrtc2 ? texels * uint64_t(PvrBytesPerTexel(kind)) : 0;
        }
        case kZtexSourceEtc:
            if (file.sourceCode == 1) return Etc1DataSize(width, height);
            return file.sourceCode == 0 ? texels * 4 : 0;
        default:
            return 0;
    }
}

bool UnpackContainerLevel(const STextureFile& file, size_t level, int width, int height, std::vector<uint8_t>& raw,
                          const std::string& name) {
    // Unpacked sizes a little over the level are tolerated (writers may pad);
    // far over, the file lies and nothing that large is allocated.
    constexpr uint64_t kSlack = 4096;
    auto decompressFail = [&name] {
        LogError(__FILE__, __LINE__, "UnpackContainerLevel", 0, "Decompress fail for '%s'", name.c_str());
        return false;
    };
    if (level >= file.levels.size()) return false;
    const uint64_t needed = ContainerLevelBytes(file, width, height);
    if (needed == 0) return false;
    const STextureFileLevel& record = file.levels[level];
    const uint8_t* stored = file.LevelData(level);
    if (!file.compressed) {
        if (int64_t(record.size) != record.uploadSize) return decompressFail();
        if (record.size < needed) {
            LogError(__FILE__, __LINE__, "UnpackContainerLevel", 0, "Can't load texture '%s': level %d is truncated",
                     name.c_str(), int(level));
            return false;
        }
        raw.assign(stored, stored + record.size);
        return true;
    }
    if (record.uploadSize < int64_t(needed) || uint64_t(record.uploadSize) > needed + kSlack ||
        record.uploadSize > LZ4_MAX_INPUT_SIZE || record.size > uint32_t(INT32_MAX))
        return decompressFail();
    std::vector<uint8_t> unpacked(size_t(record.uploadSize));
    // LZ4_decompress_safe consumes the whole block it is given, so a result
    // of exactly the raw size means the block was used up exactly.
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(stored), reinterpret_cast<char*>(unpacked.data()),
                                        int(record.size), int(unpacked.size()));
    if (got != int(record.uploadSize)) return decompressFail();
    raw = std::move(unpacked);
    return true;
}

bool ConvertContainerLevelToArgb(const STextureFile& file, int width, int height, const std::vector<uint8_t>& raw,
                                 std::vector<uint8_t>& texels, const std::string& name) {
    if (width <= 0 || height <= 0) return false;
    const size_t count = size_t(width) * size_t(height);
    auto needs = [&](size_t bytes) { return raw.size() >= bytes; };
    std::vector<uint8_t> result(count * 4);
    switch (file.containerKind) {
        case kZtexSourcePixels:
            if (!needs(count * 4)) return false;
            std::memcpy(result.data(), raw.data(), count * 4);
            break;
        case kZtexSourceDds:
            if (file.sourceCode != FourCC('A', 'R', 'G', 'B') || !needs(count * 4)) return false;
            std::memcpy(result.data(), raw.data(), count * 4);
            break;
        case kZtexSourcePvr: {
            const int kind = int(file.sourceCode & 0x7FFFFFFF);
            if (kind == 0 && needs(count * 2))
                ConvertRGBA4444(width, height, raw.data(), result.data());
            else if (kind == 2 && needs(count * 4))
                SwapRedBlue(width, height, raw.data(), result.data());
            else if (kind == 6 && needs(count))
                ConvertAlpha8(width, height, raw.data(), result.data());
            else if (kind == 8 && needs(PvrtcDataSize(width, height, 2))) {
                if (!ConvertPVRTC2(width, height, raw.data(), result.data())) return false;
            } else if (kind == 9 && needs(PvrtcDataSize(width, height, 4))) {
                if (!ConvertPVRTC4(width, height, raw.data(), result.data())) return false;
            } else {
                if (kind != 0 && kind != 2 && kind != 6 && kind != 8 && kind != 9)
                    RendererLog(3, __FILE__, __LINE__, "ConvertContainerLevelToArgb", "Unknown pvr format for '%s'",
                                name.c_str());
                return false;
            }
            break;
        }
        case kZtexSourceEtc:
            if (file.sourceCode == 1 && needs(Etc1DataSize(width, height))) {
                ConvertETC1(width, height, raw.data(), result.data());
            } else if (file.sourceCode == 0 && needs(count * 4)) {
                SwapRedBlue(width, height, raw.data(), result.data());
            } else {
                if (file.sourceCode > 1)
                    RendererLog(3, __FILE__, __LINE__, "ConvertContainerLevelToArgb", "Unknown etc format for '%s'",
                                name.c_str());
                return false;
            }
            break;
        default:
            return false;
    }
    texels = std::move(result);
    return true;
}

}  // namespace zk
