// CSaveExistsCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/SaveExistsCondition.h"

#include "Core/Source/GameObjects/Conditions/GameContentKinds.h"
#include "Core/Source/GameObjects/Conditions/SaveExistsForContent.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSaveExistsCondition, CCondition, kClassCondition)

bool CSaveExistsCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSaveExistsCondition> fields(type);
    fields.Field("Game Content Name", &CSaveExistsCondition::m_GameContentName, kFieldNamedValues);
    return true;
}

bool CSaveExistsCondition::CheckCondition() {
    std::shared_ptr<CProject_GameContent> content = m_GameContentName.lock();
    return content && SaveExistsForContent(content->GetContentName());
}

void CSaveExistsCondition::LoadMissingField(const std::string& name, const std::string& group,
                                            const std::string& value) {
    if (name != "Content Type") {
        CCondition::LoadMissingField(name, group, value);
        return;
    }
    const int32_t type = StringToInt(value);
    if (type > 2)
        LogWarning(__FILE__, __LINE__, "zk::CSaveExistsCondition::LoadMissingField", 0,
                   "Loaded unknown type of game content: not SE/CE/Extras, value = %s", value.c_str());
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return;
    if (const char* content = GameContentNameOfKind(type))
        m_GameContentName = std::static_pointer_cast<CRttiClass>(project->FindGameContentByName(content));
    else
        LogWarning(__FILE__, __LINE__, "zk::CSaveExistsCondition::LoadMissingField", 0,
                   "Unable to migrate FinishGameAchievement into new game content type. Unknown game content type "
                   "loaded");
}

void CSaveExistsCondition::OnLoad() {
    CCondition::OnLoad();
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project || !m_GameContentName.IsEmpty() || IsEditorMode()) return;
    m_GameContentName = std::static_pointer_cast<CRttiClass>(project->FindGameContentByName("Content_SE"));
}

}  // namespace zk
