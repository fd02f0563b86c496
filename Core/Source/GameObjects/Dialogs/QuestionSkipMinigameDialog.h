#pragma once
// CQuestionSkipMinigameDialog: asks whether to skip the running minigame.
// The HUD's skip button hands it the minigame and shows it; accepting skips
// that minigame when skipping is possible, cancelling leaves it running.

#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"

#include <memory>

namespace zk {

class IHUDMinigame;

class CQuestionSkipMinigameDialog : public CQuestionDialog {
    ZK_RTTI_CLASS(CQuestionSkipMinigameDialog)

public:
    CQuestionSkipMinigameDialog() noexcept = default;

    // TrySkip on the minigame while it lives.
    void OnAccept() override;

    // The minigame to skip, held weakly; set by each opening.
    void SetMinigameToSkip(const std::shared_ptr<IHUDMinigame>& minigame) { m_Minigame = minigame; }
    std::shared_ptr<IHUDMinigame> GetMinigameToSkip() const { return m_Minigame.lock(); }

private:
    std::weak_ptr<IHUDMinigame> m_Minigame;
};

}  // namespace zk
