#pragma once
// CAchievementItemPanel: shows one achievement: its locked or unlocked look,
// its progress as "value/max" steps of "Progress Max Value", a progress bar,
// a staged picture per step and an icon once it was posted. A hidden
// achievement's panel hides itself until the achievement is completed. The
// panel remembers, inside the achievement, how many steps it has already
// celebrated, and raises "OnProgressChanged" when there are more. It
// refreshes on entering, on visibility changes and on the next two drawn
// frames after either.
//
// Files: AchievementItemPanel.cpp; AchievementPanelLook.* (the steps both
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

class CAchievementItemPanel : public CWidget {
    ZK_RTTI_CLASS(CAchievementItemPanel)

public:
    // Drawn frames that refresh the panel again after entering or a
    // visibility change.
    static constexpr int32_t kRefreshFrames = 2;
    // The "WasPosted" bit a post through this panel stores.
    static constexpr int32_t kPanelPostBit = 2;

    CAchievementItemPanel() noexcept = default;
    ~CAchievementItemPanel() override;

    void PreRender() override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void EnterLocation() override;
    // Nothing: the panel first refreshes when it is entered or shown.
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnVisibilityChange() override;
    // After a post of the achievement: stores the panel's post bit in the
    // achievement and shows "Was Posted Icon"; false, with an error, when
    // the achievement does not resolve.
    virtual bool StorePost();

    // Brings the panel and its referenced objects up to date from the
    // achievement; nothing in a passive hierarchy.
    virtual void GenerateList();
    // Stores the achievement's progress in whole steps for this panel when
    // it is more than stored before, and then raises "OnProgressChanged".
    virtual void CheckProgressChange();

    int32_t GetRefreshCountdown() const { return m_RefreshCountdown; }
    const reference_ptr<CAchievement>& GetAchievement() const { return m_Achievement; }
    const reference_ptr<CHierarchyObject2D>& GetLockedContent() const { return m_LockedContent; }
    const reference_ptr<CHierarchyObject2D>& GetUnlockedContent() const { return m_UnlockedContent; }
    const reference_ptr<CProgressBar>& GetProgressBar() const { return m_ProgressBar; }
    int32_t GetProgressMaxValue() const { return m_ProgressMaxValue; }
    const reference_ptr<CLabel>& GetProgressLabel() const { return m_ProgressLabel; }
    const reference_ptr<CHierarchyObject2D>& GetWasPostedIcon() const { return m_WasPostedIcon; }
    const std::vector<reference_ptr<CWidget>>& GetProgressVisualizations() const { return m_ProgressVisualizations; }
    bool IsProgressiveVisualization() const { return m_ProgressiveVisualization; }

protected:
    // Whether entering or a visibility change refreshes the panel: while it
    // is visible, or while it hid itself for a hidden achievement and its
    // parent is visible (so it can come back once that is completed).
    bool WantsRefresh();
    // The refresh of entering and of visibility changes, then again on the
    // next drawn frames.
    void RefreshIfWanted();
    // The achievement, or empty after the function logged that none is
    // selected.
    std::shared_ptr<CAchievement> LockAchievement(const char* function);

    reference_ptr<CAchievement> m_Achievement;                     // "Achievement"
    reference_ptr<CHierarchyObject2D> m_LockedContent;             // "Locked Content"
    reference_ptr<CHierarchyObject2D> m_UnlockedContent;           // "Unlocked Content"
    reference_ptr<CProgressBar> m_ProgressBar;                     // "Progress Bar"
    int32_t m_ProgressMaxValue = 0;                                // "Progress Max Value"
    reference_ptr<CLabel> m_ProgressLabel;                         // "Progress Label"
    reference_ptr<CHierarchyObject2D> m_WasPostedIcon;             // "Was Posted Icon"
    std::vector<reference_ptr<CWidget>> m_ProgressVisualizations;  // "Progress Visualizations"
    bool m_ProgressiveVisualization = false;                       // "Progressive Visualization"

private:
    int32_t m_RefreshCountdown = 0;
};

}  // namespace zk
