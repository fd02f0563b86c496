#pragma once
// Writers of the texture files the device back end loads: the engine
// container (levels stored as they are or LZ4-compressed), DDS files, PKM
// files of ETC1 blocks, and DXT blocks made with stb_dxt. Pictures (PNG,
// JPEG) come from stb_image_write (Tests/Support/StbReference.h).

#include "Tests/NewRenderer/LowLevel/TextureFiles.h"

#include <lz4.h>

#include <cstdint>
#include <string>
#include <vector>

namespace d3d9test {

using renderertest::Bytes;
using renderertest::PutBe16;
using renderertest::PutLe16;
using renderertest::PutLe32;

// Compresses 4x4 blocks of RGBA pixels (rows top first) into DXT1 or DXT5
// blocks; sides below 4 are padded by repeating the edge pixels.
Bytes CompressDxt(const std::vector<uint8_t>& rgba, uint32_t width, uint32_t height, bool dxt5);

// An RGBA picture with a pattern that differs per level.
std::vector<uint8_t> Pattern(uint32_t width, uint32_t height, uint32_t seed);

struct ContainerOptions {
    const char* magic = "ZTEX";
    uint16_t version = 1;
    bool lz4 = true;
};

// The container with these level payloads (largest first).
inline Bytes WriteContainer(uint16_t width, uint16_t height, uint8_t kind, uint32_t code,
                            const std::vector<Bytes>& levels, const ContainerOptions& options = {}) {
    Bytes bytes(28, 0);
    for (int i = 0; i < 4; ++i) bytes[i] = uint8_t(options.magic[i]);
    PutLe16(bytes, 4, options.version);
    PutLe32(bytes, 12, 28);
    PutLe16(bytes, 16, width);
    PutLe16(bytes, 18, height);
    bytes[20] = options.lz4 ? 1 : 0;
    bytes[21] = kind;
    bytes[22] = uint8_t(levels.size());
    PutLe32(bytes, 24, code);
    for (const Bytes& level : levels) {
        Bytes stored = level;
        if (options.lz4) {
            stored.resize(size_t(LZ4_compressBound(int(level.size()))));
            const int packed =
                LZ4_compress_default(reinterpret_cast<const char*>(level.data()),
                                     reinterpret_cast<char*>(stored.data()), int(level.size()), int(stored.size()));
            stored.resize(size_t(packed));
        }
        const size_t at = bytes.size();
        bytes.resize(at + 8);
        PutLe32(bytes, at, uint32_t(stored.size()));
        PutLe32(bytes, at + 4, uint32_t(level.size()));
        bytes.insert(bytes.end(), stored.begin(), stored.end());
    }
    PutLe32(bytes, 8, uint32_t(bytes.size()));
    return bytes;
}

// A DDS file of DXT blocks ("DXT1"/"DXT3"/"DXT5") or 32-bit ARGB pixels
// (fourCC empty), with the level payloads after the header; more than one
// level sets the mip-map count flag.
inline Bytes WriteDds(uint32_t width, uint32_t height, const char* fourCC, const std::vector<Bytes>& levels) {
    size_t payload = 0;
    for (const Bytes& level : levels) payload += level.size();
    Bytes bytes = renderertest::MakeDds(width, height, fourCC, payload);
    size_t at = 128;
    for (const Bytes& level : levels) {
        std::copy(level.begin(), level.end(), bytes.begin() + std::ptrdiff_t(at));
        at += level.size();
    }
    if (levels.size() > 1) {
        PutLe32(bytes, 8, 0x1007 | 0x20000);
        PutLe32(bytes, 28, uint32_t(levels.size() - 1));
    }
    return bytes;
}

// A PKM file of ETC1 blocks (rows of blocks).
inline Bytes WritePkm(uint16_t width, uint16_t height, const Bytes& blocks) {
    Bytes bytes = renderertest::MakePkm(width, height, width, height);
    bytes.resize(16);
    bytes.insert(bytes.end(), blocks.begin(), blocks.end());
    return bytes;
}

}  // namespace d3d9test
