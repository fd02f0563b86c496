// Every decoder through the audio system, whole and streamed: the output
// equals the decoder's PCM sample for sample at unity gain.

#include "Tests/Audio/AudioTestSupport.h"

using namespace audiotest;

namespace {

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
