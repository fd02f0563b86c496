#pragma once
// What the achievement item and group panels share when they bring their
// referenced objects up to date: the passive-hierarchy test, the rounding of
// progress to whole steps, the locked and unlocked looks, the staged
// visualisation pictures and the raising of "OnProgressChanged".

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CTriggerDef;

namespace AchievementPanelLook {

// The characters a progress caption ("%d/%d") can use.
inline constexpr const char* kProgressCharacters = "0123456789/";
// The event both panels raise when there is new progress to celebrate.
inline constexpr const char* kProgressChangedEvent = "OnProgressChanged";
// The editor descriptions of the entries both panels have.
inline constexpr const char* kLockedContentText =
    "The container used to display the Achievement when it is not unlocked.";
inline constexpr const char* kUnlockedContentText =
    "The container used to display the Achievement when it is unlocked.";
inline constexpr const char* kProgressBarText = "Progress bar to indicate Achievement progress.";
inline constexpr const char* kProgressLabelText = "A label to indicate achievement progress as a numerical progress.";

// A panel outside any hierarchy, or in one the tools made, keeps its
// objects as they are.
bool IsPassive(const CHierarchyObject& panel);
// progress * steps + 0.5, truncated: half steps round up.
int32_t RoundToSteps(float progress, int32_t steps);
// The caption "%d/%d".
std::string FormatProgress(int32_t value, int32_t maximum);
// Shows the unlocked container and hides the locked one, or the reverse;
// references that do not resolve are skipped.
void ShowLook(const reference_ptr<CHierarchyObject2D>& locked, const reference_ptr<CHierarchyObject2D>& unlocked,
              bool isUnlocked);
// Entry i is the picture of level i: shown when i is the level, or with
// progressive set when i is at most the level; every other resolving entry
// is hidden unless another of its indices shows it.
void SwitchVisualizations(const std::vector<reference_ptr<CWidget>>& visualizations, bool progressive, int32_t level);
// The trigger, then the actions listed under the event.
void RaiseProgressChanged(CHierarchyObject& panel, const std::shared_ptr<CTriggerDef>& trigger);

}  // namespace AchievementPanelLook
}  // namespace zk
