#include "Audio/Source/Audio2/AlacDecoder.h"

#include <algorithm>
#include <cstring>

namespace zk {
namespace {

constexpr int kQbShift = 9;
constexpr uint32_t kQb = 1u << kQbShift;
constexpr int kMmulShift = 2;
constexpr int kMdenShift = kQbShift - kMmulShift - 1;
constexpr uint32_t kMoff = 1u << (kMdenShift - 2);
constexpr int kBitOff = 24;
constexpr uint32_t kMaxPrefix = 9;
constexpr uint32_t kRunEscapeBits = 16;
constexpr uint32_t kMeanClamp = 0xffff;

enum ElementTag : uint32_t { kSce = 0, kCpe = 1, kCce = 2, kLfe = 3, kDse = 4, kPce = 5, kFil = 6, kEnd = 7 };

uint32_t ReadBig32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

uint32_t LeadingZeros(uint32_t value) { return value ? static_cast<uint32_t>(__builtin_clz(value)) : 32; }

// Bits of one packet, most significant first. Reads past the end give zero
// bits and mark the reader overrun, which fails the packet.
class BitReader {
public:
    BitReader(const uint8_t* data, uint32_t bytes) : m_Data(data), m_Bits(uint64_t(bytes) * 8) {}

    // The 32 bits from the position on, without moving.
    uint32_t Peek32() const {
        uint32_t value = 0;
        for (int i = 0; i < 5; ++i) {
            const uint64_t byte = (m_Position >> 3) + i;
            const uint64_t b = byte < m_Bits / 8 ? m_Data[byte] : 0;
            const int shift = 32 - 8 * (i + 1) + int(m_Position & 7);
            value |= shift >= 0 ? uint32_t(b << shift) : uint32_t(b >> -shift);
        }
        return value;
    }
    uint32_t Read(uint32_t count) {
        if (count == 0) return 0;
        const uint32_t value = Peek32() >> (32 - count);
        Advance(count);
        return value;
    }
    void Advance(uint64_t count) {
        m_Position += count;
        if (m_Position > m_Bits) m_Overrun = true;
    }
    void ByteAlign() { Advance((8 - (m_Position & 7)) & 7); }
    bool Overrun() const { return m_Overrun; }
    bool AtEnd() const { return m_Position >= m_Bits; }
    uint64_t Position() const { return m_Position; }
    void SetPosition(uint64_t position) { m_Position = position; }

private:
    const uint8_t* m_Data;
    uint64_t m_Bits;
    uint64_t m_Position = 0;
    bool m_Overrun = false;
};

// One residue: a Rice code whose prefix of 9 or more ones escapes to a raw
// value of maxBits bits.
uint32_t ReadResidue(BitReader& bits, uint32_t m, uint32_t k, uint32_t maxBits) {
    const uint32_t stream = bits.Peek32();
    uint32_t prefix = LeadingZeros(~stream);
    if (prefix >= kMaxPrefix) {
        bits.Advance(kMaxPrefix);
        return bits.Read(maxBits);
    }
    bits.Advance(prefix + 1);
    if (k == 1) return prefix;
    const uint32_t v = bits.Peek32() >> (32 - k);
    if (v >= 2) {
        bits.Advance(k);
        return prefix * m + v - 1;
    }
    bits.Advance(k - 1);
    return prefix * m;
}

// A run length of zero residues (16-bit raw escape).
uint32_t ReadRun(BitReader& bits, uint32_t m, uint32_t k) {
    const uint32_t stream = bits.Peek32();
    uint32_t prefix = LeadingZeros(~stream);
    if (prefix >= kMaxPrefix) {
        bits.Advance(kMaxPrefix);
        return bits.Read(kRunEscapeBits);
    }
    bits.Advance(prefix + 1);
    if (k == 0) return prefix * m;
    const uint32_t v = bits.Peek32() >> (32 - k);
    bits.Advance(k);
    uint32_t result = prefix * m + v - 1;
    if (v < 2) {
        result -= (v - 1);
        bits.SetPosition(bits.Position() - 1);
    }
    return result;
}

struct GolombParams {
    uint32_t mb0, pb, kb, wb, maxRun;
};

bool DecodeResidues(BitReader& bits, const GolombParams& params, int32_t* out, uint32_t count, uint32_t maxBits) {
    uint32_t mb = params.mb0;
    uint32_t zmode = 0;
    uint32_t c = 0;
    while (c < count) {
        if (bits.AtEnd()) return false;
        uint32_t m = mb >> kQbShift;
        uint32_t k = 31 - LeadingZeros(m + 3);
        if (k > params.kb) k = params.kb;
        if (k == 0) k = 1;
        m = (1u << k) - 1;
        const uint32_t n = ReadResidue(bits, m, k, maxBits);
        const uint32_t decoded = n + zmode;
        const int32_t magnitude = static_cast<int32_t>((decoded + 1) >> 1);
        out[c++] = (decoded & 1) ? -magnitude : magnitude;
        mb = params.pb * (n + zmode) + mb - ((params.pb * mb) >> kQbShift);
        if (n > kMeanClamp) mb = kMeanClamp;
        zmode = 0;
        if ((mb << kMmulShift) < kQb && c < count) {
            zmode = 1;
            const int32_t kRun = int32_t(LeadingZeros(mb)) - kBitOff + int32_t((mb + kMoff) >> kMdenShift);
            if (kRun < 0 || kRun > 31) return false;
            const uint32_t mz = ((1u << kRun) - 1) & params.wb;
            const uint32_t run = ReadRun(bits, mz, static_cast<uint32_t>(kRun));
            if (run > count - c) return false;
            for (uint32_t j = 0; j < run; ++j) out[c++] = 0;
            if (run >= 65535) zmode = 0;
            mb = 0;
        }
        if (bits.Overrun()) return false;
    }
    return true;
}

bool IsSupportedDepth(uint32_t bitDepth) {
    return bitDepth == 16 || bitDepth == 20 || bitDepth == 24 || bitDepth == 32;
}

int32_t SignOf(int32_t value) { return (value > 0) - (value < 0); }

int32_t SignExtend(int64_t value, uint32_t bits) {
    const uint32_t shift = 32 - bits;
    return static_cast<int32_t>(static_cast<uint32_t>(value) << shift) >> shift;
}

// Undoes the adaptive prediction: residues in, samples out.
void Unpredict(const int32_t* residues, int32_t* out, uint32_t count, int16_t* coefs, uint32_t order, uint32_t chanBits,
               uint32_t denShift) {
    if (count == 0) return;
    out[0] = residues[0];
    if (order == 0) {
        for (uint32_t j = 1; j < count; ++j) out[j] = residues[j];
        return;
    }
    if (order == 31) {
        for (uint32_t j = 1; j < count; ++j) out[j] = SignExtend(int64_t(residues[j]) + out[j - 1], chanBits);
        return;
    }
    const int64_t denHalf = denShift ? int64_t(1) << (denShift - 1) : 0;
    for (uint32_t j = 1; j <= order && j < count; ++j) out[j] = SignExtend(int64_t(residues[j]) + out[j - 1], chanBits);
    const uint32_t lim = order + 1;
    for (uint32_t j = lim; j < count; ++j) {
        const int32_t* pout = out + j - 1;
        const int32_t top = out[j - lim];
        int64_t sum = 0;
        for (uint32_t k = 0; k < order; ++k) sum += int64_t(coefs[k]) * (int64_t(pout[-int32_t(k)]) - top);
        int32_t del = residues[j];
        int64_t del0 = del;
        const int32_t sg = SignOf(del);
        out[j] = SignExtend(int64_t(del) + top + ((sum + denHalf) >> denShift), chanBits);
        if (sg > 0) {
            for (int32_t k = int32_t(order) - 1; k >= 0; --k) {
                const int64_t dd = int64_t(top) - pout[-k];
                const int32_t sgn = (dd > 0) - (dd < 0);
                coefs[k] = static_cast<int16_t>(coefs[k] - sgn);
                del0 -= int64_t(order - k) * ((sgn * dd) >> denShift);
                if (del0 <= 0) break;
            }
        } else if (sg < 0) {
            for (int32_t k = int32_t(order) - 1; k >= 0; --k) {
                const int64_t dd = int64_t(top) - pout[-k];
                const int32_t sgn = (dd > 0) - (dd < 0);
                coefs[k] = static_cast<int16_t>(coefs[k] + sgn);
                del0 -= int64_t(order - k) * ((-sgn * dd) >> denShift);
                if (del0 >= 0) break;
            }
        }
    }
}

struct ChannelParams {
    uint32_t mode = 0, denShift = 0, pbFactor = 0, order = 0;
    int16_t coefs[32] = {};
};

void ReadChannelParams(BitReader& bits, ChannelParams& p) {
    uint32_t byte = bits.Read(8);
    p.mode = byte >> 4;
    p.denShift = byte & 0xf;
    byte = bits.Read(8);
    p.pbFactor = byte >> 5;
    p.order = byte & 0x1f;
    for (uint32_t i = 0; i < p.order; ++i) p.coefs[i] = static_cast<int16_t>(bits.Read(16));
}

bool DecodeChannel(BitReader& bits, const SAlacConfig& config, ChannelParams& p, int32_t* residues, int32_t* out,
                   uint32_t count, uint32_t chanBits) {
    GolombParams params{config.mb, (uint32_t(config.pb) * p.pbFactor) / 4, config.kb, (1u << config.kb) - 1,
                        config.maxRun};
    if (!DecodeResidues(bits, params, residues, count, chanBits)) return false;
    if (p.mode == 0) {
        Unpredict(residues, out, count, p.coefs, p.order, chanBits, p.denShift);
    } else {
        // The residues were predicted twice: first undo the first-order pass.
        Unpredict(residues, residues, count, nullptr, 31, chanBits, 0);
        Unpredict(residues, out, count, p.coefs, p.order, chanBits, p.denShift);
    }
    return true;
}

// One packet's elements in turn: each audio element (one channel, or a pair)
// is decoded into the scratch memory and written to its place among the
// interleaved output channels; data and fill elements are stepped over.
class PacketDecoder {
public:
    PacketDecoder(const SAlacConfig& config, const uint8_t* packet, uint32_t packetBytes, uint8_t* output,
                  uint32_t framesPerPacket, uint32_t channels, uint8_t* scratch)
        : m_Config(config),
          m_Bits(packet, packetBytes),
          m_Output(output),
          m_FramesPerPacket(framesPerPacket),
          m_Channels(channels),
          m_SampleBytes(ALACDecoder::BytesPerSample(config.bitDepth)),
          m_Justify(m_SampleBytes * 8 - config.bitDepth),
          m_MixU(reinterpret_cast<int32_t*>(scratch)),
          m_MixV(m_MixU + config.frameLength),
          m_Residues(m_MixV + config.frameLength),
          m_LowBytes(reinterpret_cast<uint16_t*>(m_Residues)),
          m_NumSamples(std::min(framesPerPacket, config.frameLength)) {}

