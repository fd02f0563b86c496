// The presentation steps shared by the achievement item and group panels.

#include "Core/Source/GameObjects/Achievements/AchievementPanelLook.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>

namespace zk {
namespace AchievementPanelLook {

bool IsPassive(const CHierarchyObject& panel) {
    const CHierarchy* hierarchy = panel.GetHierarchyRaw();
    return !hierarchy || hierarchy->IsToolHierarchy();
}

int32_t RoundToSteps(float progress, int32_t steps) {
    return static_cast<int32_t>(progress * static_cast<float>(steps) + 0.5f);
}

std::string FormatProgress(int32_t value, int32_t maximum) { return StringFormat("%d/%d", value, maximum); }

void ShowLook(const reference_ptr<CHierarchyObject2D>& locked, const reference_ptr<CHierarchyObject2D>& unlocked,
              bool isUnlocked) {
    const std::shared_ptr<CHierarchyObject2D> lockedContent = locked.lock();
    const std::shared_ptr<CHierarchyObject2D> unlockedContent = unlocked.lock();
    if (isUnlocked) {
        if (unlockedContent) unlockedContent->Show();
        if (lockedContent) lockedContent->Hide();
    } else {
        if (unlockedContent) unlockedContent->Hide();
        if (lockedContent) lockedContent->Show();
    }
}

void SwitchVisualizations(const std::vector<reference_ptr<CWidget>>& visualizations, bool progressive, int32_t level) {
    std::vector<std::shared_ptr<CWidget>> shown;
    std::vector<std::shared_ptr<CWidget>> hidden;
    for (size_t i = 0; i < visualizations.size(); ++i) {
        std::shared_ptr<CWidget> widget = visualizations[i].lock();
        if (!widget) continue;
        const int64_t index = static_cast<int64_t>(i);
        const bool reached = index == level || (progressive && index <= level);
        (reached ? shown : hidden).push_back(std::move(widget));
    }
    // A widget listed more than once stays shown when any of its places
    // qualifies: hide first, then show.
    for (const std::shared_ptr<CWidget>& widget : hidden)
        if (std::find(shown.begin(), shown.end(), widget) == shown.end()) widget->SetVisible(false);
    for (const std::shared_ptr<CWidget>& widget : shown) widget->SetVisible(true);
}

void RaiseProgressChanged(CHierarchyObject& panel, const std::shared_ptr<CTriggerDef>& trigger) {
    panel.FireTrigger(trigger);
    panel.FireActions(kProgressChangedEvent);
}

}  // namespace AchievementPanelLook
}  // namespace zk
