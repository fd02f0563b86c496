// CAnimationObject: playing, turning the direction round at the mirrored
// time, seeking, replaying and the simulated playback of fake firing.

#include "Core/Source/GameObjects/Visual/AnimationObject.h"

#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Panel.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

const char* const kAnimPlayEvent = "OnPlay";
const char* const kAnimPlayBackwardEvent = "OnPlayBackward";
// Seeking a panel lands on the frame the time lies in; mirrored times come
// back a rounding error below a frame's start, which would pick the frame
// before. Far below any frame's length.
constexpr float kPanelSeekSlack = 1e-5f;

}  // namespace

void CAnimationObject::Play() {
    if (IsPlaying()) {
        ZK_LOG_WARNING(0, "Animation already playing");
        return;
    }
    std::shared_ptr<CScenario> scenario = GetScenario();
    std::shared_ptr<CPanel> active = GetActivePanel();
    if (scenario)
        scenario->Play();
    else if (active)
        active->Play();
    // The panels follow the direction even when a scenario does the playing.
    if (active) active->SetVisible(true);
    if (std::shared_ptr<CPanel> inactive = GetInactivePanel()) inactive->SetVisible(false);
    FireActions(m_Forward ? kAnimPlayEvent : kAnimPlayBackwardEvent);
    m_Stopped = false;
}

void CAnimationObject::ChangeDirection() {
    if (std::shared_ptr<CScenario> scenario = GetScenario()) {
        scenario->ChangeDirection();
        m_Forward = !m_Forward;
        return;
    }
    if (!GetBackwardPanel()) {
        ZK_LOG_WARNING(0, "Change Direction not posible in %s because 'backward panel' is not configured",
                       GetPath().c_str());
        return;
    }
    const bool wasPaused = IsPaused();
    m_Forward = !m_Forward;
    // The same point of the motion, counted from the other end.
    const float mirrored = GetDuration() - m_RecordedTime;
    SwapActivePanel(wasPaused);
    SetCurrentTime(mirrored);
}

void CAnimationObject::SwapActivePanel(bool wasPaused) {
    std::shared_ptr<CPanel> active = m_Forward ? GetForwardPanel() : GetBackwardPanel();
    std::shared_ptr<CPanel> inactive = m_Forward ? GetBackwardPanel() : GetForwardPanel();
    if (active) {
        active->SetVisible(true);
        if (!active->IsPlaying()) active->Play();
        if (wasPaused && !active->IsPaused())
            active->Pause();
        else if (!wasPaused && active->IsPaused())
            active->Resume();
    }
    if (inactive) {
        inactive->SetVisible(false);
        if (inactive->IsPlaying()) inactive->Stop();
    }
}

void CAnimationObject::SetCurrentTime(float seconds) {
    if (!m_Forward) seconds = GetDuration() - seconds;
    if (std::shared_ptr<CScenario> scenario = GetScenario()) {
        scenario->ApplyTimeToTracks(seconds);
        scenario->SetTime(seconds);
    } else if (std::shared_ptr<CPanel> panel = GetActivePanel()) {
        panel->SetCurrentTime(seconds + kPanelSeekSlack);
    }
    RefreshCurrentTime();
}

void CAnimationObject::Replay() {
    if (!IsPlaying()) {
        ZK_LOG_WARNING(0, "Replay can only be used wit animations which are already playing");
        return;
    }
    SetCurrentTime(0.0f);
}

void CAnimationObject::FakePlay() {
    if (std::shared_ptr<CScenario> scenario = GetScenario()) {
        FireActions(m_Forward ? kAnimPlayEvent : kAnimPlayBackwardEvent);
        scenario->FakePlay();
        return;
    }
    if (std::shared_ptr<CPanel> panel = GetActivePanel()) panel->FakePlay();
}

}  // namespace zk
