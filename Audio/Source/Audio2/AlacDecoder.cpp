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
    const uint32_t frameLength = m_Config.frameLength;
    const uint32_t bitDepth = m_Config.bitDepth;
    const uint32_t sampleBytes = BytesPerSample(bitDepth);
    // 20-bit samples sit in the top bits of their three bytes.
    const uint32_t justify = sampleBytes * 8 - bitDepth;
    int32_t* mixU = reinterpret_cast<int32_t*>(scratch);
    int32_t* mixV = mixU + frameLength;
    int32_t* residues = mixV + frameLength;
    // The low bytes sent apart from the predicted part take the residues'
    // place once both channels are decoded: two 16-bit values a frame.
    uint16_t* lowBytes = reinterpret_cast<uint16_t*>(residues);
    BitReader bits(packet, packetBytes);
    uint32_t channelIndex = 0;
    uint32_t numSamples = std::min(framesPerPacket, frameLength);
    const auto put = [&](uint8_t* at, int64_t predicted, uint32_t shift, uint16_t low) {
        const uint32_t value = ((static_cast<uint32_t>(predicted) << shift) | low) << justify;
        for (uint32_t b = 0; b < sampleBytes; ++b) at[b] = static_cast<uint8_t>(value >> (8 * b));
    };
    for (;;) {
        if (bits.AtEnd()) return -1;
        const uint32_t tag = bits.Read(3);
        if (tag == kSce || tag == kLfe || tag == kCpe) {
            const uint32_t elementChannels = tag == kCpe ? 2 : 1;
            if (channelIndex + elementChannels > channels) return -1;
            bits.Read(4);   // element instance
            bits.Read(12);  // unused
            const uint32_t header = bits.Read(4);
            const bool partialFrame = header >> 3;
            const uint32_t bytesShifted = (header >> 1) & 3;
            const bool escape = header & 1;
            if (partialFrame) {
                numSamples = bits.Read(16) << 16;
                numSamples |= bits.Read(16);
                if (numSamples > frameLength || numSamples > framesPerPacket) return -1;
            }
            uint32_t mixBits = 0;
            int32_t mixRes = 0;
            uint32_t shift = 0;
            if (!escape) {
                // Samples deeper than the predictor takes lose their low
                // bytes to a plain block in front of the residues.
                shift = bytesShifted * 8;
                if (shift > 16 || shift >= bitDepth) return -1;
                const uint32_t chanBits = bitDepth - shift + (elementChannels - 1);
                if (chanBits > 32) return -1;
                mixBits = bits.Read(8);
                mixRes = static_cast<int8_t>(bits.Read(8));
                ChannelParams u, v;
                ReadChannelParams(bits, u);
                if (elementChannels == 2) ReadChannelParams(bits, v);
                if (bits.Overrun()) return -1;
                BitReader lowBits = bits;
                bits.Advance(uint64_t(shift) * elementChannels * numSamples);
                if (bits.Overrun()) return -1;
                if (!DecodeChannel(bits, m_Config, u, residues, mixU, numSamples, chanBits)) return -1;
                if (elementChannels == 2 && !DecodeChannel(bits, m_Config, v, residues, mixV, numSamples, chanBits))
                    return -1;
                if (shift != 0)
                    for (uint32_t i = 0; i < numSamples * elementChannels; ++i)
                        lowBytes[i] = static_cast<uint16_t>(lowBits.Read(shift));
            } else {
                // Uncompressed: every sample whole, channels interleaved.
                for (uint32_t i = 0; i < numSamples; ++i) {
                    mixU[i] = SignExtend(bits.Read(bitDepth), bitDepth);
                    if (elementChannels == 2) mixV[i] = SignExtend(bits.Read(bitDepth), bitDepth);
                }
            }
            if (bits.Overrun()) return -1;
            const uint32_t stride = channels * sampleBytes;
            uint8_t* out = output + channelIndex * sampleBytes;
            const auto low = [&](uint32_t i) -> uint16_t { return shift ? lowBytes[i] : 0; };
            if (elementChannels == 1) {
                for (uint32_t i = 0; i < numSamples; ++i) put(out + i * stride, mixU[i], shift, low(i));
            } else {
                const bool mixed = mixRes != 0 && mixBits < 32;
                for (uint32_t i = 0; i < numSamples; ++i) {
                    int64_t l = mixU[i];
                    int64_t r = mixV[i];
                    if (mixed) {
                        l = int64_t(mixU[i]) + mixV[i] - ((int64_t(mixRes) * mixV[i]) >> mixBits);
                        r = l - mixV[i];
                    }
                    put(out + i * stride, l, shift, low(2 * i));
                    put(out + i * stride + sampleBytes, r, shift, low(2 * i + 1));
                }
            }
            channelIndex += elementChannels;
        } else if (tag == kDse) {
            bits.Read(4);
            const bool align = bits.Read(1);
            uint32_t count = bits.Read(8);
            if (count == 255) count += bits.Read(8);
            if (align) bits.ByteAlign();
            bits.Advance(uint64_t(count) * 8);
        } else if (tag == kFil) {
            uint32_t count = bits.Read(4);
            if (count == 15) count += bits.Read(8) - 1;
            bits.Advance(uint64_t(count) * 8);
        } else if (tag == kEnd) {
            bits.ByteAlign();
            break;
        } else {
            return -1;  // coupling and program elements are not used by the format
        }
        if (bits.Overrun()) return -1;
        if (channelIndex >= channels) break;
    }
    if (channelIndex < channels) return -1;
    if (framesDecoded) *framesDecoded = numSamples;
    return 0;
}

}  // namespace zk
