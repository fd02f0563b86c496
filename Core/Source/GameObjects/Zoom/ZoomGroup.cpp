// CZoomGroup: its declaration ("Filename", picked from the map files).

#include "Core/Source/GameObjects/Zoom/ZoomGroup.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomGroup, CHierarchyObject, 0)

bool CZoomGroup::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CZoomGroup> fields(type);
    fields.Field("Filename", &CZoomGroup::m_FileName, kFieldResourceName)
        .FileFilter("MORL map (*.morlmap)")
        .Description("Hierarchy filename.");
    return true;
}

}  // namespace zk
