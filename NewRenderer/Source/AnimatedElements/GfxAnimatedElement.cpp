// The animated element base: playback state and the shared hooks.

#include "NewRenderer/Source/AnimatedElements/GfxAnimatedElement.h"

namespace zk {

const float* CGfxAnimatedElement::GetFrameUVRect() {
    static const float kWhole[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    return kWhole;
}

void CGfxAnimatedElement::SetDuration(float seconds) {
    const float saved = m_durationRatio;
    m_durationRatio = 1.0f;
    const float natural = ConvertFrameToTime(m_frameCount);
    m_durationRatio = saved;
    if (seconds >= 0.0001f && natural >= 0.0001f) m_durationRatio = seconds / natural;
}

bool CGfxAnimatedElement::Play(bool looped) {
    if (m_playing) return false;
    m_looped = looped;
    m_playing = true;
    m_paused = false;
    OnSetCurrentFrame(0);
    return OnPlay();
}

bool CGfxAnimatedElement::Stop() {
    if (!m_playing) return false;
    m_playing = m_paused = false;
    return OnStop();
}

bool CGfxAnimatedElement::Pause() {
    if (!m_playing || m_paused) return false;
    m_paused = true;
    return OnPause();
}

bool CGfxAnimatedElement::Resume() {
    if (!m_playing || !m_paused) return false;
    m_paused = false;
    return OnResume();
}

bool CGfxAnimatedElement::SetLooped(bool looped) {
    m_looped = looped;
    return true;
}

bool CGfxAnimatedElement::SetColor(float r, float g, float b, float a) {
    m_color[0] = r;
    m_color[1] = g;
    m_color[2] = b;
    m_color[3] = a;
    return OnSetColor();
}

bool CGfxAnimatedElement::SetUVRect(float left, float top, float right, float bottom) {
    m_viewRect[0] = left;
    m_viewRect[1] = top;
    m_viewRect[2] = right;
    m_viewRect[3] = bottom;
    return OnSetUVRect();
}

bool CGfxAnimatedElement::LoadResources() {
    if (m_resourcesLoaded) return false;
    m_resourcesLoaded = true;
    return OnLoadResources();
}

bool CGfxAnimatedElement::UnloadResources() {
    if (!m_resourcesLoaded) return false;
    m_resourcesLoaded = false;
    return OnUnloadResources();
}

bool CGfxAnimatedElement::Update(float seconds) {
    m_hasLooped = m_hasFinished = m_frameChanged = false;
    return OnUpdate(seconds);
}

}  // namespace zk
