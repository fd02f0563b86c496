#pragma once
// CSaveIndicator: tells the player that the game is being saved. The
// project's save starts it before writing and asks it to stop afterwards.
// The "Indicator" widget fades in while "Animation" loops on it; once asked
// to stop, it fades out, but never before it has been visible for "Minimum
// Visible Time" and never in the middle of an animation cycle.
//
// States: idle (0) -> Start -> showing (1) -> RequestStop -> stop requested
// (2) -> Update, once the minimum time and the cycle have passed -> stopping
// (3) -> end of the fade-out -> idle. Start while stopping finishes the old
// run at once and starts again; Start while showing is ignored.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>

namespace zk {

class CScenario;
class CWidget;

class CSaveIndicator : public CHierarchyObject {
    ZK_RTTI_CLASS(CSaveIndicator)

public:
    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kShowing = 1;
    static constexpr int32_t kStopRequested = 2;
    static constexpr int32_t kStopping = 3;

    CSaveIndicator() = default;

    // Shows the widget and starts the looped animation ("WillStart" first,
    // "WasStarted" when the fade-in ends).
    virtual void Start();
    // Showing becomes stop requested; any other state stays.
    virtual void RequestStop();
    // Hides the indicator: at once, or through the widget's fade-out
    // ("WillStop" only from the showing state, "WasStopped" at the end).
    virtual void Stop(bool immediately);

    void Update(float timeStep) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;

    int32_t GetState() const { return m_State; }
    bool IsIndicatorInitialized() const { return m_IndicatorInitialized; }
    float GetVisibleTime() const { return m_VisibleTime; }
    float GetAnimationTime() const { return m_AnimationTime; }
    float GetAnimationLength() const { return m_AnimationLength; }

private:
    // Creation and load: the widget stays hidden until a save shows it
    // (editor hierarchies keep it visible for editing).
    void InitializeIndicator();
    // The end of a run: the animation stops, "WasStopped" fires and the
    // state and times go back to 0.
    void FinishStop();
    // The widget's fade-in of the run ended.
    void OnFadeInEnded(uint32_t run);
    // The widget's fade-out of the run ended.
    void OnFadeOutEnded(uint32_t run);

    float m_FadeInTime = 0.15f;            // "Fade In Time"
    float m_FadeOutTime = 0.15f;           // "Fade Out Time"
    float m_MinimumVisibleTime = 0.0f;     // "Minimum Visible Time"
    reference_ptr<CWidget> m_Indicator;    // "Indicator"
    reference_ptr<CScenario> m_Animation;  // "Animation"

    bool m_IndicatorInitialized = false;
    int32_t m_State = kIdle;
    float m_VisibleTime = 0.0f;
    float m_AnimationTime = 0.0f;
    float m_AnimationLength = 0.0f;
    // Counts the runs, so that the end of a fade begun by an earlier run
    // (finished at once by a new Start) does not act on the new one.
    uint32_t m_Run = 0;
};

}  // namespace zk
