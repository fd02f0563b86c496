// The image drawable's animation controls: forwarded to its animated source
// (a movie or frame sequence named as its texture).

#include "NewRenderer/Source/AnimatedElements/GfxAnimatedElement.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"

namespace zk {

bool CGfxImage2D::PlayAnimation(bool looped) { return m_source && m_source->Play(looped); }
bool CGfxImage2D::StopAnimation() { return m_source && m_source->Stop(); }
bool CGfxImage2D::PauseAnimation() { return m_source && m_source->Pause(); }
bool CGfxImage2D::ResumeAnimation() { return m_source && m_source->Resume(); }
bool CGfxImage2D::IsAnimationPlaying() const { return m_source && m_source->IsPlaying(); }
bool CGfxImage2D::IsAnimationPaused() const { return m_source && m_source->IsPaused(); }
bool CGfxImage2D::IsAnimationLooped() const { return m_source && m_source->IsLooped(); }
bool CGfxImage2D::SetAnimationLooped(bool looped) { return m_source && m_source->SetLooped(looped); }
int CGfxImage2D::GetAnimationFrameCount() const { return m_source ? int(m_source->GetFrameCount()) : 0; }
int CGfxImage2D::GetAnimationFrame() const { return m_source ? int(m_source->GetCurrentFrame()) : 0; }
bool CGfxImage2D::SetAnimationFrame(int frame) {
    return m_source && frame >= 0 && m_source->SetCurrentFrame(uint32_t(frame));
}
bool CGfxImage2D::HasAnimationLooped() const { return m_source && m_source->HasLooped(); }
bool CGfxImage2D::HasAnimationFinished() const { return m_source && m_source->HasFinished(); }
float CGfxImage2D::AnimationFrameToTime(int frame) const {
    return m_source && frame >= 0 ? m_source->ConvertFrameToTime(uint32_t(frame)) : 0.0f;
}
int CGfxImage2D::AnimationTimeToFrame(float seconds) const {
    return m_source ? int(m_source->ConvertTimeToFrame(seconds)) : 0;
}
void CGfxImage2D::SetAnimationDuration(float seconds) {
    if (m_source) m_source->SetDuration(seconds);
}
void CGfxImage2D::Update(float elapsedSeconds) {
    CGfxObject2D::Update(elapsedSeconds);
    if (m_source) m_source->Update(elapsedSeconds);
}

}  // namespace zk
