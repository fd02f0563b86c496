// The difficulty dialog's eight bars, their labels and its five check boxes:
// bar positions become seconds, level names and punishment definitions.

#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zk {

namespace {

const char kDifficultyBarsSource[] = "Core/Source/GameObjects/Dialogs/PlayGameDifficultyBars";
const char kDifficultyDragEndTrigger[] = "OnDragEnd";
const char kDifficultyChangeValueTrigger[] = "On change value";
const char kDifficultyToggledTrigger[] = "OnCheckboxToggled";

// floor(value * (count - 1) + 0.5) kept within 0..count-1: bars whose range
// is not 0..1 must not index past the list.
int DifficultyLevelIndex(float value, int count) {
    if (count <= 0) return -1;
    if (std::isnan(value)) return 0;
    const double index = std::floor(static_cast<double>(value) * (count - 1) + 0.5);
    return static_cast<int>(std::clamp(index, 0.0, static_cast<double>(count - 1)));
}

void ConnectDifficultyBar(CScrollBar& bar, const std::shared_ptr<CRttiClass>& dialog, const char* handler) {
    bar.ConnectUniqueTriggerTo(kDifficultyChangeValueTrigger, dialog, handler);
    bar.ConnectUniqueTriggerTo(kDifficultyDragEndTrigger, dialog, "OnScrollBarChange");
}

// Brought to the state through the box's own check and uncheck, which fire
// its events on a change; unlike a toggle, this also unchecks a box of a
// radio group.
void SwitchDifficultyBoxTo(CCheckbox& box, bool checked) {
    if (checked)
        box.Check();
    else
        box.Uncheck();
}

}  // namespace

CPlayGameDifficultyDialog::STimeBar CPlayGameDifficultyDialog::GetTimeBar(ETimeBar which) const {
    using P = SDifficultyParameters;
    switch (which) {
        case kMinigameSkipBar:
            return {m_MinigameSkipScrollBar, m_MinMinigameSkipTime, m_MaxMinigameSkipTime,    &P::MGSkipTime,
                    m_MinigameSkipLabel,     "OnMGSkipTimeChange",  "Min Minigame Skip Time", "Max Minigame Skip Time"};
        case kHOHintBar:
            return {m_HOHintTimeScrollBar, m_MinHOHintTime,      m_MaxHOHintTime,    &P::HOHintTime,
                    m_HOHintTimeLabel,     "OnHoHintTimeChange", "Min HO Hint Time", "Max HO Hint Time"};
        case kHintBar:
            return {m_HintTimeScrollBar, m_MinHintTime,      m_MaxHintTime,        &P::HintTime,
                    m_HintTimeLabel,     "OnHintTimeChange", "Min Hint Time Time", "Max Hint Time Time"};
        case kGlimmerBar:
        default:
            return {m_GlimmeringScrollBar, m_MinGlimmerTime,      m_MaxGlimmerTime,   &P::GlimmerInterval,
                    m_GlimmeringLabel,     "OnGlimmerTimeChange", "Min Glimmer Time", "Max Glimmer Time"};
    }
}

CPlayGameDifficultyDialog::SLevelBar CPlayGameDifficultyDialog::GetLevelBar(ELevelBar which) const {
    using P = SDifficultyParameters;
    switch (which) {
        case kHOLevelBar:
            return {m_HODifficultyScrollBar, &P::HODifficulty, m_HODifficultyLevels, m_HODifficultyLabel,
                    "OnHODifficultyChange"};
        case kCommentsLevelBar:
            return {m_CommentsQualityScrollBar, &P::AdditionalComments, m_CommentsQualityLevels, m_CommentsQualityLabel,
                    "OnAddCommentsChange"};
        case kMinigameLevelBar:
        default:
            return {m_MinigameDifficultyScrollBar, &P::MGDifficulty, m_MinigameDifficultyLevels, m_MGDifficultyLabel,
                    "OnMGDifficultyChange"};
    }
}

float CPlayGameDifficultyDialog::TimeForValue(ETimeBar which, float value) const {
    const STimeBar time = GetTimeBar(which);
    const float range = std::max(time.maximum - time.minimum, 0.0f);
    return std::floor(time.minimum + value * range + 0.5f);
}

