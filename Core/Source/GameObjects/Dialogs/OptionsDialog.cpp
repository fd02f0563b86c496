#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"

#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/GameObjects/Dialogs/DialogButton.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialogServices.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#include <utility>

namespace zk {

ZK_RTTI_IMPLEMENT(COptionsDialog, CDialog, 0)

COptionsDialog::COptionsDialog() noexcept = default;
COptionsDialog::~COptionsDialog() = default;

bool COptionsDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = COptionsDialog;
    FieldTable<C> fields(type);
    fields.Field("Music volume scrollbar", &C::m_MusicVolumeScrollbar);
    fields.Field("Sound volume scrollbar", &C::m_SoundVolumeScrollbar);
    fields.Field("Voiceovers volume scrollbar", &C::m_VoiceoversVolumeScrollbar)
        .Description("Voiceovers volume control, if not connected voiceovers will use sound volume");
    fields.Field("Gamma dialog", &C::m_GammaDialog);
    fields.Field("Gamma scrollbar", &C::m_GammaScrollbar);
    fields.Field("Gamma reset button", &C::m_GammaResetButton);
    fields.Field("Fullscreen checkbox", &C::m_FullscreenCheckbox);
    fields.Field("Aspect correction checkbox", &C::m_AspectCorrectionCheckbox);
    fields.Field("Aspect correction parent", &C::m_AspectCorrectionParent);
    fields.Field("Cursor checkbox", &C::m_CursorCheckbox);
    fields.Field("Expert mode checkbox", &C::m_ExpertModeCheckbox).Description("DEPRECATED");
    fields.Field("Change difficulty button", &C::m_ChangeDifficultyButton);
    fields.Field("Current difficulty label", &C::m_CurrentDifficultyLabel);
    fields.Field("Difficulty level texts", kCasualName, &C::m_CasualText, kFieldDisplayedText);
    fields.Field("Difficulty level texts", kAdvancedName, &C::m_AdvancedText, kFieldDisplayedText);
    fields.Field("Difficulty level texts", kExpertName, &C::m_ExpertText, kFieldDisplayedText);
    fields.Field("Voiceovers checkbox", &C::m_VoiceoversCheckbox);
    fields.Field("Vibrations checkbox", &C::m_VibrationsCheckbox);
    fields.Field("Tutorial enabled checkbox", &C::m_TutorialEnabledCheckbox);
    fields.Field("Left handed mode checkbox", &C::m_LeftHandedModeCheckbox);
    fields.Field("HD Checkbox", &C::m_HDCheckbox);
    fields.Field("Need Restart Info", &C::m_NeedRestartInfo);
    fields.Field("OK Widget", &C::m_OKWidget);
    fields.Field("Cancel Widget", &C::m_CancelWidget);
    fields.Field("Reset Settings Dialog", &C::m_ResetSettingsDialog);
    fields.Field("Can't Enable HD Dialog", &C::m_CantEnableHDDialog);
    fields.Field("Volume change sounds", "Voice over", &C::m_VoiceOver, kFieldDisplayedText)
        .Description("Voice over which is played when vo volume scroll bar value changes");
    DeclareFunction(type, "OnCancelClick", &C::OnCancelClick);
    DeclareFunction(type, "OnOKClick", &C::OnOKClick);
    DeclareFunction(type, "OnChangeDifficultyClick", &C::OnChangeDifficultyClick);
    DeclareFunction(type, "Cancel", &C::Cancel);
    DeclareFunction(type, "OnMusicVolumeChange", &C::OnMusicVolumeChange);
    DeclareFunction(type, "OnSoundVolumeChange", &C::OnSoundVolumeChange);
    DeclareFunction(type, "OnGammaChange", &C::OnGammaChange);
    DeclareFunction(type, "OnVoiceoversVolumeChange", &C::OnVoiceoversVolumeChange);
    DeclareFunction(type, "OnVoiceoversVolumeSteady", &C::OnVoiceoversVolumeSteady);
    DeclareFunction(type, "OnResetSettings", &C::OnResetSettings);
    DeclareFunction(type, "OnResetGamma", &C::OnResetGamma);
    DeclareFunction(type, "OnAcceptGamma", &C::OnAcceptGamma);
    DeclareFunction(type, "OnCancelGamma", &C::OnCancelGamma);
    DeclareFunction(type, "OnCursorChecked", &C::OnCursorChecked);
    DeclareFunction(type, "OnDifficultyChecked", &C::OnDifficultyChecked);
    DeclareFunction(type, "OnVoiceoversChecked", &C::OnVoiceoversChecked);
    DeclareFunction(type, "OnFullscreenChecked", &C::OnFullscreenChecked);
    DeclareFunction(type, "OnSetAspectCorrectionChecked", &C::OnSetAspectCorrectionChecked);
    DeclareFunction(type, "OnTutorialEnabledChecked", &C::OnTutorialEnabledChecked);
    DeclareFunction(type, "OnLeftHandedChecked", &C::OnLeftHandedChecked);
    DeclareFunction(type, "OnHDChecked", &C::OnHDChecked);
    DeclareFunction(type, "OnGamepadVibrationsChecked", &C::OnGamepadVibrationsChecked);
    DeclareFunction(type, "UpdateDifficulty", &C::UpdateDifficulty);
    DeclareFunction(type, "OnCancelDificultyDialog", &C::OnCancelDificultyDialog);
    return true;
}

