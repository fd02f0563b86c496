#pragma once
// The binary atlas descriptor (".zarnelatlas"): nested chunks, each with a
// 6-byte header (8-bit id, 8-bit version, 32-bit little-endian size that
// counts the header). ATLASDATA holds packs, a pack holds atlas textures,
// an atlas texture holds the textures packed into it.

#include <cstdint>

namespace zk {

enum EAtlasChunk : uint8_t {
    ATLASDATA_CHUNK = 1,
    ATLASPACK_CHUNK = 2,
    ATLASTEXTURE_CHUNK = 3,
    TEXTURE_CHUNK = 4,
};

constexpr uint8_t kAtlasDataVersion = 1;
constexpr uint8_t kAtlasPackVersion = 1;
constexpr uint8_t kAtlasTextureVersion = 1;
// Version 2 adds the uni size; version 1 is still read.
constexpr uint8_t kTextureVersion = 2;
constexpr uint32_t kAtlasChunkHeaderSize = 6;

}  // namespace zk
