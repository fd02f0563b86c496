#pragma once
// CQuestionDeleteProfileDialog: asks whether to delete the profile selected
// in the profile dialog, naming the player. The question's template is kept
// in "Default Question" (taken from the label the first time); OK deletes.

#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CLabel;

class CQuestionDeleteProfileDialog : public CQuestionDialog {
    ZK_RTTI_CLASS(CQuestionDeleteProfileDialog)

public:
    CQuestionDeleteProfileDialog() noexcept = default;

    // The question with the selected player's name on the label.
    void ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration) override;
    // The profile dialog deletes the selected profile.
    void OnAccept() override;

    reference_ptr<CLabel> m_QuestionLabel;  // "Question Label"
    std::string m_DefaultQuestion;          // "Default Question"
};

}  // namespace zk
