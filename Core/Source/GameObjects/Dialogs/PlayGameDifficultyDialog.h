#pragma once
// CPlayGameDifficultyDialog: the dialog in which the player chooses how hard
// a new game is, either one of the project's predefined difficulties (each
// offered by a CPredefinedDifficultyButton) or a custom one made from eight
// scroll bars and five check boxes. It edits a working copy of the
// difficulty record, read from the active profile when shown and written
// back when accepted; the game systems hear of the change through the
// project difficulty settings' "OnDifficultySettingsChanged". The play
// actions find it by class and listen to the dialog's own triggers.
//
// Files: PlayGameDifficultyDialog.cpp (fields, load, show, accept, cancel,
// fonts, checks), PlayGameDifficultyBars.cpp (bars, labels, check boxes),
// PlayGameDifficultyPresets.cpp (predefined and custom selection, profile,
// clamping the presets).

#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CCheckbox;
class CHierarchy;
class CLabel;
class CPredefinedDifficultyButton;
class CPredefinedGameDifficulty;
class CProject_DifficultySettings;
class CScrollBar;
struct SEventCallInfo;

class CPlayGameDifficultyDialog : public CQuestionDialog {
    ZK_RTTI_CLASS(CPlayGameDifficultyDialog)

public:
    CPlayGameDifficultyDialog() noexcept;
    ~CPlayGameDifficultyDialog() override;

    // The four time bars, in wiring order.
    enum ETimeBar : int32_t { kGlimmerBar = 0, kMinigameSkipBar, kHOHintBar, kHintBar, kTimeBarCount };

    const SDifficultyParameters& GetCurrentParameters() const { return m_CurrentParameters; }
    const SDifficultyParameters& GetInitialParameters() const { return m_InitialParameters; }
    void SetInitialParameters(const SDifficultyParameters& parameters) { m_InitialParameters = parameters; }
    // Empty while the custom difficulty is selected.
    std::shared_ptr<CPredefinedGameDifficulty> GetSelectedPreset() const { return m_SelectedPreset; }

    // The preset whose identity text a record's name holds; empty when the
    // name is no identity, or names no live predefined difficulty.
    static std::shared_ptr<CPredefinedGameDifficulty> ResolvePreset(const SDifficultyParameters& parameters);
    // Both records equal member by member (floats compared exactly).
    static bool SameParameters(const SDifficultyParameters& a, const SDifficultyParameters& b);
    // The objects of "Predefined Difficulty Buttons" that are buttons, in order.
    std::vector<std::shared_ptr<CPredefinedDifficultyButton>> CollectDifficultyButtons();
    // The time a bar value stands for: the nearest whole second in the range.
    float TimeForValue(ETimeBar bar, float value) const;

    // --- Wiring and refreshing ---
    void ConnectScrollBars();
    void ConnectCheckboxes();
    void ConnectDifficultyButtons();
    void RefreshScrollBars();
    void RefreshCheckboxes();

    // --- Parameters and selection ---
    void LoadFromProfile();
    void SetParameters(const SDifficultyParameters& parameters);
    void ApplyPredefinedDifficulty(const std::shared_ptr<CPredefinedGameDifficulty>& preset);
    void RestoreInitialParameters();
    void ClampPredefinedDifficulties();
    void ClampToDialogRanges(CPredefinedGameDifficulty& preset) const;

    // --- Registered methods ---
    void OnGlimmerTimeChange();
    void OnMGSkipTimeChange();
    void OnHoHintTimeChange();
    void OnHintTimeChange();
    void OnHOPunishSeverityChange();
    void OnMGDifficultyChange();
    void OnHODifficultyChange();
    void OnAddCommentsChange();
    void OnScrollBarChange();
    void OnHOSparklesCBClicked(bool checked);
    void OnTutorialCBClicked(bool checked);
    void OnShowActionsCBClicked(bool checked);
    void OnHintAndSkipCBChanged(bool checked);
    void OnGlimmeringCBChanged(bool checked);
    void OnCustomClicked();
    void OnDifficultyButtonClicked(const SEventCallInfo& info);

