#include "Core/Source/Audio/AVSyncTimer.h"

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Services/Services.h"

#include <algorithm>

namespace zk {

float CAVSyncTimer::GetTime() {
    std::shared_ptr<CMusicManager> manager = CMusicManager::GetInstance();
    if (!manager) return 0.0f;
    return std::max(0.0f, manager->GetSongPosition() + m_Offset);
}

bool CAVSyncTimer::IsRunning() {
    std::shared_ptr<IAudioDevice> device = GetAudioDevice();
    return device && !device->IsSuspended();
}

}  // namespace zk
