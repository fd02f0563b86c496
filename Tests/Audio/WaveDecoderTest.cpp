// RIFF/WAVE files: chunk walks, format checks, reads and seeks.

#include "Audio/Source/Audio2/WaveDecoder.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Audio/MemoryAudioFile.h"

#include <gtest/gtest.h>

using namespace audiotest;

namespace {

std::shared_ptr<MemoryAudioFile> FileOf(const Bytes& bytes) { return std::make_shared<MemoryAudioFile>(bytes); }

struct WaveCase {
    const char* name;
    WaveSpec spec;
    bool accepted;
};

TEST(WaveDecoder, AcceptsPcmAndRefusesOtherLayouts) {
    const Bytes pcm = CountingPcm(100, 2);
    auto spec = [](auto change) {
        WaveSpec s;
        change(s);
        return s;
    };
    const WaveCase cases[] = {
        {"plain", WaveSpec{}, true},
        {"fmt of 18 bytes", spec([](WaveSpec& s) { s.fmtExtra = 2; }), true},
        {"LIST between", spec([](WaveSpec& s) { s.chunksBetween = 1; }), true},
        {"127 chunks between", spec([](WaveSpec& s) { s.chunksBetween = 127; }), true},
        {"128 chunks between", spec([](WaveSpec& s) { s.chunksBetween = 128; }), false},
        {"data before fmt", spec([](WaveSpec& s) { s.dataBeforeFmt = true; }), false},
        {"ADPCM tag", spec([](WaveSpec& s) { s.formatTag = 2; }), false},
        {"float tag", spec([](WaveSpec& s) { s.formatTag = 3; }), false},
        {"zero block alignment", spec([](WaveSpec& s) { s.blockAlign = 0; }), false},
        {"zero channels", spec([](WaveSpec& s) { s.channels = 0; }), false},
        {"zero rate", spec([](WaveSpec& s) { s.rate = 0; }), false},
    };
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = FileOf(MakeWave(pcm, c.spec));
        zk::cWaveDecoder prototype;
        ASSERT_EQ(file->SeekTo(0), 0);
        EXPECT_EQ(prototype.CanDecode(file), c.accepted);
        EXPECT_EQ(file->Tell(), 0);
        auto decoder = prototype.CreateInstance();
        EXPECT_EQ(decoder->Init(file), c.accepted);
        if (!c.accepted) continue;
        EXPECT_EQ(decoder->GetDataSize(), pcm.size());
        EXPECT_EQ(decoder->GetFormat()->channels, c.spec.channels);
        EXPECT_EQ(decoder->GetFormat()->extraSize, 0);
        Bytes out(pcm.size());
        uint32_t delivered = 0;
        EXPECT_TRUE(decoder->Read(out.data(), uint32_t(out.size()), &delivered));
        EXPECT_EQ(delivered, pcm.size());
        EXPECT_EQ(out, pcm);
    }
}

TEST(WaveDecoder, CanDecodeLeavesTheFileWhereItStood) {
    auto file = FileOf(MakeWave(CountingPcm(10, 1)));
    zk::cWaveDecoder decoder;
    ASSERT_EQ(file->SeekTo(0), 0);
    EXPECT_TRUE(decoder.CanDecode(file));
    EXPECT_EQ(file->Tell(), 0);
    auto other = FileOf(Bytes{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0, 1, 2});
    ASSERT_EQ(other->SeekTo(3), 0);
    EXPECT_FALSE(decoder.CanDecode(other));
    EXPECT_EQ(other->Tell(), 3);
}

TEST(WaveDecoder, ReadsSeeksAndEndsCleanly) {
    const Bytes pcm = CountingPcm(1000, 2);
    auto file = FileOf(MakeWave(pcm));
    zk::cWaveDecoder decoder;
    ASSERT_TRUE(decoder.Init(file));
    EXPECT_EQ(decoder.GetName(), std::string("Wave Decoder"));
    ASSERT_TRUE(decoder.Seek(400));
    EXPECT_EQ(decoder.Tell(), 400u);
    Bytes part(100);
    uint32_t delivered = 0;
    ASSERT_TRUE(decoder.Read(part.data(), 100, &delivered));
    EXPECT_EQ(Bytes(pcm.begin() + 400, pcm.begin() + 500), part);
    EXPECT_FALSE(decoder.Seek(uint32_t(pcm.size())));
    ASSERT_TRUE(decoder.Seek(uint32_t(pcm.size()) - 4));
    Bytes tail(100);
    ASSERT_TRUE(decoder.Read(tail.data(), 100, &delivered));
    EXPECT_EQ(delivered, 4u);
    // At the exact end: false, nothing delivered.
    delivered = 77;
    EXPECT_FALSE(decoder.Read(tail.data(), 100, &delivered));
    EXPECT_EQ(delivered, 0u);
    decoder.Close();
    EXPECT_EQ(decoder.GetDataSize(), 0u);
    EXPECT_FALSE(decoder.Read(tail.data(), 4, nullptr));
}

TEST(WaveDecoder, DataChunkClaimingMoreThanTheFilePlaysWhatIsThere) {
    WaveSpec spec;
    spec.dataSizeField = 0x7FFFFFF0;
    const Bytes pcm = CountingPcm(50, 2);
    auto file = FileOf(MakeWave(pcm, spec));
    zk::cWaveDecoder decoder;
    ASSERT_TRUE(decoder.Init(file));
    EXPECT_EQ(decoder.GetDataSize(), pcm.size());
}

}  // namespace
