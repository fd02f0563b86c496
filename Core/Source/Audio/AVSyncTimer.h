#pragma once
// Clocks a movie or a scenario can follow instead of the frame clock: the
// time of an audio track plus an offset, never below 0. CAVSyncTimer follows
// the music's current song; CAVSyncTimer2 follows one playing sound (a movie
// panel's soundtrack). Both run while the audio device is not suspended.

#include <memory>

namespace zk {

class CSoundInstance;

class IAVSyncTimer {
public:
    virtual ~IAVSyncTimer() = default;
    // Seconds, never below 0.
    virtual float GetTime() = 0;
    // False once the timer's audio can no longer be trusted; its users then
    // drop it.
    virtual bool IsRunning() = 0;
};

class CAVSyncTimer : public IAVSyncTimer {
public:
    explicit CAVSyncTimer(float offset) : m_Offset(offset) {}
    // The music manager's song position plus the offset; 0 without a music
    // manager.
    float GetTime() override;
    bool IsRunning() override;

    float GetOffset() const { return m_Offset; }

private:
    float m_Offset;
};

class CAVSyncTimer2 : public IAVSyncTimer {
public:
    CAVSyncTimer2(float offset, std::weak_ptr<CSoundInstance> voice) : m_Offset(offset), m_Voice(std::move(voice)) {}
    // The offset plus the last play position seen on the sound's first
    // voice; a paused, finished or vanished sound holds the time there.
    float GetTime() override;
    // False while the device is suspended; otherwise whether the sound lives.
    bool IsRunning() override;

    float GetOffset() const { return m_Offset; }
    float GetLastPosition() const { return m_LastPosition; }

private:
    float m_Offset;
    std::weak_ptr<CSoundInstance> m_Voice;
    float m_LastPosition = 0.0f;
};

}  // namespace zk
