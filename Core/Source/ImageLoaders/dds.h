#pragma once
// DDS pictures (32-bit A8R8G8B8 or DXT1/3/5 blocks) to A, R, G, B pixels;
// the largest level only.

#include "Core/Source/ImageLoaders/ImageData.h"

#include <cstdint>
#include <memory>

namespace zk {

class IStreamReader;

namespace DDS {
std::shared_ptr<SImageData> Load(const std::shared_ptr<IStreamReader>& reader);
// Decodes one DXT1, DXT3 or DXT5 block (fourCC 1, 3 or 5) into 16 texels A,
// R, G, B, row by row.
void DecodeBlock(int dxt, const uint8_t* block, uint8_t texels[16][4]);
}  // namespace DDS

}  // namespace zk
