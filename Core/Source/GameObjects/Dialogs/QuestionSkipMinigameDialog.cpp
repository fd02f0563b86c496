// CQuestionSkipMinigameDialog: the skip question of the HUD's skip button.
// Accepting skips the minigame it was opened for, when that minigame still
// lives; cancelling leaves it running.

#include "Core/Source/GameObjects/Dialogs/QuestionSkipMinigameDialog.h"

#include "Core/Source/GameObjects/HUDMinigame.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CQuestionSkipMinigameDialog, CDialog, 0)

bool CQuestionSkipMinigameDialog::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CQuestionSkipMinigameDialog::OnAccept() {
    CDialog::OnAccept();
    if (std::shared_ptr<IHUDMinigame> minigame = m_Minigame.lock()) minigame->TrySkip();
}

}  // namespace zk
