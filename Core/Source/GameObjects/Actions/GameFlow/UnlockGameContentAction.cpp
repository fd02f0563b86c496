#include "Core/Source/GameObjects/Actions/GameFlow/UnlockGameContentAction.h"

#include "Core/Source/GameObjects/Actions/GameFlow/GameFlowLookups.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CUnlockGameContentAction, CActionLogic, 0)

bool CUnlockGameContentAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CUnlockGameContentAction> fields(type);
    fields.Field("Game Content Name", &CUnlockGameContentAction::m_GameContentName, kFieldNamedValues);
    return true;
}

bool CUnlockGameContentAction::DoFireAction() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    std::shared_ptr<CProject_GameContent> content = m_GameContentName.lock();
    if (!profile || !content) return false;
    profile->EnableGameContent(content->GetContentName());
    return true;
}

}  // namespace zk
