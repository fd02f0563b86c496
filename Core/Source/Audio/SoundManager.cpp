#include "Core/Source/Audio/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

std::shared_ptr<CSoundManager> g_SoundManager;

float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<CSoundManager> CSoundManager::GetInstance() { return g_SoundManager; }

std::shared_ptr<CSoundManager> CSoundManager::CreateInstance() {
    g_SoundManager = std::make_shared<CSoundManager>();
    return g_SoundManager;
}

void CSoundManager::DestroyInstance() { g_SoundManager.reset(); }

void CSoundManager::SetSoundVolume(float volume) { m_SoundVolume = ClampVolume(volume); }

void CSoundManager::SetVoiceoversVolume(float volume) { m_VoiceoversVolume = ClampVolume(volume); }

}  // namespace zk
