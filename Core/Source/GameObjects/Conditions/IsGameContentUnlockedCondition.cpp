// CIsGameContentUnlockedCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/IsGameContentUnlockedCondition.h"

#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIsGameContentUnlockedCondition, CCondition, kClassCondition)

bool CIsGameContentUnlockedCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CIsGameContentUnlockedCondition> fields(type);
    fields.Field("Game Content Name", &CIsGameContentUnlockedCondition::m_GameContentName, kFieldNamedValues);
    return true;
}

bool CIsGameContentUnlockedCondition::CheckCondition() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    std::shared_ptr<CProject_GameContent> content = m_GameContentName.lock();
    return profile && content && profile->IsGameContentEnabled(content->GetContentName());
}

}  // namespace zk
