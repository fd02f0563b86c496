#include "Audio/Source/Audio2/AudioDeviceMuteController.h"

#include <algorithm>

namespace zk {

void CAudioDeviceMuteController::Mute(MuteKey key, float fadeTime) {
    m_MuteFade = std::max(m_MuteFade, fadeTime);
    if (m_MuteRequests.empty()) {
        m_UnmuteFade = 0.0f;
        FadeOut(m_MuteFade);
    }
    m_MuteRequests.insert(key);
}

void CAudioDeviceMuteController::Unmute(MuteKey key, float fadeTime) {
    m_UnmuteFade = std::max(m_UnmuteFade, fadeTime);
    m_MuteRequests.erase(key);
    if (m_MuteRequests.empty()) {
        m_MuteFade = 0.0f;
        FadeIn(m_UnmuteFade);
    }
}

}  // namespace zk
