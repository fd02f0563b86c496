#pragma once
// CHoMinigameBase: a puzzle built on a hidden-object scene's items that is
// drawn over the scene and can be played instead of the search (the
// replacement game). Its instance prepares it (its own copies of the
// background and configuration), shows, starts, pauses, resumes, skips and
// cancels it; the concrete game reports its win. The base keeps the stored
// state flags, the play and active time and the achievement reports of the
// category Minigame.

#include "Core/Source/RTTI/ClassField.h"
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

    // --- Operations added by the class, in their order ---
    // Through the background; a game placed without one shows and hides
    // its own widget.
    virtual void ShowMinigame();
    virtual void HideMinigame();
    virtual bool IsMinigameActive() const { return m_MinigameActive; }
    virtual bool IsMinigamePaused() const { return m_MinigamePaused; }
    virtual bool IsMinigameFinished() const { return m_Finished; }
    virtual bool IsMinigameShown() const;
    // The player left the location while the game was in place.
    virtual void LeaveMinigame();
    virtual bool SupportsHints() const { return false; }
    virtual void ShowHintEffect();
    // The concrete game's steps; start and skip are the base's refusals
    // (logged), pause and resume let the game go on.
    virtual bool DoStartMinigame();
    virtual bool DoPauseMinigame() { return true; }
    virtual bool DoResumeMinigame() { return true; }
    virtual bool DoSkipMinigame();
    virtual bool DoCancelMinigame() { return true; }

    // --- Play ---
    void EnterLocation() override;
    // Binds a game found in loaded minigame content to its HO instance, with
    // its own copies of the background and the configuration.
    void PrepareHoMinigame(const std::shared_ptr<CHOInstance>& instance);
    void StartMinigame();
    void PauseMinigame();
    void ResumeMinigame();
    // The concrete game's win (also its skip).
    void WinMinigame();
    // Abandons a running game: all the scene's items were found meanwhile.
    void CancelMinigame();
    // The scene behind the game, when the background asks to hide it.
    void HideHoScene();
    void ShowHoScene();

    // --- The HO instance's items ---
    std::shared_ptr<CHOItemBase> GetRandomItemToFind();
    std::shared_ptr<CHOItemBase> PickRandomItem();
    // Picks the item for the player; a cancel meanwhile is refused.
    void CollectItem(const std::shared_ptr<CHOItemBase>& item);
    int32_t GetItemsLeftToFind() const;
    int32_t GetTotalItemsToFind() const;
    // The instance's inventory punishes misclicks right now.
    bool IsInventoryPunishing() const;

    bool WasPausedOnLeave() const { return m_WasPausedOnLeave; }
    // An Enter/Start pair was reported and its Finish/Leave pair not yet:
    // the game runs unpaused in this visit of its location.
    bool IsAchievementReportOpen() const { return m_ReportOpen; }
    std::shared_ptr<CHOInstance> GetHoInstance() const;
    std::shared_ptr<CHoMinigameBackground> GetBackground() const;
    std::shared_ptr<CHoMinigameConfig> GetConfig() const;

    // --- Time ---
    void StartPlayClock();
    void StopPlayClock();
    int32_t GetPlayTime() const;
    int32_t GetActiveTime();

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
    void SetHoSceneVisible(bool visible, const std::shared_ptr<CHoMinigameBackground>& background);
    // The preparation's steps (HoMinigamePrepare.cpp).
    std::shared_ptr<CHoMinigameBackground> CloneBackground(const HierarchyObjectPtr& parent,
                                                           const std::shared_ptr<CHoMinigameBackground>& source,
                                                           GuidMap& cloned);
    void CloneConfig(const HierarchyObjectPtr& parent, GuidMap& cloned);
    // Redirects this game's own references and those of its children other
    // than actions; the actions' references are counted apart.
    int32_t RedirectGameReferences(CHierarchyObject& object, const GuidMap& cloned, bool actions);

    // Also the started flag: set by a start or resume, cleared by a pause,
    // a leave, a win or a cancel.
    bool m_ReportOpen = false;
    bool m_Picking = false;
    int32_t m_ActiveTime = 0;
    int32_t m_LastTimeSample = 0;
    int32_t m_PlayClockStart = -1;
};

// The current profile plays left-handed ("Left_handed_mode"); false without
// a profile.
bool IsLeftHandedMode();
// The ancestor is the object itself or lies above it.
bool IsInHierarchyOf(const HierarchyObjectPtr& object, const HierarchyObjectPtr& ancestor);
// A copy of the object under the parent, made by the parent's hierarchy
// (named "<name>_cloned" next to its source); empty when either is missing
// or the copy fails. `cloned` receives each source identity's copy.
HierarchyObjectPtr CloneIntoHierarchy(const HierarchyObjectPtr& parent, const HierarchyObjectPtr& object,
                                      GuidMap* cloned = nullptr);
template <class T>
std::shared_ptr<T> CloneIntoHierarchy(const HierarchyObjectPtr& parent, const HierarchyObjectPtr& object,
                                      GuidMap* cloned = nullptr) {
    CHierarchyObject* copy = CHierarchyObject::From(CloneIntoHierarchy(parent, object, cloned));
    return copy ? rtti_pointer_cast<T>(copy->GetSelf()) : nullptr;
}

}  // namespace zk
