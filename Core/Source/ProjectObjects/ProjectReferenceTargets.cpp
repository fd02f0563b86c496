#include "Core/Source/ProjectObjects/ProjectReferenceTargets.h"

#include "Core/Source/Profile/ProfileManager.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_LandingPage, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_Hierarchy, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_GameContent, CHierarchyObject, 0)

void CProject_GameContent::GameFinished() {
    m_Finished = true;
    if (std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance()) manager->SaveProfiles();
}

}  // namespace zk