void CPlayGameDifficultyDialog::ConnectScrollBars() {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    for (int32_t which = 0; which < kTimeBarCount; ++which) {
        const STimeBar time = GetTimeBar(static_cast<ETimeBar>(which));
        std::shared_ptr<CScrollBar> bar = time.bar.lock();
        if (!bar) continue;
        const float range = time.maximum - time.minimum;
        if (range > 0.0f) {
            const float step = 1.0f / range;
            bar->SetStep(step);
            ConnectDifficultyBar(*bar, self, time.handler);
            bar->SetValue((m_CurrentParameters.*time.member - time.minimum) * step);
            ShowTime(static_cast<ETimeBar>(which), bar->GetValue());
            continue;
        }
        // A range of zero or less has no step: the bar stands still at 0.
        const uint32_t bit = 1u << which;
        if ((m_ReportedRanges & bit) == 0) {
            m_ReportedRanges |= bit;
            LogWarning(kDifficultyBarsSource, __LINE__, "zk::CPlayGameDifficultyDialog::ConnectScrollBars", 0,
                       "%s: \"%s\" (%f) is not greater than \"%s\" (%f); the bar uses step 1 and value 0",
                       GetPath().c_str(), time.maximumName, static_cast<double>(time.maximum), time.minimumName,
                       static_cast<double>(time.minimum));
        }
        bar->SetStep(1.0f);
        ConnectDifficultyBar(*bar, self, time.handler);
        bar->SetValue(0.0f);
        ShowTime(static_cast<ETimeBar>(which), bar->GetValue());
    }
    if (std::shared_ptr<CScrollBar> bar = m_HOPunishmentScrollBar.lock()) {
        std::shared_ptr<CProject_DifficultySettings> settings = FindDifficultySettings();
        const int count = settings ? settings->GetPunishmentDefinitionCount() : 0;
        const float step = 1.0f / static_cast<float>(std::max(count - 1, 1));
        ConnectDifficultyBar(*bar, self, "OnHOPunishSeverityChange");
        bar->SetValue(m_CurrentParameters.HOPunishSeverity);
        bar->SetStep(step);
        OnHOPunishSeverityChange();
    }
    for (int32_t which = 0; which < kLevelBarCount; ++which) {
        const SLevelBar level = GetLevelBar(static_cast<ELevelBar>(which));
        std::shared_ptr<CScrollBar> bar = level.bar.lock();
        if (!bar) continue;
        if (which == kCommentsLevelBar) bar->SetValue(0.0f);
        const int count = static_cast<int>(level.levels.size());
        const float step = 1.0f / static_cast<float>(std::max(count - 1, 1));
        ConnectDifficultyBar(*bar, self, level.handler);
        bar->SetValue(m_CurrentParameters.*level.member);
        bar->SetStep(step);
        OnLevelBarChange(static_cast<ELevelBar>(which));
    }
}

void CPlayGameDifficultyDialog::RefreshScrollBars() {
    for (int32_t which = 0; which < kTimeBarCount; ++which) {
        const STimeBar time = GetTimeBar(static_cast<ETimeBar>(which));
        std::shared_ptr<CScrollBar> bar = time.bar.lock();
        if (!bar) continue;
        const float range = time.maximum - time.minimum;
        bar->SetValue(range > 0.0f ? (m_CurrentParameters.*time.member - time.minimum) / range : 0.0f);
        ShowTime(static_cast<ETimeBar>(which), bar->GetValue());
    }
    if (std::shared_ptr<CScrollBar> bar = m_HOPunishmentScrollBar.lock())
        bar->SetValue(m_CurrentParameters.HOPunishSeverity);
    for (int32_t which = 0; which < kLevelBarCount; ++which) {
        const SLevelBar level = GetLevelBar(static_cast<ELevelBar>(which));
        if (std::shared_ptr<CScrollBar> bar = level.bar.lock()) bar->SetValue(m_CurrentParameters.*level.member);
    }
}

void CPlayGameDifficultyDialog::OnTimeBarChange(ETimeBar which) {
    const STimeBar time = GetTimeBar(which);
    std::shared_ptr<CScrollBar> bar = time.bar.lock();
    if (!bar) return;
    m_CurrentParameters.*time.member = TimeForValue(which, bar->GetValue());
    ShowTime(which, bar->GetValue());
}

void CPlayGameDifficultyDialog::ShowTime(ETimeBar which, float value) {
    std::shared_ptr<CLabel> label = GetTimeBar(which).label.lock();
    if (!label) return;
    char caption[96];
    std::snprintf(caption, sizeof(caption), "%.0f $(%s)", static_cast<double>(TimeForValue(which, value)),
                  m_TimeSuffix.c_str());
    label->SetCaption(caption);
}

