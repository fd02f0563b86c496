// What the project does when the application around the game changes: focus
// gained or lost, the background and the return from it (mute, the dialogs
// that survive it, the background save), and the screenshot request.

#include "Core/Source/ProjectObjects/ProjectBackground.h"

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/Services/AroundGameReports.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

// The project mutes the audio device under its own address.
MuteKey BackgroundMuteKey(const CProject& project) { return reinterpret_cast<MuteKey>(&project); }

constexpr float kForegroundUnmuteFade = 0.5f;

}  // namespace

void CProjectBackground::OnApplicationFocus(bool focused) {
    if (focused) CProject::RequestInputReset();
    if (std::shared_ptr<CProject_GameContent> content = m_Project.GetGameContent()) {
        content->SetInactive(!focused);
        if (focused) content->SetFocusTime(GetTickTime());
        content->UpdatePlayTimer();
    }
    CProjectParticipants::ForEach(
        [&](CProjectParticipant& participant) { participant.OnApplicationFocus(m_Project, focused); });
}

void CProjectBackground::KeepPermanentDialogs() {
    m_SavedPermanentDialogs.clear();
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(m_Project.GetCurrentHierarchy());
    if (!current) return;
    std::vector<HierarchyObjectPtr> shown;
    current->GetDialogsFrom("CDialog", false, shown);
    // Everything up to the topmost permanent dialog comes back later.
    size_t savedCount = 0;
    for (size_t i = shown.size(); i-- > 0;) {
        CHierarchyObject* object = CHierarchyObject::From(shown[i]);
        std::shared_ptr<CDialog> dialog = object ? rtti_pointer_cast<CDialog>(object->GetSelf()) : nullptr;
        if (!dialog) {
            savedCount = i;
            break;
        }
        if (dialog->IsPermanent()) {
            savedCount = i + 1;
            break;
        }
    }
    for (size_t i = 0; i < savedCount; ++i) {
        CHierarchyObject* object = CHierarchyObject::From(shown[i]);
        reference_ptr<CDialog> saved;
        saved = object->GetSelf();
        m_SavedPermanentDialogs.push_back(saved);
    }
    LogMessage(__FILE__, __LINE__, "zk::CProject::EnterBackground", 0, "Found %d active dialogs, %d permanent",
               static_cast<int>(shown.size()), static_cast<int>(savedCount));
}

void CProjectBackground::Enter(bool showMenu) {
    m_InBackground = true;
    std::shared_ptr<IAudioDevice> audio = GetAudioDevice();
    if (audio) audio->Mute(BackgroundMuteKey(m_Project), 0.0f);
    KeepPermanentDialogs();
    if (showMenu && m_SavedPermanentDialogs.empty()) {
        // One frame drawn with the menu over the game is what the system
        // shows of the application while it is away.
        m_Project.ShowInGameMenuDialog(true);
        m_Project.UpdateProject(0.0);
        m_Project.RenderProject();
        m_Project.ShowInGameMenuDialog(false);
        m_Project.UpdateProject(0.0);
    }
    if (!m_Project.SaveGameProgressOnEnterBackground(0)) m_Project.FastForwardBeforeSaveGame(16);
    LogMessage(__FILE__, __LINE__, "zk::CProject::EnterBackground", 0, "Commit event tracking Service");
    CommitTrackedEvents();
    ReportEnterBackground();
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (renderer) renderer->FreeUnusedBuffers(false);
    if (audio) audio->Suspend();
    if (renderer) renderer->OnEnterBackground();
}

void CProjectBackground::SaveProfiles() {
    if (!m_Project.GetNodeHierarchies().empty())
        if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) manager->SaveProfiles();
}

