// CContentFilter: its registration and the edition rule.

#include "Core/Source/GameObjects/Filters/ContentFilter.h"

#include "Core/Source/GameObjects/Filters/ContentKindChoices.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CContentFilter, CHierarchyObject2D, 0)

bool CContentFilter::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CContentFilter> fields(type);
    fields.Field("Content Type", &CContentFilter::m_ContentType, kFieldNamedValues).DropDown(&GameContentKindChoices);
    return true;
}

CContentFilter::~CContentFilter() = default;

bool CContentFilter::IsVisible() {
    if (!CVisibleObject::IsVisible()) return false;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return true;
    const bool collectors = project->IsCE();
    if (m_ContentType == kCollectorsEdition) return collectors;
    if (m_ContentType == kStandardEdition) return !collectors;
    return false;
}

}  // namespace zk
