#include "Core/Source/Audio/SoundManager.h"

#include "Core/Source/Services/ServiceTable.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<CSoundManager> CSoundManager::GetInstance() { return ReadService(&SServiceTable::soundManager); }

std::shared_ptr<CSoundManager> CSoundManager::CreateInstance() {
    auto instance = std::make_shared<CSoundManager>();
    WriteService(&SServiceTable::soundManager, instance);
    return instance;
}

void CSoundManager::DestroyInstance() { WriteService(&SServiceTable::soundManager, std::shared_ptr<CSoundManager>()); }

void CSoundManager::SetSoundVolume(float volume) { m_SoundVolume = ClampVolume(volume); }

void CSoundManager::SetVoiceoversVolume(float volume) { m_VoiceoversVolume = ClampVolume(volume); }

}  // namespace zk
