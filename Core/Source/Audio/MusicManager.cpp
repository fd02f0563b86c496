#include "Core/Source/Audio/MusicManager.h"

#include "Core/Source/Services/ServiceTable.h"

#include <algorithm>
#include <cmath>

namespace zk {
std::shared_ptr<CMusicManager> CMusicManager::GetInstance() { return ReadService(&SServiceTable::musicManager); }

std::shared_ptr<CMusicManager> CMusicManager::CreateInstance() {
    auto instance = std::make_shared<CMusicManager>();
    WriteService(&SServiceTable::musicManager, instance);
    return instance;
}

void CMusicManager::DestroyInstance() { WriteService(&SServiceTable::musicManager, std::shared_ptr<CMusicManager>()); }

void CMusicManager::SetVolume(float volume) { m_Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace zk
