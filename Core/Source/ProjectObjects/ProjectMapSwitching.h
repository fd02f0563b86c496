#pragma once
// Carrying out map switches and what they leave behind: the current node,
// its chapter and whether it is the main menu, the game content's loaded
// state, the extras pages' way back into the game, the auto-save a switch
// may make, the map's cursor object and the typed HUDs that follow the
// switches. Main thread only.

#include <memory>
#include <vector>

namespace zk {

class CHierarchy;
class CHierarchyObject;
class CHierarchySwitcher;
class CProject;
class CProject_Chapter;
class CProject_Hierarchy;
class CProject_TypedHUD;
class CProjectFaders;
class CProjectFrameTiming;
class CProjectSwitchRequests;
class IHierarchy;

class CProjectMapSwitching {
public:
    CProjectMapSwitching(CProject& project, CProjectSwitchRequests& requests, CProjectFaders& faders,
                         CProjectFrameTiming& frameTiming);

    // Runs the pending switch.
    void DoSwitch();
    void UnloadCurrentGame();

    const std::shared_ptr<CProject_Hierarchy>& GetCurrentNode() const { return m_CurrentNode; }
    void SetCurrentNode(std::shared_ptr<CProject_Hierarchy> node) { m_CurrentNode = std::move(node); }
    bool IsInMainMenu() const { return m_InMainMenu; }
    bool IsGameLoaded() const { return m_GameLoaded; }
    void SetGameLoaded(bool loaded) { m_GameLoaded = loaded; }
    bool IsHardwareKeysReady() const { return m_HardwareKeysReady; }
    void SetHardwareKeysReady() { m_HardwareKeysReady = true; }

    void RequestAutoSave();
    bool IsAutoSaveRequested() const { return m_AutoSaveRequested; }
    void ClearAutoSaveRequest() { m_AutoSaveRequested = false; }

    // The extras pages entered from a game: where back leads, the switch the
    // game had pending, the node the game was left at.
    const std::shared_ptr<CProject_Hierarchy>& GetExtrasReturnNode() const { return m_ExtrasReturnNode; }
    const std::shared_ptr<CProject_Hierarchy>& GetExtrasSwitchTarget() const { return m_ExtrasSwitchTarget; }
    const std::shared_ptr<CProject_Hierarchy>& GetExtrasLeftNode() const { return m_ExtrasLeftNode; }

    void CreateCursorObject(const std::shared_ptr<IHierarchy>& hierarchy);
    void ReleaseCursorObject(const std::shared_ptr<IHierarchy>& hierarchy);
    std::shared_ptr<CHierarchyObject> GetCursorObject() const { return m_CursorObject.lock(); }

    void RegisterTypedHUD(const std::shared_ptr<CProject_TypedHUD>& hud);
    void UnregisterTypedHUD(const CProject_TypedHUD* hud);
    const std::vector<std::weak_ptr<CProject_TypedHUD>>& GetTypedHUDs() const { return m_TypedHUDs; }

private:
    // A switch the pending request must not make; true when it was dropped.
    bool RefusesSwitch(const std::shared_ptr<CHierarchySwitcher>& switcher);
    void LeaveCurrentMap(const std::shared_ptr<CProject_Hierarchy>& target);
    void RemoveZoomsFor(const std::shared_ptr<CProject_Hierarchy>& target);
    // Reports leaving the level and, when the target lies elsewhere, the
    // chapter; gives the target's chapter.
    std::shared_ptr<CProject_Chapter> LeaveLevelAndChapter(const std::shared_ptr<CProject_Hierarchy>& target);
    void SwitchPerContentState(const std::shared_ptr<CProject_Hierarchy>& previous,
                               std::shared_ptr<CProject_Hierarchy>& target,
                               const std::shared_ptr<CHierarchySwitcher>& switcher, bool forceNewGame);
    void EnterOtherContent(std::shared_ptr<CProject_Hierarchy>& target, bool forceNewGame);
    void LeaveContent(const std::shared_ptr<CProject_Hierarchy>& target);
    void NoteExtrasWay(const std::shared_ptr<CProject_Hierarchy>& previous,
                       const std::shared_ptr<CProject_Hierarchy>& target,
                       const std::shared_ptr<CHierarchySwitcher>& switcher);
    void BindTarget(const std::shared_ptr<CProject_Hierarchy>& target);
    void EnterSwitchTarget(const std::shared_ptr<CProject_Hierarchy>& target,
                           const std::shared_ptr<CHierarchySwitcher>& switcher,
                           const std::shared_ptr<CProject_Chapter>& chapter);
    void AutoSaveOnEntering(const std::shared_ptr<CProject_Hierarchy>& target, bool inContent);

    CProject& m_Project;
    CProjectSwitchRequests& m_Requests;
    CProjectFaders& m_Faders;
    CProjectFrameTiming& m_FrameTiming;

    std::shared_ptr<CProject_Hierarchy> m_CurrentNode;
    std::shared_ptr<CProject_Chapter> m_CurrentChapter;
    bool m_InMainMenu = false;
    bool m_GameLoaded = false;
    std::shared_ptr<CProject_Hierarchy> m_ExtrasReturnNode;
    std::shared_ptr<CProject_Hierarchy> m_ExtrasSwitchTarget;
    std::shared_ptr<CProject_Hierarchy> m_ExtrasLeftNode;
    bool m_OpenedFromGameMenu = false;
    bool m_AutoSaveRequested = false;
    bool m_HardwareKeysReady = false;
    std::weak_ptr<CHierarchyObject> m_CursorObject;
    std::vector<std::weak_ptr<CProject_TypedHUD>> m_TypedHUDs;
};

}  // namespace zk
