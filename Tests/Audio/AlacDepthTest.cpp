// Apple Lossless deeper than 16 bits: ffmpeg's 24-bit files against their
// source PCM, and 20 and 32-bit streams (which ffmpeg does not write) from a
// small writer of the format here: uncompressed packets, and compressed ones
// with low bytes sent apart and stereo decorrelation.

#include "Audio/Source/Audio2/CaffDecoder.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Audio/MemoryAudioFile.h"

#include <gtest/gtest.h>

using namespace audiotest;

namespace {

std::shared_ptr<zk::IDecoder> OpenAlac(const Bytes& caf) {
    auto file = std::make_shared<MemoryAudioFile>(caf);
    zk::cCaffDecoder prototype;
    if (!prototype.CanDecode(file)) return {};
    auto decoder = prototype.CreateInstance();
    return decoder->Init(file) ? decoder : nullptr;
}

Bytes ReadAllAlac(zk::IDecoder& decoder, uint32_t chunk) {
    Bytes out;
    Bytes part(chunk);
    for (;;) {
        uint32_t delivered = 0;
        const bool more = decoder.Read(part.data(), chunk, &delivered);
        out.insert(out.end(), part.begin(), part.begin() + delivered);
        if (!more || delivered < chunk) break;
    }
    return out;
}

TEST(AlacDepth, TwentyFourBitFixturesDecodeToTheirSourceExactly) {
    struct Fixture {
        const char* name;
        uint16_t channels;
        uint32_t frames;
    };
    for (const Fixture& f : {Fixture{"alac24_stereo.caf", 2, 10000}, Fixture{"alac24_mono.caf", 1, 9000}}) {
        SCOPED_TRACE(f.name);
        const Bytes caf = ReadFixture(f.name);
        ASSERT_FALSE(caf.empty());
        const Bytes pcm = FixturePattern24Pcm(f.frames, f.channels);
        for (uint32_t chunk : {1u << 20, 65536u, 997u * 3 * f.channels}) {
            auto decoder = OpenAlac(caf);
            ASSERT_TRUE(decoder);
            EXPECT_EQ(decoder->GetFormat()->bitsPerSample, 24);
            EXPECT_EQ(decoder->GetFormat()->blockAlign, 3 * f.channels);
            EXPECT_EQ(decoder->GetFormat()->avgBytesPerSec, 44100u * 3 * f.channels);
            EXPECT_EQ(decoder->GetDataSize(), pcm.size());
            const Bytes out = ReadAllAlac(*decoder, chunk);
            ASSERT_EQ(out.size(), pcm.size()) << chunk;
            EXPECT_EQ(out, pcm) << chunk;
        }
        // A seek into the second packet, off its first frame.
        auto decoder = OpenAlac(caf);
        ASSERT_TRUE(decoder);
        const uint32_t position = 5000 * 3 * f.channels;
        ASSERT_TRUE(decoder->Seek(position));
        Bytes out(600);
        ASSERT_TRUE(decoder->Read(out.data(), 600, nullptr));
        EXPECT_EQ(out, Bytes(pcm.begin() + position, pcm.begin() + position + 600));
    }
}

// Bits most significant first, as the format stores them.
class BitWriter {
public:
    void Put(uint32_t value, uint32_t count) {
        for (uint32_t i = count; i-- > 0;) {
            if (m_Bits % 8 == 0) m_Bytes.push_back(0);
            if ((value >> i) & 1) m_Bytes.back() |= uint8_t(0x80 >> (m_Bits % 8));
            ++m_Bits;
        }
    }
    const Bytes& Get() const { return m_Bytes; }

private:
    Bytes m_Bytes;
    uint64_t m_Bits = 0;
};

struct StreamForm {
    const char* name;
    uint32_t bitDepth;
    uint16_t channels;
    bool escape;
    uint32_t bytesShifted;
    uint32_t mixBits;
    uint32_t mixRes;
};

constexpr uint32_t kFrameLength = 64;
constexpr uint32_t kGolombMb = 255;  // with a zero adaptation rate: never in zero-run mode

// Samples spanning the whole range of the depth, its two ends included.
int32_t SampleOf(uint32_t frame, uint32_t channel, uint32_t bitDepth) {
    const int64_t top = (int64_t(1) << (bitDepth - 1)) - 1;
    if (frame == 0) return channel ? int32_t(-top - 1) : int32_t(top);
    if (frame == 1) return channel ? int32_t(top) : int32_t(-top - 1);
    uint32_t x = frame * 2654435761u + channel * 40503u + bitDepth;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    const uint64_t span = uint64_t(1) << bitDepth;
    return int32_t(int64_t(x % span) - (top + 1));
}

// One residue as the escape code: nine ones, then the value whole.
void PutResidue(BitWriter& bits, int64_t value, uint32_t chanBits) {
    const uint32_t n = value >= 0 ? uint32_t(2 * value) : uint32_t(-2 * value - 1);
    bits.Put(0x1FF, 9);
    bits.Put(n, chanBits);
}

Bytes Packet(const StreamForm& form, uint32_t first, uint32_t count) {
    BitWriter bits;
    bits.Put(form.channels == 2 ? 1 : 0, 3);  // one mono or stereo element
    bits.Put(0, 4 + 12);
    const bool partial = count != kFrameLength;
    const uint32_t bytesShifted = form.escape ? 0 : form.bytesShifted;
    bits.Put((partial ? 8u : 0u) | bytesShifted << 1 | (form.escape ? 1u : 0u), 4);
    if (partial) bits.Put(count, 32);
    if (form.escape) {
        for (uint32_t i = 0; i < count; ++i)
            for (uint32_t c = 0; c < form.channels; ++c)
                bits.Put(uint32_t(SampleOf(first + i, c, form.bitDepth)) & uint32_t((uint64_t(1) << form.bitDepth) - 1),
                         form.bitDepth);
    } else {
        const uint32_t shift = bytesShifted * 8;
        bits.Put(form.mixBits, 8);
        bits.Put(form.mixRes, 8);
        for (uint32_t c = 0; c < form.channels; ++c) bits.Put(0, 16);  // no prediction, no adaptation
        for (uint32_t i = 0; i < count; ++i)
            for (uint32_t c = 0; c < form.channels; ++c)
                bits.Put(uint32_t(SampleOf(first + i, c, form.bitDepth)) & ((1u << shift) - 1), shift);
        const uint32_t chanBits = form.bitDepth - shift + (form.channels - 1);
        std::vector<int64_t> u, v;
        for (uint32_t i = 0; i < count; ++i) {
            const int64_t l = SampleOf(first + i, 0, form.bitDepth) >> shift;
            if (form.channels == 1) {
                u.push_back(l);
                continue;
            }
            const int64_t r = SampleOf(first + i, 1, form.bitDepth) >> shift;
            if (form.mixRes) {
                const int64_t whole = int64_t(1) << form.mixBits;
                u.push_back((form.mixRes * l + (whole - form.mixRes) * r) >> form.mixBits);
                v.push_back(l - r);
            } else {
                u.push_back(l);
                v.push_back(r);
            }
        }
        for (int64_t value : u) PutResidue(bits, value, chanBits);
        for (int64_t value : v) PutResidue(bits, value, chanBits);
    }
    bits.Put(7, 3);  // end
    return bits.Get();
}

Bytes AlacCaf(const StreamForm& form, uint32_t frames) {
    Bytes cookie;
    PutBe32(cookie, kFrameLength);
    for (uint32_t byte : {0u, form.bitDepth, 40u, kGolombMb, 14u, uint32_t(form.channels), 0u, 255u})
        cookie.push_back(uint8_t(byte));
    PutBe32(cookie, 0);
    PutBe32(cookie, 0);
    PutBe32(cookie, 44100);
    Bytes pakt, data;
    PutBe32(data, 0);  // edit count
    uint32_t packets = 0;
    Bytes sizes;
    for (uint32_t first = 0; first < frames; first += kFrameLength, ++packets) {
        const Bytes packet = Packet(form, first, std::min(kFrameLength, frames - first));
        data.insert(data.end(), packet.begin(), packet.end());
        const uint32_t size = uint32_t(packet.size());
        if (size >= 0x4000) sizes.push_back(uint8_t(0x80 | (size >> 14)));
        if (size >= 0x80) sizes.push_back(uint8_t(0x80 | ((size >> 7) & 0x7F)));
        sizes.push_back(uint8_t(size & 0x7F));
    }
    PutBe64(pakt, packets);
    PutBe64(pakt, frames);
    PutBe32(pakt, 0);
    PutBe32(pakt, packets * kFrameLength - frames);
    pakt.insert(pakt.end(), sizes.begin(), sizes.end());
    const uint32_t depthCode = form.bitDepth == 20 ? 2 : form.bitDepth == 24 ? 3 : form.bitDepth == 32 ? 4 : 1;
    return MakeCaf({{"desc", CafDesc(44100, "alac", depthCode, 0, kFrameLength, form.channels, 0)},
                    {"kuki", cookie},
                    {"pakt", pakt},
                    {"data", data}});
}

TEST(AlacDepth, TwentyAndThirtyTwoBitStreamsDecodeExactly) {
    const StreamForm forms[] = {
        {"20-bit mono uncompressed", 20, 1, true, 0, 0, 0},
        {"20-bit stereo uncompressed", 20, 2, true, 0, 0, 0},
        {"20-bit stereo decorrelated", 20, 2, false, 0, 2, 1},
        {"20-bit mono compressed", 20, 1, false, 0, 0, 0},
        {"24-bit stereo uncompressed", 24, 2, true, 0, 0, 0},
        {"24-bit stereo, one low byte apart", 24, 2, false, 1, 0, 0},
        {"32-bit mono uncompressed", 32, 1, true, 0, 0, 0},
        {"32-bit stereo uncompressed", 32, 2, true, 0, 0, 0},
        {"32-bit mono, two low bytes apart", 32, 1, false, 2, 0, 0},
        {"32-bit stereo, two low bytes apart, decorrelated", 32, 2, false, 2, 3, 5},
    };
    const uint32_t frames = kFrameLength * 3 + 17;
    for (const StreamForm& form : forms) {
        SCOPED_TRACE(form.name);
        // 20-bit samples come out as 24-bit ones, in the top bits.
        const uint32_t bytes = form.bitDepth == 32 ? 4 : 3;
        const uint32_t justify = bytes * 8 - form.bitDepth;
        Bytes expected;
        for (uint32_t i = 0; i < frames; ++i)
            for (uint32_t c = 0; c < form.channels; ++c) {
                const uint32_t value = uint32_t(SampleOf(i, c, form.bitDepth)) << justify;
                for (uint32_t b = 0; b < bytes; ++b) expected.push_back(uint8_t(value >> (8 * b)));
            }
        const Bytes caf = AlacCaf(form, frames);
        for (uint32_t chunk : {1u << 16, 101u * bytes * form.channels}) {
            auto decoder = OpenAlac(caf);
            ASSERT_TRUE(decoder);
            EXPECT_EQ(decoder->GetFormat()->bitsPerSample, bytes * 8);
            EXPECT_EQ(decoder->GetFormat()->blockAlign, bytes * form.channels);
            EXPECT_EQ(decoder->GetDataSize(), expected.size());
            const Bytes out = ReadAllAlac(*decoder, chunk);
            ASSERT_EQ(out.size(), expected.size()) << chunk;
            EXPECT_EQ(out, expected) << chunk;
        }
    }
}

TEST(AlacDepth, UnsupportedDepthsAndShiftsAreRefused) {
    // A depth the format does not define is refused when the file opens; a
    // packet whose low bytes would be the whole sample fails when read.
    StreamForm odd{"18-bit", 18, 1, true, 0, 0, 0};
    EXPECT_FALSE(OpenAlac(AlacCaf(odd, 100)));
    StreamForm tooShifted{"16-bit with two low bytes apart", 16, 1, false, 2, 0, 0};
    auto decoder = OpenAlac(AlacCaf(tooShifted, 100));
    ASSERT_TRUE(decoder);
    Bytes out(400);
    uint32_t delivered = 0;
    EXPECT_FALSE(decoder->Read(out.data(), 400, &delivered));
    EXPECT_EQ(delivered, 0u);
}

}  // namespace
