#include "Audio/Source/Audio2/Audio2Device.h"

#include "Audio/Source/Audio2/Audio2FileSystem.h"
#include "Audio/Source/Audio2/Audio2Sound.h"
#include "Audio/Source/Audio2/AudioSystem.h"

#include "ZarnelKernel/Source/Platform/Host.h"

namespace zk {

CAudio2Device::~CAudio2Device() {
    m_AudioSystem.reset();
    m_FileSystem.reset();
}

bool CAudio2Device::Initialize(const std::shared_ptr<IFileSystem>& fileSystem) {
    if (!fileSystem || m_FileSystem || !m_Root) return false;
    m_AudioSystem = CreateAudioSystem();
    if (!m_AudioSystem) return false;
    // The root registers its host with the kernel; the host owns the window.
    IHost* host = GetHost();
    void* window = host ? host->GetWindowHandle() : nullptr;
    if (!m_AudioSystem->Initialize(window)) return false;
    m_AudioSystem->SetFileSystem(std::make_shared<CAudio2FileSystem>(fileSystem));
    m_FileSystem = fileSystem;
    return true;
}

bool CAudio2Device::Finalize() {
    if (m_AudioSystem) m_AudioSystem->Deinitialize();
    m_AudioSystem.reset();
    return true;
}

std::shared_ptr<ISoundLow> CAudio2Device::CreateSound() {
    if (!m_AudioSystem || !m_FileSystem) return {};
    return std::make_shared<CAudio2Sound>(m_AudioSystem);
}

std::shared_ptr<IMusicLow> CAudio2Device::CreateMusic() {
    if (!m_AudioSystem || !m_FileSystem) return {};
    auto sound = std::make_shared<CAudio2Sound>(m_AudioSystem);
    sound->SetStreamed(true);
    return sound;
}

void CAudio2Device::SetMasterVolume(float volume) {
    if (m_AudioSystem) m_AudioSystem->SetVolume(volume);
}

float CAudio2Device::GetMasterVolume() { return m_AudioSystem ? m_AudioSystem->GetVolume() : 1.0f; }

void CAudio2Device::Suspend() {
    if (m_AudioSystem) m_AudioSystem->ReservedA();
}

void CAudio2Device::Resume() {
    if (m_AudioSystem) m_AudioSystem->ReservedB();
}

void CAudio2Device::FadeOut(float seconds) {
    if (m_AudioSystem) m_AudioSystem->FadeOut(seconds);
}

void CAudio2Device::FadeIn(float seconds) {
    if (m_AudioSystem) m_AudioSystem->FadeIn(seconds);
}

std::shared_ptr<ISoundLow> CNullDevice::CreateSound() { return std::make_shared<CNullSound>(); }

std::shared_ptr<IMusicLow> CNullDevice::CreateMusic() { return std::make_shared<CNullSound>(); }

}  // namespace zk
