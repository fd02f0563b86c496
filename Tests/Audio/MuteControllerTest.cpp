// Keyed mutes on the sound device: one fade-out for the first request, one
// fade-in with the longest time when the last is withdrawn.

#include "Tests/Audio/DeviceTestSupport.h"

using namespace audiotest;

namespace {

TEST(MuteController, OverlappingKeysFadeOnceEachWay) {
    DeviceRig rig;
    ASSERT_TRUE(rig.Created());
    auto device = std::dynamic_pointer_cast<zk::CAudioDeviceMuteController>(rig.Device());
    auto* system = rig.System();
    device->Mute(0xA, 2.0f);
    EXPECT_TRUE(device->IsMuted());
    EXPECT_EQ(system->GetFadeTarget(), 0.0f);
    EXPECT_FLOAT_EQ(system->GetFadeRate(), 0.5f);
    device->Mute(0xB, 5.0f);  // only recorded: the fade-out keeps its 2 s
    EXPECT_FLOAT_EQ(system->GetFadeRate(), 0.5f);
    device->Unmute(0xA, 0.5f);
    EXPECT_TRUE(device->IsMuted());
    EXPECT_EQ(system->GetFadeTarget(), 0.0f);
    device->Unmute(0xB, 1.0f);  // the fade-in takes the longest time asked: 1 s
    EXPECT_FALSE(device->IsMuted());
    EXPECT_EQ(system->GetFadeTarget(), 1.0f);
    EXPECT_FLOAT_EQ(system->GetFadeRate(), 1.0f);
}

TEST(MuteController, AKeyCountsOnceAndUnknownKeysStillFadeIn) {
    DeviceRig rig;
    ASSERT_TRUE(rig.Created());
    auto device = std::dynamic_pointer_cast<zk::CAudioDeviceMuteController>(rig.Device());
    auto* system = rig.System();
    device->Mute(0xDEADBEEF, 0.0f);
    device->Mute(0xDEADBEEF, 0.0f);
    EXPECT_EQ(system->GetFadeFactor(), 0.0f);  // a time of 0 silences at once
    device->Unmute(0xDEADBEEF, 0.0f);
    EXPECT_FALSE(device->IsMuted());
    EXPECT_EQ(system->GetFadeFactor(), 1.0f);
    device->Mute(7, 0.0f);
    device->Unmute(7, 0.0f);
    // Nothing muted: an unknown key runs the fade-in again with its time.
    device->Unmute(0x1234, 4.0f);
    EXPECT_EQ(system->GetFadeTarget(), 1.0f);
    EXPECT_FLOAT_EQ(system->GetFadeRate(), 0.25f);
}

TEST(MuteController, MutedDeviceIsSilentAndComesBack) {
    DeviceRig rig;
    ASSERT_TRUE(rig.Created());
    rig.AddSound("hum.wav", MakeWave(TonePcm(44100, 2, 44100, 200)));
    auto sound = rig.Device()->CreateSound();
    ASSERT_TRUE(sound->Load("hum.wav"));
    sound->SetLooped(true);
    ASSERT_TRUE(sound->Play());
    const auto project = reinterpret_cast<zk::MuteKey>(&rig);
    rig.Device()->Mute(project, 0.0f);
    rig.Device()->Suspend();
    EXPECT_EQ(rig.Pump(3000), Mix(6000, 0));
    rig.Device()->Resume();
    rig.Device()->Unmute(project, 0.01f);
    rig.Pump(4096 * 3);  // six passes; the fade needs three
    EXPECT_EQ(rig.System()->GetFadeFactor(), 1.0f);
    EXPECT_NE(rig.Pump(1000), Mix(2000, 0));
    sound->Stop();
}

}  // namespace
