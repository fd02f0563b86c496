#pragma once
// Rebuilds the video and sequence parameter sets a BPG file leaves out, from
// its compact sequence header, as NAL units without start codes.

#include "ZarnelKernel/Source/Utilities/Image/BpgHeader.h"

#include <cstdint>
#include <vector>

namespace ZK_NS {
namespace Internal {

// HEVC chroma format of a coded plane set: 0 monochrome, 1 4:2:0, 2 4:2:2,
// 3 4:4:4.
int BpgChromaFormat(int pixelFormat);

std::vector<uint8_t> BuildBpgVideoParameterSet(int chromaFormat, int bitDepth);
std::vector<uint8_t> BuildBpgSequenceParameterSet(const BpgHevcHeader& header, int chromaFormat, int bitDepth,
                                                  uint32_t width, uint32_t height);

}  // namespace Internal
}  // namespace ZK_NS
