// CAF files: IMA4 from our own encoder, Apple Lossless and AAC from the
// committed fixtures, and files that lie about their contents.

#include "Audio/Source/Audio2/CaffDecoder.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Audio/MemoryAudioFile.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace audiotest;

namespace {

std::shared_ptr<zk::IDecoder> Open(const Bytes& caf) {
    auto file = std::make_shared<MemoryAudioFile>(caf);
    zk::cCaffDecoder prototype;
    if (!prototype.CanDecode(file) || file->Tell() != 0) return {};
    auto decoder = prototype.CreateInstance();
    return decoder->Init(file) ? decoder : nullptr;
}

Bytes ReadAll(zk::IDecoder& decoder, uint32_t chunk) {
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

TEST(CaffDecoder, Ima4StereoDecodesLikeItsEncoderInAnyReadSize) {
    const Ima4File ima = EncodeIma4Caf(TonePcm(64 * 300, 2, 44100, 440), 2, 44100);
    for (uint32_t chunk : {1u << 20, 32768u, 1000u, 4u}) {
        SCOPED_TRACE(chunk);
        auto decoder = Open(ima.caf);
        ASSERT_TRUE(decoder);
        EXPECT_EQ(decoder->GetName(), std::string("CAFF Decoder"));
        EXPECT_EQ(decoder->GetDataSize(), 64u * 300 * 4);
        EXPECT_EQ(decoder->GetFormat()->blockAlign, 4);
        EXPECT_EQ(decoder->GetFormat()->bitsPerSample, 16);
        EXPECT_EQ(decoder->GetFormat()->extraSize, 20);
        EXPECT_EQ(ReadAll(*decoder, chunk), ima.decoded);
    }
}

TEST(CaffDecoder, Ima4OfAnotherEncoderDecodesLikeThatEncodersDecoder) {
    const Bytes reference = ReadFixture("ima4_ffmpeg.raw");
    ASSERT_FALSE(reference.empty());
    for (uint32_t chunk : {1u << 20, 4096u, 1000u}) {
        auto decoder = Open(ReadFixture("ima4_ffmpeg.caf"));
        ASSERT_TRUE(decoder);
        EXPECT_EQ(decoder->GetFormat()->samplesPerSec, 22050u);
        EXPECT_EQ(ReadAll(*decoder, chunk), reference) << chunk;
    }
}

TEST(CaffDecoder, Ima4RoundOfStereoReadsAHundredAndTwentyEightPackets) {
    // 128 packets of 68 bytes give 32,768 bytes per round: a read of that
    // size uses one round, and the position is then at packet 128.
    const Ima4File ima = EncodeIma4Caf(CountingPcm(64 * 200, 2), 2, 44100);
    auto decoder = Open(ima.caf);
    ASSERT_TRUE(decoder);
    Bytes out(32768);
    uint32_t delivered = 0;
    ASSERT_TRUE(decoder->Read(out.data(), 32768, &delivered));
    EXPECT_EQ(delivered, 32768u);
    EXPECT_EQ(decoder->Tell(), 32768u);
    EXPECT_EQ(out, Bytes(ima.decoded.begin(), ima.decoded.begin() + 32768));
}

// The position after a seek or a read is the start of the current packet,
// wherever inside it the next read begins; a mono IMA4 packet holds 64
// frames of 2 bytes, 128 bytes of PCM.
TEST(CaffDecoder, TellAnswersTheStartOfTheCurrentPacket) {
    const Ima4File ima = EncodeIma4Caf(TonePcm(64 * 8, 1, 22050, 440), 1, 22050);
    auto decoder = Open(ima.caf);
    ASSERT_TRUE(decoder);
    struct Step {
        uint32_t seek;
        uint32_t tell;
    };
    for (const Step& step :
         {Step{20 + 128, 128}, Step{128, 128}, Step{127, 0}, Step{0, 0}, Step{7 * 128 + 126, 7 * 128}}) {
        SCOPED_TRACE(step.seek);
        ASSERT_TRUE(decoder->Seek(step.seek));
        EXPECT_EQ(decoder->Tell(), step.tell);
    }
    // After Seek (148) the read starts at frame 74 itself; after 100 bytes
    // it stands in packet 1 still, then in packet 2 (byte 268 = packet 2's
    // frame 6).
    ASSERT_TRUE(decoder->Seek(20 + 128));
    Bytes first(100);
    uint32_t delivered = 0;
    ASSERT_TRUE(decoder->Read(first.data(), 100, &delivered));
    EXPECT_EQ(delivered, 100u);
    EXPECT_EQ(decoder->Tell(), 128u);
    Bytes second(20);
    ASSERT_TRUE(decoder->Read(second.data(), 20, &delivered));
    EXPECT_EQ(decoder->Tell(), 256u);
    // Started from packet 1's header: the encoder's samples less a constant
    // offset (the header's predictor lacks its low 7 bits).
    first.insert(first.end(), second.begin(), second.end());
    const auto sample = [](const Bytes& b, size_t i) { return int(int16_t(b[2 * i] | b[2 * i + 1] << 8)); };
    const int offset = sample(ima.decoded, 74) - sample(first, 0);
    EXPECT_LE(std::abs(offset), 127);
    for (size_t i = 0; i < first.size() / 2; ++i)
        ASSERT_EQ(sample(ima.decoded, 74 + i) - sample(first, i), offset) << i;
}

TEST(CaffDecoder, SeekInsideAPacketDropsItsFirstFrames) {
    const Ima4File ima = EncodeIma4Caf(TonePcm(64 * 40, 1, 22050, 300), 1, 22050);
    auto decoder = Open(ima.caf);
    ASSERT_TRUE(decoder);
    // Frame 64 * 5 + 10 of a mono sound.
    const uint32_t position = (64 * 5 + 10) * 2;
    ASSERT_TRUE(decoder->Seek(position));
    EXPECT_EQ(decoder->Tell(), 64u * 5 * 2) << "the start of the packet";
    Bytes out(1000);
    uint32_t delivered = 0;
    ASSERT_TRUE(decoder->Read(out.data(), 1000, &delivered));
    Bytes next(1000);
    ASSERT_TRUE(decoder->Read(next.data(), 1000, &delivered));
    out.insert(out.end(), next.begin(), next.end());
    // Started from the packet's header, whose predictor lacks its low 7
    // bits: the samples are those of the encoder less that constant offset.
    const auto sample = [](const Bytes& b, size_t i) { return int(int16_t(b[2 * i] | b[2 * i + 1] << 8)); };
    const int offset = sample(ima.decoded, position / 2) - sample(out, 0);
    EXPECT_LE(std::abs(offset), 127);
    for (size_t i = 0; i < out.size() / 2; ++i)
        ASSERT_EQ(sample(ima.decoded, position / 2 + i) - sample(out, i), offset) << i;
    EXPECT_FALSE(decoder->Seek(decoder->GetDataSize()));
}

TEST(CaffDecoder, AppleLosslessFixturesDecodeToTheirSourceExactly) {
    struct Fixture {
        const char* name;
        uint16_t channels;
        uint32_t frames;
    };
    for (const Fixture& f : {Fixture{"alac_stereo.caf", 2, 20000}, Fixture{"alac_mono.caf", 1, 9000}}) {
        SCOPED_TRACE(f.name);
        const Bytes caf = ReadFixture(f.name);
        ASSERT_FALSE(caf.empty());
        const Bytes pcm = FixturePatternPcm(f.frames, f.channels);
        for (uint32_t chunk : {1u << 20, 131072u, 999u * 2 * f.channels}) {
            auto decoder = Open(caf);
            ASSERT_TRUE(decoder);
            EXPECT_EQ(decoder->GetDataSize(), pcm.size());
            EXPECT_EQ(decoder->GetFormat()->channels, f.channels);
            EXPECT_EQ(decoder->GetFormat()->samplesPerSec, 44100u);
            const Bytes out = ReadAll(*decoder, chunk);
            ASSERT_EQ(out.size(), pcm.size()) << chunk;
            EXPECT_EQ(out, pcm) << chunk;
        }
        auto decoder = Open(caf);
        ASSERT_TRUE(decoder);
        const uint32_t position = 5000 * 2 * f.channels;
        ASSERT_TRUE(decoder->Seek(position));
        Bytes out(400);
        ASSERT_TRUE(decoder->Read(out.data(), 400, nullptr));
        EXPECT_EQ(out, Bytes(pcm.begin() + position, pcm.begin() + position + 400));
    }
}

// Zero crossings per second of channel 0: a 440 Hz tone has 880.
double Crossings(const Bytes& pcm, uint16_t channels, uint32_t rate) {
    const size_t frames = pcm.size() / (2u * channels);
    int count = 0;
    int16_t last = 0;
    for (size_t i = 0; i < frames; ++i) {
        const int16_t v = static_cast<int16_t>(pcm[i * channels * 2] | pcm[i * channels * 2 + 1] << 8);
        if ((last < 0) != (v < 0)) ++count;
        last = v;
    }
    return count * double(rate) / frames;
}

TEST(CaffDecoder, AacDecodesTheToneAndDoublesImplicitBandReplication) {
    {
        auto decoder = Open(ReadFixture("aac_44100.caf"));
        ASSERT_TRUE(decoder);
        EXPECT_EQ(decoder->GetFormat()->samplesPerSec, 44100u);
        const Bytes out = ReadAll(*decoder, 131072);
        EXPECT_GT(out.size(), decoder->GetDataSize() * 9 / 10);
        EXPECT_NEAR(Crossings(out, 2, 44100), 880, 30);
    }
    {
        // 22,050 Hz in the file; the library reports 44,100 Hz.
        auto decoder = Open(ReadFixture("aac_22050.caf"));
        ASSERT_TRUE(decoder);
        EXPECT_EQ(decoder->GetFormat()->samplesPerSec, 44100u);
        EXPECT_EQ(decoder->GetFormat()->avgBytesPerSec, 44100u * 4);
        // (valid frames 22,050 - remainder frames 478 of the fixture) x 4
        // bytes, doubled with the rate.
        EXPECT_EQ(decoder->GetDataSize(), 2u * (22050 - 478) * 4);
        const Bytes out = ReadAll(*decoder, 131072);
        EXPECT_GT(out.size(), decoder->GetDataSize() * 9 / 10);
        EXPECT_NEAR(Crossings(out, 2, 44100), 880, 30);
    }
}

TEST(CaffDecoder, AacWhoseRateTheLibraryChangesOtherwiseFails) {
    // The 44,100 Hz packets announced as 44,000 Hz.
    Bytes caf = ReadFixture("aac_44100.caf");
    ASSERT_GT(caf.size(), 40u);
    const double rate = 44000.0;
    uint64_t bits;
    std::memcpy(&bits, &rate, 8);
    for (int i = 0; i < 8; ++i) caf[20 + i] = uint8_t(bits >> (56 - 8 * i));
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(Open(caf));
    EXPECT_TRUE(log.Has('e', "Decoder sample rate != file header sample rate -> 44100 != 44000"));
}

struct BadCaf {
    const char* name;
    Bytes bytes;
};

TEST(CaffDecoder, LyingFilesAreRefused) {
    const Bytes data(4 + 68 * 4, 0);
    const Bytes ima = CafDesc(44100, "ima4", 0, 68, 64, 2, 0);
    Bytes paktTooMany;
    PutBe64(paktTooMany, 1000);  // packets claimed
    PutBe64(paktTooMany, 4096);
    PutBe32(paktTooMany, 0);
    PutBe32(paktTooMany, 0);
    paktTooMany.insert(paktTooMany.end(), {10, 10, 10});
    Bytes paktBeyondData;
    PutBe64(paktBeyondData, 2);
    PutBe64(paktBeyondData, 2048);
    PutBe32(paktBeyondData, 0);
    PutBe32(paktBeyondData, 0);
    paktBeyondData.insert(paktBeyondData.end(), {0x81, 0x00, 0x83, 0x00});
    const Bytes aacDesc = CafDesc(44100, "aac ", 2, 0, 1024, 2, 0);
    const BadCaf cases[] = {
        {"version 2", MakeCaf({{"desc", ima}, {"data", data}}, 2)},
        {"no desc", MakeCaf({{"data", data}})},
        {"zero bytes per packet", MakeCaf({{"desc", CafDesc(44100, "ima4", 0, 0, 64, 2, 0)}, {"data", data}})},
        {"three IMA4 channels", MakeCaf({{"desc", CafDesc(44100, "ima4", 0, 102, 64, 3, 0)}, {"data", data}})},
        {"huge frames per packet",
         MakeCaf({{"desc", CafDesc(44100, "ima4", 0, 68, 0x40000000, 2, 0)}, {"data", data}})},
        {"AAC packets of a billion frames",
         MakeCaf({{"desc", CafDesc(44100, "aac ", 2, 0, 0x40000000, 2, 0)}, {"pakt", paktBeyondData}, {"data", data}})},
        {"unknown format", MakeCaf({{"desc", CafDesc(44100, "lpcm", 0, 4, 1, 2, 16)}, {"data", data}})},
        {"desc of 31 bytes", MakeCaf({{"desc", Bytes(ima.begin(), ima.end() - 1)}, {"data", data}})},
        {"pakt counts above its table", MakeCaf({{"desc", aacDesc}, {"pakt", paktTooMany}, {"data", data}})},
        {"pakt beyond the data", MakeCaf({{"desc", aacDesc}, {"pakt", paktBeyondData}, {"data", data}})},
        {"pakt shorter than its header", MakeCaf({{"desc", aacDesc}, {"pakt", Bytes(10, 0)}, {"data", data}})},
        {"huge kuki", MakeCaf({{"desc", aacDesc}, {"kuki", Bytes(16, 0), 0x7FFFFFFFFFFFll}, {"data", data}})},
        {"alac without cookie", MakeCaf({{"desc", CafDesc(44100, "alac", 1, 0, 4096, 2, 0)}, {"data", data}})},
        {"truncated header", Bytes{'c', 'a', 'f', 'f', 0}},
    };
    for (const BadCaf& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Open(c.bytes));
        // A refused Init leaves the file where it stood.
        auto file = std::make_shared<MemoryAudioFile>(c.bytes);
        zk::cCaffDecoder decoder;
        EXPECT_FALSE(decoder.Init(file));
        EXPECT_EQ(file->Tell(), 0);
    }
}

TEST(CaffDecoder, DataOfUnknownSizeRunsToTheEndOfTheFile) {
    const Ima4File ima = EncodeIma4Caf(CountingPcm(64 * 10, 2), 2, 44100);
    Bytes caf = ima.caf;
    // The data chunk's size field (after "caff" header 8 + desc 12+32 + "data" 4).
    for (int i = 0; i < 8; ++i) caf[8 + 44 + 4 + i] = 0xFF;
    auto decoder = Open(caf);
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->GetDataSize(), 64u * 10 * 4);
    EXPECT_EQ(ReadAll(*decoder, 100000), ima.decoded);
}

}  // namespace
