#include "Core/Source/GameObjects/Actions/GameFlow/PushGameProgressAction.h"

#include "Core/Source/GameObjects/Actions/GameFlow/GameFlowLookups.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPushGameProgressAction, CActionLogic, 0)

bool CPushGameProgressAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPushGameProgressAction> fields(type);
    fields.Field("Overall Progress", &CPushGameProgressAction::m_OverallProgress).Precision(1);
    return true;
}

bool CPushGameProgressAction::DoFireAction() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    std::shared_ptr<CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
    if (!content) return false;
    if (std::shared_ptr<IProfile> profile = FindActiveProfile())
        profile->PushProgress(content->GetContentName(), m_OverallProgress);
    return true;
}

}  // namespace zk
