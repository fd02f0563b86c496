#include "Tests/Support/Game/GameAudioDevice.h"

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <SDL.h>

namespace ZarnelTest {
namespace {

class WindowHost : public zk::IHost {
public:
    explicit WindowHost(void* window) : m_Window(window) {}
    void* GetWindowHandle() override { return m_Window; }

private:
    void* m_Window;
};

}  // namespace

GameAudioDevice::GameAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    m_Video = true;
    m_Window = SDL_CreateWindow("audio", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
}

GameAudioDevice::~GameAudioDevice() {
    if (m_Device) {
        m_Device->Finalize();
        zk::SetAudioDevice(nullptr);
    }
    m_Device.reset();
    if (m_Window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_Window));
    if (m_Video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameAudioDevice::Open(const std::shared_ptr<zk::IFileSystem>& files) {
    WindowHost host(m_Window);
    zk::IHost* previous = zk::GetHost();
    zk::SetHost(&host);
    m_Device = zk::CreateAudioDevice(files, zk::GetEngineRoot(), 0);
    zk::SetHost(previous);
    if (m_Device) zk::SetAudioDevice(m_Device);
    return m_Device != nullptr;
}

}  // namespace ZarnelTest
