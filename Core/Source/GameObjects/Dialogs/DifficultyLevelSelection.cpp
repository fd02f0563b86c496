// CDifficultyLevelDialog: selecting a level and switching the selection
// widgets (check boxes or toggle buttons) with or without their triggers.

#include "Core/Source/GameObjects/Dialogs/DifficultyLevelDialog.h"

#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

const char kSelectionSource[] = "Core/Source/GameObjects/Dialogs/DifficultyLevelSelection";

void WarnUnsupported(const CWidget& widget, const char* function) {
    LogWarning(kSelectionSource, __LINE__, function, 1,
               "Object of unsupported type %s used as difficulty level checkbox/button in dialog",
               widget.GetClassName().c_str());
}

}  // namespace

bool CDifficultyLevelDialog::ChangeWidgetState(const std::shared_ptr<CWidget>& widget, bool state) {
    if (!widget) return false;
    if (std::shared_ptr<CCheckbox> checkbox = rtti_pointer_cast<CCheckbox>(widget)) {
        checkbox->SetCheckedNotify(state);
        return true;
    }
    if (std::shared_ptr<CToggleButton> button = rtti_pointer_cast<CToggleButton>(widget)) {
        if (state)
            button->ToggleIn();
        else
            button->ToggleOut();
        return true;
    }
    WarnUnsupported(*widget, "zk::CDifficultyLevelDialog::ChangeWidgetState");
    return false;
}

bool CDifficultyLevelDialog::ChangeWidgetStateNoTriggers(const std::shared_ptr<CWidget>& widget, bool state) {
    if (!widget) return false;
    if (std::shared_ptr<CCheckbox> checkbox = rtti_pointer_cast<CCheckbox>(widget)) {
        checkbox->SetChecked(state);
        return true;
    }
    if (std::shared_ptr<CToggleButton> button = rtti_pointer_cast<CToggleButton>(widget)) {
        if (state)
            button->ToggleInSilently();
        else
            button->ToggleOutSilently();
        return true;
    }
    WarnUnsupported(*widget, "zk::CDifficultyLevelDialog::ChangeWidgetStateNoTriggers");
    return false;
}

void CDifficultyLevelDialog::SelectLevel(int level) {
    if (IsVisible()) PlayClickSound();
    m_SelectedLevel = level;
    const std::pair<int, const reference_ptr<CWidget>*> boxes[] = {
        {kCasualLevel, &m_CasualCheckbox}, {kAdvancedLevel, &m_AdvancedCheckbox}, {kExpertLevel, &m_ExpertCheckbox}};
    for (const auto& [boxLevel, box] : boxes)
        if (std::shared_ptr<CWidget> widget = box->lock()) ChangeWidgetStateNoTriggers(widget, boxLevel == level);
    const std::pair<int, const reference_ptr<CWidget>*> labels[] = {{kCasualLevel, &m_CasualDescription},
                                                                    {kAdvancedLevel, &m_AdvancedDescription},
                                                                    {kExpertLevel, &m_ExpertDescription}};
    std::shared_ptr<CWidget> shown;
    for (const auto& [labelLevel, label] : labels) {
        std::shared_ptr<CWidget> widget = label->lock();
        if (!widget) continue;
        widget->Hide();
        if (labelLevel == level) shown = widget;
    }
    if (shown) shown->Show();
}

void CDifficultyLevelDialog::OnCasualClick() { SelectLevel(kCasualLevel); }
void CDifficultyLevelDialog::OnAdvancedClick() { SelectLevel(kAdvancedLevel); }
void CDifficultyLevelDialog::OnExpertClick() { SelectLevel(kExpertLevel); }

}  // namespace zk
