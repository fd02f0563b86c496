// The panel's animation: control forwarded to the image, the events of a
// start, a loop and an end, and what waiting for the panel means.

#include "Core/Source/Widgets/Panel.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

std::weak_ptr<CTriggerDef> g_panelOnStart;
std::weak_ptr<CTriggerDef> g_panelOnStop;
std::weak_ptr<CTriggerDef> g_panelOnLoop;
std::weak_ptr<CTriggerDef> g_panelOnEnd;

// Shorter durations would make every update pass several frames.
constexpr float kPanelMinimumDuration = 0.001f;

}  // namespace

void CPanel::DeclareAnimationBindings(const ClassTypeInfoPtr& type) {
    using C = CPanel;
    DeclareFunction(type, "Play", &C::Play, kFunctionTextCallable);
    DeclareFunction(type, "Stop", &C::Stop, kFunctionTextCallable);
    DeclareFunction(type, "GetTextureName", &C::GetTextureName, kFunctionTextCallable);
    DeclareFunction(type, "GetAlphaMode", &C::GetAlphaMode, kFunctionTextCallable);
    DeclareFunction(type, "SetTextureName", &C::SetTextureName, kFunctionTextCallable);
    DeclareFunction(type, "SetAlphaMode", &C::SetAlphaMode, kFunctionTextCallable);
    g_panelOnStart = DeclareTrigger<void (*)()>(type, "OnStart");
    g_panelOnStop = DeclareTrigger<void (*)()>(type, "OnStop");
    g_panelOnLoop = DeclareTrigger<void (*)()>(type, "OnLoop");
    g_panelOnEnd = DeclareTrigger<void (*)()>(type, "OnEnd");
}

void CPanel::Play() {
    if (!m_Image || m_Image->IsAnimationPlaying()) return;
    m_Image->SetAnimationFrame(0);
    m_Image->PlayAnimation(IsLooped());
    NotifyAnimationStarted();
}

void CPanel::Stop() {
    if (m_Image && m_Image->IsAnimationPlaying()) m_Image->StopAnimation();
}

void CPanel::Pause() {
    if (m_Image && m_Image->IsAnimationPlaying() && !m_Image->IsAnimationPaused()) m_Image->PauseAnimation();
}

void CPanel::Resume() {
    if (m_Image && m_Image->IsAnimationPlaying() && m_Image->IsAnimationPaused()) m_Image->ResumeAnimation();
}

bool CPanel::IsPlaying() { return m_Image && m_Image->IsAnimationPlaying(); }

bool CPanel::IsPaused() { return m_Image && m_Image->IsAnimationPaused(); }

void CPanel::SetLooped(bool looped) {
    if (looped == IsLooped()) return;
    m_BoolFields = looped ? (m_BoolFields | kLoopedBit) : (m_BoolFields & ~kLoopedBit);
    FirePropertyChange(GetLoopedField());
}

void CPanel::SetCurrentFrame(int frame) {
    if (m_Image) m_Image->SetAnimationFrame(frame);
}

bool CPanel::SetCurrentTime(float seconds) {
    if (!m_Image) return false;
    const int frame = m_Image->AnimationTimeToFrame(seconds);
    if (frame >= m_Image->GetAnimationFrameCount()) return false;
    m_Image->SetAnimationFrame(frame);
    return true;
}

int CPanel::GetFrameCount() { return m_Image ? m_Image->GetAnimationFrameCount() : 0; }

float CPanel::GetAnimationDuration() {
    if (!m_Image) return 0.0f;
    return m_Image->AnimationFrameToTime(m_Image->GetAnimationFrameCount()) * m_DurationRatio;
}

float CPanel::GetAnimationProgress() {
    if (!m_Image) return 0.0f;
    const int frame = m_Image->GetAnimationFrame();
    if (!m_Image->IsAnimationPlaying() && m_Image->GetAnimationFrameCount() == frame + 1) return GetAnimationDuration();
    return m_Image->AnimationFrameToTime(frame);
}

void CPanel::SetAnimationDuration(float seconds) {
    // Written so that a NaN is refused too.
    if (!(seconds >= kPanelMinimumDuration)) {
        ZK_LOG_ERROR(0, "Trying to set incorrect animation duration %f in: %s", static_cast<double>(seconds),
                     GetPath().c_str());
        return;
    }
    if (m_Image) m_Image->SetAnimationDuration(seconds);
}

void CPanel::NotifyAnimationStarted() {
    OnAnimationStart();
    FireTrigger(g_panelOnStart.lock());
    FireActions("OnPlay");
}

void CPanel::NotifyAnimationLooped() {
    OnAnimationLoop();
    FireTrigger(g_panelOnLoop.lock());
    FireActions("OnLoop");
}

void CPanel::OnAnimationEnd() {
    OnAnimationFinishing();
    FireTrigger(g_panelOnEnd.lock());
    FireTrigger(g_panelOnStop.lock());
    FireActions("OnEnd");
}

void CPanel::Update(float timeStep) {
    CWidget::Update(timeStep);
    const IGfxImage2D* image = m_Image.get();
    if (!image) return;
    // Both read before anything fires: the handlers may drop the image.
    const bool looped = image->HasAnimationLooped();
    const bool finished = image->HasAnimationFinished();
    if (looped) NotifyAnimationLooped();
    if (finished) OnAnimationEnd();
}

void CPanel::EnterLocation() {
    CWidget::EnterLocation();
    if (!IsAutostart()) return;
    Play();
    // Cleared so that a saved game does not start it again.
    if (IsAutostartOnce()) m_BoolFields &= ~kAutostartBit;
}

bool CPanel::IsAnimationBlocking() {
    if (IsLooped()) return false;
    if (m_KeepAnimation) {
        CHierarchy* hierarchy = GetHierarchyRaw();
        if (!hierarchy || !hierarchy->IsFastForwarding()) return false;
    }
    return IsPlaying();
}

bool CPanel::IsBusy(float& remainingTime) {
    if (IsAnimationBlocking()) {
        remainingTime = std::max(GetAnimationDuration() - GetAnimationProgress(), 0.0f);
        return true;
    }
    return CWidget::IsBusy(remainingTime);
}

void CPanel::FastForward() {
    CWidget::FastForward();
    if (!IsAnimationBlocking()) return;
    m_Image->StopAnimation();
    const int count = m_Image->GetAnimationFrameCount();
    m_Image->SetAnimationFrame(count > 1 ? count - 1 : 0);
    OnAnimationEnd();
}

}  // namespace zk
