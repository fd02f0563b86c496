// CHintSystem: the buttons: showing and hiding the hint button with its
// recharge, its input, the recharge's end, the navigation help and the
// choice of the recharge animation.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

#include "Core/Source/GameObjects/HintSystem/HintNames.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Widget.h"

#include <vector>

namespace zk {

void CHintSystem::ShowHintButton(bool show) {
    std::shared_ptr<CWidget> button = GetHintButton();
    if (!button) return;
    std::shared_ptr<CAnimationObject> animation = GetCurrentRechargeAnimation();
    if (show) {
        button->FadeIn(kButtonFadeTime);
        if (animation && animation->IsPaused()) animation->Resume();
    } else {
        button->FadeOut(kButtonFadeTime);
        if (animation && animation->IsPlaying()) animation->Pause();
    }
}

std::shared_ptr<CWidget> CHintSystem::GetHintButton() const { return m_HintButton.lock(); }
std::shared_ptr<CWidget> CHintSystem::GetInactiveHintButton() const { return m_InactiveHintButton.lock(); }

void CHintSystem::SetHintButtonInput(bool on) {
    if (std::shared_ptr<CWidget> button = GetHintButton()) button->SetNoInput(!on);
}

void CHintSystem::LoadHintAnimationFinished() {
    // The fast-forward pass of a save or a leave runs the recharge to its
    // end without the designers' actions.
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->IsFastForwarding()) FireActions(hint_names::kHintLoadingFinished);
    SetHintButtonInput(true);
}

void CHintSystem::OnNavButtonClicked() {
    std::shared_ptr<CProject> project = GetHintProject();
    if (!project) return;
    // A second press ends the highlight the first one started.
    if (project->IsAnySwitcherHighlighted()) {
        project->ClearSwitcherHighlights(m_NavigateButton.lock());
        return;
    }
    if (std::shared_ptr<CZoomScene> zoom = CZoomScene::GetVisibleZoomScene()) zoom->Hide();
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(project->GetCurrentHierarchy());
    if (CHierarchyObject* root = current ? CHierarchyObject::From(current->GetExistingRoot()) : nullptr) {
        std::vector<std::shared_ptr<CBaseScene2D>> scenes;
        root->CollectDescendants(scenes);
        for (const std::shared_ptr<CBaseScene2D>& scene : scenes) scene->Unzoom(kUnzoomTime);
    }
    project->HighlightSwitchers(true);
}

void CHintSystem::SetCurrentHintAnimation(int32_t index) { m_CurrentHintAnimation = index; }

}  // namespace zk
