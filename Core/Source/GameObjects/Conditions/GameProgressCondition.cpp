// CGameProgressCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/GameProgressCondition.h"

#include "Core/Source/GameObjects/Conditions/GameContentKinds.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameProgressCondition, CCondition, kClassCondition)

bool CGameProgressCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGameProgressCondition> fields(type);
    fields.Field("Compare Method", &CGameProgressCondition::m_CompareMethod, kFieldNamedValues);
    fields.Field("Content Name", &CGameProgressCondition::m_ContentName, kFieldNamedValues);
    fields.Field("Content Type", &CGameProgressCondition::m_ContentType, kFieldFlag1);
    fields.Field("Reference Value", &CGameProgressCondition::m_ReferenceValue);
    fields.Field("Migrated To New Content", &CGameProgressCondition::m_MigratedToNewContent, kFieldFlag1);
    return true;
}

bool CGameProgressCondition::CheckCondition() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    std::shared_ptr<CProject_GameContent> content = m_ContentName.lock();
    if (!profile || !content) return false;
    const int32_t progress = profile->GetGameProgress(content->GetContentName());
    switch (m_CompareMethod) {
        case 0:
            return progress < m_ReferenceValue;
        case 1:
            return progress <= m_ReferenceValue;
        case 2:
            return progress == m_ReferenceValue;
        case 3:
            return progress >= m_ReferenceValue;
        case 4:
            return progress > m_ReferenceValue;
        default:
            return false;
    }
}

void CGameProgressCondition::OnLoad() {
    CCondition::OnLoad();
    if (IsEditorMode()) {
        m_MigratedToNewContent = true;
        m_ContentType = 0;
    }
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project || m_MigratedToNewContent) return;
    if (const char* name = GameContentNameOfKind(m_ContentType)) {
        m_ContentName = std::static_pointer_cast<CRttiClass>(project->FindGameContentByName(name));
    } else {
        LogWarning(__FILE__, __LINE__, "zk::CGameProgressCondition::OnLoad", 0,
                   "Unable to migrate FinishGameAchievement into new game content type. Unknown game content type "
                   "loaded");
    }
    m_MigratedToNewContent = true;
}

}  // namespace zk
