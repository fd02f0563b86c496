#include "Core/Source/GameObjects/Dialogs/DifficultyLevelDialog.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/DialogButton.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

const char kLevelDialogSource[] = "Core/Source/GameObjects/Dialogs/DifficultyLevelDialog";
const char kSelectionHelp[] = "This field accepts Checkbox and ToggleButton objects";
const char kCustomInputHelp[] =
    " Custom widget used to select given difficulty level instead of checkbox. \n Checkbox should ignore input if "
    "this object is set";
const char kDescriptionHelp[] =
    "Level description labels. If widget is connected to this field it will be shown/hidden automatically according "
    "to selected difficulty level.";
const char kCustomInputGroup[] = "Custom Input Widgets";
const char kDescriptionGroup[] = "Description Labels";

std::shared_ptr<IProfile> ActiveProfile() {
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    return manager ? manager->GetActiveProfile() : nullptr;
}

// A game content is being played in the dialog's project; false without a
// project.
bool GameInProgress(const CHierarchyObject& dialog) {
    std::shared_ptr<CProject> project = FindOwningProject(dialog);
    return project && project->GetGameContent();
}

}  // namespace

ZK_RTTI_IMPLEMENT(CDifficultyLevelDialog, CDialog, kClassDeprecated)

CDifficultyLevelDialog::~CDifficultyLevelDialog() = default;

bool CDifficultyLevelDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDifficultyLevelDialog;
    FieldTable<C> fields(type);
    fields.Field("OK Widget", &C::m_OKWidget);
    fields.Field("Cancel Widget", &C::m_CancelWidget);
    fields.Field(" Casual Checkbox", &C::m_CasualCheckbox).Description(kSelectionHelp);
    fields.Field("Advanced Checkbox", &C::m_AdvancedCheckbox).Description(kSelectionHelp);
    fields.Field("Expert Checkbox", &C::m_ExpertCheckbox).Description(kSelectionHelp);
    fields.Field(kCustomInputGroup, " Casual ", &C::m_CasualCustomWidget).Description(kCustomInputHelp);
    fields.Field(kCustomInputGroup, "Advanced ", &C::m_AdvancedCustomWidget).Description(kCustomInputHelp);
    fields.Field(kCustomInputGroup, "Expert ", &C::m_ExpertCustomWidget).Description(kCustomInputHelp);
    fields.Field(kDescriptionGroup, " Casual ", &C::m_CasualDescription).Description(kDescriptionHelp);
    fields.Field(kDescriptionGroup, "Advanced ", &C::m_AdvancedDescription).Description(kDescriptionHelp);
    fields.Field(kDescriptionGroup, "Expert ", &C::m_ExpertDescription).Description(kDescriptionHelp);
    for (const char* event : {"OnAcceptInGame", "OnAcceptBeforeGameStart"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, "OnOKClick", &C::OnOKClick);
    DeclareFunction(type, "OnCancelClick", &C::OnCancelClick);
    DeclareFunction(type, "OnCasualClick", &C::OnCasualClick);
    DeclareFunction(type, "OnAdvancedClick", &C::OnAdvancedClick);
    DeclareFunction(type, "OnExpertClick", &C::OnExpertClick);
    DeclareFunction(type, "OnCasualChecked", &C::OnCasualChecked);
    DeclareFunction(type, "OnAdvancedChecked", &C::OnAdvancedChecked);
    DeclareFunction(type, "OnExpertChecked", &C::OnExpertChecked);
    return true;
}

void CDifficultyLevelDialog::SetInGameMode() { m_InGameMode = true; }

void CDifficultyLevelDialog::SetDifficultyLevel(int level) { m_SelectedLevel = level; }

void CDifficultyLevelDialog::ReadLevelFromProfile() {
    if (std::shared_ptr<IProfile> profile = ActiveProfile()) m_SelectedLevel = profile->GetDifficulty();
}

void CDifficultyLevelDialog::OnLoad() {
    CDialog::OnLoad();
    const bool toolHierarchy = IsInToolHierarchy();
    ReadLevelFromProfile();
    if (toolHierarchy) return;
    ConnectDialogButton(m_OKWidget.lock(), GetSelf(), "OnOKClick");
    ConnectDialogButton(m_CancelWidget.lock(), GetSelf(), "OnCancelClick");
    struct SLevelWidgets {
        int level;
        const reference_ptr<CWidget>& checkbox;
        const reference_ptr<CWidget>& custom;
        const char* clickMethod;
        const char* checkedMethod;
    };
    const SLevelWidgets levels[] = {
        {kCasualLevel, m_CasualCheckbox, m_CasualCustomWidget, "OnCasualClick", "OnCasualChecked"},
        {kAdvancedLevel, m_AdvancedCheckbox, m_AdvancedCustomWidget, "OnAdvancedClick", "OnAdvancedChecked"},
        {kExpertLevel, m_ExpertCheckbox, m_ExpertCustomWidget, "OnExpertClick", "OnExpertChecked"},
    };
    for (const SLevelWidgets& entry : levels) {
        std::shared_ptr<CWidget> checkbox = entry.checkbox.lock();
        // A custom widget without its box selects nothing.
        if (!checkbox) continue;
        if (std::shared_ptr<CWidget> custom = entry.custom.lock()) {
            custom->ConnectUniqueTriggerTo("OnClick", GetSelf(), entry.clickMethod);
            checkbox->SetNoInput(true);
        } else {
            checkbox->ConnectUniqueTriggerTo("OnCheckboxToggled", GetSelf(), entry.checkedMethod);
        }
        if (m_SelectedLevel == entry.level) ChangeWidgetState(checkbox, true);
    }
}

void CDifficultyLevelDialog::Show() {
    CDialog::Show();
    if (!m_InGameMode) ReadLevelFromProfile();
    if (m_SelectedLevel == kCasualLevel || m_SelectedLevel == kAdvancedLevel || m_SelectedLevel == kExpertLevel)
        SelectLevel(m_SelectedLevel);
}

void CDifficultyLevelDialog::OnOKClick() {
    PlayClickSound();
    const bool inGame = GameInProgress(*this);
    if (!m_InGameMode && !inGame) {
        FireActions("OnAcceptBeforeGameStart");
        if (std::shared_ptr<IProfile> profile = ActiveProfile()) {
            profile->SetDifficulty(m_SelectedLevel);
            LogMessage(kLevelDialogSource, __LINE__, "zk::CDifficultyLevelDialog::OnOKClick", 1,
                       "Difficulty Level changed to: %i", m_SelectedLevel);
        } else {
            LogWarning(kLevelDialogSource, __LINE__, "zk::CDifficultyLevelDialog::OnOKClick", 1,
                       "Could not change difficulty level");
        }
    } else if (m_InGameMode && inGame) {
        FireActions("OnAcceptInGame");
    }
    m_InGameMode = false;
    HideDialog(false, kTransitionTime);
}

void CDifficultyLevelDialog::OnCancelClick() {
    PlayClickSound();
    m_InGameMode = false;
    HideDialog(true, kTransitionTime);
}

void CDifficultyLevelDialog::OnExitClick() {
    CDialog::OnExitClick();
    m_InGameMode = false;
}

void CDifficultyLevelDialog::HideDialog(bool isCancel, float duration) {
    m_InGameMode = false;
    CDialog::HideDialog(isCancel, duration);
}

void CDifficultyLevelDialog::ReverseButtons() { SwapButtonPositions(m_OKWidget.lock(), m_CancelWidget.lock()); }

}  // namespace zk
