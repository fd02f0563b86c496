#pragma once
// Class: CPlayGameAction
// The main menu's play button in the two-edition arrangement (game contents
// "Content_SE" and "Content_CE"). A saved game of the player is continued
// at once; a new game asks the player through the content dialog (unless
// only one content can be played) and the difficulty dialog, and starts only
// after the difficulty dialog has closed accepted (it is shown once the
// content dialog has closed with a choice). Either way the project is
// asked to switch through a loading screen, a cut-scene working thread that
// loads the game.
//
// Bodies: PlayGameAction.cpp (firing, switching), PlayGameDialogs.cpp (the
// dialogs, their connections and handlers).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CDialog;
class CProject;
class CProject_CutSceneWorkingThread;
class CProject_GameContent;
class CRttiClass;
struct SEventCallInfo;

class CPlayGameAction : public CActionLogic {
    ZK_RTTI_CLASS(CPlayGameAction)
public:
    CPlayGameAction() = default;

    // In the editor the loading screens are cleared.
    void OnLoad() override;

    // Unique connections of the dialogs' triggers to this action's handlers;
    // false (nothing connected) without a dialog or in the editor.
    bool ConnectContentDialog(const std::shared_ptr<CDialog>& dialog);
    bool ConnectDifficultyDialog(const std::shared_ptr<CDialog>& dialog);
    // Remove the same connections from the dialog that sent "OnDialogHiden".
    void DisconnectContentDialog(const std::shared_ptr<CRttiClass>& dialog);
    void DisconnectDifficultyDialog(const std::shared_ptr<CRttiClass>& dialog);
    // Find the project's dialog, connect and show it (a dialog that shows
    // already, connected once, stays as it is); false (with the error line)
    // when it is missing.
    bool ShowContentDialog();
    bool ShowDifficultyDialog();
    // Chooses the loading screen from the run-time state; false (with the
    // error line) when there is none.
    bool InvokeSwitch();
    // Stops the music and asks the project to switch to the thread.
    bool InvokeSwitch(const std::shared_ptr<CProject_CutSceneWorkingThread>& thread);

    // The dialogs' handlers (reflected).
    void OnSelectedSE();
    void OnSelectedCE();
    void OnContentDialogHide();
    void OnContentDialogHiden(const SEventCallInfo& info);
    void OnDifficultyAccepted();
    void OnDifficultyCanceled();
    void OnDifficultyDialogHide();
    void OnDifficultyDialogHiden(const SEventCallInfo& info);

    // The loading screen last switched to for a saved game.
    std::shared_ptr<CProject_CutSceneWorkingThread> GetLastThread() const { return m_LastThread.lock(); }

    reference_ptr<CProject_CutSceneWorkingThread> m_NewGameSE;   // "Loading Screens.New Game SE"
    reference_ptr<CProject_CutSceneWorkingThread> m_NewGameCE;   // "Loading Screens.New Game CE"
    reference_ptr<CProject_CutSceneWorkingThread> m_FromSaveSE;  // "Loading Screens.From Save SE"
    reference_ptr<CProject_CutSceneWorkingThread> m_FromSaveCE;  // "Loading Screens.From Save CE"

protected:
    // Always true.
    bool DoFireAction() override;

private:
    // The content of the player's first saved game, in the order of the
    // profile's contents; empty when there is none.
    std::shared_ptr<CProject_GameContent> FindSavedContent(CProject* project) const;
    // The loading screen that continues the content's save.
    std::shared_ptr<CProject_CutSceneWorkingThread> FromSaveThreadFor(
        const std::shared_ptr<CProject_GameContent>& content) const;
    // Whether a new game needs no content choice (one playable content).
    static bool HasSinglePlayableContent(CProject& project);
    std::shared_ptr<CProject_CutSceneWorkingThread> NewGameThread(CProject& project) const;
    bool IsInEditor() const;

    // Run-time state between the firing and the dialogs' events; not saved.
    bool m_AskContent = false;
    bool m_NewGame = false;
    bool m_ChoseSE = false;
    bool m_ChoseCE = false;
    bool m_UseMainContent = false;
    bool m_ChoiceMade = false;
    bool m_DifficultyAccepted = false;
    bool m_DifficultyDialogPending = false;
    std::weak_ptr<CProject_CutSceneWorkingThread> m_LastThread;
};

}  // namespace zk
