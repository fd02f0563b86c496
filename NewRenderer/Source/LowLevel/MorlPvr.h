#pragma once
// PVR textures: the reader (raw texels of the first surface's top level, or
// PVRTC decoded to R, G, B, A texels) and the size probe.

#include "NewRenderer/Source/LowLevel/TextureStreamReaders.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

// Pixel kinds 0-9: RGBA 4444, RGBA 5551, RGBA 8888, RGB 565, RGB 555,
// RGB 888, 8-bit intensity, 8-bit alpha and intensity, PVRTC 2 and 4 bits.
enum : int {
    kPvrKindRgba4444 = 0,
    kPvrKindRgba8888 = 2,
    kPvrKindIntensity8 = 6,
    kPvrKindPvrtc2 = 8,
    kPvrKindPvrtc4 = 9
};
int PvrBytesPerTexel(int kind);  // 0 for the PVRTC kinds

bool LoadPVRImpl(PVRRead& reader, int& width, int& height, int& kind, bool* hasAlpha, std::vector<uint8_t>& bytes,
                 bool decode, bool quiet);
bool LoadPVR(const std::shared_ptr<CGfxStream>& stream, int& width, int& height, int& kind, bool* hasAlpha,
             std::vector<uint8_t>& bytes, bool decode, bool quiet);
bool LoadPVRFile(const std::string& name, int& width, int& height, int& kind, bool* hasAlpha,
                 std::vector<uint8_t>& bytes, bool decode, bool quiet);

// Reads 52 bytes from the stream's position and puts the stream back.
bool ProbePvrSize(CGfxStream& stream, uint32_t& width, uint32_t& height);

}  // namespace zk
