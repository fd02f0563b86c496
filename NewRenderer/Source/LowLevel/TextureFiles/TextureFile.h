#pragma once
// A texture file read once, before any back end sees it: what it holds
// (format, size, levels) and where each level's bytes lie. Back ends take
// their textures from this record; none of them parses files.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk {

enum class ETextureFileKind : uint8_t {
    Container,  // the engine's texture container ("ZTEX", older "VOZI")
    Dds,
    Pvr,
    Pkm,    // ETC1 blocks
    Image,  // a picture the kernel's image decoder reads, decoded
};

struct STextureFileLevel {
    uint32_t offset = 0;     // into STextureFile::bytes
    uint32_t size = 0;       // bytes stored there
    int64_t uploadSize = 0;  // bytes the level takes once uploaded
};

struct STextureFile {
    ETextureFileKind kind = ETextureFileKind::Image;
    int format = 0;  // texture format code the level is uploaded as
    uint32_t width = 0;
    uint32_t height = 0;
    // Container: the code after its kind byte (a fourCC, a pixel kind or
    // an ETC variant); DDS: the fourCC, 0 for 32-bit pixels; PVR: the pixel
    // type; otherwise 0.
    uint32_t sourceCode = 0;
    uint8_t containerKind = 0;  // the container's kind byte
    bool compressed = false;    // container levels are LZ4 blocks
    std::vector<STextureFileLevel> levels;
    // The file's bytes; for an image the decoded texels instead (R, G, B, A
    // per texel, rows top down).
    std::vector<uint8_t> bytes;

    const uint8_t* LevelData(size_t level) const { return bytes.data() + levels[level].offset; }
    int64_t UploadSize() const {
        int64_t total = 0;
        for (const STextureFileLevel& level : levels) total += level.uploadSize;
        return total;
    }
};

}  // namespace zk
