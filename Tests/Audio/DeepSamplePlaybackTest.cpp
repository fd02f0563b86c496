// 24 and 32-bit sounds through the audio system, whole and streamed through
// the ring: the output equals their top sixteen bits sample for sample (the
// bits below round away), and a streamed sound whose frames do
// not divide the ring keeps its frames whole across the halves.

#include "Tests/Audio/AudioTestSupport.h"

using namespace audiotest;

namespace {

// The 16-bit samples widened to `bits`, with low bits under a quarter step
// (the mix is in floats: a fraction just below a half may round to it).
Bytes Widen(const Bytes& pcm16, uint16_t bits) {
    Bytes deep;
    for (size_t i = 0; i + 1 < pcm16.size(); i += 2) {
        const int32_t top = int16_t(pcm16[i] | pcm16[i + 1] << 8);
        const uint32_t low = ((i / 2) * 37u) % (1u << (bits - 18));
        const uint32_t value = uint32_t(top) << (bits - 16) | low;
        for (int b = 0; b < bits / 8; ++b) deep.push_back(uint8_t(value >> (8 * b)));
    }
    return deep;
}

TEST(AudioDeepSamples, TwentyFourAndThirtyTwoBitSoundsPlayWholeAndStreamed) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    for (uint16_t bits : {uint16_t(24), uint16_t(32)}) {
        for (uint16_t channels : {uint16_t(1), uint16_t(2)}) {
            // Past the ring several times when streamed.
            const uint32_t frames = 150000;
            const Bytes pcm = CountingPcm(frames, channels, 11);
            WaveSpec spec;
            spec.channels = channels;
            spec.bits = bits;
            const Bytes wave = MakeWave(Widen(pcm, bits), spec);
            for (bool stream : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << bits << "-bit, " << channels << " channels" << (stream ? ", streamed" : ", whole"));
                auto sound = rig.Load("deep.wav", wave, stream);
                ASSERT_TRUE(sound);
                const BufferFacts facts = FactsOf(AudioRig::BufferOf(sound));
                EXPECT_EQ(facts.streamed, stream);
                if (stream) {
                    EXPECT_EQ(facts.ringSize % (2u * bits / 8 * channels), 0u) << facts.ringSize;
                }
                ASSERT_TRUE(sound->Play());
                const Mix out = rig.Pump(frames + 2000);
                EXPECT_EQ(FirstDifference(Slice(out, 0, frames), AsMix(pcm, channels)), -1);
                EXPECT_EQ(Slice(out, frames, 2000), Mix(4000, 0));
                EXPECT_FALSE(sound->IsPlaying());
            }
        }
    }
}

}  // namespace
