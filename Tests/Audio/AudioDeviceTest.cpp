// The audio device and its factory: one device per process, the null
// device, and sounds found through the engine's file system.

#include "Audio/Source/Audio2/Audio2Sound.h"
#include "Tests/Audio/DeviceTestSupport.h"

using namespace audiotest;

namespace {

TEST(AudioDevice, TheSoundDevicePlaysAFileOfTheGameFolder) {
    DeviceRig rig;
    ASSERT_TRUE(rig.Created());
    auto device = rig.Device();
    ASSERT_TRUE(device && rig.System());
    EXPECT_EQ(std::dynamic_pointer_cast<zk::CAudio2Device>(device)->GetRoot(), zk::GetEngineRoot());
    EXPECT_FALSE(device->IsSuspended());
    const Bytes pcm = CountingPcm(6000, 2, 4);
    rig.AddSound("Door.wav", MakeWave(pcm));
    auto sound = device->CreateSound();
    ASSERT_TRUE(sound);
    // Names from data resolve whatever their letter case.
    ASSERT_TRUE(sound->Load("door.wav"));
    EXPECT_NEAR(sound->GetDuration(), 6000.0 / 44100, 1e-6);
    ASSERT_TRUE(sound->Play());
    const Mix out = rig.Pump(7000);
    EXPECT_EQ(FirstDifference(Slice(out, 0, 6000), AsMix(pcm, 2)), -1);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(device->CreateSound()->Load("missing.wav"));
    device->SetMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(device->GetMasterVolume(), 0.25f);
    device->Suspend();
    device->Resume();
}

TEST(AudioDevice, NoDeviceWithoutFilesOrRootAndFinalizeEndsItsSounds) {
    DeviceRig rig;
    ASSERT_TRUE(rig.Created());
    auto first = rig.Device();
    for (int kind : {0, zk::kAudioDeviceNull}) {
        EXPECT_FALSE(zk::CreateAudioDevice(nullptr, zk::GetEngineRoot(), kind)) << kind;
        EXPECT_FALSE(zk::CreateAudioDevice(rig.FileSystem(), nullptr, kind)) << kind;
    }
    EXPECT_FALSE(zk::CAudio2Device(nullptr).Initialize(rig.FileSystem())) << "a device serves a root";
    rig.AddSound("a.wav", MakeWave(CountingPcm(100, 2)));
    auto sound = first->CreateSound();
    auto music = first->CreateMusic();
    ASSERT_TRUE(sound && music);
    ASSERT_TRUE(sound->Load("a.wav"));
    EXPECT_TRUE(first->Finalize());
    // Objects made earlier no longer load; the device makes no more.
    EXPECT_FALSE(music->Load("a.wav"));
    EXPECT_TRUE(sound->IsLoaded());
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(first->CreateSound());
    EXPECT_FALSE(first->Initialize(rig.FileSystem()));
}

TEST(AudioDevice, NullDevicePlaysNothingAndReportsSuccess) {
    DeviceRig rig(zk::kAudioDeviceNull);
    ASSERT_TRUE(rig.Created());
    auto device = rig.Device();
    EXPECT_FLOAT_EQ(device->GetMasterVolume(), 0.0f);
    device->SetMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(device->GetMasterVolume(), 3.0f);
    for (std::shared_ptr<zk::ISfxBase> sound :
         {std::shared_ptr<zk::ISfxBase>(device->CreateSound()), std::shared_ptr<zk::ISfxBase>(device->CreateMusic())}) {
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->Load("anything.wav"));
        EXPECT_TRUE(sound->Play());
        EXPECT_TRUE(sound->PlayFrom(1.0f));
        EXPECT_FALSE(sound->IsPlaying());
        EXPECT_TRUE(sound->IsLoaded());
        EXPECT_EQ(sound->GetDuration(), 0.0f);
        EXPECT_EQ(sound->GetPosition(), 0.0f);
        EXPECT_EQ(sound->GetVolume(), 1.0f);
    }
    EXPECT_FALSE(device->CreateSound()->Clone());
    device->Mute(1, 0.0f);
    device->Unmute(1, 0.5f);
}

TEST(AudioDevice, SoundDeviceWithoutAWindowIsNotCreated) {
    ManualOutputDefault manual;
    WindowHost host(nullptr);
    zk::IHost* previous = zk::GetHost();
    zk::SetHost(&host);
    auto fileSystem = std::make_shared<zk::CFileSystem>(fstest::MakeConfig({}));
    EXPECT_FALSE(zk::CreateAudioDevice(fileSystem, zk::GetEngineRoot(), 0));
    zk::SetHost(previous);
    zk::CAudio2Device device(zk::GetEngineRoot());
    EXPECT_FLOAT_EQ(device.GetMasterVolume(), 1.0f);
    EXPECT_FALSE(device.CreateSound());
    EXPECT_TRUE(device.Finalize());
}

}  // namespace
