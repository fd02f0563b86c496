#pragma once
// CTimer: a logic object placed in a hierarchy that counts an interval down
// on the frame update, optionally lengthened by a random amount, and then
// fires "OnTimer" (trigger and actions). It can loop (a number of times or
// without end), be paused and resumed, reports its progress every counted
// frame through OnTimerUpdated, takes part in the project's fast-forward and
// removes itself once it has run out when "Auto Delete" is set. Every field
// is saved, so a saved game resumes a running timer where it stood.
//
// Objects arm timers as children of themselves (CHierarchyObject::SetTimer);
// CModifier is a timer whose progress drives a property.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <memory>

namespace zk {

class CClassField;

class CTimer : public CHierarchyObject {
    ZK_RTTI_CLASS(CTimer)

public:
    CTimer() = default;

    // Starts from the beginning: DoStartTimer(true).
    virtual void StartTimer();
    // DoStopTimer().
    virtual void StopTimer();
    // Called with the progress after every counted frame and with 1 when the
    // timer fires; fires the trigger "OnUpdated" with the progress.
    virtual void OnTimerUpdated(float progress);

    // reset: draws a new remaining time, restores the repeats, runs and
    // (outside editor hierarchies) fires "OnStart"; true. Without reset it
    // only resumes a paused timer: false, and nothing changes, when the
    // timer is not paused.
    bool DoStartTimer(bool reset);
    // Stops counting (the remaining time, repeats and pause flag stay) and,
    // outside editor hierarchies, fires "OnStop"; true.
    bool DoStopTimer();

    // The children first, then one counting step.
    void Update(float timeStep) override;
    // A running, unpaused, non-looped timer that takes part in fast-forward.
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    // "Active" switched from data starts or stops the timer; "Timer" becomes
    // the remaining time.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // Plain setters: they store the value and nothing else (no arming, no
    // property-change handling).
    void SetInterval(float seconds) { m_Timer = seconds; }
    void SetLooped(bool on) { m_Looped = on; }
    void SetUseFastForward(bool on) { m_UseFastForward = on; }
    void SetAutoDelete(bool on) { m_AutoDelete = on; }

    float GetInterval() const { return m_Timer; }
    float GetIntervalVar() const { return m_IntervalVar; }
    int32_t GetRepeatCount() const { return m_RepeatCount; }
    int32_t GetRepeatLeft() const { return m_RepeatLeft; }
    float GetTimeLeft() const { return m_TimeLeft; }
    bool IsActive() const { return m_Active; }
    bool IsLooped() const { return m_Looped; }
    bool IsPaused() const { return m_TimerPaused; }
    bool IsUsingFastForward() const { return m_UseFastForward; }
    bool IsAutoDelete() const { return m_AutoDelete; }
    // The pause action's part: suspends a running timer ("Active" stays).
    void SetPaused(bool paused) { m_TimerPaused = paused; }

private:
    // A new remaining time in ["Timer", "Timer" + "Interval Var") from the
    // engine's random source.
    void Arm();
    // 1 - "TimeLeft" / "Timer"; 1 when that is not a number (a 0 s timer).
    float CountedProgress() const;
    // The conditions under which the timer holds up the game.
    bool HoldsUpTheGame() const;
    // "OnTimer" (trigger, then actions), then the end reported.
    void FireTimeUp();

    float m_IntervalVar = 0.0f;    // "Interval Var"
    float m_Timer = 10.0f;         // "Timer"
    int32_t m_RepeatCount = 0;     // "Repeat Count"; 0: without end
    int32_t m_RepeatLeft = 0;      // "Repeat Left"
    float m_TimeLeft = 0.0f;       // "TimeLeft"
    bool m_Active = false;         // "Active"
    bool m_Looped = false;         // "Looped"
    bool m_TimerPaused = false;    // "TimerPaused"
    bool m_UseFastForward = true;  // "Use Fast Forward"
    bool m_AutoDelete = false;     // "Auto Delete"
};

}  // namespace zk
