// CGameContentFilter: its registration and the content-kind rule.

#include "Core/Source/GameObjects/Filters/GameContentFilter.h"

#include "Core/Source/GameObjects/Filters/ContentKindChoices.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameContentFilter, CWidget, 0)

bool CGameContentFilter::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGameContentFilter;
    FieldTable<C> fields(type);
    fields.Field("Content Type", &C::m_ContentType, kFieldNamedValues)
        .DropDown(&GameContentKindChoices)
        .Description(
            "Select Game Content Type in which the contents should be visible. See also the description of Invert "
            "function property.");
    fields.Field("Invert function", &C::m_InvertFunction)
        .Description("If selected, the children will be hidden in selected Game Content, and visible in others.");
    return true;
}

CGameContentFilter::~CGameContentFilter() = default;

// Decides once per enter; the widget's own enter step is not run.
void CGameContentFilter::EnterLocation() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    const bool match = project && project->GetGameContentKind() == m_ContentType;
    SetVisible(match != m_InvertFunction);
}

}  // namespace zk
