#pragma once
// Classes: CScenario, CScenarioEx
// CScenario: a timeline that plays its track children in step. It owns the
// play state (playing, paused, direction, current time), ends, loops or
// deletes itself at the end of a run and fires "OnPlay", "OnPlayBackward",
// "OnEnd" and "OnLoop" to the actions attached to them ("OnEnd" and "OnLoop"
// also as triggers). Actions, switchers and the project drive it through its
// bound methods ("Play", "Stop", ...) and ask whether it is busy.
// CScenarioEx plays the same way; its tracks keep their keys as objects in
// binary saves, where the plain scenario's tracks fold them into key stores.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CTrack;

class CScenario : public CHierarchyObject {
    ZK_RTTI_CLASS(CScenario)

public:
    // Bits of the bool-field word, registered as flag fields.
    static constexpr uint32_t kAutoDeleteBit = 0x80000;
    static constexpr uint32_t kAutoLoopBit = 0x80;
    static constexpr uint32_t kForceScenarioTimeBit = 0x100000;
    static constexpr uint32_t kForwardDirectionBit = 0x200000;
    static constexpr uint32_t kAutostartBit = 0x100;
    static constexpr uint32_t kAutostartOnceBit = 0x40;
    static constexpr uint32_t kPlayingBit = 0x4000;
    // FastForwardTo modes handed to the tracks.
    static constexpr int32_t kToFirstKey = 0;
    static constexpr int32_t kToLastKey = 1;
    static constexpr int32_t kToGivenTime = 2;

    CScenario() noexcept { m_BoolFields |= kForwardDirectionBit | kAutostartOnceBit; }

    // Play; the event's arguments are not used.
    virtual void PlayFromEvent(int32_t, int32_t, const std::shared_ptr<CRttiClass>&);
    virtual int32_t GetTrackCount();
    // Empty when the index is out of range.
    virtual std::shared_ptr<CTrack> GetTrack(int32_t index);

    // A run in the current direction: from 0 forward, from the computed
    // duration backward. Refused with a warning while playing.
    virtual void Play();
    // A backward run from the end time ("Forced scenario time" when forced).
    virtual void PlayBackward();
    virtual void PlayForward();
    // Toggles "Forward direction"; a running scenario's tracks restart in
    // the new direction from the current time.
    virtual void ChangeDirection();
    virtual void SetDirection(bool forward);

    virtual float GetTimeIndicator() { return m_TimeIndicator; }
    virtual void SetTimeIndicator(float time) { m_TimeIndicator = time; }
    virtual float GetCurrentTime() { return m_CurrentTime; }
    // The duration stored by the last ComputeDuration.
    virtual float GetDuration() { return m_Duration; }
    virtual void SetAutoDelete(bool on);
    // Every track applies its value at the time; no play state changes.
    virtual void ApplyTimeToTracks(float time);
    virtual void Pause();
    // Pause (true) or resume (false) a playing scenario.
    virtual void Pause(bool pause);
    virtual void Unpause();
    // Every track resets its timed actions.
    virtual void ResetActions();
    // The events a run would fire, without playing.
    virtual void FakePlay();
    // The largest track duration (0 without tracks); stored and answered.
    virtual float ComputeDuration();
    // Jumps to the end of the current direction (the bound "Rewind").
    virtual void Rewind();
    virtual void SetTime(float time);
    // Restarts a playing scenario from the start of its direction.
    virtual void Replay();
    virtual void Stop();

    virtual bool IsPlaying() const { return (m_BoolFields & kPlayingBit) != 0; }
    virtual bool IsPaused() { return m_Paused; }
    // "Forward direction", read through the object's own property.
    virtual bool IsForward();
    // Scales every key time so that the tracks last the given seconds.
    virtual void SetDuration(float seconds);
    // Sets "Forward direction" only; the tracks are not told.
    virtual void SetForward(bool forward);
    virtual bool IsLooped() { return (m_BoolFields & kAutoLoopBit) != 0; }
    // A copy with all its children under the parent; with a target, its
    // tracks animate that object instead. Empty when cloning failed.
    virtual std::shared_ptr<CScenario> CloneFor(const HierarchyObjectPtr& parent, const HierarchyObjectPtr& target);
    // Moves every key (and action) after the time by delta, never below 0.
    virtual void ShiftTimes(float from, float delta);
    // Busy only while the owning hierarchy fast-forwards.
    virtual void SetFastForwardOnlyBusy(bool on) { m_FastForwardOnlyBusy = on; }
    // Whether the tracks may turn their keys into key stores on a binary save.
    virtual bool CanCompactKeys() { return true; }

    // Back to the start of the current direction without playing or firing.
    void ResetToStart();
    // Sets or clears "Auto loop"; the previous value.
    bool SetLooped(bool on);
    bool IsAutoDelete() const { return (m_BoolFields & kAutoDeleteBit) != 0; }
    bool IsForcedTime() const { return (m_BoolFields & kForceScenarioTimeBit) != 0; }
    float GetForcedScenarioTime() const { return m_ForcedScenarioTime; }
    const std::vector<CTrack*>& GetTracks() const { return m_Tracks; }

    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    using CHierarchyObject::RemChild;
    void RemChild(uint32_t index) override;
    bool FireActions(const std::string& eventName) override;
    void Update(float timeStep) override;
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;
    void EnterLocation() override;
    void Uninitialize() override;
    void OnLoad() override;
    bool AddChild(const HierarchyObjectPtr& child) override;

protected:
    void SetBit(uint32_t bit, bool on) { m_BoolFields = on ? (m_BoolFields | bit) : (m_BoolFields & ~bit); }
    void SetPlayingFlag(bool on) { SetBit(kPlayingBit, on); }
    // "Forced scenario time" when forced, else the stored duration.
    float GetEndTime() const { return IsForcedTime() ? m_ForcedScenarioTime : m_Duration; }
    // Starts a run at the time in the direction ("OnPlay" or
    // "OnPlayBackward" follow).
    void StartRun(float time, bool forward);
    // The end or loop events: the trigger, then the actions.
    void FireEndEvents(bool looped);
    // Asks the owning hierarchy to destroy this scenario.
    void DeleteSelf();
    // The end of a run found by Update.
    void FinishRun();

    std::vector<CTrack*> m_Tracks;
    bool m_Paused = false;
    bool m_FastForwardOnlyBusy = false;
    float m_CurrentTime = 0.0f;
    float m_Duration = 0.0f;
    float m_TimeIndicator = 0.0f;        // "Time indicator"
    float m_ForcedScenarioTime = 10.0f;  // "Forced scenario time"
};

class CScenarioEx : public CScenario {
    ZK_RTTI_CLASS(CScenarioEx)

public:
    CScenarioEx() noexcept = default;

    bool CanCompactKeys() override { return false; }
};

}  // namespace zk
