#pragma once
// The in-game menu and the dialogs the project opens itself: the menu on
// request (keys, focus loss, background), dialogs found by class in the
// dialogs hierarchies, whether the menu (or a pausing dialog) holds the game
// this frame, and what follows when the first dialog of a map opens. Main
// thread only.

#include <memory>
#include <string>

namespace zk {

class CProject;
class IHierarchyObject;

class CProjectInGameMenu {
public:
    // The cursor layer of the dialogs over the game: set when the first one
    // opens, removed when the last one closes (CProject::OnDialogHidden).
    static constexpr int kDialogCursorLayer = 17;

    explicit CProjectInGameMenu(CProject& project) : m_Project(project) {}

    bool Show(bool noFade);
    void OnHidden() { m_Shown = false; }
    bool IsShown() const { return m_Shown; }
    std::shared_ptr<IHierarchyObject> FindContentObjectOfClass(const std::string& className) const;
    void ShowBadScreenSizeDialog();
    void OnDialogShown(bool firstDialog);

    // The menu's (or a pausing dialog's) update; true while it holds the game.
    bool Update(float step);
    // The frame's menu step: the game freezes and thaws with the menu.
    void Step(float step);
    bool IsActive() const { return m_Active; }

private:
    CProject& m_Project;
    bool m_Shown = false;
    bool m_Active = false;
};

}  // namespace zk
