// Low-level sound objects: stored settings, pause and resume, clones, and
// the music face that streams.

#include "Audio/Source/Audio2/Audio2Sound.h"
#include "Tests/Audio/DeviceTestSupport.h"

using namespace audiotest;

namespace {

std::shared_ptr<zk::cSoundBuffer> BufferOf(const std::shared_ptr<zk::ISfxBase>& sound) {
    auto object = std::dynamic_pointer_cast<zk::CAudio2Sound>(sound);
    return object ? AudioRig::BufferOf(object->GetController()) : nullptr;
}

TEST(SoundObjects, SettersClampStoreAndApplyAtEveryStart) {
    DeviceRig rig;
    ASSERT_TRUE(rig.Created());
    auto sound = rig.Device()->CreateSound();
    sound->SetPitch(3.0f);
    EXPECT_EQ(sound->GetPitch(), 2.0f);
    sound->SetPitch(0.1f);
    EXPECT_EQ(sound->GetPitch(), 0.5f);
    sound->SetPan(-4.0f);
    EXPECT_EQ(sound->GetPan(), -1.0f);
    sound->SetVolume(1.5f);
    EXPECT_EQ(sound->GetVolume(), 1.0f);
    sound->SetVolume(0.5f);
    sound->SetLooped(true);
    EXPECT_FALSE(sound->Play());
    EXPECT_FALSE(sound->IsLoaded());
    rig.AddSound("tone.wav", MakeWave(TonePcm(44100, 2, 44100, 440)));
    ASSERT_TRUE(sound->Load("tone.wav"));
    auto buffer = BufferOf(sound);
    // Not sent at load time.
    EXPECT_EQ(FactsOf(buffer).volume, 1.0f);
    ASSERT_TRUE(sound->Play());
    const BufferFacts facts = FactsOf(buffer);
    EXPECT_EQ(facts.volume, 0.5f);
    EXPECT_EQ(facts.pitch, 0.5f);
    EXPECT_EQ(facts.pan, -1.0f);
    EXPECT_TRUE(sound->IsLooping());
    EXPECT_NEAR(sound->GetDuration(), 2.0f, 1e-4);
    sound->Stop();
}

TEST(SoundObjects, PauseRemembersThePositionAndStopForgetsIt) {
    DeviceRig rig;
    ASSERT_TRUE(rig.Created());
    const Bytes pcm = CountingPcm(30000, 2, 8);
    rig.AddSound("voice.wav", MakeWave(pcm));
    auto sound = rig.Device()->CreateSound();
    ASSERT_TRUE(sound->Load("voice.wav"));
    ASSERT_TRUE(sound->Play());
    rig.Pump(8192);
    sound->Pause();
    EXPECT_TRUE(sound->IsPaused());
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(rig.Pump(1000), Mix(2000, 0));
    ASSERT_TRUE(sound->Play());
    EXPECT_FALSE(sound->IsPaused());
    Mix out = rig.Pump(1000);
    EXPECT_EQ(FirstDifference(out, Slice(AsMix(pcm, 2), 8192, 1000)), -1);
    sound->Pause();
    sound->Stop();
    EXPECT_FALSE(sound->IsPaused());
    ASSERT_TRUE(sound->Play());
    out = rig.Pump(1000);
    EXPECT_EQ(FirstDifference(out, Slice(AsMix(pcm, 2), 0, 1000)), -1);
    // A finished sound is not paused; the next Play starts at the beginning.
    rig.Pump(30000);
    sound->Pause();
    EXPECT_FALSE(sound->IsPaused());
    ASSERT_TRUE(sound->Play());
    out = rig.Pump(500);
    EXPECT_EQ(FirstDifference(out, Slice(AsMix(pcm, 2), 0, 500)), -1);
}

TEST(SoundObjects, ClonesShareTheDataAtDefaultSettings) {
    DeviceRig rig;
    ASSERT_TRUE(rig.Created());
    rig.AddSound("step.wav", MakeWave(CountingPcm(3000, 2)));
    auto sound = rig.Device()->CreateSound();
    EXPECT_FALSE(sound->Clone());
    ASSERT_TRUE(sound->Load("step.wav"));
    sound->SetVolume(0.3f);
    sound->SetPan(0.7f);
    sound->SetPitch(1.5f);
    auto clone = sound->Clone();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetVolume(), 1.0f);
    EXPECT_EQ(clone->GetPan(), 0.0f);
    EXPECT_EQ(clone->GetPitch(), 1.0f);
    EXPECT_EQ(clone->GetDuration(), sound->GetDuration());
    EXPECT_EQ(rig.System()->GetBufferCount(), 2u);
    EXPECT_TRUE(clone->Play());
}

TEST(SoundObjects, MusicStreamsWhatASoundHoldsWhole) {
    DeviceRig rig;
    ASSERT_TRUE(rig.Created());
    WaveSpec spec;
    spec.channels = 1;
    spec.bits = 8;
    rig.AddSound("song.wav", MakeWave(Bytes(300000, 0x80), spec));
    std::shared_ptr<zk::ISfxBase> music = rig.Device()->CreateMusic();
    std::shared_ptr<zk::ISfxBase> sound = rig.Device()->CreateSound();
    ASSERT_TRUE(music->Load("song.wav") && sound->Load("song.wav"));
    EXPECT_TRUE(FactsOf(BufferOf(music)).streamed);
    EXPECT_FALSE(FactsOf(BufferOf(sound)).streamed);
}

}  // namespace