    // False for a damaged packet or one with too few channels.
    bool Run(uint32_t& framesDecoded) {
        for (;;) {
            if (m_Bits.AtEnd()) return false;
            const uint32_t tag = m_Bits.Read(3);
            if (tag == kSce || tag == kLfe || tag == kCpe) {
                if (!DecodeAudioElement(tag == kCpe ? 2 : 1)) return false;
            } else if (tag == kDse) {
                SkipData();
            } else if (tag == kFil) {
                SkipFill();
            } else if (tag == kEnd) {
                m_Bits.ByteAlign();
                break;
            } else {
                return false;  // coupling and program elements are not used by the format
            }
            if (m_Bits.Overrun()) return false;
            if (m_ChannelIndex >= m_Channels) break;
        }
        if (m_ChannelIndex < m_Channels) return false;
        framesDecoded = m_NumSamples;
        return true;
    }

private:
    // What an audio element's header says of its samples.
    struct SElement {
        uint32_t channels = 1;
        uint32_t shift = 0;
        uint32_t mixBits = 0;
        int32_t mixRes = 0;
    };

    bool DecodeAudioElement(uint32_t elementChannels) {
        if (m_ChannelIndex + elementChannels > m_Channels) return false;
        m_Bits.Read(4);   // element instance
        m_Bits.Read(12);  // unused
        const uint32_t header = m_Bits.Read(4);
        const bool partialFrame = header >> 3;
        const uint32_t bytesShifted = (header >> 1) & 3;
        const bool escape = header & 1;
        if (partialFrame) {
            m_NumSamples = m_Bits.Read(16) << 16;
            m_NumSamples |= m_Bits.Read(16);
            if (m_NumSamples > m_Config.frameLength || m_NumSamples > m_FramesPerPacket) return false;
        }
        SElement element;
        element.channels = elementChannels;
        if (!escape) {
            if (!ReadPredicted(element, bytesShifted)) return false;
        } else {
            ReadUncompressed(elementChannels);
        }
        if (m_Bits.Overrun()) return false;
        WriteElement(element);
        m_ChannelIndex += elementChannels;
        return true;
    }

