#include "Core/Source/Audio/MusicManager.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

std::shared_ptr<CMusicManager> g_MusicManager;

}  // namespace

std::shared_ptr<CMusicManager> CMusicManager::GetInstance() { return g_MusicManager; }

std::shared_ptr<CMusicManager> CMusicManager::CreateInstance() {
    g_MusicManager = std::make_shared<CMusicManager>();
    return g_MusicManager;
}

void CMusicManager::DestroyInstance() { g_MusicManager.reset(); }

void CMusicManager::SetVolume(float volume) { m_Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace zk
