#pragma once
// ETC1 textures in PKM files: the reader (decoding to R, G, B, A texels or
// handing out the raw blocks) and the size probe.

#include "NewRenderer/Source/LowLevel/TextureStreamReaders.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

// format: 0 decoded texels, 1 raw ETC1 blocks. quiet keeps failures out of
// the log.
bool LoadETCImpl(ETCRead& reader, int& width, int& height, int& format, bool* hasAlpha, std::vector<uint8_t>& bytes,
                 bool decode, bool quiet);
bool LoadETC(const std::shared_ptr<CGfxStream>& stream, int& width, int& height, int& format, bool* hasAlpha,
             std::vector<uint8_t>& bytes, bool decode, bool quiet);
bool LoadETCFile(const std::string& name, int& width, int& height, int& format, bool* hasAlpha,
                 std::vector<uint8_t>& bytes, bool decode, bool quiet);

// From the stream's position, which is put back afterwards.
bool ProbePkmSize(CGfxStream& stream, uint32_t& width, uint32_t& height);

}  // namespace zk
