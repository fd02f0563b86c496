// CTutorialObject: the reactions registered for its connections: a click on
// a target, the skip and its confirmation by the skip question.

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/QuestionSkipTutorialDialog.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Checkbox.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

void CTutorialObject::TargetClicked(const SEventCallInfo& callInfo) {
    std::shared_ptr<CWidget> sender = rtti_pointer_cast<CWidget>(callInfo.sender);
    if (!sender) return;
    const std::vector<std::shared_ptr<CWidget>> targets = CollectTargets();
    for (size_t index = 0; index < targets.size(); ++index) {
        if (targets[index] != sender) continue;
        // Only the first eight targets have an event of their own.
        if (index < static_cast<size_t>(kClickTargetEvents)) FireActions("OnClickTarget" + std::to_string(index + 1));
        return;
    }
}

void CTutorialObject::SkipTutorial(const SEventCallInfo& callInfo) {
    FireActions("OnSkip");
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (std::shared_ptr<CCheckbox> box = rtti_pointer_cast<CCheckbox>(callInfo.sender)) {
        // A check box marks the group and leaves the tutorial open.
        if (profile && box->IsChecked()) profile->SkipTutorialGroup(m_TutorialGroup);
    } else {
        if (profile) profile->SkipTutorialGroup(m_TutorialGroup);
        CloseTutorial(true);
    }
    if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) reporter->ReportSkipTutorial(GetPath());
}

void CTutorialObject::SkipTutorialConfirm(const SEventCallInfo& callInfo) {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    CHierarchyObject* found =
        project ? CHierarchyObject::From(project->FindContentObjectOfClass("CQuestionSkipTutorialDialog")) : nullptr;
    std::shared_ptr<CQuestionSkipTutorialDialog> question =
        found ? rtti_pointer_cast<CQuestionSkipTutorialDialog>(found->GetSelf()) : nullptr;
    if (!question) {
        SkipTutorial(callInfo);
        return;
    }
    question->SetTutorial(rtti_pointer_cast<CTutorialObject>(GetSelf()), callInfo);
    question->ShowDialog(std::dynamic_pointer_cast<CHierarchy>(project->GetCurrentHierarchy()), kSkipDialogFadeTime);
}

}  // namespace zk
