#include "ZarnelKernel/Source/IO/Compression/GZipStream.h"

#include <zlib.h>

namespace ZK_NS {

#if !ZK_PRIVATE_COPY

namespace {

// Header flag bits (RFC 1952).
constexpr uint8_t kFlagHeaderCrc = 0x02;
constexpr uint8_t kFlagExtra = 0x04;
constexpr uint8_t kFlagName = 0x08;
constexpr uint8_t kFlagComment = 0x10;

constexpr uint32_t kFixedHeaderSize = 10;

// Skips a zero-terminated header field.
void SkipText(IStream& inner) {
    for (;;) {
        const int byte = inner.ReadByte();
        if (byte == 0 || byte == -1) return;
    }
}

}  // namespace

std::shared_ptr<IStream> GZipStream::Create(const std::shared_ptr<IStream>& inner, bool keepInnerOpen) {
    auto stream = std::make_shared<GZipStreamImpl>();
    if (!stream->InitializeGZip(inner, GZipStreamImpl::kDecompress, keepInnerOpen)) return nullptr;
    return stream;
}

bool GZipStreamImpl::InitializeGZip(const std::shared_ptr<IStream>& inner, int mode, bool keepInnerOpen) {
    if (!inner || mode == kCompress) return false;
    Reset(inner, mode, 3, keepInnerOpen);
    if (!ReadHeader()) return false;
    // The deflate data after the header is bare.
    return StartCodec(-MAX_WBITS);
}

bool GZipStreamImpl::ReadHeader() {
    IStream& inner = *m_Inner;
    uint8_t header[kFixedHeaderSize];
    if (inner.Read(header, kFixedHeaderSize) != kFixedHeaderSize) return false;
    // Magic 1F 8B and the deflate method; time, extra flags and system are
    // of no use here.
    if (header[0] != 0x1F || header[1] != 0x8B || header[2] != 0x08) return false;
    const uint8_t flags = header[3];
    if (flags & kFlagExtra) {
        uint8_t length[2];
        if (inner.Read(length, 2) != 2) return false;
        if (!inner.Seek(static_cast<int32_t>(length[0] | (length[1] << 8)), SeekCurrent)) return false;
    }
    if (flags & kFlagName) SkipText(inner);
    if (flags & kFlagComment) SkipText(inner);
    if (flags & kFlagHeaderCrc) {
        uint8_t crc[2];
        if (inner.Read(crc, 2) != 2) return false;
    }
    return true;
}

#endif

}  // namespace ZK_NS
