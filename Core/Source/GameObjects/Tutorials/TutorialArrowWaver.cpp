// The tutorial arrow's motion: the fader that pulses its alpha between
// "Min Fade" and "Max Fade" (damped to a stop when asked), and the waver
// that sways its position, rotation, size or scale, with scheduled changes
// of its frequency and amplitude blended in without a jump.

#include "Core/Source/GameObjects/Tutorials/TutorialArrow.h"
#include "Core/Source/GameObjects/Visual/WaveMix.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

constexpr float kTaWaverTwoPi = 2.0f * 3.1415927f;
// Degrees to radians as the waver has always turned them (3.14 / 180).
constexpr float kTaWaverDegrees = 0.017444445f;
// A blend that has shrunk below this, or comes this close to the plain
// value, ends.
constexpr float kTaBlendEnd = 0.01f;
constexpr float kTaBlendDecay = 0.9995f;

bool TaStrictlyBetween(float value, float a, float b) { return (a < value && value < b) || (b < value && value < a); }

}  // namespace

void CTutorialArrow::UpdateFader(float timeStep) {
    if (IsEditorMode() || !m_FaderActive || m_FaderFrequency == 0.0f) return;
    float range = m_MaxFade - m_MinFade;
    if (m_DampingTime != 0.0f) {
        if (m_FaderTime > m_DampingTime) return;
        range = (1.0f - m_FaderTime / m_DampingTime) * range;
    }
    if (range <= 0.0f) return;
    m_FaderTime += timeStep;
    const float t = (m_FaderTime * m_FaderFrequency + m_FaderPhaseShift) * kTaWaverTwoPi;
    const float s = WaveMix(t, m_FaderRandomize, m_FaderPhase1, m_FaderPhase2);
    const float alpha = (s * m_FaderAmplMultiplier + 1.0f) * 0.5f * range + m_MinFade;
    SetAlpha(alpha);
    // The mesh shows the widget's colour as its parents tint it, as the
    // rebuild hands it on.
    if (m_Drawable) m_Drawable->SetColor(GetColorAbsolute());
}

float CTutorialArrow::GetWaverValue(float time, float amplitude) {
    const float x = (m_WaverPhaseShift + time) * kTaWaverTwoPi;
    const float v = WaveMix(x, m_WaverRandomize, m_WaverPhase1, m_WaverPhase2);
    return v * m_WaverAmplMultiplier * amplitude + m_AmplitudeOffset;
}

void CTutorialArrow::AddWaverChange(float time, float frequency, float amplitude, uint32_t mask, float delay) {
    SWaverChange change;
    change.remainingTime = time;
    change.targetFrequency = frequency;
    change.targetAmplitude = amplitude;
    change.mask = mask;
    change.delay = delay;
    m_WaverChanges.push_back(change);
}

void CTutorialArrow::UpdateWaverChanges(float timeStep) {
    for (auto it = m_WaverChanges.begin(); it != m_WaverChanges.end();) {
        SWaverChange& change = *it;
        if (!change.started) {
            change.delay -= timeStep;
            if (change.delay <= 0.0f) {
                change.started = true;
                change.startFrequency = m_WaverFrequency;
                change.startAmplitude = m_Amplitude;
                // From now on the delay holds the change's whole time.
                change.delay = change.remainingTime;
            }
            ++it;
            continue;
        }
        change.remainingTime -= timeStep;
        const float k = change.delay != 0.0f ? std::min(1.0f - change.remainingTime / change.delay, 1.0f) : 1.0f;
        if ((change.mask & kChangeAmplitude) != 0)
            m_Amplitude = (1.0f - k) * change.startAmplitude + k * change.targetAmplitude;
        if ((change.mask & kChangeFrequency) != 0)
            m_WaverFrequency = (1.0f - k) * change.startFrequency + k * change.targetFrequency;
        if (change.remainingTime <= 0.0f)
            it = m_WaverChanges.erase(it);
        else
            ++it;
    }
}

bool CTutorialArrow::UpdateWaver(float timeStep) {
    if (timeStep <= 0.0f || IsEditorMode() || !m_WaverActive) return false;
    const float oldTime = m_WaverTime;
    m_WaverTime += m_WaverFrequency * timeStep;
    UpdateWaverChanges(timeStep);
    // A new amplitude is blended in from the value the waver had reached.
    if (m_WaverPrepared && m_Amplitude != m_LastWaverAmplitude) {
        m_LastWaverAmplitude = m_Amplitude;
        if (m_BlendFactor == 0.0f) m_BlendFactor = 1.0f;
    }
    float value = 0.0f;
    if (m_BlendFactor == 0.0f) {
        value = GetWaverValue(m_WaverTime, m_Amplitude);
    } else {
        const float before = GetWaverValue(oldTime, m_Amplitude);
        const float plain = GetWaverValue(m_WaverTime, m_Amplitude);
        const float last = m_LastWaverValue;
        const float b = m_BlendFactor;
        value = (1.0f - b) * plain + b * (last + (plain - before));
        if (b <= kTaBlendEnd || std::fabs(value - plain) < kTaBlendEnd)
            m_BlendFactor = 0.0f;
        else if (TaStrictlyBetween(value, last, plain))
            m_BlendFactor = b * kTaBlendDecay;
    }
    m_LastWaverValue = value;
    const CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsFastForwarding()) return false;
    ApplyWaverValue(value);
    return true;
}

void CTutorialArrow::ApplyWaverValue(float value) {
    const uint32_t affect = m_Affect;
    SWaverOutputs& out = m_WaverOutputs;
    const uint32_t position = affect & (kAffectX | kAffectY);
    if (position != 0) {
        out.x = (affect & kAffectX) != 0 ? value : 0.0f;
        out.y = (affect & kAffectY) != 0 ? value : 0.0f;
    }
    if ((affect & kAffectRotation) != 0) out.rotation = value * kTaWaverDegrees;
    if ((affect & kAffectWidth) != 0) out.width = value;
    if ((affect & kAffectHeight) != 0) out.height = value;
    const uint32_t scale = affect & (kAffectScaleX | kAffectScaleY);
    if (scale != 0) {
        out.scaleX = (affect & kAffectScaleX) != 0 ? value : 0.0f;
        out.scaleY = (affect & kAffectScaleY) != 0 ? value : 0.0f;
    }
    if ((affect & kAffectExtra) != 0) out.extra = value;
}

}  // namespace zk
