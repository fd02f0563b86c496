#include "ZarnelKernel/Source/IO/Zip/ZipReader.h"

#include <algorithm>
#include <limits>

namespace ZK_NS {

#if ZK_PRIVATE_COPY

namespace {

constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint32_t kCentralSignature = 0x02014B50;
constexpr uint32_t kLocalSignature = 0x04034B50;
constexpr uint32_t kEndSize = 22;
constexpr uint32_t kCentralSize = 46;
constexpr uint32_t kLocalSize = 30;
// The end record is searched in windows of 256 bytes from the end of the
// file, each 128 bytes before the last, so that a record is never split.
constexpr uint32_t kWindowSize = 256;
constexpr uint32_t kWindowStep = 128;
constexpr uint64_t kMaxPosition = std::numeric_limits<uint32_t>::max();

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

struct EndRecord {
    uint16_t disk = 0;
    uint16_t directoryDisk = 0;
    uint32_t directorySize = 0;
    uint32_t directoryOffset = 0;
};

// Checks one candidate of the window; ZipOk when it is the end record,
// ZipNotAnArchive to go on searching, ZipReadFailed to stop.
int CheckEndCandidate(zip_stream& source, const uint8_t* candidate, uint32_t windowStart, EndRecord& record) {
    if (U32(candidate) != kEndSignature) return ZipNotAnArchive;
    const uint16_t entries = U16(candidate + 10);
    const uint32_t directorySize = U32(candidate + 12);
    const uint32_t directoryOffset = U32(candidate + 16);
    // Both zero is an empty archive, which has nothing to list either.
    if ((entries == 0) != (directorySize == 0) || entries == 0) return ZipNotAnArchive;
    if (uint64_t{directoryOffset} + directorySize <= windowStart) return ZipNotAnArchive;
    if (!source.seek(directoryOffset)) return ZipReadFailed;
    uint8_t central[kCentralSize];
    if (source.read(central, kCentralSize) != kCentralSize) return ZipReadFailed;
    if (U32(central) != kCentralSignature) return ZipNotAnArchive;
    record.disk = U16(candidate + 4);
    record.directoryDisk = U16(candidate + 6);
    record.directorySize = directorySize;
    record.directoryOffset = directoryOffset;
    return ZipOk;
}

int FindEndRecord(zip_stream& source, EndRecord& record) {
    const uint32_t size = source.size();
    if (size < kEndSize) return ZipNotAnArchive;
    const uint32_t window = std::min(size, kWindowSize);
    uint32_t windowStart = size - window;
    if (!source.seek(windowStart)) return ZipReadFailed;
    uint8_t buffer[kWindowSize];
    for (;;) {
        if (source.read(buffer, window) != window) return ZipReadFailed;
        for (uint32_t i = 1; i + kEndSize <= window; ++i) {
            if (buffer[i] != 'P') continue;
            const int result = CheckEndCandidate(source, buffer + i, windowStart, record);
            if (result != ZipNotAnArchive) return result;
        }
        if (windowStart == 0) return ZipNotAnArchive;
        windowStart = windowStart > kWindowStep ? windowStart - kWindowStep : 0;
        if (!source.seek(windowStart)) return ZipReadFailed;
    }
}

// Reads the central header at iterator.next and the local header it points
// to; the iterator changes only on success.
int ReadEntry(zip_iterator_t& iterator, zip_stream& source) {
    uint8_t central[kCentralSize];
    if (!source.seek(iterator.next) || source.read(central, kCentralSize) != kCentralSize) return ZipReadFailed;
    if (U32(central) != kCentralSignature) return ZipNotAnArchive;
    const uint16_t method = U16(central + 10);
    const uint32_t compressedSize = U32(central + 20);
    const uint32_t uncompressedSize = U32(central + 24);
    const uint16_t nameLength = U16(central + 28);
    const uint16_t extraLength = U16(central + 30);
    const uint16_t commentLength = U16(central + 32);
    const uint32_t localOffset = U32(central + 42);
    std::string name(nameLength, '\0');
    if (nameLength > 0 && source.read(name.data(), nameLength) != nameLength) return ZipReadFailed;

    uint8_t local[kLocalSize];
    if (!source.seek(localOffset) || source.read(local, kLocalSize) != kLocalSize) return ZipReadFailed;
    if (U32(local) != kLocalSignature) return ZipNotAnArchive;
    const uint64_t dataOffset = uint64_t{localOffset} + kLocalSize + U16(local + 26) + U16(local + 28);
    // Data that would lie outside the archive cannot be read by any window.
    if (dataOffset + compressedSize > source.size()) return ZipReadFailed;

    iterator.dataOffset = static_cast<uint32_t>(dataOffset);
    iterator.uncompressedSize = uncompressedSize;
    iterator.name = std::move(name);
    iterator.method = method;
    iterator.compressedSize = compressedSize;
    const uint64_t next = uint64_t{iterator.next} + kCentralSize + nameLength + extraLength + commentLength;
    iterator.next = static_cast<uint32_t>(std::min(next, kMaxPosition));
    return ZipOk;
}

}  // namespace

bool zip_stream_istream::seek(uint32_t position) {
    // Stream offsets are signed 32-bit.
    if (position > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return false;
    return m_Stream->Seek(static_cast<int32_t>(position), SeekBegin);
}

int zip_first_entry(const std::shared_ptr<IStream>& stream, std::shared_ptr<zip_iterator_t>& out) {
    out.reset();
    if (!stream) return ZipReadFailed;
    zip_stream_istream source(stream.get());
    EndRecord record;
    const int found = FindEndRecord(source, record);
    if (found != ZipOk) return found;
    if (record.disk != 0 || record.directoryDisk != 0) return ZipMultiDisk;

    auto iterator = std::make_shared<zip_iterator_t>();
    iterator->next = record.directoryOffset;
    iterator->end =
        static_cast<uint32_t>(std::min(uint64_t{record.directoryOffset} + record.directorySize, kMaxPosition));
    const int result = ReadEntry(*iterator, source);
    if (result != ZipOk) return result;
    iterator->source.reset(source.clone());
    out = std::move(iterator);
    return ZipOk;
}

int zip_next_entry(std::shared_ptr<zip_iterator_t>& iterator) {
    if (!iterator) return ZipNoIterator;
    int result = ZipOk;
    if (iterator->next < iterator->end) {
        result = ReadEntry(*iterator, *iterator->source);
        if (result == ZipOk) return ZipOk;
    }
    // The walk is over, normally or not.
    iterator->source.reset();
    iterator.reset();
    return result;
}

#endif

}  // namespace ZK_NS
