#pragma once
// What the project does when the application around the game changes: focus
// gained or lost, the background and the return from it (mute, the dialogs
// that survive it, the background save, which a recent save makes
// unnecessary). Main thread only.

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CDialog;
class CProject;
class CProject_GameContent;

class CProjectBackground {
public:
    explicit CProjectBackground(CProject& project) : m_Project(project) {}

    void OnApplicationFocus(bool focused);
    void Enter(bool showMenu);
    void Leave(bool showMenu);
    // The project's default background save; true when a save was written.
    bool SaveProgressOnEnter(int extraModes);
    void SaveProgress();

    // A game was saved: the background save skips a save this recent.
    void NoteSave(const std::shared_ptr<CProject_GameContent>& content, uint32_t playTime);
    uint32_t GetPlayTimeAtLastSave() const { return m_PlayTimeAtLastSave; }

    bool IsInBackground() const { return m_InBackground; }
    void SetInBackground(bool background) { m_InBackground = background; }
    size_t GetSavedPermanentDialogCount() const { return m_SavedPermanentDialogs.size(); }
    int GetSaveMinPlayTime() const { return m_SaveMinPlayTime; }

private:
    // Keeps the shown dialogs up to the topmost permanent one.
    void KeepPermanentDialogs();
    void RestorePermanentDialogs(bool& showMenu);
    void SaveProfiles();

    CProject& m_Project;
    bool m_InBackground = false;
    std::vector<reference_ptr<CDialog>> m_SavedPermanentDialogs;
    int m_SaveMinPlayTime = 30000;
    // Play time when the game was last saved, and the content it belongs to;
    // another content has no recent save.
    uint32_t m_PlayTimeAtLastSave = 0;
    std::weak_ptr<CProject_GameContent> m_PlayTimeSaveContent;
};

}  // namespace zk
