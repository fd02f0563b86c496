#pragma once
// COptionsDialog: the game's options screen. Volumes, gamma, the custom
// cursor, full screen, voice-overs, tutorials, left-handed mode, gamepad
// vibrations, the HD choice and the difficulty change the live setting the
// moment the player moves a control; each show takes a snapshot of them,
// Cancel writes it back (all but gamma, which its own sub-dialog restores)
// and OK keeps the changes and saves the profiles.
//
// Files: OptionsDialog.cpp (class, fields, loading and wiring),
// OptionsDialogRefresh.cpp (snapshot, controls, show, update, fonts,
// validation), OptionsDialogHandlers.cpp (bars, check boxes, gamma, reset,
// full screen, HD), OptionsDialogDifficulty.cpp (the difficulty dialogs),
// OptionsDialogClose.cpp (OK, Cancel, accept).

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CHierarchyObject2D;
class CPredefinedGameDifficulty;
class CScrollBar;

class COptionsDialog : public CDialog {
    ZK_RTTI_CLASS(COptionsDialog)

public:
    // The level names, shared by the field table and the checks that name
    // a level again.
    static constexpr const char* kCasualName = "Casual";
    static constexpr const char* kAdvancedName = "Advanced";
    static constexpr const char* kExpertName = "Expert";
    // Levels the expert check box stores.
    static constexpr int kExpertLevel = 2;
    static constexpr int kCasualLevel = 0;
    // The host's full-screen and windowed modes.
    static constexpr int kFullScreenMode = 1;
    static constexpr int kWindowedMode = 0;

    COptionsDialog() noexcept;
    ~COptionsDialog() override;

    // --- Operations added by the dialog, in slot order ---
    // Writes the snapshot back (not gamma); also the registered "Cancel".
    virtual void Cancel();
    virtual void OnCancelClick();
    virtual void OnOKClick();
    // Opens the play-game difficulty dialog, else the level dialog.
    virtual void OnChangeDifficultyClick();
    // The pending difficulty dialog's accepted answer taken, then the label.
    virtual void UpdateDifficulty();
    virtual void OnCancelDificultyDialog();

    // Takes the snapshot and sets every control from the live settings.
    void ActualizeGUI();
    // The load information offers an HD resource set.
    static bool IsHDAvailable();
    // HD is available and the device's "HD" value reads true.
    static bool CanEnableHD();
    void UpdateNeedRestartInfo();
    void HideAspectCorrection();

    // --- Registered handlers ---
    void OnMusicVolumeChange();
    void OnSoundVolumeChange();
    void OnGammaChange();
    void OnVoiceoversVolumeChange();
    void OnVoiceoversVolumeSteady();
    void OnResetSettings();
    void OnResetGamma();
    void OnAcceptGamma();
    void OnCancelGamma();
    void OnCursorChecked(bool checked);
    void OnDifficultyChecked(bool checked);
    void OnVoiceoversChecked(bool checked);
    void OnFullscreenChecked(bool checked);
    void OnSetAspectCorrectionChecked(bool checked);
    void OnTutorialEnabledChecked(bool checked);
    void OnLeftHandedChecked(bool checked);
    void OnHDChecked(bool checked);
    void OnGamepadVibrationsChecked(bool checked);

    // --- Operations of the object chain and the dialog base ---
    void Update(float timeStep) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    bool Validate(const HierarchyObjectPtr& object) override;
    void LeaveLocation() override;
    void OnLoad() override;
    // Not visible before: the options-opened report; then shown and a new
    // snapshot.
    void Show() override;
    bool CanAcceptWithKey() override { return true; }
    void OnCancel() override { Cancel(); }
    void OnAccept() override;
    void ReverseButtons() override;

    // --- State, for callers and checks ---
    int GetPendingDifficultyLevel() const { return m_PendingDifficultyLevel; }
    std::shared_ptr<CPredefinedGameDifficulty> GetCurrentPredefinedDifficulty() const {
        return m_CurrentPredefinedDifficulty;
    }
    std::shared_ptr<CDialog> GetPendingDifficultyDialog() const { return m_DifficultyDialog; }
    float GetSavedGamma() const { return m_SavedGamma; }
    float GetSavedMusicVolume() const { return m_SavedMusicVolume; }
    float GetSavedSoundVolume() const { return m_SavedSoundVolume; }
    float GetSavedVoiceoversVolume() const { return m_SavedVoiceoversVolume; }
    int GetSavedWindowMode() const { return m_SavedWindowMode; }
    int GetSavedDifficultyLevel() const { return m_SavedDifficultyLevel; }
    bool GetSavedHD() const { return m_SavedHD; }