void CPlayGameDifficultyDialog::OnLevelBarChange(ELevelBar which) {
    const SLevelBar level = GetLevelBar(which);
    std::shared_ptr<CScrollBar> bar = level.bar.lock();
    if (!bar) return;
    const float value = bar->GetValue();
    m_CurrentParameters.*level.member = value;
    const int index = DifficultyLevelIndex(value, static_cast<int>(level.levels.size()));
    if (index < 0) return;
    if (std::shared_ptr<CLabel> label = level.label.lock()) label->SetCaption(level.levels[static_cast<size_t>(index)]);
}

void CPlayGameDifficultyDialog::OnGlimmerTimeChange() { OnTimeBarChange(kGlimmerBar); }
void CPlayGameDifficultyDialog::OnMGSkipTimeChange() { OnTimeBarChange(kMinigameSkipBar); }
void CPlayGameDifficultyDialog::OnHoHintTimeChange() { OnTimeBarChange(kHOHintBar); }
void CPlayGameDifficultyDialog::OnHintTimeChange() { OnTimeBarChange(kHintBar); }
void CPlayGameDifficultyDialog::OnMGDifficultyChange() { OnLevelBarChange(kMinigameLevelBar); }
void CPlayGameDifficultyDialog::OnHODifficultyChange() { OnLevelBarChange(kHOLevelBar); }
void CPlayGameDifficultyDialog::OnAddCommentsChange() { OnLevelBarChange(kCommentsLevelBar); }

void CPlayGameDifficultyDialog::OnHOPunishSeverityChange() {
    const char* scope = "zk::CPlayGameDifficultyDialog::OnHOPunishSeverityChange";
    if (std::shared_ptr<CScrollBar> bar = m_HOPunishmentScrollBar.lock())
        m_CurrentParameters.HOPunishSeverity = bar->GetValue();
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) {
        LogError(kDifficultyBarsSource, __LINE__, scope, 0,
                 "CPlayGameDifficultyDialog::OnHOPunishSeverityChange() couldn't get Project, HO Punishment Severity "
                 "will not be updated!");
        return;
    }
    std::shared_ptr<CProject_DifficultySettings> settings = FindDifficultySettings();
    if (!settings) {
        LogError(kDifficultyBarsSource, __LINE__, scope, 0,
                 "CPlayGameDifficultyDialog::OnHOPunishSeverityChange() couldn't get Project_DifficultySettings, HO "
                 "Punishment Severity will not be updated!");
        return;
    }
    const int count = settings->GetPunishmentDefinitionCount();
    if (count == 0) return;
    // The settings' mapping keeps the position within the list whatever the bar's range.
    const int index = CProject_DifficultySettings::SeverityToPosition(m_CurrentParameters.HOPunishSeverity, count);
    m_CurrentParameters.HOPunishmentEnabled = true;
    std::shared_ptr<CHOPunishmentDefinition> definition = settings->GetPunishmentDefinition(index);
    if (!definition) return;
    if (std::shared_ptr<CLabel> label = m_HOPunishmentLabel.lock()) label->SetCaption(definition->GetDefinitionName());
    m_CurrentParameters.HOClicksToPunish = static_cast<int32_t>(definition->GetClickCount());
    m_CurrentParameters.HOClickTimeToPunish = definition->GetClickTime();
    m_CurrentParameters.HOPunishmentTime = definition->GetPunishmentTime();
    const float product = static_cast<float>(m_CurrentParameters.HOClicksToPunish) *
                          m_CurrentParameters.HOClickTimeToPunish * m_CurrentParameters.HOPunishmentTime;
    if (product == 0.0f) {
        m_CurrentParameters.HOPunishmentEnabled = false;
        LogWarning(kDifficultyBarsSource, __LINE__, scope, 0,
                   "One of HO Punishment Definition's value is set to 0, which will result in not working HO "
                   "punishments. HO Punishment will be disabled");
    }
}

void CPlayGameDifficultyDialog::OnScrollBarChange() {
    std::shared_ptr<CWidget> custom = m_CustomDifficultyButton.lock();
    if (custom) custom->MouseClick(0, custom->GetPositionAbsolute());
}

// --- Check boxes ---

