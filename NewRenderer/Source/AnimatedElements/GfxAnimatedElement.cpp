// The animated element base: playback state and the shared hooks.

#include "NewRenderer/Source/AnimatedElements/GfxAnimatedElement.h"

namespace zk {

const float* CGfxAnimatedElement::GetFrameUVRect() {
    static const float kWhole[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    return kWhole;
}

void CGfxAnimatedElement::SetDuration(float seconds) {
    const float saved = m_DurationRatio;
    m_DurationRatio = 1.0f;
    const float natural = ConvertFrameToTime(m_FrameCount);
    m_DurationRatio = saved;
    if (seconds >= 0.0001f && natural >= 0.0001f) m_DurationRatio = seconds / natural;
}

bool CGfxAnimatedElement::Play(bool looped) {
    if (m_Playing) return false;
    m_Looped = looped;
    m_Playing = true;
    m_Paused = false;
    OnSetCurrentFrame(0);
    return OnPlay();
}

bool CGfxAnimatedElement::Stop() {
    if (!m_Playing) return false;
    m_Playing = m_Paused = false;
    return OnStop();
}

bool CGfxAnimatedElement::Pause() {
    if (!m_Playing || m_Paused) return false;
    m_Paused = true;
    return OnPause();
}

bool CGfxAnimatedElement::Resume() {
    if (!m_Playing || !m_Paused) return false;
    m_Paused = false;
    return OnResume();
}

bool CGfxAnimatedElement::SetLooped(bool looped) {
    m_Looped = looped;
    return true;
}

bool CGfxAnimatedElement::SetColor(float r, float g, float b, float a) {
    m_Color[0] = r;
    m_Color[1] = g;
    m_Color[2] = b;
    m_Color[3] = a;
    return OnSetColor();
}

bool CGfxAnimatedElement::SetUVRect(float left, float top, float right, float bottom) {
    m_ViewRect[0] = left;
    m_ViewRect[1] = top;
    m_ViewRect[2] = right;
    m_ViewRect[3] = bottom;
    return OnSetUVRect();
}

bool CGfxAnimatedElement::LoadResources() {
    if (m_ResourcesLoaded) return false;
    m_ResourcesLoaded = true;
    return OnLoadResources();
}

bool CGfxAnimatedElement::UnloadResources() {
    if (!m_ResourcesLoaded) return false;
    m_ResourcesLoaded = false;
    return OnUnloadResources();
}

bool CGfxAnimatedElement::Update(float seconds) {
    m_HasLooped = m_HasFinished = m_FrameChanged = false;
    return OnUpdate(seconds);
}

}  // namespace zk