    // --- Inherited operations ---
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void Uninitialize() override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // Every time range must have its maximum above its minimum.
    bool Validate(const HierarchyObjectPtr& object) override;
    void ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration) override;
    void OnCancel() override;
    void OnAccept() override;

    // "Predefined Difficulty Buttons", for collecting its objects.
    static CFieldRef s_DifficultyButtonsField;

    std::string m_TimeSuffix;                                 // "Time suffix"
    reference_ptr<CScrollBar> m_GlimmeringScrollBar;          // "Glimmering Scroll Bar"
    float m_MinGlimmerTime = 6.0f;                            // "Min Glimmer Time"
    float m_MaxGlimmerTime = 20.0f;                           // "Max Glimmer Time"
    reference_ptr<CLabel> m_GlimmeringLabel;                  // "Glimmering Label"
    reference_ptr<CCheckbox> m_GlimmeringEnabled;             // "Glimmering Enabled"
    reference_ptr<CScrollBar> m_MinigameSkipScrollBar;        // "Minigame Skip Time Scroll Bar"
    float m_MinMinigameSkipTime = 5.0f;                       // "Min Minigame Skip Time"
    float m_MaxMinigameSkipTime = 120.0f;                     // "Max Minigame Skip Time"
    reference_ptr<CLabel> m_MinigameSkipLabel;                // "Minigame Skip Label"
    reference_ptr<CScrollBar> m_MinigameDifficultyScrollBar;  // "Minigame Difficulty Scroll Bar"
    std::vector<std::string> m_MinigameDifficultyLevels;      // "Minigame Difficulty Levels"
    reference_ptr<CLabel> m_MGDifficultyLabel;                // "MG Difficulty Label"
    reference_ptr<CScrollBar> m_HOHintTimeScrollBar;          // "HO Hint Time Scroll Bar"
    float m_MinHOHintTime = 5.0f;                             // "Min HO Hint Time"
    float m_MaxHOHintTime = 60.0f;                            // "Max HO Hint Time"
    reference_ptr<CLabel> m_HOHintTimeLabel;                  // "HO Hint Time Label"
    reference_ptr<CScrollBar> m_HOPunishmentScrollBar;        // "HO Punishment Severity Scroll Bar"
    reference_ptr<CLabel> m_HOPunishmentLabel;                // "HO Punishment Label"
    reference_ptr<CScrollBar> m_HODifficultyScrollBar;        // "HO Scenes Difficulty Scroll Bar"
    std::vector<std::string> m_HODifficultyLevels;            // "HO Difficulty Levels"
    reference_ptr<CLabel> m_HODifficultyLabel;                // "HO Difficulty Label"
    reference_ptr<CScrollBar> m_HintTimeScrollBar;            // "Hint Time Scroll Bar"
    float m_MinHintTime = 5.0f;                               // "Min Hint Time Time"
    float m_MaxHintTime = 90.0f;                              // "Max Hint Time Time"
    reference_ptr<CLabel> m_HintTimeLabel;                    // "Hint Time Label"
    reference_ptr<CScrollBar> m_CommentsQualityScrollBar;     // "Comments Quality Scroll Bar"
    std::vector<std::string> m_CommentsQualityLevels;         // "Comments Quality Levels"
    reference_ptr<CLabel> m_CommentsQualityLabel;             // "Comments Quality Label"
    reference_ptr<CCheckbox> m_HOSparklesCheckbox;            // "Ho Sparkles Checkbox"
    reference_ptr<CCheckbox> m_TutorialCheckbox;              // "Tutorial Checkbox"
    reference_ptr<CCheckbox> m_ShowActionsCheckbox;           // "Show Avaliable Actions Checkbox"
    reference_ptr<CCheckbox> m_HintAndSkipCheckbox;           // "Hint and Skip Checkbox"
    reference_ptr<CWidget> m_CustomDifficultyButton;          // "Custom difficulty Button"
    reference_ptr<CWidget> m_CustomSelectionRepresentation;   // "Custom selection representation"

private:
    // One time bar with its range, member, label and handler.
    struct STimeBar {
        const reference_ptr<CScrollBar>& bar;
        float minimum;
        float maximum;
        float SDifficultyParameters::*member;
        const reference_ptr<CLabel>& label;
        const char* handler;
        const char* minimumName;
        const char* maximumName;
    };
    // One level bar with its member, names, label and handler.
    struct SLevelBar {
        const reference_ptr<CScrollBar>& bar;
        float SDifficultyParameters::*member;
        const std::vector<std::string>& levels;
        const reference_ptr<CLabel>& label;
        const char* handler;
    };
    enum ELevelBar : int32_t { kMinigameLevelBar = 0, kHOLevelBar, kCommentsLevelBar, kLevelBarCount };

    STimeBar GetTimeBar(ETimeBar which) const;
    SLevelBar GetLevelBar(ELevelBar which) const;
    void OnTimeBarChange(ETimeBar which);
    // The label shows the time of the bar's value; a value set without a
    // change event would leave it behind.
    void ShowTime(ETimeBar which, float value);
    void OnLevelBarChange(ELevelBar which);
    // The project's difficulty settings; empty without project or settings.
    std::shared_ptr<CProject_DifficultySettings> FindDifficultySettings();
    // Every button's activate box and representation follow the selection.
    void ShowPresetSelection(const std::shared_ptr<CPredefinedGameDifficulty>& preset);

    SDifficultyParameters m_CurrentParameters;
    SDifficultyParameters m_InitialParameters;
    std::shared_ptr<CPredefinedGameDifficulty> m_SelectedPreset;
    // The time bars whose bad range was reported already, one bit each.
    uint32_t m_ReportedRanges = 0;
};

}  // namespace zk
