// CQuestionSkipMinigameDialog: the skip question of the HUD's skip button.

#include "Core/Source/GameObjects/Dialogs/QuestionSkipMinigameDialog.h"

#include "Core/Source/GameObjects/HUDMinigame.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CQuestionSkipMinigameDialog, CQuestionDialog, 0)

void CQuestionSkipMinigameDialog::OnAccept() {
    CQuestionDialog::OnAccept();
    if (std::shared_ptr<IHUDMinigame> minigame = m_Minigame.lock()) minigame->TrySkip();
}

}  // namespace zk
