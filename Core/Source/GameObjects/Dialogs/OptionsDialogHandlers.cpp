// The options dialog's handlers: every one changes the live setting at once
// (manager, renderer, cursor, host or active profile).

#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialogServices.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <vector>

namespace zk {
namespace {

const char kOptionsHandlers[] = "Core/Source/GameObjects/Dialogs/OptionsDialogHandlers";

}  // namespace

void COptionsDialog::OnMusicVolumeChange() {
    std::shared_ptr<CScrollBar> bar = m_MusicVolumeScrollbar.lock();
    if (!bar) return;
    const float volume = bar->GetValue();
    if (std::shared_ptr<CMusicManager> music = optionsdialog::Music(optionsdialog::RootOf(*this)))
        music->SetVolume(volume);
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->SetMusicVolume(volume);
}

void COptionsDialog::OnSoundVolumeChange() {
    std::shared_ptr<CScrollBar> bar = m_SoundVolumeScrollbar.lock();
    if (!bar) return;
    const float volume = bar->GetValue();
    if (std::shared_ptr<CSoundManager> sounds = optionsdialog::Sounds(optionsdialog::RootOf(*this)))
        sounds->SetMasterVolume(volume);
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->SetSoundVolume(volume);
}

void COptionsDialog::OnVoiceoversVolumeChange() {
    std::shared_ptr<CScrollBar> bar = m_VoiceoversVolumeScrollbar.lock();
    if (!bar) bar = m_SoundVolumeScrollbar.lock();
    if (!bar) return;
    const float volume = bar->GetValue();
    if (std::shared_ptr<CSoundManager> sounds = optionsdialog::Sounds(optionsdialog::RootOf(*this)))
        sounds->SetVoiceoverMasterVolume(volume);
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->SetVoiceoversVolume(volume);
}

void COptionsDialog::OnVoiceoversVolumeSteady() {
    // A sample at the settled volume.
    if (!m_VoiceOver.empty()) PlayCommentVoice(m_VoiceOver, true);
}

void COptionsDialog::OnGammaChange() {
    std::shared_ptr<CScrollBar> bar = m_GammaScrollbar.lock();
    if (!bar) return;
    const float gamma = bar->GetValue();
    if (std::shared_ptr<IGfxRenderer> renderer = optionsdialog::Renderer(optionsdialog::RootOf(*this)))
        renderer->SetGamma(gamma);
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->SetGamma(gamma);
}

void COptionsDialog::OnResetGamma() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return;
    SetBarValue(m_GammaScrollbar, project->GetDefaultGamma());
    OnGammaChange();
    // The reset value is also where a cancelled gamma dialog returns to.
    if (std::shared_ptr<IGfxRenderer> renderer = optionsdialog::Renderer(optionsdialog::RootOf(*this)))
        m_SavedGamma = renderer->GetGamma();
    SetBarValue(m_GammaScrollbar, m_SavedGamma);
}

void COptionsDialog::OnAcceptGamma() {
    if (std::shared_ptr<CScrollBar> bar = m_GammaScrollbar.lock()) m_SavedGamma = bar->GetValue();
}

void COptionsDialog::OnCancelGamma() {
    SetBarValue(m_GammaScrollbar, m_SavedGamma);
    OnGammaChange();
    if (std::shared_ptr<IGfxRenderer> renderer = optionsdialog::Renderer(optionsdialog::RootOf(*this)))
        m_SavedGamma = renderer->GetGamma();
    SetBarValue(m_GammaScrollbar, m_SavedGamma);
}

void COptionsDialog::OnResetSettings() {
    if (std::shared_ptr<CProject> project = FindOwningProject(*this)) {
        const float volume = project->GetDefaultSoundVolume();
        SetBarValue(m_MusicVolumeScrollbar, volume);
        SetBarValue(m_SoundVolumeScrollbar, volume);
        SetBarValue(m_GammaScrollbar, project->GetDefaultGamma());
    }
    m_SavedVoiceovers = true;
    OnMusicVolumeChange();
    OnSoundVolumeChange();
    OnGammaChange();
    OnVoiceoversChecked(true);
    m_SavedVibrations = true;
    OnGamepadVibrationsChecked(true);
    if (std::shared_ptr<IProfile> profile = FindActiveProfile())
        profile->GetDifficultyParameters() = m_SavedDifficultyParameters;
    // A new snapshot: a later Cancel keeps the reset values. The level is
    // not reset: a level chosen in the level dialog stays what OK writes.
    const int pendingLevel = m_PendingDifficultyLevel;
    ActualizeGUI();
    m_PendingDifficultyLevel = pendingLevel;
}

