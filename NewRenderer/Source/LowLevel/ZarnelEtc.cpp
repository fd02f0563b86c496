// PKM files: a 16-byte big-endian header ("PKM ", version "10", type 0 for
// ETC1 without mip-maps, stored and original sizes) and the blocks.

#include "NewRenderer/Source/LowLevel/ZarnelEtc.h"

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/PixelConverters.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileBytes.h"

#include <cstring>

namespace zk {

using namespace texturefile;

namespace {

// Largest side read; the header's 16-bit sides would allow 16 GiB of texels.
constexpr int kMaxEtcSide = 16384;

#define ETC_FAIL(...)                                                               \
    do {                                                                            \
        if (!quiet) RendererLog(3, __FILE__, __LINE__, "LoadETCImpl", __VA_ARGS__); \
        return false;                                                               \
    } while (0)

}  // namespace

bool LoadETCImpl(ETCRead& reader, int& width, int& height, int& format, bool* hasAlpha, std::vector<uint8_t>& bytes,
                 bool decode, bool quiet) {
    uint8_t header[16];
    if (reader.Read(header, 1, 16) != 16 || std::memcmp(header, "PKM ", 4) != 0)
        ETC_FAIL("The file is not a .pkm file.");
    if (header[4] != '1' || header[5] != '0')
        ETC_FAIL("The PKM file is not of version 1.0 but of version %c.%c.", header[4], header[5]);
    if (Be16(header + 6) != 0) ETC_FAIL("The file does not contain a ETC1_RGB_NO_MIPMAPS texture.");
    const int extendedWidth = Be16(header + 8), extendedHeight = Be16(header + 10);
    const int originalWidth = Be16(header + 12), originalHeight = Be16(header + 14);
    if (extendedWidth != originalWidth || extendedHeight != originalHeight)
        ETC_FAIL("ETC1 texture size different from image size: img(%d x %d), tex(%d x %d)", extendedWidth,
                 extendedHeight, originalWidth, originalHeight);
    if (extendedWidth > kMaxEtcSide || extendedHeight > kMaxEtcSide)
        ETC_FAIL("ETC1 texture too large: %d x %d", extendedWidth, extendedHeight);
    const size_t blockBytes = Etc1DataSize(extendedWidth, extendedHeight);
    const int64_t remaining = reader.Remaining();
    if (remaining >= 0 && int64_t(blockBytes) > remaining)
        ETC_FAIL("ETC1 data cut short: %lld of %zu bytes", (long long)remaining, blockBytes);
    std::vector<uint8_t> blocks(blockBytes);
    if (blockBytes && reader.Read(blocks.data(), 1, uint32_t(blockBytes)) != blockBytes)
        ETC_FAIL("ETC1 data cut short: %zu bytes expected", blockBytes);
    width = extendedWidth;
    height = extendedHeight;
    if (decode) {
        bytes.assign(size_t(width) * size_t(height) * 4, 0);
        DecodeETC1(width, height, blocks.data(), bytes.data());
        format = 0;
    } else {
        bytes = std::move(blocks);
        format = 1;
    }
    if (hasAlpha) *hasAlpha = false;
    return true;
}

bool LoadETC(const std::shared_ptr<CGfxStream>& stream, int& width, int& height, int& format, bool* hasAlpha,
             std::vector<uint8_t>& bytes, bool decode, bool quiet) {
    if (!stream || !stream->IsOpen()) return false;
    ETCReadGfxStream reader(stream);
    return LoadETCImpl(reader, width, height, format, hasAlpha, bytes, decode, quiet);
}

bool LoadETCFile(const std::string& name, int& width, int& height, int& format, bool* hasAlpha,
                 std::vector<uint8_t>& bytes, bool decode, bool quiet) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, false) : nullptr;
    if (!stream) return false;
    return LoadETC(stream, width, height, format, hasAlpha, bytes, decode, quiet);
}

bool ProbePkmSize(CGfxStream& stream, uint32_t& width, uint32_t& height) {
    const uint32_t start = stream.Tell();
    uint8_t header[16];
    // Put back in every case, so that the next probe reads the same header.
    const bool read = stream.Read(header, 16) == 16;
    stream.Seek(start);
    if (!read || std::memcmp(header, "PKM ", 4) != 0 || header[4] != '1' || header[5] != '0' || Be16(header + 6) != 0)
        return false;
    if (Be16(header + 8) != Be16(header + 12) || Be16(header + 10) != Be16(header + 14)) return false;
    width = Be16(header + 8);
    height = Be16(header + 10);
    return true;
}

}  // namespace zk
