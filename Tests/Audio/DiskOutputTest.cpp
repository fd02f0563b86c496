// One run through SDL's disk driver (this program runs with
// SDL_AUDIODRIVER=disk): the device plays a sound of the game folder and the
// recording holds its PCM sample for sample.

#include "Tests/Audio/DeviceTestSupport.h"

#include <cstdlib>
#include <fstream>

using namespace audiotest;

namespace {

TEST(AudioDiskOutput, TheRecordingHoldsTheSoundExactly) {
    ZarnelTest::TempFolder out("zarnel-audio-disk");
    const std::string recording = out.Path("output.raw");
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1), 0);
    ASSERT_EQ(setenv("SDL_DISKAUDIODELAY", "0", 1), 0);
    plat::snd::DeviceConfig config;
    config.output = plat::snd::OutputKind::Sdl;
    config.rate = 44100;
    config.frames = 1024;
    const plat::snd::DeviceConfig previous = plat::snd::Runtime::GetDefaultConfig();
    plat::snd::Runtime::SetDefaultConfig(config);
    // A recognisable block: a counting pattern that never repeats in 4000 frames.
    const Bytes pcm = CountingPcm(4000, 2, 99);
    {
        SdlWindow window;
        WindowHost host(window.Get());
        zk::IHost* previousHost = zk::GetHost();
        zk::SetHost(&host);
        ZarnelTest::TempFolder game;
        game.Write("Sounds/beep.wav", MakeWave(pcm));
        auto fileSystem = MakeGameFileSystem(game.Path("Sounds"));
        std::shared_ptr<zk::IAudioDevice> device = zk::CreateAudioDevice(fileSystem, zk::GetEngineRoot(), 0);
        ASSERT_TRUE(device);
        auto sound = device->CreateSound();
        ASSERT_TRUE(sound->Load("beep.wav"));
        ASSERT_TRUE(sound->Play());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (sound->IsPlaying() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_FALSE(sound->IsPlaying());
        device->Finalize();
        zk::SetHost(previousHost);
    }
    plat::snd::Runtime::SetDefaultConfig(previous);
    std::ifstream in(recording, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), pcm.size());
    // The sound's bytes appear in the recording, in one piece.
    auto found = std::search(bytes.begin(), bytes.end(), pcm.begin(), pcm.end());
    EXPECT_NE(found, bytes.end());
}

}  // namespace