void COptionsDialog::ConnectChild(const std::shared_ptr<CRttiClass>& child, const char* trigger, const char* method) {
    if (child) child->ConnectUniqueTriggerTo(trigger, GetSelf(), method);
}

bool COptionsDialog::HasProject() { return GetProject() != nullptr; }

bool COptionsDialog::IsHDAvailable() {
    IMorl* root = GetEngineRoot();
    std::shared_ptr<ILoadInfo> loadInfo = root ? root->GetLoadInfo(true) : nullptr;
    return loadInfo && loadInfo->IsHDAvailable();
}

bool COptionsDialog::CanEnableHD() {
    if (!IsHDAvailable()) return false;
    IMorl* root = GetEngineRoot();
    std::shared_ptr<IDeviceTypeInfo> device = root ? root->GetDeviceTypeInfo() : nullptr;
    const char* hd = device ? device->GetValue("HD") : nullptr;
    return hd && CharsToBool(hd);
}

void COptionsDialog::OnLoad() {
    CDialog::OnLoad();
    if (IsInToolHierarchy()) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    ConnectDialogButton(m_OKWidget.lock(), self, "OnOKClick");
    ConnectDialogButton(m_CancelWidget.lock(), self, "OnCancelClick");
    ConnectChild(m_ResetSettingsDialog.lock(), "OnAccept", "OnResetSettings");
    ConnectChild(m_GammaResetButton.lock(), "OnClick", "OnResetGamma");
    if (std::shared_ptr<CDialog> gamma = m_GammaDialog.lock()) {
        ConnectChild(gamma, "OnCancel", "OnCancelGamma");
        ConnectChild(gamma, "OnAccept", "OnAcceptGamma");
    }
    std::shared_ptr<CScrollBar> sound = m_SoundVolumeScrollbar.lock();
    for (auto [bar, method] :
         {std::pair{m_MusicVolumeScrollbar.lock(), "OnMusicVolumeChange"}, std::pair{sound, "OnSoundVolumeChange"}}) {
        if (!bar) continue;
        bar->SetRange(0.0f, 1.0f);
        bar->SetStep(0.1f);
        ConnectChild(bar, "On change value", method);
    }
    if (std::shared_ptr<CScrollBar> voice = m_VoiceoversVolumeScrollbar.lock()) {
        voice->SetRange(0.0f, 1.0f);
        voice->SetStep(0.1f);
        ConnectChild(voice, "On change value", "OnVoiceoversVolumeChange");
        ConnectChild(voice, "ValueSteady", "OnVoiceoversVolumeSteady");
    } else if (sound) {
        // Without its own bar the voice-overs follow the sound bar.
        ConnectChild(sound, "On change value", "OnVoiceoversVolumeChange");
    }
    ConnectChild(m_GammaScrollbar.lock(), "On change value", "OnGammaChange");
    ConnectChild(m_CursorCheckbox.lock(), "OnCheckboxToggled", "OnCursorChecked");
    ConnectChild(m_ExpertModeCheckbox.lock(), "OnCheckboxToggled", "OnDifficultyChecked");
    ConnectDialogButton(m_ChangeDifficultyButton.lock(), self, "OnChangeDifficultyClick");
    ConnectChild(m_VoiceoversCheckbox.lock(), "OnCheckboxToggled", "OnVoiceoversChecked");
    ConnectChild(m_FullscreenCheckbox.lock(), "OnCheckboxToggled", "OnFullscreenChecked");
    ConnectChild(m_AspectCorrectionCheckbox.lock(), "OnCheckboxToggled", "OnSetAspectCorrectionChecked");
    ConnectChild(m_TutorialEnabledCheckbox.lock(), "OnCheckboxToggled", "OnTutorialEnabledChecked");
    ConnectChild(m_LeftHandedModeCheckbox.lock(), "OnCheckboxToggled", "OnLeftHandedChecked");
    if (std::shared_ptr<CWidget> hd = m_HDCheckbox.lock()) {
        const bool available = IsHDAvailable();
        hd->SetVisible(available);
        if (available) ConnectChild(hd, "OnCheckboxToggled", "OnHDChecked");
    }
    ConnectChild(m_VibrationsCheckbox.lock(), "OnCheckboxToggled", "OnGamepadVibrationsChecked");
    ActualizeGUI();
}

void COptionsDialog::ReverseButtons() { SwapButtonPositions(m_OKWidget.lock(), m_CancelWidget.lock()); }

void COptionsDialog::LeaveLocation() {
    // Only the base's end of closing: no answer, so nothing is restored or saved.
    CDialog::Hide();
    CDialog::LeaveLocation();
}

void COptionsDialog::HideAspectCorrection() {
    std::shared_ptr<CHierarchyObject2D> parent = m_AspectCorrectionParent.lock();
    if (parent && !IsInToolHierarchy()) parent->Hide();
}

}  // namespace zk
