// PVR files with a 52-byte header (or the old 44-byte one without the magic
// and surface count) and one surface.

#include "NewRenderer/Source/LowLevel/MorlPvr.h"

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/PixelConverters.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileBytes.h"

#include <algorithm>

namespace zk {

using namespace texturefile;

namespace {

constexpr uint32_t kTwiddled = 0x200;
constexpr uint32_t kCubeMap = 0x1000;
// Largest side read: header sides drive the allocation.
constexpr uint32_t kMaxPvrSide = 16384;

#define PVR_FAIL(...)                                                               \
    do {                                                                            \
        if (!quiet) RendererLog(3, __FILE__, __LINE__, "LoadPVRImpl", __VA_ARGS__); \
        return false;                                                               \
    } while (0)

}  // namespace

int PvrBytesPerTexel(int kind) {
    static const int kBytes[10] = {2, 2, 4, 2, 2, 3, 1, 2, 0, 0};
    return kind >= 0 && kind < 10 ? kBytes[kind] : 0;
}

bool LoadPVRImpl(PVRRead& reader, int& width, int& height, int& kind, bool* hasAlpha, std::vector<uint8_t>& bytes,
                 bool decode, bool quiet) {
    uint8_t header[52] = {};
    if (reader.Read(header, 1, 4) != 4) PVR_FAIL("Not a valid PVR.");
    const uint32_t headerSize = Le32(header);
    if (headerSize != 52 && headerSize != 44) PVR_FAIL("Not a valid PVR.");
    if (reader.Read(header + 4, 1, headerSize - 4) != headerSize - 4) PVR_FAIL("Not a valid PVR.");
    const uint32_t flags = Le32(header + 16);
    if (headerSize == 52) {
        const uint32_t surfaces = Le32(header + 48);
        if (!(surfaces == 1 || (surfaces == 0 && !(flags & kCubeMap))))
            PVR_FAIL("PVR: Unsupported number of surfaces.");
    } else {
        RendererLog(2, __FILE__, __LINE__, "LoadPVRImpl",
                    "This is an old PVR - you can use PVRTexTool to update its header.");
        if (flags & kCubeMap) PVR_FAIL("PVR: Unsupported number of surfaces.");
    }
    const uint32_t pixelType = flags & 0xFF;
    const bool pvrtc = pixelType == 0x18 || pixelType == 0x19;
    if ((flags & kTwiddled) && !pvrtc) PVR_FAIL("Texture should be untwiddled.");
    if (pixelType < 0x10 || pixelType > 0x19) PVR_FAIL("Unknown pixel format.");
    const uint32_t h = Le32(header + 4), w = Le32(header + 8);
    if (w > kMaxPvrSide || h > kMaxPvrSide) PVR_FAIL("PVR texture too large: %u x %u", w, h);
    const int pixelKind = int(pixelType - 0x10);
    size_t size = 0;
    int bits = 0;
    if (pvrtc) {
        bits = pixelKind == kPvrKindPvrtc2 ? 2 : 4;
        size = PvrtcDataSize(int(w), int(h), bits);
    } else {
        size = size_t(w) * h * size_t(PvrBytesPerTexel(pixelKind));
    }
    const int64_t remaining = reader.Remaining();
    if (remaining >= 0 && int64_t(size) > remaining) PVR_FAIL("PVR data cut short: %zu bytes expected", size);
    std::vector<uint8_t> data(size);
    if (size && reader.Read(data.data(), 1, uint32_t(size)) != size)
        PVR_FAIL("PVR data cut short: %zu bytes expected", size);
    if (pvrtc && decode) {
        std::vector<uint8_t> texels(size_t(w) * h * 4);
        if (!DecodePVRTC(int(w), int(h), data.data(), bits, texels.data()))
            PVR_FAIL("PVRTC texture sides must be powers of two: %u x %u", w, h);
        bytes = std::move(texels);
        kind = kPvrKindRgba8888;
    } else {
        bytes = std::move(data);
        kind = pixelKind;
    }
    width = int(w);
    height = int(h);
    if (hasAlpha) *hasAlpha = Le32(header + 40) != 0;
    return true;
}

bool LoadPVR(const std::shared_ptr<CGfxStream>& stream, int& width, int& height, int& kind, bool* hasAlpha,
             std::vector<uint8_t>& bytes, bool decode, bool quiet) {
    if (!stream || !stream->IsOpen()) return false;
    PVRReadGfxStream reader(stream);
    return LoadPVRImpl(reader, width, height, kind, hasAlpha, bytes, decode, quiet);
}

bool LoadPVRFile(const std::string& name, int& width, int& height, int& kind, bool* hasAlpha,
                 std::vector<uint8_t>& bytes, bool decode, bool quiet) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, false) : nullptr;
    if (!stream) return false;
    return LoadPVR(stream, width, height, kind, hasAlpha, bytes, decode, quiet);
}

bool ProbePvrSize(CGfxStream& stream, uint32_t& width, uint32_t& height) {
    const uint32_t start = stream.Tell();
    uint8_t header[52] = {};
    const uint32_t got = stream.Read(header, 52);
    stream.Seek(start);
    if (got < 44) return false;
    const uint32_t headerSize = Le32(header), flags = Le32(header + 16);
    if (headerSize == 52) {
        if (got < 52) return false;
        const uint32_t surfaces = Le32(header + 48);
        if (!(surfaces == 1 || (surfaces == 0 && !(flags & kCubeMap)))) return false;
    } else if (headerSize != 44 || (flags & kCubeMap)) {
        return false;
    }
    const uint32_t pixelType = flags & 0xFF;
    if ((flags & kTwiddled) && pixelType != 0x18 && pixelType != 0x19) return false;
    if (pixelType < 0x10 || pixelType > 0x19) return false;
    height = Le32(header + 4);
    width = Le32(header + 8);
    return true;
}

}  // namespace zk
