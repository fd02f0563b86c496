// The dialog's show and hide effects: the widget's own fade, or a zoom from
// nothing or a slide from a screen edge shaped by an easing curve. The
// dialog stack starts them; Update runs a slide or zoom and hides the dialog
// at the end of a hiding one. Start and target values are members, so a
// running effect allocates nothing per frame.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"

#include "Core/Source/Objects/BaseScene2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
// The float 2.2 widened, as the curve has always used it.
constexpr double kOvershootDecay = 2.200000047683716;
// The second smoothstep value of the editor's list.
constexpr int32_t kCurveSmoothstepToo = 5;

float Sine(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }
float Cosine(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }

vec2 Lerp(const vec2& from, const vec2& to, float e) {
    return vec2{from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e};
}

}  // namespace

float CDialog::EvaluateEffectCurve(int32_t curve, float p) {
    switch (curve) {
        case kCurveSmoothstep:
        case kCurveSmoothstepToo:
            return (3.0f - 2.0f * p) * p * p;
        case kCurveSineOut:
            return Sine(p * kHalfPi);
        case kCurveEaseIn:
            return 1.0f - Cosine(p * kHalfPi);
        case kCurveOvershoot: {
            const float rest = 1.0f - p;
            const float wave = Sine(kPi * p * (2.5f * p * p * p + 0.2f));
            const float decay = static_cast<float>(std::pow(static_cast<double>(rest), kOvershootDecay));
            return (wave * decay + p) * (1.0f + 1.2f * rest);
        }
        default:
            return p;
    }
}

bool CDialog::ComputeEffectStart(int32_t type) {
    m_EffectStartPosition = GetPosition();
    m_EffectStartScale = GetScale();
    std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    if (!scene) return false;
    vec2 corners[4];
    GetGlobalBounds(corners);
    vec2 low = scene->ScreenToScene(corners[0]);
    vec2 high = low;
    for (int i = 1; i < 4; ++i) {
        const vec2 corner = scene->ScreenToScene(corners[i]);
        low = vec2{std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = vec2{std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    const SViewRect screen = scene->GetDefaultZoomingRect().GetRect();
    switch (type) {
        case kEffectZoom:
            m_EffectStartScale = vec2{0.0f, 0.0f};
            return true;
        case kEffectSlideFromTop:
            m_EffectStartPosition.y += screen.Top - high.y;
            return true;
        case kEffectSlideFromBottom:
            m_EffectStartPosition.y += screen.Bottom - low.y;
            return true;
        case kEffectSlideFromLeft:
            m_EffectStartPosition.x += screen.Left - high.x;
            return true;
        case kEffectSlideFromRight:
            m_EffectStartPosition.x += screen.Right - low.x;
            return true;
        default:
            return false;
    }
}

void CDialog::KeepLayoutAsEffectTarget(float duration) {
    m_EffectStartScale = m_EffectTargetScale = GetScale();
    m_EffectStartPosition = m_EffectTargetPosition = GetPosition();
    m_EffectDuration = duration;
    m_EffectElapsed = 0.0f;
}

void CDialog::StartShowEffect(float duration) {
    FinishEffect();
    // Over another dialog's backdrop the dialog appears at once.
    if (m_CoveredDialog) duration = 0.0f;
    SetAlpha(1.0f);
    Show();
    if (!(duration > 0.0f)) return;
    KeepLayoutAsEffectTarget(duration);
    if (m_ShowEffectType == kEffectFade) {
        SetAlpha(0.0f);
        FadeIn(duration);
        return;
    }
    if (!ComputeEffectStart(m_ShowEffectType)) return;
    SetEnabled(false);
    m_EffectState = kEffectShowing;
    // The first frame already draws the start, not the designed place.
    ApplyEffectProgress(0.0f);
}

void CDialog::StartHideEffect(float duration) {
    FinishEffect();
    // The dialog this one covered shows its backdrop again, whatever the
    // time of this close.
    if (m_CoveredDialog)
        if (const std::shared_ptr<IGfxImage2D>& image = m_CoveredDialog->GetScreenBackgroundImage())
            image->SetVisible(true);
    if (!(duration > 0.0f)) {
        Hide();
        if (m_HideEffectType == kEffectFade) {
            // The end of the fade-out runs too ("OnDialogClosed", the blur).
            FadeOut(duration);
            if (GetFader()) FinishFade();
        }
        return;
    }
    if (m_CoveredDialog) duration = 0.0f;
    KeepLayoutAsEffectTarget(duration);
    if (m_HideEffectType == kEffectFade) {
        FadeOut(duration);
        return;
    }
    // Without a start to slide to the dialog would stay on screen after its
    // answer was given: it goes at once.
    if (!ComputeEffectStart(m_HideEffectType)) {
        Hide();
        return;
    }
    SetEnabled(false);
    m_EffectState = kEffectHiding;
}

void CDialog::ApplyEffectProgress(float p) {
    const bool hiding = m_EffectState == kEffectHiding;
    const float e = EvaluateEffectCurve(hiding ? m_HideEffectInterpolation : m_ShowEffectInterpolation,
                                        hiding ? 1.0f - p : p);
    SetScale(Lerp(m_EffectStartScale, m_EffectTargetScale, e));
    SetPosition(Lerp(m_EffectStartPosition, m_EffectTargetPosition, e));
}

void CDialog::EndEffect() {
    const bool hiding = m_EffectState == kEffectHiding;
    SetScale(m_EffectTargetScale);
    SetPosition(m_EffectTargetPosition);
    SetEnabled(true);
    // Idle before Hide: its handlers may show the dialog again.
    m_EffectState = kEffectNone;
    if (hiding) Hide();
}

void CDialog::FinishEffect() {
    if (IsFading()) FinishFade();
    if (m_EffectState != kEffectNone) EndEffect();
}

void CDialog::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (m_EffectState == kEffectNone) return;
    m_EffectElapsed += timeStep;
    const float p = m_EffectElapsed / m_EffectDuration;
    // Written so that a zero duration (0 / 0) ends the effect too.
    if (!(p < 1.0f)) {
        EndEffect();
        return;
    }
    ApplyEffectProgress(p);
}

bool CDialog::IsAnimating() const { return IsFading() || m_EffectState != kEffectNone; }

bool CDialog::IsClosing() const { return m_EffectState == kEffectHiding || m_FadingOut; }

bool CDialog::IsBusy(float& remainingTime) {
    if (IsAnimating()) return true;
    return CPanel::IsBusy(remainingTime);
}

void CDialog::FastForward() {
    CPanel::FastForward();
    if (IsAnimating()) FinishEffect();
}

void CDialog::FadeOut(float seconds) {
    CPanel::FadeOut(seconds);
    // After the base: it first finishes a running fade, whose end may clear
    // the flag; a widget that could not fade is not fading out.
    m_FadingOut = IsFading();
}

void CDialog::OnFadeInFinished() { FireActions("OnDialogOpened"); }

void CDialog::OnFadeOutFinished() {
    m_FadingOut = false;
    Hide();
    OnDialogClosed();
}

}  // namespace zk
