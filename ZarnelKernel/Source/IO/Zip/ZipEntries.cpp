#include "ZarnelKernel/Source/IO/Zip/ZipEntries.h"

#include "ZarnelKernel/Source/IO/Zip/ZipReader.h"

namespace ZK_NS {

#if ZK_PRIVATE_COPY

bool ListZipEntries(const std::shared_ptr<IStream>& stream, std::vector<ZipEntryInfo>& entries) {
    entries.clear();
    std::shared_ptr<zip_iterator_t> iterator;
    int result = zip_first_entry(stream, iterator);
    while (iterator && result == ZipOk) {
        ZipEntryInfo info;
        info.name = iterator->name;
        info.dataOffset = iterator->dataOffset;
        info.uncompressedSize = iterator->uncompressedSize;
        info.compressedSize = iterator->compressedSize;
        info.compressed = iterator->method != 0;
        entries.push_back(std::move(info));
        result = zip_next_entry(iterator);
    }
    return result == ZipOk;
}

#endif

}  // namespace ZK_NS
