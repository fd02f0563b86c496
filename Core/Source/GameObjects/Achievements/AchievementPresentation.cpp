// Presenting completed achievements one after another: the template labels
// and icons take the achievement's texts and images, a copy of the
// "Scenario" plays under the target widget, and its end starts the next
// one. Achievements that wait for the next entered location rotate to the
// back of the queue; nothing is shown while the target is not on the map
// the player is in.

#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

void CAchievementContainer::PresentNextAchievement() {
    if (m_Presenting) return;
    if (m_PresentationQueue.empty()) {
        PresentNextAchievementEnd();
        return;
    }
    m_Presenting = true;
    const std::shared_ptr<CWidget> target = ResolvePresentationTarget();
    const std::shared_ptr<CScenario> scenario = m_Scenario.lock();
    // Without a place to show them the completions are not presented.
    if (!target || !scenario) {
        m_PresentationQueue.clear();
        m_Presenting = false;
        return;
    }
    const std::shared_ptr<CAchievement> achievement = m_PresentationQueue.front();
    m_PresentationQueue.pop_front();
    const bool deferred = !m_EnterSeen && achievement->IsPresentedOnNextEnter();
    if (deferred || !IsOnCurrentMap(target)) {
        m_PresentationQueue.push_back(achievement);
        PresentNextAchievementEnd();
        return;
    }
    FillTemplate(*achievement);
    const bool playing = PlayCopy(scenario, target);
    ClearTemplate();
    // A copy that could not be made would hold the queue for ever.
    if (!playing) m_Presenting = false;
}

void CAchievementContainer::PresentNextAchievementEnd() {
    m_Presenting = false;
    if (m_PresentationQueue.empty()) {
        m_EnterSeen = false;
        return;
    }
    const std::shared_ptr<CWidget> target = ResolvePresentationTarget();
    if (!target || !IsOnCurrentMap(target)) return;
    if (m_EnterSeen) {
        PresentNextAchievement();
        return;
    }
    // Achievements that wait for the next Enter event keep waiting when no
    // other one is queued.
    const bool allDeferred = std::all_of(
        m_PresentationQueue.begin(), m_PresentationQueue.end(),
        [](const std::shared_ptr<CAchievement>& queued) { return queued && queued->IsPresentedOnNextEnter(); });
    if (!allDeferred) PresentNextAchievement();
}

std::shared_ptr<CWidget> CAchievementContainer::ResolvePresentationTarget() {
    if (std::shared_ptr<CWidget> target = m_ScenarioTarget.lock()) return target;
    return m_SecondaryScenarioTarget.lock();
}

bool CAchievementContainer::IsOnCurrentMap(const std::shared_ptr<CWidget>& target) {
    const std::shared_ptr<CProject> project = FindOwningProject(*this);
    const std::shared_ptr<IHierarchy> current = project ? project->GetCurrentHierarchy() : nullptr;
    return current && target && target->GetOwnerHierarchy() == current;
}

void CAchievementContainer::FillTemplate(const CAchievement& achievement) {
    if (const std::shared_ptr<CLabel> label = m_TitleLabel.lock()) label->SetCaption(achievement.GetTitle());
    if (const std::shared_ptr<CLabel> label = m_DescriptionLabel.lock())
        label->SetCaption(achievement.GetDescription());
    if (const std::shared_ptr<CLabel> label = m_CompletedDescriptionLabel.lock())
        label->SetCaption(achievement.GetCompletedDescription());
    if (const std::shared_ptr<CPanel> icon = m_Icon.lock()) icon->SetTextureName(achievement.GetIconName());
    if (const std::shared_ptr<CPanel> icon = m_CompletedIcon.lock())
        icon->SetTextureName(achievement.GetCompletedIconName());
}

// Templates outside the scenario never keep an achievement's texts.
void CAchievementContainer::ClearTemplate() {
    for (const reference_ptr<CLabel>* reference : {&m_TitleLabel, &m_DescriptionLabel, &m_CompletedDescriptionLabel})
        if (const std::shared_ptr<CLabel> label = reference->lock()) label->SetCaption(std::string());
    for (const reference_ptr<CPanel>* reference : {&m_Icon, &m_CompletedIcon})
        if (const std::shared_ptr<CPanel> icon = reference->lock()) icon->SetTextureName(std::string());
}

bool CAchievementContainer::PlayCopy(const std::shared_ptr<CScenario>& scenario,
                                     const std::shared_ptr<CWidget>& target) {
    const std::shared_ptr<CScenario> copy = CloneObject<CScenario>(scenario, target);
    if (!copy) {
        LogError(__FILE__, __LINE__, "zk::CAchievementContainer::PresentNextAchievement", 0,
                 "Achievement presentation: the scenario %s could not be copied under %s", scenario->GetName().c_str(),
                 target->GetName().c_str());
        return false;
    }
    copy->SetAutoDelete(true);
    copy->SetLooped(false);
    copy->ConnectUniqueTriggerTo("OnEnd", GetSelf(), "PresentNextAchievementEnd");
    copy->Play();
    return true;
}

}  // namespace zk