    bool ReadPredicted(SElement& element, uint32_t bytesShifted) {
        // Samples deeper than the predictor takes lose their low bytes to a
        // plain block in front of the residues.
        const uint32_t bitDepth = m_Config.bitDepth;
        const uint32_t elementChannels = element.channels;
        const uint32_t shift = element.shift = bytesShifted * 8;
        if (shift > 16 || shift >= bitDepth) return false;
        const uint32_t chanBits = bitDepth - shift + (elementChannels - 1);
        if (chanBits > 32) return false;
        element.mixBits = m_Bits.Read(8);
        element.mixRes = static_cast<int8_t>(m_Bits.Read(8));
        ChannelParams u, v;
        ReadChannelParams(m_Bits, u);
        if (elementChannels == 2) ReadChannelParams(m_Bits, v);
        if (m_Bits.Overrun()) return false;
        BitReader lowBits = m_Bits;
        m_Bits.Advance(uint64_t(shift) * elementChannels * m_NumSamples);
        if (m_Bits.Overrun()) return false;
        if (!DecodeChannel(m_Bits, m_Config, u, m_Residues, m_MixU, m_NumSamples, chanBits)) return false;
        if (elementChannels == 2 && !DecodeChannel(m_Bits, m_Config, v, m_Residues, m_MixV, m_NumSamples, chanBits))
            return false;
        // The low bytes take the residues' place once both channels are
        // decoded: two 16-bit values a frame.
        if (shift != 0)
            for (uint32_t i = 0; i < m_NumSamples * elementChannels; ++i)
                m_LowBytes[i] = static_cast<uint16_t>(lowBits.Read(shift));
        return true;
    }

