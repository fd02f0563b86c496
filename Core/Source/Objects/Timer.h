#pragma once
// CTimer: a scene object that counts a time down while its hierarchy
// updates. Every counting step fires "OnUpdated" (its progress, 0 to 1, is
// readable meanwhile); when the time is up it fires "OnTimer" and the
// actions listed under "OnTimer", then restarts when looped (within the
// repeat count) or stops and, with "Auto Delete", hands itself over for
// destruction after the frame. Objects arm timers as children of
// themselves (CHierarchyObject::SetTimer).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CTimer : public CHierarchyObject {
    ZK_RTTI_CLASS(CTimer)

public:
    CTimer() = default;

    // The time left becomes "Timer" (varied by "Interval Var"), the repeat
    // counter is reset, the timer runs; "OnStart" and its actions fire.
    virtual void StartTimer();
    virtual void StopTimer();
    void Update(float timeStep) override;

    bool IsActive() const { return m_Active; }
    bool IsPaused() const { return m_Paused; }
    void SetPaused(bool paused) { m_Paused = paused; }
    float GetTimeLeft() const { return m_TimeLeft; }
    float GetInterval() const { return m_Interval; }
    void SetInterval(float seconds) { m_Interval = seconds; }
    void SetAutoDelete(bool on) { m_AutoDelete = on; }
    void SetUseFastForward(bool on) { m_UseFastForward = on; }
    void SetLooped(bool on) { m_Looped = on; }
    void SetRepeatCount(int32_t count) { m_RepeatCount = count; }
    bool IsAutoDelete() const { return m_AutoDelete; }
    bool IsUsingFastForward() const { return m_UseFastForward; }
    bool IsLooped() const { return m_Looped; }
    // How far the current run is, 0 to 1; read by "OnUpdated" handlers.
    float GetProgress() const { return m_Progress; }

protected:
    // The time is up: "OnTimer", then restart or stop.
    virtual void OnTimeUp();

    float m_Interval = 1.0f;        // "Timer"
    bool m_AutoDelete = false;      // "Auto Delete"
    bool m_UseFastForward = false;  // "Use Fast Forward"
    bool m_Looped = false;          // "Looped"
    bool m_Active = false;          // "Active"
    bool m_Paused = false;          // "TimerPaused"
    float m_TimeLeft = 0.0f;        // "TimeLeft"
    float m_IntervalVar = 0.0f;     // "Interval Var"
    int32_t m_RepeatCount = 0;      // "Repeat Count"; 0: for ever
    int32_t m_RepeatLeft = 0;       // "Repeat Left"
    float m_Progress = 0.0f;
    float m_RunLength = 0.0f;  // the varied length of the current run
};

}  // namespace zk
