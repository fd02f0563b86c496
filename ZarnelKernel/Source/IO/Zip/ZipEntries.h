#pragma once
// The list of a ZIP archive's entries, as the promotion library's archive
// class keeps it (private copy only).

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZK_NS {

#if ZK_PRIVATE_COPY

struct ZipEntryInfo {
    std::string name;  // as stored; validate before using it as a path
    uint32_t dataOffset = 0;
    uint32_t uncompressedSize = 0;
    uint32_t compressedSize = 0;
    bool compressed = false;  // every method but 0 (stored) is read as deflate
};

// Replaces entries with the archive's entries in central-directory order.
// True when the walk ended normally; on false the entries read before the
// failure stay in the vector.
bool ListZipEntries(const std::shared_ptr<IStream>& stream, std::vector<ZipEntryInfo>& entries);

#endif

}  // namespace ZK_NS
