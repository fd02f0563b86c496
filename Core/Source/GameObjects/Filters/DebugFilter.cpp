// CDebugFilter: its registration and its rule.

#include "Core/Source/GameObjects/Filters/DebugFilter.h"

#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDebugFilter, CHierarchyObject2D, 0)

bool CDebugFilter::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDebugFilter> fields(type);
    fields.Field("Show children if debug is enabled", &CDebugFilter::m_ShowChildrenIfDebug)
        .Description(
            "When selected, contents are filtered out if the game is built in debug or release-with-debug "
            "builds.");
    return true;
}

CDebugFilter::~CDebugFilter() = default;

bool CDebugFilter::IsVisible() {
    if (!CVisibleObject::IsVisible()) return false;
    if (!FindOwningProject(*this)) return true;
    return !m_ShowChildrenIfDebug;
}

}  // namespace zk
