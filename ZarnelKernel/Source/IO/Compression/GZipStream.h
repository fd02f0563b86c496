#pragma once
// Decodes gzip files while they are read (engine copy only). The header is
// read and checked when the stream is made; the trailer (CRC-32 and size)
// after the compressed data is not checked. Damaged or cut-short data is
// reported as by the deflate stream (GetDecodeError, CopyTo false).

#include "ZarnelKernel/Source/IO/Compression/DeflateStream.h"

#include <memory>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY

class GZipStream {
public:
    // Empty when inner does not begin with a valid gzip header or the codec
    // cannot start. Unless keepInnerOpen, destroying the stream closes inner.
    static std::shared_ptr<IStream> Create(const std::shared_ptr<IStream>& inner, bool keepInnerOpen);
};

class GZipStreamImpl : public DeflateStreamImpl {
public:
    // Reads the header from inner; mode must be non-zero (decompress).
    bool InitializeGZip(const std::shared_ptr<IStream>& inner, int mode, bool keepInnerOpen);

private:
    bool ReadHeader();
};

#endif

}  // namespace ZK_NS