void CPlayGameDifficultyDialog::ConnectCheckboxes() {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    const SDifficultyParameters& p = m_CurrentParameters;
    const struct {
        const reference_ptr<CCheckbox>& box;
        const char* handler;
        bool state;
    } quiet[] = {{m_HOSparklesCheckbox, "OnHOSparklesCBClicked", p.HOSparkles},
                 {m_TutorialCheckbox, "OnTutorialCBClicked", p.TutorialEnabled},
                 {m_ShowActionsCheckbox, "OnShowActionsCBClicked", p.ShowAvailableActions},
                 {m_HintAndSkipCheckbox, "OnHintAndSkipCBChanged", p.HintAndSkipEnabled}};
    for (const auto& entry : quiet) {
        std::shared_ptr<CCheckbox> box = entry.box.lock();
        if (!box) continue;
        box->ConnectUniqueTriggerTo(kDifficultyToggledTrigger, self, entry.handler);
        box->SetChecked(entry.state);
    }
    if (std::shared_ptr<CCheckbox> box = m_GlimmeringEnabled.lock()) {
        box->ConnectUniqueTriggerTo(kDifficultyToggledTrigger, self, "OnGlimmeringCBChanged");
        // Through its events, so that the handler runs on a change.
        SwitchDifficultyBoxTo(*box, p.GlimmeringEnabled);
    }
}

void CPlayGameDifficultyDialog::RefreshCheckboxes() {
    const SDifficultyParameters& p = m_CurrentParameters;
    if (std::shared_ptr<CCheckbox> box = m_HOSparklesCheckbox.lock()) box->SetChecked(p.HOSparkles);
    if (std::shared_ptr<CCheckbox> box = m_TutorialCheckbox.lock()) box->SetChecked(p.TutorialEnabled);
    if (std::shared_ptr<CCheckbox> box = m_ShowActionsCheckbox.lock()) box->SetChecked(p.ShowAvailableActions);
    // Copied before the switches: their handlers write into the record.
    const bool hintAndSkip = p.HintAndSkipEnabled;
    const bool glimmering = p.GlimmeringEnabled;
    if (std::shared_ptr<CCheckbox> box = m_HintAndSkipCheckbox.lock()) SwitchDifficultyBoxTo(*box, hintAndSkip);
    if (std::shared_ptr<CCheckbox> box = m_GlimmeringEnabled.lock()) SwitchDifficultyBoxTo(*box, glimmering);
}

void CPlayGameDifficultyDialog::OnGlimmeringCBChanged(bool checked) {
    m_CurrentParameters.GlimmeringEnabled = checked;
    LogMessage(kDifficultyBarsSource, __LINE__, "zk::CPlayGameDifficultyDialog::OnGlimmeringCBChanged", 1,
               "Glimmering enabled: %i", static_cast<int>(checked));
}

void CPlayGameDifficultyDialog::OnHOSparklesCBClicked(bool checked) {
    m_CurrentParameters.HOSparkles = checked;
    LogMessage(kDifficultyBarsSource, __LINE__, "zk::CPlayGameDifficultyDialog::OnHOSparklesCBClicked", 1,
               "HO Sparkles enabled: %i", static_cast<int>(checked));
}

void CPlayGameDifficultyDialog::OnTutorialCBClicked(bool checked) {
    m_CurrentParameters.TutorialEnabled = checked;
    LogMessage(kDifficultyBarsSource, __LINE__, "zk::CPlayGameDifficultyDialog::OnTutorialCBClicked", 1,
               "Tutorial enabled: %i", static_cast<int>(checked));
}

void CPlayGameDifficultyDialog::OnShowActionsCBClicked(bool checked) {
    m_CurrentParameters.ShowAvailableActions = checked;
    LogMessage(kDifficultyBarsSource, __LINE__, "zk::CPlayGameDifficultyDialog::OnShowActionsCBClicked", 1,
               "Show Avaliable Actions enabled: %i", static_cast<int>(checked));
}

void CPlayGameDifficultyDialog::OnHintAndSkipCBChanged(bool checked) {
    m_CurrentParameters.HintAndSkipEnabled = checked;
    LogMessage(kDifficultyBarsSource, __LINE__, "zk::CPlayGameDifficultyDialog::OnHintAndSkipCBChanged", 1,
               "Hint and Skip enabled: %i", static_cast<int>(checked));
}

}  // namespace zk