    // Uncompressed: every sample whole, channels interleaved.
    void ReadUncompressed(uint32_t elementChannels) {
        const uint32_t bitDepth = m_Config.bitDepth;
        for (uint32_t i = 0; i < m_NumSamples; ++i) {
            m_MixU[i] = SignExtend(m_Bits.Read(bitDepth), bitDepth);
            if (elementChannels == 2) m_MixV[i] = SignExtend(m_Bits.Read(bitDepth), bitDepth);
        }
    }

    void WriteElement(const SElement& element) {
        const uint32_t stride = m_Channels * m_SampleBytes;
        const uint32_t shift = element.shift;
        uint8_t* out = m_Output + m_ChannelIndex * m_SampleBytes;
        const auto low = [&](uint32_t i) -> uint16_t { return shift ? m_LowBytes[i] : 0; };
        if (element.channels == 1) {
            for (uint32_t i = 0; i < m_NumSamples; ++i) Put(out + i * stride, m_MixU[i], shift, low(i));
            return;
        }
        const bool mixed = element.mixRes != 0 && element.mixBits < 32;
        for (uint32_t i = 0; i < m_NumSamples; ++i) {
            int64_t l = m_MixU[i];
            int64_t r = m_MixV[i];
            if (mixed) {
                l = int64_t(m_MixU[i]) + m_MixV[i] - ((int64_t(element.mixRes) * m_MixV[i]) >> element.mixBits);
                r = l - m_MixV[i];
            }
            Put(out + i * stride, l, shift, low(2 * i));
            Put(out + i * stride + m_SampleBytes, r, shift, low(2 * i + 1));
        }
    }

