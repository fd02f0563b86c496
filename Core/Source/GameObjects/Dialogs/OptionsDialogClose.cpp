// Closing the options dialog: OK keeps the live values and saves the
// profiles, an accepted close commits the difficulty, Cancel writes the
// snapshot back (gamma excepted: its own sub-dialog restores it).

#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialogServices.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "ZarnelKernel/Source/Platform/Host.h"

namespace zk {

void COptionsDialog::OnOKClick() {
    PlayClickSound();
    HideDialog(false, kTransitionTime);
    if (std::shared_ptr<CProfileManager> manager = optionsdialog::Profiles()) manager->SaveProfiles();
}

void COptionsDialog::OnCancelClick() {
    PlayClickSound();
    HideDialog(true, kTransitionTime);
}

void COptionsDialog::OnAccept() {
    if (!m_ChangeDifficultyButton.lock()) return;
    if (std::shared_ptr<IProfile> profile = FindActiveProfile())
        profile->SetDifficulty(m_PendingDifficultyLevel);
    std::shared_ptr<CPlayGameDifficultyDialog> difficulty =
        rtti_pointer_cast<CPlayGameDifficultyDialog>(FindDialogType("CPlayGameDifficultyDialog"));
    // Its own cancel no longer undoes the choice.
    if (difficulty) difficulty->SetInitialParameters(difficulty->GetCurrentParameters());
}

void COptionsDialog::Cancel() {
    std::shared_ptr<CProfileManager> manager = optionsdialog::Profiles();
    if (manager && IsHDAvailable() && CanEnableHD()) manager->SetHDEnabled(m_SavedHD);
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) {
        profile->SetMusicVolume(m_SavedMusicVolume);
        profile->SetSoundVolume(m_SavedSoundVolume);
        profile->SetVoiceoversVolume(m_SavedVoiceoversVolume);
        profile->SetCustomCursor(m_SavedCustomCursor);
        if (!m_ChangeDifficultyButton.lock()) {
            profile->SetDifficulty(m_SavedDifficultyLevel);
        } else if (std::shared_ptr<CPlayGameDifficultyDialog> difficulty =
                       rtti_pointer_cast<CPlayGameDifficultyDialog>(FindDialogType("CPlayGameDifficultyDialog"))) {
            difficulty->RestoreInitialParameters();
        }
        profile->SetTutorialEnabled(m_SavedTutorial);
        profile->SetLeftHandedMode(m_SavedLeftHandedMode);
        profile->SetVoiceoversEnabled(m_SavedVoiceovers);
        profile->SetVibrationsEnabled(m_SavedVibrations);
        profile->GetDifficultyParameters() = m_SavedDifficultyParameters;
    }
    IMorl* root = optionsdialog::RootOf(*this);
    if (std::shared_ptr<CMusicManager> music = optionsdialog::Music(root)) music->SetVolume(m_SavedMusicVolume);
    if (std::shared_ptr<CSoundManager> sounds = optionsdialog::Sounds(root)) {
        sounds->SetMasterVolume(m_SavedSoundVolume);
        sounds->SetVoiceoverMasterVolume(m_SavedVoiceoversVolume);
    }
    if (std::shared_ptr<ICursor> cursor = optionsdialog::Cursor(root)) cursor->SetCustomCursor(m_SavedCustomCursor);
    IHost* host = optionsdialog::Host(root);
    if (HasProject() && host && host->GetWindowMode() != m_SavedWindowMode) host->SetWindowMode(m_SavedWindowMode);
    CComment::SetVoiceoversEnabled(m_SavedVoiceovers);
}

}  // namespace zk
