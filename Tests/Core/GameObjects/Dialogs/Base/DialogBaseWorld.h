#pragma once
// The game the dialog base tests play: the main menu and dialogs map of the
// map game, and one location "Level1" whose scene "LevelScene" holds the
// button "OpenButton" (its "OnClick" shows the dialog "Box" of the dialogs
// map through a CShowDialogAction) and the widget "Behind" under the place
// where the box shows. The dialogs map adds, under "DialogScene":
//   Box:       a plain dialog whose seven action lists note their firing,
//              with the button "BoxButton" (its "OnClick" closes the box
//              accepted through a CHideDialogAction)
//   Upper:     a plain dialog shown over the box
//   Accepting: a dialog that takes Enter
// The journal gathers, in one order, the dialog's actions ("actions X"), the
// triggers the test connects ("trigger X") and the dialog and stack log
// lines ("log X").

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"

#include <memory>
#include <string>
#include <vector>

namespace dialogbasetest {

using Lines = std::vector<std::string>;
Lines& Journal();

// Notes "actions <event>" for the event it is listed under (its name up to
// the first '_').
class CBaseNoteAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CBaseNoteAction)

protected:
    bool DoFireAction() override;
};

// Notes the triggers connected to its registered methods.
class CBaseTriggerEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CBaseTriggerEar)

public:
    void OnOpen() { Note("OnOpen"); }
    void OnDialogHide() { Note("OnDialogHide"); }
    void OnDialogHiden() { Note("OnDialogHiden"); }
    void OnAccept() { Note("OnAccept"); }
    void OnCancel() { Note("OnCancel"); }
    void OnFadeInFinished() { Note("OnFadeInFinished"); }
    void OnFadeOutFinished() { Note("OnFadeOutFinished"); }
    void OnProjectDialog() { Note("project"); }
    // Every trigger above of the dialog (and the project's dialog triggers).
    void ListenTo(const std::shared_ptr<zk::CDialog>& dialog);
    void ListenToProject(const std::shared_ptr<zk::CProject>& project);

    // The place and scale of the dialog last listened to when it reported
    // "OnDialogHiden".
    zk::vec2 positionAtHiden{-1.0f, -1.0f};
    zk::vec2 scaleAtHiden{-1.0f, -1.0f};

private:
    std::weak_ptr<zk::CDialog> m_Dialog;
    // "trigger X" for the ear "Ear"; other ears put their name first.
    void Note(const char* trigger);
};

// A dialog that Enter accepts, as the info and question dialogs are.
class CAcceptingDialog : public zk::CDialog {
    ZK_RTTI_CLASS(CAcceptingDialog)

public:
    bool CanAcceptWithKey() override { return true; }
};

// The dialog unit's and the dialog stack's log lines into the journal.
class JournalLog {
public:
    JournalLog();
    ~JournalLog();
    JournalLog(const JournalLog&) = delete;
    JournalLog& operator=(const JournalLog&) = delete;

private:
    struct Listener;
    std::shared_ptr<Listener> m_Listener;
};

class BaseGame : public projecttest::MapGame {
public:
    // withSaves: the project is read again with saves switched on.
    explicit BaseGame(bool withSaves = false);
    ~BaseGame();

    bool entered = false;
    std::shared_ptr<zk::CDialog> box, upper, accepting;
    std::shared_ptr<zk::CWidget> boxButton, openButton, behind;
    std::shared_ptr<CBaseTriggerEar> ear;

    std::shared_ptr<zk::CHierarchy> DialogsMap() const;
    // Another ear in the current map.
    std::shared_ptr<CBaseTriggerEar> AddEar(const std::string& name);
    // The file of the content's main save.
    std::string MainPackage() const;
    // The centre of a widget on the screen.
    static zk::vec2 CentreOf(const std::shared_ptr<zk::CWidget>& widget);
};

// The game with its input from SDL events of an offscreen window.
class SdlGame {
public:
    SdlGame();
    ~SdlGame();
    bool Ready() const { return game && game->entered && host.Created(); }
    // The queued events reach the game: the window's procedure, then a frame.
    void Step(double step = 0.05);
    void MouseClick(const zk::vec2& at);
    // SDL key codes (SDLK_...).
    void Key(int32_t sdlKey);
    // Frames until the dialog is neither fading nor running an effect.
    bool SettleDialog(const std::shared_ptr<zk::CDialog>& dialog, int limit = 20);

    HostTest::WindowedApplication host;
    std::unique_ptr<BaseGame> game;
};

std::string ParentName(const zk::CHierarchyObject& object);

}  // namespace dialogbasetest
