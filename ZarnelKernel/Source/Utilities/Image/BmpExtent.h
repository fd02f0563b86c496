#pragma once
// What a bitmap's headers say it occupies, against what its file holds.
// stb_image reads the bytes a file lacks as zeros, so a bitmap cut short
// would otherwise decode into a whole picture of nothing.

#include "ZarnelKernel/Source/Utilities/Image/ImageIo.h"

namespace ZK_NS {
namespace Internal {

// False, with a log line naming `picture` ("Picture NAME" or "A picture"),
// when the headers stb_image reads run past the end of the file, or when
// the uncompressed rows they describe do. Run-length pictures pass after
// their headers: their size is not known before decoding. Headers of a kind
// stb_image does not read pass too, for it to refuse. Leaves the source at
// its start.
bool BmpHeldByFile(const ImageIo& source, const char* picture);

}  // namespace Internal
}  // namespace ZK_NS
