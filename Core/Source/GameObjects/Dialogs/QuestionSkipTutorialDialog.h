#pragma once
// CQuestionSkipTutorialDialog: asks whether to skip the tutorials of a
// group. The tutorial's skip button opens it with the tutorial and the call
// that asked; accepting runs that tutorial's skip with the stored call
// while the tutorial lives; cancelling leaves the tutorial alone.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"

#include <memory>

namespace zk {

class CTutorialObject;

class CQuestionSkipTutorialDialog : public CQuestionDialog {
    ZK_RTTI_CLASS(CQuestionSkipTutorialDialog)

public:
    CQuestionSkipTutorialDialog() noexcept = default;

    // The tutorial's SkipTutorial with the stored call, while it lives.
    void OnAccept() override;

    // Set by each opening.
    void SetTutorial(const std::shared_ptr<CTutorialObject>& tutorial, const SEventCallInfo& callInfo);
    std::shared_ptr<CTutorialObject> GetTutorial() const { return m_Tutorial.lock(); }
    const SEventCallInfo& GetCallInfo() const { return m_CallInfo; }

private:
    std::weak_ptr<CTutorialObject> m_Tutorial;
    SEventCallInfo m_CallInfo;
};

}  // namespace zk
