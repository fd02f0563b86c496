// The audio system's own rules: master volume and fades, initialisation,
// the decoder search and its messages, missing and damaged files.

#include "Tests/Audio/AudioTestSupport.h"
#include "Tests/Support/LogCapture.h"

using namespace audiotest;
using zk::TestSupport::LogCapture;

namespace {

TEST(AudioSystem, FadesMoveByTheFixedPassPeriod) {
    // Not initialised: no working thread, so the passes are counted here.
    auto system = std::dynamic_pointer_cast<zk::cAudioSystem>(zk::CreateAudioSystem());
    ASSERT_TRUE(system);
    zk::cAudioLockGuard lock(system->GetLock());
    system->FadeOut(2.0f);
    EXPECT_EQ(system->GetFadeTarget(), 0.0f);
    system->Update();
    EXPECT_NEAR(system->GetFadeFactor(), 0.998f, 1e-6);
    for (int i = 1; i < 499; ++i) system->Update();
    EXPECT_GT(system->GetFadeFactor(), 0.0f);
    for (int i = 0; i < 3; ++i) system->Update();
    EXPECT_EQ(system->GetFadeFactor(), 0.0f);
    system->FadeIn(0.0f);
    EXPECT_EQ(system->GetFadeFactor(), 1.0f);
    system->FadeOut(-1.0f);
    EXPECT_EQ(system->GetFadeFactor(), 0.0f);
    EXPECT_EQ(system->GetFadeRate(), 1.0f);
    system->FadeIn(0.5f);
    EXPECT_EQ(system->GetFadeRate(), 2.0f);
    system->Update();
    EXPECT_NEAR(system->GetFadeFactor(), 0.008f, 1e-6);
}

TEST(AudioSystem, InitialisationMessagesAndASecondSystem) {
    ManualOutputDefault manual;
    SdlWindow window;
    ASSERT_TRUE(window.Get());
    LogCapture log;
    auto system = zk::CreateAudioSystem();
    EXPECT_FALSE(zk::GetAudioSystem());
    ASSERT_TRUE(system->Initialize(window.Get()));
    EXPECT_EQ(zk::GetAudioSystem(), system);
    for (const char* line : {"Initialize of Direct Sound audio system ...", "Direct Sound object created ... OK",
                             "Cooperative level set ... OK", "Working thread created ... OK"})
        EXPECT_TRUE(log.Has('m', line)) << line;
    auto second = zk::CreateAudioSystem();
    const size_t before = log.Size();
    EXPECT_FALSE(second->Initialize(window.Get()));
    EXPECT_EQ(log.Size(), before);
    EXPECT_TRUE(system->Deinitialize());
    EXPECT_TRUE(log.Has('m', "Deinitialize of Direct Sound audio system ... OK"));
    EXPECT_FALSE(zk::GetAudioSystem());
    EXPECT_FALSE(system->CreateSound("anything.wav", false));
}

TEST(AudioSystem, AWindowIsRequired) {
    ManualOutputDefault manual;
    LogCapture log;
    auto system = zk::CreateAudioSystem();
    EXPECT_FALSE(system->Initialize(nullptr));
    EXPECT_TRUE(log.Has('e', "Invalid handle passed to 'Initialize' function"));
    EXPECT_FALSE(zk::GetAudioSystem());
}

TEST(AudioSystem, UnknownMissingAndDamagedFilesLogAndGiveNoSound) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    LogCapture log;
    const std::string text = rig.Write("text.wav", Bytes{'h', 'e', 'l', 'l', 'o'});
    EXPECT_FALSE(rig.System().CreateSound(text.c_str(), false));
    EXPECT_TRUE(log.Has('w', "Can't find decoder for file '" + text + "'"));
    EXPECT_EQ(log.Count("Can't load audio file '" + text + "'"), 1u);
    const std::string missing = rig.Write("x", Bytes{}) + "-missing.wav";
    EXPECT_FALSE(rig.System().CreateSound(missing.c_str(), false));
    EXPECT_TRUE(log.Has('w', "Can't load audio file '" + missing + "'"));
    EXPECT_FALSE(rig.System().CreateSound(nullptr, false));
    // Formats the device cannot play (20-bit samples in 5-byte frames) are
    // refused at load.
    WaveSpec deep;
    deep.bits = 20;
    const std::string deepPath = rig.Write("deep.wav", MakeWave(Bytes(600, 1), deep));
    EXPECT_FALSE(rig.System().CreateSound(deepPath.c_str(), false));
    EXPECT_TRUE(log.Has('w', "Can't load audio file '" + deepPath + "'"));
    EXPECT_EQ(rig.System().GetBufferCount(), 0u);
}

TEST(AudioSystem, DecoderPrototypesAreAskedInRegistrationOrder) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    auto wave = rig.Write("a.wav", MakeWave(CountingPcm(10, 2)));
    auto ogg = rig.Write("a.ogg", EncodeVorbis(TonePcm(4000, 1, 22050, 300), 1, 22050));
    auto caf = rig.Write("a.caf", EncodeIma4Caf(TonePcm(640, 1, 22050, 300), 1, 22050).caf);
    const std::pair<std::string, std::string> expected[] = {
        {wave, "Wave Decoder"}, {ogg, "OGG Vorbis Decoder"}, {caf, "CAFF Decoder"}};
    for (const auto& [path, name] : expected) {
        zk::cAudioLockGuard lock(rig.System().GetLock());
        auto file = rig.System().OpenFile(path.c_str());
        ASSERT_TRUE(file);
        auto decoder = rig.System().FindDecoder(file);
        ASSERT_TRUE(decoder);
        EXPECT_EQ(decoder->GetName(), name);
    }
    EXPECT_FALSE(rig.System().FindDecoder(nullptr));
}

}  // namespace

namespace {

TEST(AudioSystem, ANewSystemDoesNotInheritAnEarlierMasterVolume) {
    {
        AudioRig first;
        ASSERT_TRUE(first.Ready());
        first.System().SetVolume(0.25f);
        EXPECT_FLOAT_EQ(zk::GetEffectiveMasterVolume(), 0.25f);
    }
    AudioRig second;
    ASSERT_TRUE(second.Ready());
    EXPECT_FLOAT_EQ(zk::GetEffectiveMasterVolume(), 1.0f);
    const Bytes pcm = CountingPcm(3000, 2, 41);
    auto sound = second.Load("unity.wav", MakeWave(pcm));
    ASSERT_TRUE(sound && sound->Play());
    EXPECT_EQ(FirstDifference(second.Pump(3000), AsMix(pcm, 2)), -1);
}

}  // namespace
