#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"

#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCutsceneInvoker, CWidget, 0)

bool CCutsceneInvoker::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCutsceneInvoker;
    FieldTable<C> fields(type);
    fields.Field("Custom skip button", &C::m_CustomSkipButton)
        .Description("Skip button to use instead of the HUD's cut-scene skip button.");
    fields.Field("Skip on back button", &C::m_SkipOnBackButton)
        .Description("The back key skips the playing cut-scene.");
    fields.Field("Already played", &C::m_AlreadyPlayed, 1);
    DeclareTrigger<void (*)()>(type, "OnCutscenePlay");
    DeclareTrigger<void (*)()>(type, "OnFinished");
    DeclareFunction(type, "SkipCutscene", &C::SkipCutscene);
    DeclareFunction(type, "PlayCutscene", &C::PlayCutscene);
    DeclareFunction(type, "DoStop", &C::DoStop);
    return true;
}

void CCutsceneInvoker::PlayCutscene() {
    m_Playing = true;
    m_AlreadyPlayed = true;
    SetVisible(true);
    FireTrigger("OnCutscenePlay");
    FireActions("OnCutscenePlay");
}

void CCutsceneInvoker::SkipCutscene() {
    if (m_Playing) FinishCutscene();
    FireActions("OnSkip");
}

void CCutsceneInvoker::FinishCutscene() {
    m_Playing = false;
    DoStop();
}

void CCutsceneInvoker::DoStop() {
    SetVisible(false);
    FireTrigger("OnFinished");
    FireActions("OnFinished");
}

bool CCutsceneInvoker::IsBusy(float& remainingTime) {
    if (m_Playing) return true;
    return CWidget::IsBusy(remainingTime);
}

void CCutsceneInvoker::FastForward() {
    CWidget::FastForward();
    if (m_Playing) SkipCutscene();
}

bool CCutsceneInvoker::IsCustomSkipButtonVisible() const {
    std::shared_ptr<CWidget> button = m_CustomSkipButton.lock();
    return button && button->IsVisible();
}

}  // namespace zk
