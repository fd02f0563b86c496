#pragma once
// CQuestionQuitDialog: whether to leave the game, asked by Escape and the
// back key in the main menu. Accepting asks the host to close; the close
// request is only queued, so the rest of the accept still runs this frame.

#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"

namespace zk {

class CQuestionQuitDialog : public CQuestionDialog {
    ZK_RTTI_CLASS(CQuestionQuitDialog)

public:
    CQuestionQuitDialog() noexcept = default;

    // Posts a close request to the engine root's host.
    void OnAccept() override;
    // The question's own OK: the click sound, then an accepted close.
    void OnOKClick() override;
};

}  // namespace zk
