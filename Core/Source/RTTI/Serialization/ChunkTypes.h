#pragma once
// Chunk types and limits of the chunk stream, shared by its saver, its
// loader and the code that writes chunks.

#include <cstdint>

namespace zk {

enum EChunkType : uint8_t {
    kChunkHierarchyNode = 2,  // one hierarchy object and its children (version 1)
    kChunkObject = 4,         // a reflected object's own record (version 2)
    kChunkHierarchyBody = 7,  // a hierarchy file's nodes (version 1)
    kChunkSaveGame = 8,       // a save game's content (version 0)
};

inline constexpr uint32_t kChunkStreamMagic = 0x12345678;
inline constexpr uint32_t kChunkStreamHeaderSize = 12;
inline constexpr uint32_t kMaxOpenChunks = 100;
inline constexpr uint32_t kShortChunkLimit = 0xFFFF;
inline constexpr uint32_t kLongChunkLimit = 0xFFFFFF;

// One open chunk.
struct SChunkEntry {
    uint8_t type = 0;
    uint8_t version = 0;
    bool shortForm = false;
    bool widenable = false;  // short form taken back for the long one when outgrown
    uint32_t size = 0;
    uint32_t headerPosition = 0;
};

inline uint8_t ChunkHeaderByte(uint8_t type, uint8_t version, bool shortForm) {
    return static_cast<uint8_t>((type & 0x0F) | ((version & 7) << 4) | (shortForm ? 0x80 : 0));
}

}  // namespace zk
