// What the speakers get from the sound manager: output measured every 10 ms
// through the manual pump while the manager is updated frame by frame, for a
// fade-in, the fade-out near a file's end and a forced end.

#include "Tests/Core/Audio/SoundTestSupport.h"

using namespace soundtest;

namespace {

constexpr double kLevel = 16000.0;

std::string Script(const std::string& body, const std::string& rootAttributes = "") {
    return "<Sound" + rootAttributes + ">" + body + "</Sound>";
}

TEST(SoundEnvelope, FadeInRisesLinearlyOverItsTimeAndEndsOnTheFullVolume) {
    SoundRig rig({{"tone.wav", AsText(ConstantWave(1.5f))},
                  {"fadein.snd", Script("<CSample><CSampleFile FileName=\"tone.wav\" FadeInTime=\"1\"/></CSample>")}});
    ASSERT_TRUE(rig.Ready());
    ASSERT_TRUE(rig.Manager().Play("fadein.snd", false));
    std::vector<double> rms;
    for (int k = 0; k < 120; ++k) rms.push_back(Rms(rig.Frame()));
    // Block k follows the update that moved the fade to (k + 1) / 100.
    for (int k : {4, 19, 49, 79, 98}) EXPECT_NEAR(rms[k], kLevel * GainOf((k + 1) / 100.0), 0.02 * kLevel) << k;
    for (int k = 1; k < 99; ++k) EXPECT_GE(rms[k] + 1.0, rms[k - 1]) << k;
    for (int k = 100; k < 120; ++k) EXPECT_NEAR(rms[k], kLevel, 2.0) << k;
}

TEST(SoundEnvelope, EndFadeOutStartsItsTimeBeforeTheEndAndTheSoundFinishes) {
    SoundRig rig({{"long.wav", AsText(ConstantWave(4.0f))},
                  {"tail.snd", Script("<CSample FadeOutTime=\"2\"><CSampleFile FileName=\"long.wav\"/></CSample>")}});
    ASSERT_TRUE(rig.Ready());
    auto sound = rig.Manager().Play("tail.snd", false);
    ASSERT_TRUE(sound);
    std::vector<double> rms;
    for (int k = 0; k < 430; ++k) rms.push_back(Rms(rig.Frame()));
    for (int k = 10; k < 190; k += 20) EXPECT_NEAR(rms[k], kLevel, 2.0) << k;
    // Half way through the fade (t = 3 s) the volume is one half.
    EXPECT_NEAR(rms[300], kLevel * GainOf(0.5), 0.03 * kLevel);
    EXPECT_NEAR(rms[250], kLevel * GainOf(0.75), 0.03 * kLevel);
    for (int k = 205; k < 395; ++k) EXPECT_LE(rms[k], rms[k - 1] + 1.0) << k;
    for (int k = 405; k < 430; ++k) EXPECT_EQ(rms[k], 0.0) << k;
    EXPECT_FALSE(sound->IsActive());
    EXPECT_EQ(rig.Manager().GetPlayingCount(), 0u);
}

TEST(SoundEnvelope, ForcedEndFadesALoopOutOverTheForcedEndTime) {
    SoundRig rig(
        {{"loop.wav", AsText(ConstantWave(4.0f))},
         {"loop.snd", Script("<CSample Looped=\"1\"><CSampleFile FileName=\"loop.wav\" Looped=\"1\"/></CSample>")}});
    ASSERT_TRUE(rig.Ready());
    auto sound = rig.Manager().Play("loop.snd", false);
    ASSERT_TRUE(sound);
    for (int k = 0; k < 100; ++k) EXPECT_NEAR(Rms(rig.Frame()), kLevel, 2.0) << k;
    rig.Manager().StopSound("loop.snd", true);
    EXPECT_TRUE(sound->IsForceEnded());
    EXPECT_EQ(rig.Manager().GetPlayingCount(), 1u);  // still listed while it fades
    std::vector<double> rms;
    for (int k = 0; k < 230; ++k) rms.push_back(Rms(rig.Frame()));
    EXPECT_NEAR(rms[99], kLevel * GainOf(0.5), 0.03 * kLevel);
    EXPECT_NEAR(rms[49], kLevel * GainOf(0.75), 0.03 * kLevel);
    for (int k = 1; k < 200; ++k) EXPECT_LE(rms[k], rms[k - 1] + 1.0) << k;
    for (int k = 205; k < 230; ++k) EXPECT_EQ(rms[k], 0.0) << k;
    EXPECT_FALSE(sound->IsActive());
    EXPECT_EQ(rig.Manager().GetPlayingCount(), 0u);
}

}  // namespace
