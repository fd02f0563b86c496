// The difficulty dialog's choice between the project's predefined
// difficulties and the custom one, the profile's record read into the
// controls, and the presets kept inside the dialog's ranges.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/GameObjects/Dialogs/PredefinedDifficultyButton.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Checkbox.h"

#include <algorithm>

namespace zk {

namespace {

// High end first, then low end: a range given upside down ends at its minimum.
float ClampIntoDifficultyRange(float value, float minimum, float maximum) {
    if (value > maximum) value = maximum;
    if (value < minimum) value = minimum;
    return value;
}

}  // namespace

std::shared_ptr<CPredefinedGameDifficulty> CPlayGameDifficultyDialog::ResolvePreset(
    const SDifficultyParameters& parameters) {
    if (parameters.DifficultyLevel.empty()) return nullptr;
    const MORL_GUID guid = StringToGuid(parameters.DifficultyLevel);
    CHierarchyObject* object = CHierarchyObject::From(FindObjectByGuid(guid));
    return object ? rtti_pointer_cast<CPredefinedGameDifficulty>(object->GetSelf()) : nullptr;
}

std::vector<std::shared_ptr<CPredefinedDifficultyButton>> CPlayGameDifficultyDialog::CollectDifficultyButtons() {
    std::vector<std::shared_ptr<CPredefinedDifficultyButton>> buttons;
    std::shared_ptr<IHierarchyObjectCollection> listed = CollectFieldObjectsOfClass(
        GetObjectSelf(), s_DifficultyButtonsField.Get(), CPredefinedDifficultyButton::GetStaticTypeInfo());
    for (int i = 0; i < listed->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(listed->GetObject(i));
        if (std::shared_ptr<CPredefinedDifficultyButton> button =
                object ? rtti_pointer_cast<CPredefinedDifficultyButton>(object->GetSelf()) : nullptr)
            buttons.push_back(button);
    }
    return buttons;
}

void CPlayGameDifficultyDialog::ConnectDifficultyButtons() {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    for (const std::shared_ptr<CPredefinedDifficultyButton>& button : CollectDifficultyButtons()) {
        std::shared_ptr<CWidget> activate = button->GetActivateButton();
        if (!activate) continue;
        const bool isCheckbox = rtti_pointer_cast<CCheckbox>(activate) != nullptr;
        activate->ConnectUniqueTriggerTo(isCheckbox ? "OnCheck" : "OnClick", self, "OnDifficultyButtonClicked");
    }
}

void CPlayGameDifficultyDialog::OnDifficultyButtonClicked(const SEventCallInfo& info) {
    if (!info.sender) return;
    for (const std::shared_ptr<CPredefinedDifficultyButton>& button : CollectDifficultyButtons()) {
        std::shared_ptr<CWidget> activate = button->GetActivateButton();
        if (!activate || activate.get() != info.sender.get()) continue;
        ApplyPredefinedDifficulty(button->GetPredefinedDifficulty());
        return;
    }
}

void CPlayGameDifficultyDialog::SetParameters(const SDifficultyParameters& parameters) {
    m_CurrentParameters = parameters;
    RefreshScrollBars();
    RefreshCheckboxes();
    // The selection follows the identity text the preset wrote into its record.
    m_SelectedPreset = ResolvePreset(parameters);
}

void CPlayGameDifficultyDialog::ShowPresetSelection(const std::shared_ptr<CPredefinedGameDifficulty>& preset) {
    for (const std::shared_ptr<CPredefinedDifficultyButton>& button : CollectDifficultyButtons()) {
        const bool selected = preset && button->GetPredefinedDifficulty() == preset;
        if (std::shared_ptr<CCheckbox> box = rtti_pointer_cast<CCheckbox>(button->GetActivateButton()))
            box->SetChecked(selected);
        if (std::shared_ptr<CWidget> shown = button->GetRepresentationWidget()) shown->SetVisible(selected);
    }
}

void CPlayGameDifficultyDialog::ApplyPredefinedDifficulty(const std::shared_ptr<CPredefinedGameDifficulty>& preset) {
    // Held apart: the argument may be the selection that SetParameters replaces.
    const std::shared_ptr<CPredefinedGameDifficulty> chosen = preset;
    if (!chosen) return;
    const SDifficultyParameters copy = chosen->GetParameters();
    SetParameters(copy);
    ShowPresetSelection(chosen);
    if (std::shared_ptr<CWidget> custom = m_CustomSelectionRepresentation.lock()) custom->SetVisible(false);
    if (std::shared_ptr<CCheckbox> box = rtti_pointer_cast<CCheckbox>(m_CustomDifficultyButton.lock()))
        box->SetChecked(false);
}

void CPlayGameDifficultyDialog::OnCustomClicked() {
    m_SelectedPreset.reset();
    m_CurrentParameters.DifficultyLevel.clear();
    ShowPresetSelection(nullptr);
    if (std::shared_ptr<CWidget> custom = m_CustomSelectionRepresentation.lock()) custom->SetVisible(true);
    if (std::shared_ptr<CCheckbox> box = rtti_pointer_cast<CCheckbox>(m_CustomDifficultyButton.lock()))
        box->SetChecked(true);
}

void CPlayGameDifficultyDialog::LoadFromProfile() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile) return;
    const SDifficultyParameters stored = profile->GetDifficultyParameters();
    m_SelectedPreset = ResolvePreset(stored);
    if (m_SelectedPreset) {
        // The preset's present values win over the numbers the profile kept.
        ApplyPredefinedDifficulty(m_SelectedPreset);
        return;
    }
    if (m_CustomDifficultyButton.lock()) OnCustomClicked();
    m_CurrentParameters = stored;
    RefreshCheckboxes();
    RefreshScrollBars();
}

void CPlayGameDifficultyDialog::ClampPredefinedDifficulties() {
    std::shared_ptr<CProject_DifficultySettings> settings = FindDifficultySettings();
    if (!settings) return;
    for (const std::shared_ptr<CPredefinedGameDifficulty>& preset : settings->GetPredefinedDifficulties())
        if (preset) ClampToDialogRanges(*preset);
}

void CPlayGameDifficultyDialog::ClampToDialogRanges(CPredefinedGameDifficulty& preset) const {
    SDifficultyParameters& p = preset.GetParameters();
    p.GlimmerInterval = ClampIntoDifficultyRange(p.GlimmerInterval, m_MinGlimmerTime, m_MaxGlimmerTime);
    p.HintTime = ClampIntoDifficultyRange(p.HintTime, m_MinHintTime, m_MaxHintTime);
    p.HOHintTime = ClampIntoDifficultyRange(p.HOHintTime, m_MinHOHintTime, m_MaxHOHintTime);
    p.MGSkipTime = ClampIntoDifficultyRange(p.MGSkipTime, m_MinMinigameSkipTime, m_MaxMinigameSkipTime);
    p.HODifficulty = ClampIntoDifficultyRange(p.HODifficulty, 0.0f, 1.0f);
    p.MGDifficulty = ClampIntoDifficultyRange(p.MGDifficulty, 0.0f, 1.0f);
    p.HOPunishSeverity = ClampIntoDifficultyRange(p.HOPunishSeverity, 0.0f, 1.0f);
    p.AdditionalComments = ClampIntoDifficultyRange(p.AdditionalComments, 0.0f, 1.0f);
}

}  // namespace zk
