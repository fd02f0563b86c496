#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/PredefinedDifficultyButton.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

const char kDifficultyDialogSource[] = "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog";
const char kGlimmeringGroup[] = "Glimmering";
const char kMinigamesGroup[] = "Minigames";
const char kHOScenesGroup[] = "HO Scenes";
const char kHintsGroup[] = "Hints";
// The digits a time caption can show.
const char kDifficultyTimeDigits[] = " 0123456789";

std::shared_ptr<CDropDownList> DifficultyButtonClasses() {
    return CreateClassDropDownList("CPredefinedDifficultyButton");
}

void DeclareDifficultyDialogFields(FieldTable<CPlayGameDifficultyDialog>& fields) {
    using C = CPlayGameDifficultyDialog;
    fields.Field("Time suffix", &C::m_TimeSuffix, kFieldDisplayedText)
        .Description("Suffix used in labels that will display time values");
    fields.Field(kGlimmeringGroup, "Glimmering Scroll Bar", &C::m_GlimmeringScrollBar)
        .Description("Scroll bar used to adjust glimmering frequency");
    fields.Field(kGlimmeringGroup, "Min Glimmer Time", &C::m_MinGlimmerTime)
        .Description("Minimum value that can be set for glimmering frequency (in seconds)");
    fields.Field(kGlimmeringGroup, "Max Glimmer Time", &C::m_MaxGlimmerTime)
        .Description("Maximum value that can be set for glimmering frequency (in seconds)");
    fields.Field(kGlimmeringGroup, "Glimmering Label", &C::m_GlimmeringLabel)
        .Description("Label on which glimmering frequency will be displayed");
    fields.Field(kGlimmeringGroup, "Glimmering Enabled", &C::m_GlimmeringEnabled)
        .Description("Checkbox which allows the player to disable glimmering entirely");
    fields.Field(kMinigamesGroup, "Minigame Skip Time Scroll Bar", &C::m_MinigameSkipScrollBar)
        .Description("Scroll bar used for minigame skip time");
    fields.Field(kMinigamesGroup, "Min Minigame Skip Time", &C::m_MinMinigameSkipTime)
        .Description("Minimum value that can be set for minigame skip time (in seconds)");
    fields.Field(kMinigamesGroup, "Max Minigame Skip Time", &C::m_MaxMinigameSkipTime)
        .Description("Maximum value that can be set for minigame skip time (in seconds)");
    fields.Field(kMinigamesGroup, "Minigame Skip Label", &C::m_MinigameSkipLabel)
        .Description("Label on which minigame skip time will be displayed");
    fields.Field(kMinigamesGroup, "Minigame Difficulty Scroll Bar", &C::m_MinigameDifficultyScrollBar)
        .Description("Scroll bar used for Minigames Difficulty");
    fields.Field(kMinigamesGroup, "Minigame Difficulty Levels", &C::m_MinigameDifficultyLevels)
        .Description("Difficulty Level names for minigames");
    fields.Field(kMinigamesGroup, "MG Difficulty Label", &C::m_MGDifficultyLabel)
        .Description("Label on which difficulty level names for minigames will be shown");
    fields.Field(kHOScenesGroup, "HO Hint Time Scroll Bar", &C::m_HOHintTimeScrollBar)
        .Description("Scroll bar used for HO Hint Recharge Time");
    fields.Field(kHOScenesGroup, "Min HO Hint Time", &C::m_MinHOHintTime)
        .Description("Minimum value that can be set for HO Hint Recharge Time (in seconds)");
    fields.Field(kHOScenesGroup, "Max HO Hint Time", &C::m_MaxHOHintTime)
        .Description("Maximum value that can be set for HO Hint Recharge Time (in seconds)");
    fields.Field(kHOScenesGroup, "HO Hint Time Label", &C::m_HOHintTimeLabel)
        .Description("Label on which HO Hint time will be displayed");
    fields.Field(kHOScenesGroup, "HO Punishment Severity Scroll Bar", &C::m_HOPunishmentScrollBar)
        .Description("Scroll bar used to configure how harsh will HO Punishments be");
    fields.Field(kHOScenesGroup, "HO Punishment Label", &C::m_HOPunishmentLabel)
        .Description("Label on which level of punishment serverity will be displayed");
    fields.Field(kHOScenesGroup, "HO Scenes Difficulty Scroll Bar", &C::m_HODifficultyScrollBar)
        .Description("Scroll bar used for HO Scenes Difficulty");
    fields.Field(kHOScenesGroup, "HO Difficulty Levels", &C::m_HODifficultyLevels)
        .Description("Difficulty Level names for HO scenes");
    fields.Field(kHOScenesGroup, "HO Difficulty Label", &C::m_HODifficultyLabel)
        .Description("Label on which difficulty level names for HO Scenes will be shown");
    fields.Field(kHintsGroup, "Hint Time Scroll Bar", &C::m_HintTimeScrollBar)
        .Description("Scroll bar used for In-Game Hint Recharge Time");
    fields.Field(kHintsGroup, "Min Hint Time Time", &C::m_MinHintTime)
        .Description("Minimum value that can be set for In-Game Hint Recharge Time (in seconds)");
    fields.Field(kHintsGroup, "Max Hint Time Time", &C::m_MaxHintTime)
        .Description("Maximum value that can be set for In-Game Hint Recharge Time (in seconds)");
    fields.Field(kHintsGroup, "Hint Time Label", &C::m_HintTimeLabel)
        .Description("Label on which Hint time will be displayed");
    fields.Field(kHintsGroup, "Comments Quality Scroll Bar", &C::m_CommentsQualityScrollBar)
        .Description("Scroll bar used for Additional Comments");
    fields.Field(kHintsGroup, "Comments Quality Levels", &C::m_CommentsQualityLevels)
        .Description("Level names for Additional Comments");
    fields.Field(kHintsGroup, "Comments Quality Label", &C::m_CommentsQualityLabel)
        .Description("Label on which level of helpfulness of Additional Comments will be shown");
    fields.Field(kHOScenesGroup, "Ho Sparkles Checkbox", &C::m_HOSparklesCheckbox)
        .Description("Checkbox for whether to show HO Sparkles in the game");
    fields.Field("Tutorial Checkbox", &C::m_TutorialCheckbox)
        .Description("Checkbox for whether to show tutorial in the game");
    fields.Field("Show Avaliable Actions Checkbox", &C::m_ShowActionsCheckbox)
        .Description("Checkbox for whether to show avaliable actions on switchers (eg. on map or on composite items)");
    fields.Field(kHintsGroup, "Hint and Skip Checkbox", &C::m_HintAndSkipCheckbox)
        .Description("Checkbox for whether Skip and Hints are avaliable in the game.");
    fields.Plain("", "Predefined Difficulty Buttons", kFieldDropDown)
        .DropDown(&DifficultyButtonClasses)
        .Description(
            "List of connections between buttons and predefined difficulty that they will activate for this "
            "dialog");
    fields.Field("Custom difficulty Button", &C::m_CustomDifficultyButton)
        .Description("Button/Checkbox that will activate custom difficulty setting.");
    fields.Field("Custom selection representation", &C::m_CustomSelectionRepresentation)
        .Description(
            "If custom difficulty gets selected, this widget will be shown. That widget should contain the visual "
            "representation of custom selection on Game difficulty dialog.");
}

