#pragma once
// CHoMinigameBase: a puzzle built on a hidden-object scene's items that is
// drawn over the scene and can be played instead of the search (the
// replacement game). Its instance prepares it from a background and a
// configuration, shows, starts, pauses, resumes, skips and cancels it.
// This form keeps the stored state flags, the play clock and the
// achievement reports of a start, pause, resume, win, cancel and leave;
// the cloning of the background and configuration, the scene hiding and
// the concrete games come with the minigames' own issue.

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>

namespace zk {

class CHoMinigameBackground;
class CHoMinigameConfig;
class CHOInstance;
class CHOItemBase;

class CHoMinigameBase : public CWidget {
    ZK_RTTI_CLASS(CHoMinigameBase)

public:
    CHoMinigameBase() noexcept = default;

    // Through the background when there is one; a game without a background
    // shows and hides its own widget.
    virtual void ShowMinigame();
    virtual void HideMinigame();
    void StartMinigame();
    void PauseMinigame();
    void ResumeMinigame();
    void WinMinigame();
    void CancelMinigame();
    // Skips a running game as won; a class without its own skip logs that
    // it lacks one.
    virtual void DoSkipMinigame();
    // The player left the scene while the game was on.
    void LeaveMinigame();
    void PrepareHoMinigame(const std::shared_ptr<CHOInstance>& instance);
    virtual bool SupportsHints() const { return false; }
    virtual void ShowHintEffect();
    std::shared_ptr<CHOItemBase> GetRandomItemToFind();
    std::shared_ptr<CHOItemBase> PickRandomItem();
    int32_t GetItemsLeftToFind() const;
    int32_t GetTotalItemsToFind() const;

    bool IsMinigameShown() const;
    bool IsMinigameActive() const { return m_MinigameActive; }
    bool IsMinigamePaused() const { return m_MinigamePaused; }
    bool IsMinigameFinished() const { return m_Finished; }
    bool WasPausedOnLeave() const { return m_WasPausedOnLeave; }
    bool IsAchievementReportOpen() const { return m_ReportOpen; }
    std::shared_ptr<CHOInstance> GetHoInstance() const;
    std::shared_ptr<CHoMinigameBackground> GetBackground() const;
    std::shared_ptr<CHoMinigameConfig> GetConfig() const;

    void EnterLocation() override;
    void StartPlayClock();
    void StopPlayClock();
    int32_t GetPlayTime() const;
    int32_t GetActiveTime();

protected:
    // The concrete game's steps; the base logs that the class lacks them
    // and answers false.
    virtual bool DoStartMinigame();
    virtual bool DoPauseMinigame() { return true; }
    virtual bool DoResumeMinigame() { return true; }
    virtual bool DoCancelMinigame() { return true; }

public:
    bool m_MinigameActive = false;                            // "Minigame Active"
    bool m_MinigamePaused = false;                            // "Minigame Paused"
    bool m_FirstEnter = true;                                 // "First Enter"
    bool m_WasPausedOnLeave = false;                          // "Was Paused On Leave"
    bool m_Finished = false;                                  // "Finished"
    reference_ptr<CHoMinigameBackground> m_BackgroundObject;  // "Background Object"
    reference_ptr<CHoMinigameConfig> m_ConfigObject;          // "Config Object"
    reference_ptr<CHOInstance> m_HOInstance;                  // "HO Instance"
    int32_t m_PlayTime = 0;                                   // "PlayTime"

private:
    int32_t GameTime() const;
    void UpdateActiveTime();
    void OpenReport();
    // Closes an open report: Finish (with Cancel unless won), then Leave.
    void CloseReport(bool won);
    void Report(int32_t event, int32_t attribute);

    bool m_ReportOpen = false;
    bool m_Picking = false;
    int32_t m_ActiveTime = 0;
    int32_t m_LastTimeSample = 0;
    int32_t m_PlayClockStart = -1;
};

}  // namespace zk