    reference_ptr<CScrollBar> m_MusicVolumeScrollbar;            // "Music volume scrollbar"
    reference_ptr<CScrollBar> m_SoundVolumeScrollbar;            // "Sound volume scrollbar"
    reference_ptr<CScrollBar> m_VoiceoversVolumeScrollbar;       // "Voiceovers volume scrollbar"
    reference_ptr<CDialog> m_GammaDialog;                        // "Gamma dialog"
    reference_ptr<CScrollBar> m_GammaScrollbar;                  // "Gamma scrollbar"
    reference_ptr<CWidget> m_GammaResetButton;                   // "Gamma reset button"
    reference_ptr<CWidget> m_FullscreenCheckbox;                 // "Fullscreen checkbox"
    reference_ptr<CWidget> m_AspectCorrectionCheckbox;           // "Aspect correction checkbox"
    reference_ptr<CHierarchyObject2D> m_AspectCorrectionParent;  // "Aspect correction parent"
    reference_ptr<CWidget> m_CursorCheckbox;                     // "Cursor checkbox"
    reference_ptr<CWidget> m_ExpertModeCheckbox;                 // "Expert mode checkbox"
    reference_ptr<CWidget> m_ChangeDifficultyButton;             // "Change difficulty button"
    reference_ptr<CWidget> m_CurrentDifficultyLabel;             // "Current difficulty label"
    std::string m_CasualText;                                    // "Casual"
    std::string m_AdvancedText;                                  // "Advanced"
    std::string m_ExpertText;                                    // "Expert"
    reference_ptr<CWidget> m_VoiceoversCheckbox;                 // "Voiceovers checkbox"
    reference_ptr<CWidget> m_VibrationsCheckbox;                 // "Vibrations checkbox"
    reference_ptr<CWidget> m_TutorialEnabledCheckbox;            // "Tutorial enabled checkbox"
    reference_ptr<CWidget> m_LeftHandedModeCheckbox;             // "Left handed mode checkbox"
    reference_ptr<CWidget> m_HDCheckbox;                         // "HD Checkbox"
    reference_ptr<CWidget> m_NeedRestartInfo;                    // "Need Restart Info"
    reference_ptr<CWidget> m_OKWidget;                           // "OK Widget"
    reference_ptr<CWidget> m_CancelWidget;                       // "Cancel Widget"
    reference_ptr<CDialog> m_ResetSettingsDialog;                // "Reset Settings Dialog"
    reference_ptr<CDialog> m_CantEnableHDDialog;                 // "Can't Enable HD Dialog"
    std::string m_VoiceOver;                                     // "Voice over"

private:
    // Shows the state on a check-box field without firing its triggers: a
    // toggle button is put in or out silently, a check box gets "Checked".
    static void SetCheckbox(const reference_ptr<CWidget>& field, bool checked);
    // The unique connection of a child's trigger to one of the methods; a
    // child that does not resolve is skipped.
    void ConnectChild(const std::shared_ptr<CRttiClass>& child, const char* trigger, const char* method);
    // Both connections to the pending difficulty dialog removed.
    void DisconnectDifficultyDialog();
    // Connected to the pending difficulty dialog's answers and shown in the
    // dialog's own hierarchy.
    void OpenDifficultyDialog(const std::shared_ptr<CDialog>& dialog);
    // Belongs to a project (not empty).
    bool HasProject();
    static void SetBarValue(const reference_ptr<CScrollBar>& bar, float value);

    std::shared_ptr<CDialog> m_DifficultyDialog;
    float m_SavedMusicVolume = 0.0f;
    float m_SavedSoundVolume = 0.0f;
    float m_SavedVoiceoversVolume = 0.0f;
    float m_SavedGamma = 0.0f;
    bool m_SavedCustomCursor = false;
    bool m_SavedVoiceovers = false;
    int m_SavedDifficultyLevel = 1;
    int m_PendingDifficultyLevel = 1;
    std::shared_ptr<CPredefinedGameDifficulty> m_CurrentPredefinedDifficulty;
    int m_SavedWindowMode = 0;
    bool m_SavedAspectCorrection = false;
    bool m_SavedTutorial = false;
    bool m_SavedLeftHandedMode = false;
    bool m_SavedHD = false;
    bool m_SavedVibrations = false;
    SDifficultyParameters m_SavedDifficultyParameters;
};

}  // namespace zk
