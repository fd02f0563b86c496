// Fuzz target: the private copy's zip reader on arbitrary archives, then
// every listed entry read as the promotion library reads it (a window over
// the archive, behind a raw deflate stream when compressed).
#include "ZarnelKernel/Source/IO/Compression/DeflateStream.h"
#include "ZarnelKernel/Source/IO/Compression/RangeStream.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Zip/ZipEntries.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 20) return 0;
    auto archive = zkprv::MemoryStream::Create(data, static_cast<uint32_t>(size), false, false, "fuzz.zip");
    std::vector<zkprv::ZipEntryInfo> entries;
    zkprv::ListZipEntries(archive, entries);

    zkprv::Mutex lock;
    uint8_t buffer[4096];
    size_t opened = 0;
    for (const auto& entry : entries) {
        // Listed data always lies inside the archive.
        if (uint64_t{entry.dataOffset} + entry.compressedSize > size) __builtin_trap();
        if (++opened > 32) break;
        archive->Seek(0, zkprv::SeekBegin);
        std::shared_ptr<zkprv::IStream> stream =
            zkprv::RangeStream::Create(archive, entry.dataOffset, entry.compressedSize, &lock, true);
        if (stream && entry.compressed) stream = zkprv::DeflateStream::Create(stream, false);
        if (!stream) continue;
        // Bounded: a small archive may still expand a lot.
        for (size_t total = 0; total < (1u << 22);) {
            const uint32_t got = stream->Read(buffer, sizeof buffer);
            if (got == 0) break;
            total += got;
        }
    }
    return 0;
}
