#pragma once
// Reader of the BPG container: a fixed start (magic, pixel format, alpha,
// bit depth, colour space, flags, size), optional extension data, one compact
// HEVC sequence header per coded plane set (alpha first when there is one) and
// the HEVC picture data whose video and sequence parameter sets were left out.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstddef>
#include <cstdint>

namespace ZK_NS {
namespace Internal {

// Everything the fixed start holds fits in this many bytes.
inline constexpr size_t kBpgHeaderStartSize = 16;
inline constexpr uint32_t kBpgMagic = 0x425047FB;  // "BPG\xFB"

enum BpgPixelFormat : int {
    BpgPixelGray = 0,
    BpgPixel420 = 1,  // chroma sited as in JPEG
    BpgPixel422 = 2,  // chroma sited as in JPEG
    BpgPixel444 = 3,
    BpgPixel420Video = 4,  // chroma sited as in MPEG-2
    BpgPixel422Video = 5,
};

enum BpgColorSpace : int {
    BpgColorYCbCr = 0,  // BT.601 matrix
    BpgColorRgb = 1,    // planes hold G, B, R
    BpgColorYCgCo = 2,
    BpgColorYCbCrBt709 = 3,
    BpgColorYCbCrBt2020 = 4,
};

struct BpgHeaderStart {
    int pixelFormat = 0;
    bool alpha1 = false;  // an alpha plane (premultiplied when alpha2 is set too)
    bool alpha2 = false;  // without alpha1: a fourth, non-alpha (CMYK) plane
    int bitDepth = 8;
    int colorSpace = 0;
    bool extensionPresent = false;
    bool limitedRange = false;
    bool animation = false;
    uint32_t width = 0;
    uint32_t height = 0;

    bool HasAlphaPlane() const { return alpha1; }
    bool HasFourthPlane() const { return alpha1 || alpha2; }
    bool IsCmyk() const { return !alpha1 && alpha2; }
};

// The sequence header fields an intra picture depends on; everything else of
// the sequence parameter set has fixed values.
struct BpgHevcHeader {
    uint32_t log2MinLumaCodingBlockSizeMinus3 = 0;
    uint32_t log2DiffMaxMinLumaCodingBlockSize = 0;
    uint32_t log2MinTransformBlockSizeMinus2 = 0;
    uint32_t log2DiffMaxMinTransformBlockSize = 0;
    uint32_t maxTransformHierarchyDepthIntra = 0;
    bool sampleAdaptiveOffset = false;
    bool pcmEnabled = false;
    uint32_t pcmSampleBitDepthLumaMinus1 = 0;
    uint32_t pcmSampleBitDepthChromaMinus1 = 0;
    uint32_t log2MinPcmLumaCodingBlockSizeMinus3 = 0;
    uint32_t log2DiffMaxMinPcmLumaCodingBlockSize = 0;
    bool pcmLoopFilterDisabled = false;
    bool strongIntraSmoothing = false;
    bool spsExtensionPresent = false;
    bool rangeExtension = false;
    uint32_t extension7Bits = 0;
    uint32_t rangeExtensionFlags = 0;  // nine flags, first one in bit 8
};

struct BpgFile {
    BpgHeaderStart start;
    BpgHevcHeader alphaHeader;  // valid when start.HasFourthPlane()
    BpgHevcHeader colorHeader;
    const uint8_t* pictureData = nullptr;
    size_t pictureDataSize = 0;
};

// Reads the fixed start from the first bytes of a file (16 are enough).
bool ReadBpgHeaderStart(const uint8_t* data, size_t size, BpgHeaderStart& start);

// Reads the whole container; pictureData points into `data`.
bool ReadBpgFile(const uint8_t* data, size_t size, BpgFile& file);

}  // namespace Internal
}  // namespace ZK_NS
