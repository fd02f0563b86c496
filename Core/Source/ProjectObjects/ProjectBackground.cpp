// What the project does when the application around the game changes: focus
// gained or lost, the background and the return from it (mute, the dialogs
// that survive it, the background save), and the screenshot request.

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

#include <cstdint>

namespace zk {
namespace {

// The project mutes the audio device under its own address.
MuteKey BackgroundMuteKey(const CProject& project) { return reinterpret_cast<MuteKey>(&project); }

constexpr float kForegroundUnmuteFade = 0.5f;

}  // namespace

void CProject::OnApplicationFocus(bool focused) {
    if (focused) RequestInputReset();
    if (currentGameContent) {
        currentGameContent->SetInactive(!focused);
        if (focused) currentGameContent->SetFocusTime(GetTickTime());
        currentGameContent->UpdatePlayTimer();
    }
    CProjectParticipants::ForEach(
        [&](CProjectParticipant& participant) { participant.OnApplicationFocus(*this, focused); });
}

void CProject::EnterBackground(bool showMenu) {
    const char* function = "zk::CProject::EnterBackground";
    inBackground = true;
    std::shared_ptr<IAudioDevice> audio = GetAudioDevice();
    if (audio) audio->Mute(BackgroundMuteKey(*this), 0.0f);
    savedPermanentDialogs.clear();
    if (std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy)) {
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
            savedPermanentDialogs.push_back(saved);
        }
        LogMessage(__FILE__, __LINE__, function, 0, "Found %d active dialogs, %d permanent",
                   static_cast<int>(shown.size()), static_cast<int>(savedCount));
    }
    if (showMenu && savedPermanentDialogs.empty()) {
        // One frame drawn with the menu over the game is what the system
        // shows of the application while it is away.
        ShowInGameMenuDialog(true);
        UpdateProject(0.0);
        RenderProject();
        ShowInGameMenuDialog(false);
        UpdateProject(0.0);
    }
    if (!SaveGameProgressOnEnterBackground(0)) FastForwardBeforeSaveGame(16);
    LogMessage(__FILE__, __LINE__, function, 0, "Commit event tracking Service");
    CommitTrackedEvents();
    ReportEnterBackground();
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (renderer) renderer->FreeUnusedBuffers(false);
    if (audio) audio->Suspend();
    if (renderer) renderer->OnEnterBackground();
}

bool CProject::SaveGameProgressOnEnterBackground(int extraModes) {
    const char* function = "zk::CProject::SaveGameProgressOnEnterBackground";
    const int64_t playTime = currentGameContent ? static_cast<int64_t>(currentGameContent->GetPlayTime()) : 0;
    bool saved = false;
    if (currentNode && IsGameContentNode(currentNode.get())) {
        // The recorded time belongs to the content saved last; a content
        // switched to since has no recent save.
        const bool sameContent = currentGameContent && m_PlayTimeSaveContent.lock() == currentGameContent;
        const int64_t sinceSave = playTime - static_cast<int64_t>(playTimeAtLastSave);
        if (playTime != 0 && sameContent && sinceSave <= backgroundSaveMinPlayTime) {
            FastForwardBeforeSaveGame(extraModes | 16);
            LogWarning(__FILE__, __LINE__, function, 0,
                       "Skipping save game progress while entering background because there exists recent save");
        } else {
            LogMessage(__FILE__, __LINE__, function, 0, "Save game progress.");
            FastForwardBeforeSaveGame(0);
            SaveCurrentGame(false);
            saved = true;
        }
    }
    if (!nodeHierarchies.empty())
        if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) manager->SaveProfiles();
    return saved;
}

void CProject::SaveProgress() {
    if (currentNode && IsGameContentNode(currentNode.get())) {
        FastForwardBeforeSaveGame(0);
        SaveCurrentGame(false);
    }
    if (!nodeHierarchies.empty())
        if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) manager->SaveProfiles();
}

void CProject::EnterForeground(bool showMenu) {
    const char* function = "zk::CProject::EnterForeground";
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->OnEnterForeground();
    std::shared_ptr<IAudioDevice> audio = GetAudioDevice();
    if (audio) audio->Resume();
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(GetCurrentHierarchy());
    if (current && structureHierarchy) {
        current->LoadResources();
        structureHierarchy->EnterLocation();
        if (current->GetTopDialog()) {
            LogMessage(__FILE__, __LINE__, function, 0,
                       "EnterLocation event invoked Dialog! Skipping IngameMenu and other Persistent Dialogs!");
            savedPermanentDialogs.clear();
            showMenu = false;
        }
        if (!savedPermanentDialogs.empty()) {
            LogMessage(__FILE__, __LINE__, function, 0, "Restoring %d permanent dialogs",
                       static_cast<int>(savedPermanentDialogs.size()));
            for (size_t i = 0; i < savedPermanentDialogs.size(); ++i) {
                std::shared_ptr<CDialog> dialog = savedPermanentDialogs[i].lock();
                if (!dialog) {
                    LogError(__FILE__, __LINE__, function, 0, "Failed to restore %d! Aborting", static_cast<int>(i));
                    break;
                }
                dialog->ShowDialog(current, 0.0f);
            }
        }
    }
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->OnEnterForeground();
    if (showMenu && savedPermanentDialogs.empty()) ShowInGameMenuDialog(true);
    savedPermanentDialogs.clear();
    if (audio) audio->Unmute(BackgroundMuteKey(*this), kForegroundUnmuteFade);
    ReportEnterForeground();
    inBackground = false;
}

bool RequestScreenshot() {
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->RequestWindowSnapshot();
    return true;
}

}  // namespace zk
