// Classes: CPlayerFinishedGameAction, CResetGameAction
// The game-progress actions fired by scene data.
#include "Core/Source/Profile/GameProgressActions.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

// The project the action's hierarchy belongs to.
std::shared_ptr<CProject> ProjectOf(const CHierarchyObject& action) {
    std::shared_ptr<CHierarchy> hierarchy = action.GetOwnerHierarchy();
    return hierarchy ? std::dynamic_pointer_cast<CProject>(hierarchy->GetProject()) : nullptr;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CPlayerFinishedGameAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CResetGameAction, CActionLogic, 0)

bool CPlayerFinishedGameAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPlayerFinishedGameAction> fields(type);
    fields.Field("Enable CE Content", &CPlayerFinishedGameAction::m_EnableCEContent);
    fields.Field("Enable Extras", &CPlayerFinishedGameAction::m_EnableExtras);
    return true;
}

bool CResetGameAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CResetGameAction> fields(type);
    fields.Field("Content Name", &CResetGameAction::m_ContentName);
    return true;
}

bool CPlayerFinishedGameAction::DoFireAction() {
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    std::shared_ptr<IProfile> profile = manager ? manager->GetActiveProfile() : nullptr;
    if (!profile) return false;
    if (m_EnableCEContent) profile->MarkCEContentUnlocked();
    if (m_EnableExtras) profile->MarkExtrasUnlocked();

    std::shared_ptr<CProject> project = ProjectOf(*this);
    std::shared_ptr<CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
    if (!content) return false;
    const std::string name = content->GetContentName();
    content->GameFinished();
    return manager->DeleteSave(profile, name);
}

bool CResetGameAction::DoFireAction() {
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    std::shared_ptr<IProfile> profile = manager ? manager->GetActiveProfile() : nullptr;
    if (!profile) return false;
    std::shared_ptr<CProject> project = ProjectOf(*this);
    if (project && project->GetGameContent()) {
        LogWarning(__FILE__, __LINE__, "zk::CResetGameAction::DoFireAction", 0,
                   "Tried to reset Game Progress from within Game Content!");
        return false;
    }
    std::shared_ptr<CProject_GameContent> content = m_ContentName.lock();
    if (!content) return false;
    LogMessage(__FILE__, __LINE__, "zk::CResetGameAction::DoFireAction", 0,
               "Deleting Saves for current profile. Game Progress will be reset.");
    return manager->DeleteSave(profile, content->GetContentName());
}

}  // namespace zk
