// The options dialog's difficulty: the play-game difficulty dialog or the
// older level dialog opened from its button, their answers and the label
// that names the difficulty in force.

#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"

#include "Core/Source/GameObjects/Dialogs/DifficultyLevelDialog.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialogServices.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/Widgets/Label.h"

namespace zk {

void COptionsDialog::OpenDifficultyDialog(const std::shared_ptr<CDialog>& dialog) {
    m_DifficultyDialog = dialog;
    ConnectChild(dialog, "OnAccept", "UpdateDifficulty");
    ConnectChild(dialog, "OnCancel", "OnCancelDificultyDialog");
    dialog->ShowDialog(GetOwnerHierarchy(), kTransitionTime);
}

void COptionsDialog::DisconnectDifficultyDialog() {
    if (!m_DifficultyDialog) return;
    m_DifficultyDialog->DisconnectTrigger("OnAccept", GetSelf(), "UpdateDifficulty");
    m_DifficultyDialog->DisconnectTrigger("OnCancel", GetSelf(), "OnCancelDificultyDialog");
}

void COptionsDialog::OnChangeDifficultyClick() {
    PlayClickSound();
    if (std::shared_ptr<CPlayGameDifficultyDialog> choice =
            rtti_pointer_cast<CPlayGameDifficultyDialog>(FindDialogType("CPlayGameDifficultyDialog"))) {
        OpenDifficultyDialog(choice);
        return;
    }
    if (std::shared_ptr<CDifficultyLevelDialog> levels =
            rtti_pointer_cast<CDifficultyLevelDialog>(FindDialogType("CDifficultyLevelDialog"))) {
        levels->SetInGameMode();
        levels->SetDifficultyLevel(m_PendingDifficultyLevel);
        OpenDifficultyDialog(levels);
    }
}

void COptionsDialog::UpdateDifficulty() {
    if (m_DifficultyDialog) {
        DisconnectDifficultyDialog();
        if (std::shared_ptr<CDifficultyLevelDialog> levels =
                rtti_pointer_cast<CDifficultyLevelDialog>(m_DifficultyDialog))
            m_PendingDifficultyLevel = levels->GetSelectedLevel();
        else if (std::shared_ptr<CPlayGameDifficultyDialog> choice =
                     rtti_pointer_cast<CPlayGameDifficultyDialog>(m_DifficultyDialog))
            m_CurrentPredefinedDifficulty = choice->GetSelectedPreset();
        m_DifficultyDialog.reset();
    } else if (std::shared_ptr<IProfile> profile = FindActiveProfile()) {
        m_CurrentPredefinedDifficulty = profile->GetDifficultyPreset();
    }
    std::shared_ptr<CLabel> label = rtti_pointer_cast<CLabel>(m_CurrentDifficultyLabel.lock());
    if (!label) return;
    std::string text = "Custom";
    if (m_CurrentPredefinedDifficulty) {
        text = m_CurrentPredefinedDifficulty->GetLevelName();
    } else if (std::shared_ptr<CProject> project = FindOwningProject(*this)) {
        if (std::shared_ptr<CProject_DifficultySettings> settings = project->GetDifficultySettings())
            text = settings->GetCustomLevelName();
    }
    label->SetCaption(text);
}

void COptionsDialog::OnCancelDificultyDialog() {
    if (!m_DifficultyDialog) return;
    DisconnectDifficultyDialog();
    m_DifficultyDialog.reset();
}

}  // namespace zk