void DeclareDifficultyDialogMethods(const ClassTypeInfoPtr& type) {
    using C = CPlayGameDifficultyDialog;
    DeclareFunction(type, "OnGlimmerTimeChange", &C::OnGlimmerTimeChange);
    DeclareFunction(type, "OnMGSkipTimeChange", &C::OnMGSkipTimeChange);
    DeclareFunction(type, "OnHoHintTimeChange", &C::OnHoHintTimeChange);
    DeclareFunction(type, "OnHintTimeChange", &C::OnHintTimeChange);
    DeclareFunction(type, "OnHOPunishSeverityChange", &C::OnHOPunishSeverityChange);
    DeclareFunction(type, "OnMGDifficultyChange", &C::OnMGDifficultyChange);
    DeclareFunction(type, "OnHODifficultyChange", &C::OnHODifficultyChange);
    DeclareFunction(type, "OnAddCommentsChange", &C::OnAddCommentsChange);
    DeclareFunction(type, "OnScrollBarChange", &C::OnScrollBarChange);
    DeclareFunction(type, "OnHOSparklesCBClicked", &C::OnHOSparklesCBClicked);
    DeclareFunction(type, "OnTutorialCBClicked", &C::OnTutorialCBClicked);
    DeclareFunction(type, "OnShowActionsCBClicked", &C::OnShowActionsCBClicked);
    DeclareFunction(type, "OnHintAndSkipCBChanged", &C::OnHintAndSkipCBChanged);
    DeclareFunction(type, "OnGlimmeringCBChanged", &C::OnGlimmeringCBChanged);
    DeclareFunction(type, "OnCustomClicked", &C::OnCustomClicked);
    DeclareFunction(type, "OnDifficultyButtonClicked", &C::OnDifficultyButtonClicked);
}

