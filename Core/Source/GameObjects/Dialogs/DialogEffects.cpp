// The dialog's show and hide effects. (Least form until the effects land.)

#include "Core/Source/GameObjects/Dialogs/Dialog.h"

namespace zk {

void CDialog::StartShowEffect(float) {
    SetAlpha(1.0f);
    Show();
}

void CDialog::StartHideEffect(float) { Hide(); }

void CDialog::FinishEffect() {
    if (IsFading()) FinishFade();
}

bool CDialog::ComputeEffectStart(int32_t) { return false; }
bool CDialog::IsAnimating() const { return IsFading() || m_EffectState != kEffectNone; }
bool CDialog::IsClosing() const { return m_EffectState == kEffectHiding || m_FadingOut; }
float CDialog::EvaluateEffectCurve(int32_t, float p) { return p; }
void CDialog::EndEffect() {}
void CDialog::FadeOut(float seconds) {
    m_FadingOut = true;
    CPanel::FadeOut(seconds);
}
void CDialog::OnFadeInFinished() { FireActions("OnDialogOpened"); }
void CDialog::OnFadeOutFinished() {
    m_FadingOut = false;
    Hide();
    OnDialogClosed();
}
bool CDialog::IsBusy(float& remainingTime) { return CPanel::IsBusy(remainingTime); }
void CDialog::FastForward() { CPanel::FastForward(); }
void CDialog::Update(float timeStep) { CPanel::Update(timeStep); }

}  // namespace zk
