#include "Core/Source/GameObjects/Map/ZoomContent.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomContent, CLogicObject, 0)

bool CZoomContent::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CZoomContent> fields(type);
    fields.Field("Expired Counter", &CZoomContent::m_ExpiredCounter)
        .Description(
            "When this value reaches 0, the Zoom will be closed and deactivated automatically. This value can be "
            "decremented using actions.");
    fields.Bit("Shown", &CZoomContent::m_BoolFields, kShownBit, 1);
    return true;
}

}  // namespace zk
