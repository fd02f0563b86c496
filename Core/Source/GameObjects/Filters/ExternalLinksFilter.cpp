// CExternalLinksFilter: its registration and the external-links rule.

#include "Core/Source/GameObjects/Filters/ExternalLinksFilter.h"

#include "Core/Source/GameObjects/Filters/GameJsonSwitch.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CExternalLinksFilter, CHierarchyObject2D, 0)

namespace {

constexpr const char* kAllowExternalLinksKey = "allow_external_links";

}  // namespace

bool CExternalLinksFilter::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CExternalLinksFilter> fields(type);
    fields.Field("Show children if external links allowed", &CExternalLinksFilter::m_ShowChildrenIfAllowed);
    return true;
}

CExternalLinksFilter::~CExternalLinksFilter() = default;

bool CExternalLinksFilter::IsVisible() {
    if (!CVisibleObject::IsVisible()) return false;
    if (!FindOwningProject(*this)) return true;
    return ReadGameJsonSwitch(*this, kAllowExternalLinksKey) == m_ShowChildrenIfAllowed;
}

}  // namespace zk
