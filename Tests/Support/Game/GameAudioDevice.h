#pragma once
// SDL's audio device as the engine's start-up creates it, over a game's
// files, for game tests that hear their sounds on the dummy driver. It owns
// the hidden window the device asks the host for while it initialises, and
// is declared before (so it outlives) the game whose sound manager uses it.

#include <memory>

namespace zk {
class IAudioDevice;
class IFileSystem;
}  // namespace zk

namespace ZarnelTest {

class GameAudioDevice {
public:
    GameAudioDevice();
    ~GameAudioDevice();
    GameAudioDevice(const GameAudioDevice&) = delete;
    GameAudioDevice& operator=(const GameAudioDevice&) = delete;

    // Creates the device and makes it the engine's; false when it failed.
    bool Open(const std::shared_ptr<zk::IFileSystem>& files);
    bool IsOpen() const { return m_Device != nullptr; }

private:
    void* m_Window = nullptr;
    bool m_Video = false;
    std::shared_ptr<zk::IAudioDevice> m_Device;
};

}  // namespace ZarnelTest
