// Picture entries of the player presentation: their sizes checked before
// anything is allocated, and their pixels decoded only when the data is one
// LZ4 block of exactly the picture's size.

#include "Core/Source/GameObjects/UserPresentation/PlayerPresentation.h"

#include "ZarnelKernel/Source/IO/Compression/Lz4.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <limits>

namespace zk {

namespace {
constexpr size_t kBytesPerPixel = 4;
}  // namespace

CXlivePlayerPresentation::PictureEntryPtr CXlivePlayerPresentation::MakePictureEntry(const std::string& textureName,
                                                                                     int32_t width, int32_t height,
                                                                                     std::vector<uint8_t> compressed) {
    auto entry = std::make_shared<SPictureEntry>();
    entry->textureName = textureName;
    entry->width = width;
    entry->height = height;
    entry->compressed = std::move(compressed);
    return entry;
}

size_t CXlivePlayerPresentation::GetDecodedSize(const SPictureEntry& entry) {
    if (entry.width < 1 || entry.height < 1 || entry.width > kMaxPictureSide || entry.height > kMaxPictureSide) {
        LogError(__FILE__, __LINE__, "zk::PlayerPresentation::GetDecodedSize", 1,
                 "PlayerPresentation: Picture \"%s\" has a size of %d x %d, outside 1 to %d; dropped.",
                 entry.textureName.c_str(), entry.width, entry.height, kMaxPictureSide);
        return 0;
    }
    const size_t width = size_t(entry.width);
    const size_t height = size_t(entry.height);
    // The bounds keep this far from the limits; the check keeps it so if
    // they ever grow.
    constexpr size_t kLimit = std::numeric_limits<uint32_t>::max();
    if (width > kLimit / height || width * height > kLimit / kBytesPerPixel) {
        LogError(__FILE__, __LINE__, "zk::PlayerPresentation::GetDecodedSize", 1,
                 "PlayerPresentation: Picture \"%s\" of %d x %d is too large; dropped.", entry.textureName.c_str(),
                 entry.width, entry.height);
        return 0;
    }
    return width * height * kBytesPerPixel;
}

bool CXlivePlayerPresentation::DecodePicture(const SPictureEntry& entry, std::vector<uint8_t>& pixels) {
    const size_t size = GetDecodedSize(entry);
    if (size == 0) return false;
    if (entry.compressed.size() > std::numeric_limits<uint32_t>::max()) {
        LogError(__FILE__, __LINE__, "zk::PlayerPresentation::DecodePicture", 1,
                 "PlayerPresentation: Picture \"%s\" has too much data; dropped.", entry.textureName.c_str());
        return false;
    }
    pixels.resize(size);
    if (!Lz4DecompressExact(entry.compressed.data(), uint32_t(entry.compressed.size()), pixels.data(),
                            uint32_t(size))) {
        LogError(__FILE__, __LINE__, "zk::PlayerPresentation::DecodePicture", 1,
                 "PlayerPresentation: Picture \"%s\" does not decode to %d x %d pixels; dropped.",
                 entry.textureName.c_str(), entry.width, entry.height);
        return false;
    }
    return true;
}

}  // namespace zk
