#pragma once
// Turns overlapping mute requests, one per key, into one fade-out when the
// first arrives and one fade-in when the last is withdrawn.

#include "Audio/Source/Audio2/AudioDevice.h"

#include <set>

namespace zk {

class CAudioDeviceMuteController : public IAudioDevice {
public:
    void Mute(MuteKey key, float fadeTime) override;
    void Unmute(MuteKey key, float fadeTime) override;

    bool IsMuted() const { return !m_MuteRequests.empty(); }

protected:
    virtual void FadeOut(float seconds) = 0;
    virtual void FadeIn(float seconds) = 0;

private:
    std::set<MuteKey> m_MuteRequests;
    float m_MuteFade = 0.0f;
    float m_UnmuteFade = 0.0f;
};

}  // namespace zk