// The nineteen lines of an accepted record, from the profile's copy.
void LogAcceptedDifficulty(const SDifficultyParameters& p) {
#define ZK_DIFFICULTY_LINE(...) \
    LogMessage(kDifficultyDialogSource, __LINE__, "zk::CPlayGameDifficultyDialog::OnAccept", 3, __VA_ARGS__)
    ZK_DIFFICULTY_LINE("--------- Difficulty Settings: Begin ---------");
    ZK_DIFFICULTY_LINE("Glimmer Enabled: %i", static_cast<int>(p.GlimmeringEnabled));
    ZK_DIFFICULTY_LINE("Glimmer Time: %f", static_cast<double>(p.GlimmerInterval));
    ZK_DIFFICULTY_LINE("MG skip Time: %f", static_cast<double>(p.MGSkipTime));
    ZK_DIFFICULTY_LINE("HO Hint Time: %f", static_cast<double>(p.HOHintTime));
    ZK_DIFFICULTY_LINE("Hint Time: %f", static_cast<double>(p.HintTime));
    ZK_DIFFICULTY_LINE("HO Punishment Severity: %f", static_cast<double>(p.HOPunishSeverity));
    ZK_DIFFICULTY_LINE("MG Difficulty: %f", static_cast<double>(p.MGDifficulty));
    ZK_DIFFICULTY_LINE("HO Difficulty: %f", static_cast<double>(p.HODifficulty));
    ZK_DIFFICULTY_LINE("Additional Comments: %f", static_cast<double>(p.AdditionalComments));
    ZK_DIFFICULTY_LINE("HO Sparkles: %i", static_cast<int>(p.HOSparkles));
    ZK_DIFFICULTY_LINE("Tutorial: %i", static_cast<int>(p.TutorialEnabled));
    ZK_DIFFICULTY_LINE("Show Avaliable Actions: %i", static_cast<int>(p.ShowAvailableActions));
    ZK_DIFFICULTY_LINE("Hint and Skip: %i", static_cast<int>(p.HintAndSkipEnabled));
    ZK_DIFFICULTY_LINE("HO Clicks to Punish: %d", static_cast<int>(p.HOClicksToPunish));
    ZK_DIFFICULTY_LINE("HO Click Time to Punish: %f", static_cast<double>(p.HOClickTimeToPunish));
    ZK_DIFFICULTY_LINE("HO Punishment Time: %f", static_cast<double>(p.HOPunishmentTime));
    ZK_DIFFICULTY_LINE("HO Punishment Enabled: %i", static_cast<int>(p.HOPunishmentEnabled));
    ZK_DIFFICULTY_LINE("--------- Difficulty Settings: End ---------");
#undef ZK_DIFFICULTY_LINE
}

}  // namespace

CFieldRef CPlayGameDifficultyDialog::s_DifficultyButtonsField;

ZK_RTTI_IMPLEMENT(CPlayGameDifficultyDialog, CQuestionDialog, 0)

bool CPlayGameDifficultyDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPlayGameDifficultyDialog> fields(type);
    fields.Category("DifficultySettings");
    DeclareDifficultyDialogFields(fields);
    s_DifficultyButtonsField.Assign(type->FindField("Predefined Difficulty Buttons"));
    fields.Category("");
    DeclareDifficultyDialogMethods(type);
    return true;
}

CPlayGameDifficultyDialog::CPlayGameDifficultyDialog() noexcept = default;
CPlayGameDifficultyDialog::~CPlayGameDifficultyDialog() = default;

bool CPlayGameDifficultyDialog::SameParameters(const SDifficultyParameters& a, const SDifficultyParameters& b) {
    return a.GlimmerInterval == b.GlimmerInterval && a.MGSkipTime == b.MGSkipTime && a.HOHintTime == b.HOHintTime &&
           a.HintTime == b.HintTime && a.HOPunishSeverity == b.HOPunishSeverity && a.MGDifficulty == b.MGDifficulty &&
           a.HODifficulty == b.HODifficulty && a.AdditionalComments == b.AdditionalComments &&
           a.HOClicksToPunish == b.HOClicksToPunish && a.HOClickTimeToPunish == b.HOClickTimeToPunish &&
           a.HOPunishmentTime == b.HOPunishmentTime && a.GlimmeringEnabled == b.GlimmeringEnabled &&
           a.HOSparkles == b.HOSparkles && a.TutorialEnabled == b.TutorialEnabled &&
           a.ShowAvailableActions == b.ShowAvailableActions && a.HintAndSkipEnabled == b.HintAndSkipEnabled &&
           a.HOPunishmentEnabled == b.HOPunishmentEnabled && a.DifficultyLevel == b.DifficultyLevel;
}

std::shared_ptr<CProject_DifficultySettings> CPlayGameDifficultyDialog::FindDifficultySettings() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    return project ? project->GetDifficultySettings() : nullptr;
}