    // 20-bit samples sit in the top bits of their three bytes.
    void Put(uint8_t* at, int64_t predicted, uint32_t shift, uint16_t low) const {
        const uint32_t value = ((static_cast<uint32_t>(predicted) << shift) | low) << m_Justify;
        for (uint32_t b = 0; b < m_SampleBytes; ++b) at[b] = static_cast<uint8_t>(value >> (8 * b));
    }

    void SkipData() {
        m_Bits.Read(4);
        const bool align = m_Bits.Read(1);
        uint32_t count = m_Bits.Read(8);
        if (count == 255) count += m_Bits.Read(8);
        if (align) m_Bits.ByteAlign();
        m_Bits.Advance(uint64_t(count) * 8);
    }

    void SkipFill() {
        uint32_t count = m_Bits.Read(4);
        if (count == 15) count += m_Bits.Read(8) - 1;
        m_Bits.Advance(uint64_t(count) * 8);
    }

    const SAlacConfig& m_Config;
    BitReader m_Bits;
    uint8_t* m_Output;
    uint32_t m_FramesPerPacket;
    uint32_t m_Channels;
    uint32_t m_SampleBytes;
    uint32_t m_Justify;
    int32_t* m_MixU;
    int32_t* m_MixV;
    int32_t* m_Residues;
    uint16_t* m_LowBytes;
    uint32_t m_NumSamples;
    uint32_t m_ChannelIndex = 0;
};

}  // namespace

bool ParseAlacConfig(const uint8_t* cookie, uint32_t size, SAlacConfig& config) {
    if (!cookie) return false;
    if (size >= 12 && std::memcmp(cookie + 4, "frma", 4) == 0) {
        cookie += 12;
        size -= 12;
    }
    if (size >= 12 && std::memcmp(cookie + 4, "alac", 4) == 0) {
        cookie += 12;
        size -= 12;
    }
    if (size < 24) return false;
    SAlacConfig read;
    read.frameLength = ReadBig32(cookie);
    read.compatibleVersion = cookie[4];
    read.bitDepth = cookie[5];
    read.pb = cookie[6];
    read.mb = cookie[7];
    read.kb = cookie[8];
    read.numChannels = cookie[9];
    read.maxRun = static_cast<uint16_t>(cookie[10] << 8 | cookie[11]);
    read.maxFrameBytes = ReadBig32(cookie + 12);
    read.avgBitRate = ReadBig32(cookie + 16);
    read.sampleRate = ReadBig32(cookie + 20);
    if (read.compatibleVersion != 0) return false;
    config = read;
    return true;
}

int32_t ALACDecoder::Init(const uint8_t* cookie, uint32_t size) {
    SAlacConfig config;
    if (!ParseAlacConfig(cookie, size, config)) return -1;
    // The rice parameters must stay within a word.
    if (!IsSupportedDepth(config.bitDepth) || config.frameLength == 0 || config.frameLength > kAlacMaxFrameLength ||
        config.numChannels == 0 || config.numChannels > 8 || config.kb == 0 || config.kb > 31)
        return -1;
    m_Config = config;
    return 0;
}

uint32_t ALACDecoder::BytesPerSample(uint32_t bitDepth) { return bitDepth <= 16 ? 2 : bitDepth <= 24 ? 3 : 4; }

int32_t ALACDecoder::Decode(const uint8_t* packet, uint32_t packetBytes, uint8_t* output, uint32_t framesPerPacket,
                            uint32_t channels, uint32_t* framesDecoded, uint8_t* scratch) {
    if (framesDecoded) *framesDecoded = 0;
    if (!packet || !output || !scratch || m_Config.frameLength == 0 || channels == 0) return -1;
    PacketDecoder decoder(m_Config, packet, packetBytes, output, framesPerPacket, channels, scratch);
    uint32_t frames = 0;
    if (!decoder.Run(frames)) return -1;
    if (framesDecoded) *framesDecoded = frames;
    return 0;
}

}  // namespace zk
