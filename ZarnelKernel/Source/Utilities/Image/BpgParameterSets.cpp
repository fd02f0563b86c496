#include "ZarnelKernel/Source/Utilities/Image/BpgParameterSets.h"

namespace ZK_NS {
namespace Internal {
namespace {

enum : int { kNalVps = 32, kNalSps = 33 };

class BitWriter {
public:
    void Bits(uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) Bit((value >> i) & 1);
    }
    void Bit(uint32_t bit) {
        m_Current = static_cast<uint8_t>((m_Current << 1) | (bit & 1));
        if (++m_Used == 8) {
            m_Bytes.push_back(m_Current);
            m_Current = 0;
            m_Used = 0;
        }
    }
    void Flag(bool flag) { Bit(flag ? 1 : 0); }
    // Exp-Golomb coded unsigned number.
    void Ue(uint32_t value) {
        uint64_t coded = uint64_t(value) + 1;
        int length = 0;
        while ((coded >> length) > 1) ++length;
        Bits(0, length);
        for (int i = length; i >= 0; --i) Bit(static_cast<uint32_t>((coded >> i) & 1));
    }
    // rbsp_trailing_bits: a stop bit, then zeros up to the byte boundary.
    std::vector<uint8_t> Finish() {
        Bit(1);
        while (m_Used != 0) Bit(0);
        return m_Bytes;
    }

private:
    std::vector<uint8_t> m_Bytes;
    uint8_t m_Current = 0;
    int m_Used = 0;
};

// NAL unit = two-byte header (layer 0, temporal id 0) + payload with an
// emulation prevention byte after every two zero bytes that precede a byte
// of 0 to 3.
std::vector<uint8_t> MakeNalUnit(int type, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> nal = {static_cast<uint8_t>(type << 1), 1};
    int zeros = 0;
    for (uint8_t byte : payload) {
        if (zeros >= 2 && byte <= 3) {
            nal.push_back(3);
            zeros = 0;
        }
        nal.push_back(byte);
        zeros = byte == 0 ? zeros + 1 : 0;
    }
    return nal;
}

int ProfileIdc(int chromaFormat, int bitDepth) {
    if (chromaFormat == 1 && bitDepth == 8) return 1;   // Main
    if (chromaFormat == 1 && bitDepth <= 10) return 2;  // Main 10
    return 4;                                           // format range extensions
}

void WriteProfileTierLevel(BitWriter& w, int chromaFormat, int bitDepth) {
    int profile = ProfileIdc(chromaFormat, bitDepth);
    w.Bits(0, 2);   // profile space
    w.Flag(false);  // tier
    w.Bits(static_cast<uint32_t>(profile), 5);
    for (int j = 0; j < 32; ++j) w.Flag(j == profile);  // compatibility flags
    w.Flag(true);                                       // progressive source
    w.Flag(false);                                      // interlaced source
    w.Flag(false);                                      // non-packed constraint
    w.Flag(true);                                       // frame only
    w.Bits(0, 32);                                      // 43 reserved / constraint bits
    w.Bits(0, 11);
    w.Flag(false);   // reserved (inbld)
    w.Bits(186, 8);  // level 6.2: no size limit of ours to announce
}

}  // namespace

int BpgChromaFormat(int pixelFormat) {
    switch (pixelFormat) {
        case BpgPixelGray:
            return 0;
        case BpgPixel420:
        case BpgPixel420Video:
            return 1;
        case BpgPixel422:
        case BpgPixel422Video:
            return 2;
        default:
            return 3;
    }
}

std::vector<uint8_t> BuildBpgVideoParameterSet(int chromaFormat, int bitDepth) {
    BitWriter w;
    w.Bits(0, 4);        // vps id
    w.Bits(3, 2);        // base layer internal + available
    w.Bits(0, 6);        // max layers - 1
    w.Bits(0, 3);        // max sub-layers - 1
    w.Flag(true);        // temporal id nesting
    w.Bits(0xFFFF, 16);  // reserved
    WriteProfileTierLevel(w, chromaFormat, bitDepth);
    w.Flag(true);   // sub-layer ordering info present
    w.Ue(0);        // max dec pic buffering - 1
    w.Ue(0);        // max num reorder pics
    w.Ue(0);        // max latency increase + 1
    w.Bits(0, 6);   // max layer id
    w.Ue(0);        // num layer sets - 1
    w.Flag(false);  // timing info present
    w.Flag(false);  // extension
    return MakeNalUnit(kNalVps, w.Finish());
}

std::vector<uint8_t> BuildBpgSequenceParameterSet(const BpgHevcHeader& h, int chromaFormat, int bitDepth,
                                                  uint32_t width, uint32_t height) {
    // The coded size is a whole number of minimum coding blocks; the
    // conformance window crops it back as far as the chroma grid allows (the
    // caller crops the rest).
    uint32_t minCb = 1u << (h.log2MinLumaCodingBlockSizeMinus3 + 3);
    uint32_t codedWidth = (width + minCb - 1) / minCb * minCb;
    uint32_t codedHeight = (height + minCb - 1) / minCb * minCb;
    uint32_t subWidth = (chromaFormat == 1 || chromaFormat == 2) ? 2 : 1;
    uint32_t subHeight = chromaFormat == 1 ? 2 : 1;
    uint32_t cropRight = (codedWidth - width) / subWidth;
    uint32_t cropBottom = (codedHeight - height) / subHeight;

    BitWriter w;
    w.Bits(0, 4);  // vps id
    w.Bits(0, 3);  // max sub-layers - 1
    w.Flag(true);  // temporal id nesting
    WriteProfileTierLevel(w, chromaFormat, bitDepth);
    w.Ue(0);  // sps id
    w.Ue(static_cast<uint32_t>(chromaFormat));
    if (chromaFormat == 3) w.Flag(false);  // separate colour planes
    w.Ue(codedWidth);
    w.Ue(codedHeight);
    bool crop = cropRight != 0 || cropBottom != 0;
    w.Flag(crop);
    if (crop) {
        w.Ue(0);
        w.Ue(cropRight);
        w.Ue(0);
        w.Ue(cropBottom);
    }
    w.Ue(static_cast<uint32_t>(bitDepth - 8));  // luma
    w.Ue(static_cast<uint32_t>(bitDepth - 8));  // chroma
    w.Ue(4);                                    // log2 max picture order count lsb - 4
    w.Flag(true);                               // sub-layer ordering info present
    w.Ue(0);                                    // max dec pic buffering - 1
    w.Ue(0);                                    // max num reorder pics
    w.Ue(0);                                    // max latency increase + 1
    w.Ue(h.log2MinLumaCodingBlockSizeMinus3);
    w.Ue(h.log2DiffMaxMinLumaCodingBlockSize);
    w.Ue(h.log2MinTransformBlockSizeMinus2);
    w.Ue(h.log2DiffMaxMinTransformBlockSize);
    w.Ue(h.maxTransformHierarchyDepthIntra);  // inter: unused by an intra picture
    w.Ue(h.maxTransformHierarchyDepthIntra);
    w.Flag(false);  // scaling lists
    w.Flag(false);  // asymmetric motion partitions
    w.Flag(h.sampleAdaptiveOffset);
    w.Flag(h.pcmEnabled);
    if (h.pcmEnabled) {
        w.Bits(h.pcmSampleBitDepthLumaMinus1, 4);
        w.Bits(h.pcmSampleBitDepthChromaMinus1, 4);
        w.Ue(h.log2MinPcmLumaCodingBlockSizeMinus3);
        w.Ue(h.log2DiffMaxMinPcmLumaCodingBlockSize);
        w.Flag(h.pcmLoopFilterDisabled);
    }
    w.Ue(0);        // short-term reference picture sets
    w.Flag(false);  // long-term reference pictures
    w.Flag(false);  // temporal motion vector prediction
    w.Flag(h.strongIntraSmoothing);
    w.Flag(false);  // VUI
    w.Flag(h.spsExtensionPresent);
    if (h.spsExtensionPresent) {
        w.Flag(h.rangeExtension);
        w.Bits(h.extension7Bits, 7);
        if (h.rangeExtension) w.Bits(h.rangeExtensionFlags, 9);
    }
    return MakeNalUnit(kNalSps, w.Finish());
}

}  // namespace Internal
}  // namespace ZK_NS
