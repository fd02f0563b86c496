#pragma once
// CAnimationObject: one animation with a direction, seen the same way by
// actions, the HUD and the hints whatever draws it. The animation is either
// a scenario or a pair of panels whose animated textures hold the forward
// and the backward motion; with a scenario set the panels are not played.
// The object has no picture of its own (it is no 2D object). Direction,
// recorded time and the stopped flag are run-time state only: every load
// starts forward at time 0.
//
// Files: AnimationObject.cpp (class definition, events, loading, the frame
// update and the simple forwarding operations), AnimationObjectPlayback.cpp
// (play, direction change, seeking and the simulated playback).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CPanel;
class CScenario;

class CAnimationObject : public CHierarchyObject {
    ZK_RTTI_CLASS(CAnimationObject)

public:
    CAnimationObject() = default;

    // A new animation object beside the scenario (under its parent, named
    // "<scenario>_Animation") to take an old scenario field's place; empty
    // when the scenario has no parent or none could be made.
    static std::shared_ptr<CAnimationObject> CreateBeside(CScenario& scenario);

    // --- Operations added by the class, in their order ---
    // Fire the trigger of the same name, then the event's actions.
    virtual void OnEnd();
    virtual void OnLoop();
    // Refused with a warning while playing; fires "OnPlay" or
    // "OnPlayBackward" actions by the direction.
    virtual void Play();
    virtual void PlayBackward();
    virtual void PlayForward();
    virtual void SetPausedAlias(bool on) { SetPaused(on); }
    virtual void Pause();
    virtual void Resume();
    virtual void Stop();
    virtual bool IsPlaying();
    virtual bool IsPaused();
    virtual bool IsLooped();
    // Back to time 0 of a playing animation; a warning otherwise.
    virtual void Replay();
    virtual void SetPlaying(bool on);
    virtual void SetPaused(bool on);
    virtual void SetDirection(bool forward);
    // The scenario's flag, else the active panel's (the inactive one keeps
    // its own).
    virtual void SetLooped(bool on);
    virtual void SetPanels(const std::shared_ptr<CPanel>& forward, const std::shared_ptr<CPanel>& backward);
    virtual void SetPanel(const std::shared_ptr<CPanel>& panel);
    virtual void SetScenario(const std::shared_ptr<CScenario>& scenario);
    // Turns the motion round at the mirrored time; without a scenario only
    // when a backward panel is set (else a warning and no change).
    virtual void ChangeDirection();
    // Seconds from the start of the current direction.
    virtual void SetCurrentTime(float seconds);
    virtual float GetCurrentTime() { return m_RecordedTime; }
    // Rescales the scenario, else sets both panels (the inactive one too).
    virtual void SetDuration(float seconds);
    virtual float GetDuration();
    // The events a playback would fire, without playing.
    virtual void FakePlay();
    // The second set, each forwarding to the operation named.
    virtual float GetAnimationTime() { return GetCurrentTime(); }
    virtual float GetAnimationLength() { return GetDuration(); }
    virtual void SeekAnimation(float seconds) { SetCurrentTime(seconds); }
    virtual void FastForwardAnimation() {}
    virtual void JumpToTime(float seconds) { SetCurrentTime(seconds); }
    virtual bool IsForward() { return m_Forward; }
    virtual void SetAnimationDuration(float seconds) { SetDuration(seconds); }
    virtual void SetAnimationDirection(bool forward) { SetDirection(forward); }
    // The panels' keep-animation setting (a scenario has none to set).
    virtual void SetKeepAnimation(bool keep);

    // --- Inherited operations ---
    // An animation object never holds up the game.
    bool IsBusy(float&) override { return false; }
    void FastForward() override {}
    void EnterLocation() override {}
    void OnPropertyChange(const std::shared_ptr<CClassField>&) override {}
    void Update(float timeStep) override;
    void OnLoad() override;

    // --- Fields and run-time state ---
    std::shared_ptr<CScenario> GetScenario() const;
    std::shared_ptr<CPanel> GetForwardPanel() const;
    std::shared_ptr<CPanel> GetBackwardPanel() const;
    // The panel of the current direction; the forward panel when going
    // backward without a backward panel.
    std::shared_ptr<CPanel> GetActivePanel() const;
    std::shared_ptr<CPanel> GetInactivePanel() const;
    bool IsStopped() const { return m_Stopped; }

private:
    // Reads the time back from the scenario or the active panel.
    void RefreshCurrentTime();
    // Makes the panel of the new direction play as the old one did.
    void SwapActivePanel(bool wasPaused);

    reference_ptr<CScenario> m_Scenario;        // "Scenario"
    reference_ptr<CPanel> m_ForwardAnimPanel;   // "Forward Anim Panel"
    reference_ptr<CPanel> m_BackwardAnimPanel;  // "Backward Anim Panel"
    bool m_Forward = true;
    float m_RecordedTime = 0.0f;
    bool m_Stopped = false;
};

}  // namespace zk
