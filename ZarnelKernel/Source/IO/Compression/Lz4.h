#pragma once
// Single-buffer LZ4 calls: fast and high-compression blocks (the engine
// texture container stores its payload with the latter) and their decoders.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>

namespace ZK_NS {

// Room a compressed block of length bytes may need: length + length / 255 + 16.
uint32_t Lz4CompressBound(uint32_t length);

// Compressed size, or -1 for a length of 0x0FFFFFFF or more. destination
// must hold Lz4CompressBound(length) bytes.
int Lz4Compress(const void* source, void* destination, uint32_t length);

// The same with the high-compression encoder; -1 for a length above
// 0x0FFFFFFE.
int Lz4CompressHC(const void* source, void* destination, uint32_t length);

// Decodes exactly decodedLength bytes and returns the number of source bytes
// consumed, or -1 for a decoded length of 0x0FFFFFFF or more. It trusts its
// input: give it only data the engine wrote itself in this run; anything
// read from a file or the network goes through Lz4DecompressSafe.
int Lz4Decompress(const void* source, void* destination, uint32_t decodedLength);

// Decodes one block of exactly sourceLength bytes into at most
// destinationCapacity bytes without reading or writing outside either
// buffer; the decoded length, or -1 for damaged data.
int Lz4DecompressSafe(const void* source, uint32_t sourceLength, void* destination, uint32_t destinationCapacity);

// The same for data whose decoded size is known: true only when the block
// decodes to exactly decodedLength bytes (a shorter or longer block, or a
// damaged one, is false; destination may then hold part of the data).
bool Lz4DecompressExact(const void* source, uint32_t sourceLength, void* destination, uint32_t decodedLength);

}  // namespace ZK_NS
