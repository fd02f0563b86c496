// The music and the soundtrack clocks of movies and their track scenarios.

#include "Core/Source/Audio/AVSyncTimer.h"

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Services/Services.h"

#include <algorithm>
#include <vector>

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

float CAVSyncTimer2::GetTime() {
    std::shared_ptr<CSoundInstance> sound = m_Voice.lock();
    if (sound && sound->IsActive()) {
        std::vector<std::shared_ptr<ISoundLow>> voices;
        sound->CollectLowSounds(voices);
        // A voice that rewound at its end reports 0: the last position seen
        // stands.
        if (!voices.empty() && voices.front() && !voices.front()->IsPaused()) {
            const float position = voices.front()->GetPosition();
            if (position > 0.0f) m_LastPosition = position;
        }
    }
    const float time = m_Offset + m_LastPosition;
    return time > 0.0f ? time : 0.0f;
}

bool CAVSyncTimer2::IsRunning() {
    std::shared_ptr<IAudioDevice> device = GetAudioDevice();
    if (device && device->IsSuspended()) return false;
    return !m_Voice.expired();
}

}  // namespace zk
