#pragma once
// The engine's reader of binary skeleton exports (".skel"): the whole file
// in memory, read as a byte span that fails on any read past its end, into
// the skeletal layer's skeleton data with every length scaled by the load
// scale.

#include "Core/Source/Libraries/spine/SkelAtlas.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zk::skel {

class CSkeletonData;
struct SLoadContext;

// The host's file hook the reader (and the engine's atlas loads) read
// through; nothing set: no file reads.
void SetFileReader(TFileReader reader);
const TFileReader& GetFileReader();

// Skeleton files above this many bytes are refused.
inline constexpr size_t kMaxSkeletonFileBytes = 64u << 20;

class SkeletonBinaryReader {
public:
    // Reads the file through the file hook; on failure sets the carrier's
    // error text and answers nothing.
    static std::unique_ptr<CSkeletonData> ReadSkeletonDataFile(SLoadContext& context, std::string_view path);
    // Answers nothing on malformed data, with the reason and the byte offset
    // in the carrier's error text.
    static std::unique_ptr<CSkeletonData> ReadSkeletonData(SLoadContext& context, std::span<const uint8_t> bytes);
};

}  // namespace zk::skel
