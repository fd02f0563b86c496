#pragma once
// The block-compressed stream format of saves and binary hierarchy files:
//
//   magic 0xC0AA5E55 (bytes 55 5E AA C0), block size (262,144 when written),
//   total uncompressed size, then blocks until the end of the stream, each
//   the compressed size c, the uncompressed size u (at most the block size)
//   and one LZ4 block of c bytes that decodes to exactly u bytes.
//
// All numbers are unsigned 32-bit little-endian. A stream that does not begin
// with the magic is not compressed and is copied through unchanged, so
// loaders read old uncompressed files and compressed ones through one call.
//
// Compressed input is never trusted: every block is decoded with bounds
// checks, its sizes must fit the block size and the declared total, the blocks
// must add up to the total, and memory grows with what really decodes rather
// than with what the header claims.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>

namespace ZK_NS {

inline constexpr uint32_t kCompressedStreamMagic = 0xC0AA5E55;
inline constexpr uint32_t kCompressedBlockSize = 262144;

// A new in-memory stream holding the source (from its current position)
// block-compressed, positioned at 0; empty on failure. A null name gives
// "Compressed <source name>".
std::shared_ptr<IStream> CompressStream(const std::shared_ptr<IStream>& source, const char* name);

// A new in-memory stream holding the source expanded (or copied when it is
// not compressed), positioned at 0; empty on failure. A null name gives
// "Decompressed <source name>".
std::shared_ptr<IStream> DecompressStream(const std::shared_ptr<IStream>& source, const char* name);

// Writes the header and blocks of the source's remaining bytes to the
// destination, then trims the destination to what was written and seeks it
// to 0. On failure the destination keeps what was written so far.
bool WriteCompressedBlocks(const std::shared_ptr<IStream>& source, const std::shared_ptr<IStream>& destination);

// Expands a block-compressed source into the destination (straight into its
// memory when it has one), or copies an uncompressed source; seeks the
// destination to 0 on success. On failure the destination keeps what was
// written so far.
bool ReadCompressedBlocks(const std::shared_ptr<IStream>& source, const std::shared_ptr<IStream>& destination);

}  // namespace ZK_NS
