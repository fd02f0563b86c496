// The options dialog's snapshot and its controls: ActualizeGUI, showing,
// the per-frame full-screen check box, the restart notice, font texts and
// the editor check.

#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialogServices.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/GameContentReports.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void COptionsDialog::SetCheckbox(const reference_ptr<CWidget>& field, bool checked) {
    std::shared_ptr<CWidget> widget = field.lock();
    if (!widget) return;
    if (std::shared_ptr<CToggleButton> toggle = rtti_pointer_cast<CToggleButton>(widget))
        toggle->SetToggledSilently(checked);
    if (std::shared_ptr<CCheckbox> box = rtti_pointer_cast<CCheckbox>(widget)) box->SetChecked(checked);
}

void COptionsDialog::SetBarValue(const reference_ptr<CScrollBar>& bar, float value) {
    if (std::shared_ptr<CScrollBar> resolved = bar.lock()) resolved->SetValue(value);
}

void COptionsDialog::ActualizeGUI() {
    IMorl* root = optionsdialog::RootOf(*this);
    if (std::shared_ptr<CMusicManager> music = optionsdialog::Music(root)) m_SavedMusicVolume = music->GetVolume();
    if (std::shared_ptr<CSoundManager> sounds = optionsdialog::Sounds(root)) {
        m_SavedSoundVolume = sounds->GetMasterVolume();
        m_SavedVoiceoversVolume = sounds->GetVoiceoverMasterVolume();
    }
    if (std::shared_ptr<ICursor> cursor = optionsdialog::Cursor(root)) m_SavedCustomCursor = cursor->IsCustomCursor();
    if (std::shared_ptr<IGfxRenderer> renderer = optionsdialog::Renderer(root)) m_SavedGamma = renderer->GetGamma();
    std::shared_ptr<CProfileManager> manager = optionsdialog::Profiles();
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (profile) {
        m_SavedDifficultyLevel = profile->GetDifficulty();
        m_SavedDifficultyParameters = profile->GetDifficultyParameters();
        // The level the player has is what an OK writes back, unless a
        // level dialog chooses another meanwhile.
        m_PendingDifficultyLevel = m_SavedDifficultyLevel;
    } else {
        m_SavedDifficultyLevel = 0;
    }
    m_SavedVoiceovers = true;
    if (IHost* host = optionsdialog::Host(root)) m_SavedWindowMode = host->GetWindowMode();
    m_SavedAspectCorrection = false;
    m_SavedTutorial = true;
    m_SavedLeftHandedMode = false;
    m_SavedHD = manager && manager->IsHDEnabled() && CanEnableHD();
    m_SavedVibrations = true;

    SetBarValue(m_MusicVolumeScrollbar, m_SavedMusicVolume);
    SetBarValue(m_SoundVolumeScrollbar, m_SavedSoundVolume);
    SetBarValue(m_VoiceoversVolumeScrollbar, m_SavedVoiceoversVolume);
    SetBarValue(m_GammaScrollbar, m_SavedGamma);
    SetCheckbox(m_CursorCheckbox, m_SavedCustomCursor);
    LogMessage(__FILE__, __LINE__, "zk::COptionsDialog::ActualizeGUI", 0, "custom kursor: %i",
               m_SavedCustomCursor ? 1 : 0);
    SetCheckbox(m_FullscreenCheckbox, m_SavedWindowMode == kFullScreenMode);
    SetCheckbox(m_AspectCorrectionCheckbox, m_SavedAspectCorrection);
    SetCheckbox(m_HDCheckbox, m_SavedHD);
    if (profile) {
        UpdateDifficulty();
        SetCheckbox(m_ExpertModeCheckbox, m_SavedDifficultyLevel == kExpertLevel);
        m_SavedVoiceovers = profile->AreVoiceoversEnabled();
        SetCheckbox(m_VoiceoversCheckbox, m_SavedVoiceovers);
        m_SavedTutorial = profile->IsTutorialEnabled();
        SetCheckbox(m_TutorialEnabledCheckbox, m_SavedTutorial);
        m_SavedLeftHandedMode = profile->IsLeftHandedMode();
        SetCheckbox(m_LeftHandedModeCheckbox, m_SavedLeftHandedMode);
        m_SavedVibrations = profile->AreVibrationsEnabled();
        SetCheckbox(m_VibrationsCheckbox, m_SavedVibrations);
    }
    HideAspectCorrection();
    UpdateNeedRestartInfo();
}

void COptionsDialog::Show() {
    if (!IsVisible()) ReportOptionsOpened();
    CDialog::Show();
    ActualizeGUI();
}

void COptionsDialog::Update(float timeStep) {
    CDialog::Update(timeStep);
    if (!IsVisible() || IsInToolHierarchy() || !HasProject()) return;
    IHost* host = optionsdialog::Host(optionsdialog::RootOf(*this));
    // The box follows a mode changed outside the dialog within a frame.
    if (host) SetCheckbox(m_FullscreenCheckbox, host->GetWindowMode() == kFullScreenMode);
    HideAspectCorrection();
}

void COptionsDialog::UpdateNeedRestartInfo() {
    std::shared_ptr<CWidget> info = m_NeedRestartInfo.lock();
    if (!info) return;
    std::shared_ptr<CProfileManager> manager = optionsdialog::Profiles();
    IMorl* root = optionsdialog::RootOf(*this);
    const bool differs = HasProject() && manager && IsHDAvailable() && CanEnableHD() && root &&
                         manager->IsHDEnabled() != root->IsHDEnabled();
    info->SetVisible(differs);
}

void COptionsDialog::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CDialog::GatherFontTexts(out);
    std::shared_ptr<CLabel> label = rtti_pointer_cast<CLabel>(m_CurrentDifficultyLabel.lock());
    if (!label) {
        LogError(__FILE__, __LINE__, "zk::COptionsDialog::GatherFontTexts", 0,
                 "[GatherFontTexts] Unable to get font name for DifficultyLabel in %s!", GetPath().c_str());
        return;
    }
    const std::string font = label->GetFont();
    for (const std::string* text : {&m_CasualText, &m_AdvancedText, &m_ExpertText}) out.emplace_back(font, *text);
    for (const char* name : {kCasualName, kAdvancedName, kExpertName}) out.emplace_back(font, name);
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    std::shared_ptr<CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr;
    if (!settings) return;
    for (const std::shared_ptr<CPredefinedGameDifficulty>& level : settings->GetPredefinedDifficulties())
        if (level) out.emplace_back(font, level->GetLevelName());
    out.emplace_back(font, settings->GetCustomLevelName());
}

bool COptionsDialog::Validate(const HierarchyObjectPtr& object) {
    bool texts = true;
    if (rtti_pointer_cast<CLabel>(m_CurrentDifficultyLabel.lock())) {
        const std::pair<const std::string*, const char*> levels[] = {
            {&m_CasualText, kCasualName}, {&m_AdvancedText, kAdvancedName}, {&m_ExpertText, kExpertName}};
        for (const auto& [text, name] : levels) {
            if (!text->empty()) continue;
            texts = false;
            LogError(__FILE__, __LINE__, "zk::COptionsDialog::Validate", 0,
                     "Options Dialog's errors: %s: \"%s\" difficulty level text is empty", GetPath().c_str(), name);
        }
    }
    const bool panel = CDialog::Validate(object);
    return panel && texts;
}

}  // namespace zk
