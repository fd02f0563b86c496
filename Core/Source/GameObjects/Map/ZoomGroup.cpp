// Classes: CZoomGroup, CPopUpContent

#include "Core/Source/GameObjects/Map/ZoomGroup.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomGroup, CHierarchyObject2D, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CPopUpContent, CHierarchyObject2D, 0)

bool CZoomGroup::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CZoomGroup> fields(type);
    fields.Field("Filename", &CZoomGroup::m_FileName, kFieldResourceName)
        .FileFilter("MORL map (*.morlmap)")
        .Description("Hierarchy filename.");
    return true;
}

}  // namespace zk
