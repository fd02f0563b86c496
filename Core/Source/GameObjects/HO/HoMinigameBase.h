#pragma once
// CHoMinigameBase: a puzzle built on a hidden-object scene's items that is
// drawn over the scene and can be played instead of the search (the
// replacement game). Its instance prepares it from a background and a
// configuration, shows, starts, pauses, resumes, skips and cancels it.
// This form keeps whether it is shown, active, paused and finished with the
// operations that change them; the concrete games, the background's
// scenarios and the time accounting come with the minigames' own issue.

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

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

    virtual void ShowMinigame();
    virtual void HideMinigame();
    void StartMinigame();
    void PauseMinigame();
    void ResumeMinigame();
    void WinMinigame();
    void CancelMinigame();
    // Skips a running game as won.
    void DoSkipMinigame();
    // The player left the scene while the game was on.
    void LeaveMinigame();
    void PrepareHoMinigame(const std::shared_ptr<CHOInstance>& instance);
    virtual bool SupportsHints() const { return false; }
    std::shared_ptr<CHOItemBase> GetRandomItemToFind();

    bool IsMinigameShown() const { return m_Shown; }
    bool IsMinigameActive() const { return m_Active; }
    bool IsMinigamePaused() const { return m_Paused; }
    bool IsMinigameFinished() const { return m_Finished; }
    std::shared_ptr<CHOInstance> GetHoInstance() const;

protected:
    // The concrete game's steps; the base logs that the class lacks them
    // and answers false.
    virtual bool DoStartMinigame();
    virtual bool DoPauseMinigame() { return true; }
    virtual bool DoResumeMinigame() { return true; }

public:
    reference_ptr<CHoMinigameBackground> m_BackgroundObject;  // "Background Object"
    reference_ptr<CHoMinigameConfig> m_ConfigObject;          // "Config Object"
    reference_ptr<CHOInstance> m_HOInstance;                  // "HO Instance"

private:
    bool m_Shown = false;
    bool m_Active = false;
    bool m_Paused = false;
    bool m_Finished = false;
};

}  // namespace zk
