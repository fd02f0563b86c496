#pragma once
// A clock a movie can follow: the music's position plus an offset, running
// while the audio device is not suspended.

namespace zk {

class IAVSyncTimer {
public:
    virtual ~IAVSyncTimer() = default;
    virtual float GetTime() = 0;
    virtual bool IsRunning() = 0;
};

class CAVSyncTimer : public IAVSyncTimer {
public:
    explicit CAVSyncTimer(float offset) : m_Offset(offset) {}
    // Seconds, never below 0; 0 without a music manager.
    float GetTime() override;
    bool IsRunning() override;

private:
    float m_Offset;
};

}  // namespace zk
