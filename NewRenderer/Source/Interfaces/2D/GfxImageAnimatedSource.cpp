// The image drawable's animation controls: forwarded to its animated source
// (a movie or frame sequence named as its texture).

#include "NewRenderer/Source/AnimatedElements/GfxAnimatedElement.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"

namespace zk {

bool CGfxImage2D::PlayAnimation(bool looped) { return m_Source && m_Source->Play(looped); }
bool CGfxImage2D::StopAnimation() { return m_Source && m_Source->Stop(); }
bool CGfxImage2D::PauseAnimation() { return m_Source && m_Source->Pause(); }
bool CGfxImage2D::ResumeAnimation() { return m_Source && m_Source->Resume(); }
bool CGfxImage2D::IsAnimationPlaying() const { return m_Source && m_Source->IsPlaying(); }
bool CGfxImage2D::IsAnimationPaused() const { return m_Source && m_Source->IsPaused(); }
bool CGfxImage2D::IsAnimationLooped() const { return m_Source && m_Source->IsLooped(); }
bool CGfxImage2D::SetAnimationLooped(bool looped) { return m_Source && m_Source->SetLooped(looped); }
int CGfxImage2D::GetAnimationFrameCount() const { return m_Source ? int(m_Source->GetFrameCount()) : 0; }
int CGfxImage2D::GetAnimationFrame() const { return m_Source ? int(m_Source->GetCurrentFrame()) : 0; }
bool CGfxImage2D::SetAnimationFrame(int frame) {
    return m_Source && frame >= 0 && m_Source->SetCurrentFrame(uint32_t(frame));
}
bool CGfxImage2D::HasAnimationLooped() const { return m_Source && m_Source->HasLooped(); }
bool CGfxImage2D::HasAnimationFinished() const { return m_Source && m_Source->HasFinished(); }
float CGfxImage2D::AnimationFrameToTime(int frame) const {
    return m_Source && frame >= 0 ? m_Source->ConvertFrameToTime(uint32_t(frame)) : 0.0f;
}
int CGfxImage2D::AnimationTimeToFrame(float seconds) const {
    return m_Source ? int(m_Source->ConvertTimeToFrame(seconds)) : 0;
}
void CGfxImage2D::SetAnimationDuration(float seconds) {
    if (m_Source) m_Source->SetDuration(seconds);
}
bool CGfxImage2D::PassToSource(const std::shared_ptr<void>& object) {
    return m_Source && m_Source->SetSyncSource(std::static_pointer_cast<IGfxTimeSource>(object));
}
void CGfxImage2D::Update(float elapsedSeconds) {
    CGfxObject2D::Update(elapsedSeconds);
    if (m_Source) m_Source->Update(elapsedSeconds);
}

}  // namespace zk