void COptionsDialog::OnCursorChecked(bool checked) {
    if (std::shared_ptr<ICursor> cursor = optionsdialog::Cursor(optionsdialog::RootOf(*this)))
        cursor->SetCustomCursor(checked);
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->SetCustomCursor(checked);
    LogMessage(kOptionsHandlers, __LINE__, "zk::COptionsDialog::OnCursorChecked", 0, "Custom cursor enabled: %i",
               checked ? 1 : 0);
}

void COptionsDialog::OnDifficultyChecked(bool checked) {
    const int level = checked ? kExpertLevel : kCasualLevel;
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->SetDifficulty(level);
    LogMessage(kOptionsHandlers, __LINE__, "zk::COptionsDialog::OnDifficultyChecked", 0, "Difficulty changed to: %i",
               level);
}

void COptionsDialog::OnVoiceoversChecked(bool checked) {
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->SetVoiceoversEnabled(checked);
    CComment::SetVoiceoversEnabled(checked);
    LogMessage(kOptionsHandlers, __LINE__, "zk::COptionsDialog::OnVoiceoversChecked", 0, "Voiceovers changed to: %i",
               checked ? 1 : 0);
}

void COptionsDialog::OnTutorialEnabledChecked(bool checked) {
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->SetTutorialEnabled(checked);
    LogMessage(kOptionsHandlers, __LINE__, "zk::COptionsDialog::OnTutorialEnabledChecked", 0, "Tutorial enabled: %i",
               checked ? 1 : 0);
}

void COptionsDialog::OnLeftHandedChecked(bool checked) {
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->SetLeftHandedMode(checked);
    LogMessage(kOptionsHandlers, __LINE__, "zk::COptionsDialog::OnLeftHandedChecked", 0, "Left handed mode: %i",
               checked ? 1 : 0);
}

void COptionsDialog::OnGamepadVibrationsChecked(bool checked) {
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->SetVibrationsEnabled(checked);
    LogMessage(kOptionsHandlers, __LINE__, "zk::COptionsDialog::OnGamepadVibrationsChecked", 0,
               "Gamepad vibrations changed to: %i", checked ? 1 : 0);
}

void COptionsDialog::OnSetAspectCorrectionChecked(bool) {
    if (HasProject())
        LogMessage(kOptionsHandlers, __LINE__, "zk::COptionsDialog::OnSetAspectCorrectionChecked", 0,
                   "Fullscreen aspect correction not supported!");
}

void COptionsDialog::OnFullscreenChecked(bool checked) {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return;
    IHost* host = optionsdialog::Host(optionsdialog::RootOf(*this));
    if (!host) return;
    std::vector<int> modes;
    host->GetSupportedWindowModes(modes);
    const int wanted = checked ? kFullScreenMode : kWindowedMode;
    if (std::find(modes.begin(), modes.end(), wanted) != modes.end()) {
        // Only asked for: the host switches in a later dispatch pass and
        // Update shows the mode in force.
        host->SetWindowMode(wanted);
        LogMessage(kOptionsHandlers, __LINE__, "zk::COptionsDialog::OnFullscreenChecked", 0,
                   "Fullscreen mode enabled: %i", wanted);
        return;
    }
    // A window would not fit the screen: the player is told.
    if (!checked) project->ShowBadScreenSizeDialog();
    SetCheckbox(m_FullscreenCheckbox, !checked);
    LogMessage(kOptionsHandlers, __LINE__, "zk::COptionsDialog::OnFullscreenChecked", 0, "Switching fullscreen failed");
}

void COptionsDialog::OnHDChecked(bool checked) {
    if (CanEnableHD()) {
        if (std::shared_ptr<CProfileManager> manager = optionsdialog::Profiles()) manager->SetHDEnabled(checked);
        UpdateNeedRestartInfo();
        return;
    }
    SetCheckbox(m_HDCheckbox, false);
    std::shared_ptr<CDialog> notice = m_CantEnableHDDialog.lock();
    std::shared_ptr<CProject> project = notice ? FindOwningProject(*this) : nullptr;
    if (project)
        notice->ShowDialog(std::dynamic_pointer_cast<CHierarchy>(project->GetCurrentHierarchy()), kTransitionTime);
}

}  // namespace zk
