#include "Core/Source/GameObjects/Cutscenes/CutsceneInvokerLooped.h"

#include "Core/Source/GameObjects/Cutscenes/CutsceneElement.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCutsceneInvokerLooped, CCutsceneInvoker, 0)

bool CCutsceneInvokerLooped::DeclareFields(const ClassTypeInfoPtr& /*type*/) { return true; }

void CCutsceneInvokerLooped::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    if (!IsPlaying() || (kind != 0 && kind != 3)) return;
    std::shared_ptr<CCutsceneElement> element = GetCurrentElement();
    const bool wasLooped = element && element->IsLooped();
    // From now on the step ends as one without loop does.
    if (wasLooped) element->SetLooped(false);
    if (!m_StepForwardOnClick) return;
    if (!IsStarted()) DoStart();
    StepForward();
    // A click on a step that does not loop also passes over a looping step
    // that follows it.
    if (!IsPlaying() || wasLooped) return;
    std::shared_ptr<CCutsceneElement> next = GetCurrentElement();
    if (!next || !next->IsLooped()) return;
    next->SetLooped(false);
    StepForward();
}

void CCutsceneInvokerLooped::SkipCutscene() {
    // Idle: nothing to skip.
    if (!IsPlaying()) return;
    SetCommentVoicesAllowed(false);
    for (uint32_t index = 0; index < GetScenarioList().size(); ++index)
        if (std::shared_ptr<CCutsceneElement> element = GetCutsceneElement(index)) element->SetLooped(false);
    if (!IsStarted()) DoStart();
    while (IsPlaying()) StepForward();
    SetSkipped();
    SetCommentVoicesAllowed(true);
    FireActions("OnSkip");
}

}  // namespace zk