bool CProjectBackground::SaveProgressOnEnter(int extraModes) {
    const char* function = "zk::CProject::SaveGameProgressOnEnterBackground";
    std::shared_ptr<CProject_GameContent> content = m_Project.GetGameContent();
    const int64_t playTime = content ? static_cast<int64_t>(content->GetPlayTime()) : 0;
    bool saved = false;
    if (m_Project.IsInGameContent()) {
        // The recorded time belongs to the content saved last; a content
        // switched to since has no recent save.
        const bool sameContent = content && m_PlayTimeSaveContent.lock() == content;
        const int64_t sinceSave = playTime - static_cast<int64_t>(m_PlayTimeAtLastSave);
        if (playTime != 0 && sameContent && sinceSave <= m_SaveMinPlayTime) {
            m_Project.FastForwardBeforeSaveGame(extraModes | 16);
            LogWarning(__FILE__, __LINE__, function, 0,
                       "Skipping save game progress while entering background because there exists recent save");
        } else {
            LogMessage(__FILE__, __LINE__, function, 0, "Save game progress.");
            m_Project.FastForwardBeforeSaveGame(0);
            m_Project.SaveCurrentGame(false);
            saved = true;
        }
    }
    SaveProfiles();
    return saved;
}

void CProjectBackground::SaveProgress() {
    if (m_Project.IsInGameContent()) {
        m_Project.FastForwardBeforeSaveGame(0);
        m_Project.SaveCurrentGame(false);
    }
    SaveProfiles();
}

void CProjectBackground::NoteSave(const std::shared_ptr<CProject_GameContent>& content, uint32_t playTime) {
    m_PlayTimeAtLastSave = playTime;
    m_PlayTimeSaveContent = content;
}

void CProjectBackground::RestorePermanentDialogs(bool& showMenu) {
    const char* function = "zk::CProject::EnterForeground";
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(m_Project.GetCurrentHierarchy());
    std::shared_ptr<CHierarchy> structure = m_Project.GetStructureHierarchy();
    if (!current || !structure) return;
    current->LoadResources();
    structure->EnterLocation();
    if (current->GetTopDialog()) {
        LogMessage(__FILE__, __LINE__, function, 0,
                   "EnterLocation event invoked Dialog! Skipping IngameMenu and other Persistent Dialogs!");
        m_SavedPermanentDialogs.clear();
        showMenu = false;
    }
    if (m_SavedPermanentDialogs.empty()) return;
    LogMessage(__FILE__, __LINE__, function, 0, "Restoring %d permanent dialogs",
               static_cast<int>(m_SavedPermanentDialogs.size()));
    for (size_t i = 0; i < m_SavedPermanentDialogs.size(); ++i) {
        std::shared_ptr<CDialog> dialog = m_SavedPermanentDialogs[i].lock();
        if (!dialog) {
            LogError(__FILE__, __LINE__, function, 0, "Failed to restore %d! Aborting", static_cast<int>(i));
            break;
        }
        dialog->ShowDialog(current, 0.0f);
    }
}

void CProjectBackground::Leave(bool showMenu) {
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->OnEnterForeground();
    std::shared_ptr<IAudioDevice> audio = GetAudioDevice();
    if (audio) audio->Resume();
    RestorePermanentDialogs(showMenu);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->OnEnterForeground();
    if (showMenu && m_SavedPermanentDialogs.empty()) m_Project.ShowInGameMenuDialog(true);
    m_SavedPermanentDialogs.clear();
    if (audio) audio->Unmute(BackgroundMuteKey(m_Project), kForegroundUnmuteFade);
    ReportEnterForeground();
    m_InBackground = false;
}

// The project's operations around the game.

void CProject::OnApplicationFocus(bool focused) { m_Background->OnApplicationFocus(focused); }

void CProject::EnterBackground(bool showMenu) { m_Background->Enter(showMenu); }

void CProject::EnterForeground(bool showMenu) { m_Background->Leave(showMenu); }

bool CProject::SaveGameProgressOnEnterBackground(int extraModes) {
    return m_Background->SaveProgressOnEnter(extraModes);
}

void CProject::SaveProgress() { m_Background->SaveProgress(); }

bool CProject::IsInBackground() const { return m_Background->IsInBackground(); }

void CProject::SetInBackground(bool background) { m_Background->SetInBackground(background); }

size_t CProject::GetSavedPermanentDialogCount() const { return m_Background->GetSavedPermanentDialogCount(); }

int CProject::GetBackgroundSaveMinPlayTime() const { return m_Background->GetSaveMinPlayTime(); }

uint32_t CProject::GetPlayTimeAtLastSave() const { return m_Background->GetPlayTimeAtLastSave(); }

bool RequestScreenshot() {
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->RequestWindowSnapshot();
    return true;
}

}  // namespace zk
