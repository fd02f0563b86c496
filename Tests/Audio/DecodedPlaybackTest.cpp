// Every decoder through the audio system, whole and streamed: the output
// equals the decoder's PCM sample for sample at unity gain (24-bit samples
// rounded to the 16-bit output).

#include "Tests/Audio/AudioTestSupport.h"

#include <cmath>

using namespace audiotest;

namespace {

// What the mix makes of 24-bit samples: their value / 256, rounded to the
// nearest (ties to even).
Bytes RoundedTo16(const Bytes& pcm24) {
    Bytes pcm;
    for (size_t i = 0; i + 2 < pcm24.size(); i += 3) {
        const int32_t value =
            int32_t(uint32_t(pcm24[i]) << 8 | uint32_t(pcm24[i + 1]) << 16 | uint32_t(pcm24[i + 2]) << 24) >> 8;
        const long rounded = std::lrint(double(value) / 256.0);
        pcm.push_back(uint8_t(rounded));
        pcm.push_back(uint8_t(uint16_t(rounded) >> 8));
    }
    return pcm;
}

struct Case {
    const char* name;
    Bytes file;
    Bytes pcm;
    uint16_t channels;
};

TEST(AudioDecodedPlayback, VorbisIma4AndLosslessPlayTheirPcm) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    std::vector<Case> cases;
    {
        // Long enough to stream (about 330,000 bytes).
        const Bytes ogg = EncodeVorbis(TonePcm(82000, 2, 44100, 440), 2, 44100);
        cases.push_back({"vorbis.ogg", ogg, DecodeVorbisReference(ogg), 2});
    }
    {
        const Ima4File ima = EncodeIma4Caf(TonePcm(64 * 1400, 2, 44100, 330), 2, 44100);
        cases.push_back({"ima4.caf", ima.caf, ima.decoded, 2});
    }
    cases.push_back({"alac.caf", ReadFixture("alac_stereo.caf"), FixturePatternPcm(20000, 2), 2});
    cases.push_back({"alac_mono.caf", ReadFixture("alac_mono.caf"), FixturePatternPcm(9000, 1), 1});
    cases.push_back({"alac24.caf", ReadFixture("alac24_stereo.caf"), RoundedTo16(FixturePattern24Pcm(10000, 2)), 2});
    cases.push_back({"alac24_mono.caf", ReadFixture("alac24_mono.caf"), RoundedTo16(FixturePattern24Pcm(9000, 1)), 1});
    for (const Case& c : cases) {
        for (bool stream : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (stream ? " streamed" : " whole"));
            auto sound = rig.Load(c.name, c.file, stream);
            ASSERT_TRUE(sound);
            EXPECT_EQ(FactsOf(AudioRig::BufferOf(sound)).streamed, stream && c.pcm.size() > 0x40000);
            ASSERT_TRUE(sound->Play());
            const uint32_t frames = uint32_t(c.pcm.size() / (2u * c.channels));
            const Mix out = rig.Pump(frames + 2000);
            EXPECT_EQ(FirstDifference(Slice(out, 0, frames), AsMix(c.pcm, c.channels)), -1);
            EXPECT_EQ(Slice(out, frames, 2000), Mix(4000, 0));
            EXPECT_FALSE(sound->IsPlaying());
        }
    }
}

}  // namespace