void CPlayGameDifficultyDialog::Uninitialize() { CQuestionDialog::Uninitialize(); }

void CPlayGameDifficultyDialog::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CQuestionDialog::OnPropertyChange(field);
}

void CPlayGameDifficultyDialog::OnLoad() {
    CQuestionDialog::OnLoad();
    if (IsInToolHierarchy()) return;
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) {
        m_CurrentParameters = profile->GetDifficultyParameters();
        m_SelectedPreset = ResolvePreset(m_CurrentParameters);
    }
    ConnectScrollBars();
    ConnectCheckboxes();
    ConnectDifficultyButtons();
    if (std::shared_ptr<CWidget> custom = m_CustomDifficultyButton.lock()) {
        const bool isCheckbox = rtti_pointer_cast<CCheckbox>(custom) != nullptr;
        custom->ConnectUniqueTriggerTo(isCheckbox ? "OnCheck" : "OnClick", GetSelf(), "OnCustomClicked");
    }
    ClampPredefinedDifficulties();
}

void CPlayGameDifficultyDialog::ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration) {
    CQuestionDialog::ShowDialog(destination, duration);
    LoadFromProfile();
    m_InitialParameters = m_CurrentParameters;
}

void CPlayGameDifficultyDialog::OnAccept() {
    if (SameParameters(m_InitialParameters, m_CurrentParameters)) {
        LogMessage(kDifficultyDialogSource, __LINE__, "zk::CPlayGameDifficultyDialog::OnAccept", 1,
                   "Difficulty Settings: No change detected on Difficulty Settings. No need to reapply them.");
        return;
    }
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) {
        profile->GetDifficultyParameters() = m_CurrentParameters;
        LogAcceptedDifficulty(profile->GetDifficultyParameters());
    }
    if (std::shared_ptr<CProject_DifficultySettings> settings = FindDifficultySettings())
        settings->NotifyDifficultySettingsChanged();
}

void CPlayGameDifficultyDialog::OnCancel() { RestoreInitialParameters(); }

void CPlayGameDifficultyDialog::RestoreInitialParameters() {
    m_CurrentParameters = m_InitialParameters;
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->GetDifficultyParameters() = m_CurrentParameters;
    RefreshCheckboxes();
    RefreshScrollBars();
}

void CPlayGameDifficultyDialog::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CQuestionDialog::GatherFontTexts(out);
    for (const reference_ptr<CLabel>* field :
         {&m_GlimmeringLabel, &m_HOHintTimeLabel, &m_HintTimeLabel, &m_HOPunishmentLabel}) {
        if (std::shared_ptr<CLabel> label = field->lock()) {
            out.emplace_back(label->GetFont(), kDifficultyTimeDigits);
            out.emplace_back(label->GetFont(), m_TimeSuffix);
        }
    }
    if (std::shared_ptr<CLabel> label = m_MinigameSkipLabel.lock())
        out.emplace_back(label->GetFont(), kDifficultyTimeDigits);
    for (int32_t which = 0; which < kLevelBarCount; ++which) {
        const SLevelBar level = GetLevelBar(static_cast<ELevelBar>(which));
        if (std::shared_ptr<CLabel> label = level.label.lock())
            for (const std::string& name : level.levels) out.emplace_back(label->GetFont(), name);
    }
    std::shared_ptr<CLabel> punishment = m_HOPunishmentLabel.lock();
    std::shared_ptr<CProject_DifficultySettings> settings = punishment ? FindDifficultySettings() : nullptr;
    if (!settings) return;
    const int count = settings->GetPunishmentDefinitionCount();
    for (int i = 0; i < count; ++i)
        if (std::shared_ptr<CHOPunishmentDefinition> definition = settings->GetPunishmentDefinition(i))
            out.emplace_back(punishment->GetFont(), definition->GetDefinitionName());
}

bool CPlayGameDifficultyDialog::Validate(const HierarchyObjectPtr& object) {
    bool valid = true;
    for (int32_t which = 0; which < kTimeBarCount; ++which) {
        const STimeBar time = GetTimeBar(static_cast<ETimeBar>(which));
        if (time.maximum > time.minimum) continue;
        // A range of zero or less cannot be mapped onto a bar.
        LogError(kDifficultyDialogSource, __LINE__, "zk::CPlayGameDifficultyDialog::Validate", 0,
                 "%s: \"%s\" (%f) must be greater than \"%s\" (%f)", GetPath().c_str(), time.maximumName,
                 static_cast<double>(time.maximum), time.minimumName, static_cast<double>(time.minimum));
        valid = false;
    }
    return CQuestionDialog::Validate(object) && valid;
}

}  // namespace zk
