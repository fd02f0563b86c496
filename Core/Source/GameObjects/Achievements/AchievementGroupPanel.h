#pragma once
// CAchievementGroupPanel: shows a group of achievements as how many of them
// are unlocked out of how many (a caption "count/total", a progress bar and
// a staged picture per count) with a locked look until all are unlocked. A
// hidden achievement counts only once it is completed. It remembers, inside
// each achievement, whether it has already celebrated that achievement's
// completion, and raises "OnProgressChanged" when there is a new one.
//
// Files: AchievementGroupPanel.cpp; AchievementPanelLook.* (the steps both
// achievement panels share).

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CAchievement;
class CLabel;
class CProgressBar;

class CAchievementGroupPanel : public CWidget {
    ZK_RTTI_CLASS(CAchievementGroupPanel)

public:
    CAchievementGroupPanel() noexcept = default;
    ~CAchievementGroupPanel() override;

    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void EnterLocation() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnVisibilityChange() override;

    // Brings the caption, bar, looks and visualisations up to date from the
    // achievements; nothing in a passive hierarchy.
    virtual void GenerateList();
    // Stores 1 in each counted, completed achievement that holds less for
    // this panel, and raises "OnProgressChanged" once when any was stored.
    virtual void CheckProgressChange();

    const std::vector<reference_ptr<CAchievement>>& GetAchievements() const { return m_Achievements; }
    const reference_ptr<CHierarchyObject2D>& GetLockedContent() const { return m_LockedContent; }
    const reference_ptr<CHierarchyObject2D>& GetUnlockedContent() const { return m_UnlockedContent; }
    const reference_ptr<CProgressBar>& GetProgressBar() const { return m_ProgressBar; }
    const reference_ptr<CLabel>& GetProgressLabel() const { return m_ProgressLabel; }
    const std::vector<reference_ptr<CWidget>>& GetProgressVisualizations() const { return m_ProgressVisualizations; }
    bool IsProgressiveVisualization() const { return m_ProgressiveVisualization; }

protected:
    // The refresh of entering and of visibility changes, while visible.
    void RefreshWhenVisible();

    std::vector<reference_ptr<CAchievement>> m_Achievements;       // "Achievements"
    reference_ptr<CHierarchyObject2D> m_LockedContent;             // "Locked Content"
    reference_ptr<CHierarchyObject2D> m_UnlockedContent;           // "Unlocked Content"
    reference_ptr<CProgressBar> m_ProgressBar;                     // "Progress Bar"
    reference_ptr<CLabel> m_ProgressLabel;                         // "Progress Label"
    std::vector<reference_ptr<CWidget>> m_ProgressVisualizations;  // "Progress Visualizations"
    bool m_ProgressiveVisualization = false;                       // "Progressive Visualization"
};

}  // namespace zk
