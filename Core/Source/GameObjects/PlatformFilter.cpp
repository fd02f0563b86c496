// CPlatformFilter: its registration and the removal of its content at load.

#include "Core/Source/GameObjects/PlatformFilter.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPlatformFilter, CHierarchyObject, 0)

bool CPlatformFilter::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPlatformFilter> fields(type);
    fields.Field("Remove", &CPlatformFilter::m_Remove, kFieldMultivalue)
        .Description("Check this field using multivalue groups for removing contents for some platforms");
    return true;
}

CPlatformFilter::~CPlatformFilter() = default;

void CPlatformFilter::OnLoad() {
    CHierarchyObject::OnLoad();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !m_Remove) return;
    // An editing hierarchy that reads the XML file keeps the content
    // editable; every other hierarchy loses it as the game does.
    if (hierarchy->IsEditorMode() && !hierarchy->IsForceBinary()) return;
    while (GetChildCount() > 0) {
        const uint32_t before = GetChildCount();
        hierarchy->DestroyObject(GetChild(0));
        if (GetChildCount() >= before) {
            // A child the hierarchy does not own cannot be deleted; stop
            // rather than loop.
            LogError(__FILE__, __LINE__, "zk::CPlatformFilter::OnLoad", 0, "%s: child %s could not be removed",
                     GetName().c_str(), GetChild(0) ? GetChild(0)->GetName().c_str() : "");
            return;
        }
    }
}

}  // namespace zk
