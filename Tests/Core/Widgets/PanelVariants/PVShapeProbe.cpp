#include "Tests/Core/Widgets/PanelVariants/PVShapeProbe.h"

#include "Include/RTTI/ClassRegistration.h"

namespace panelvariants {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CPVShapeProbe, zk::CShape, 0)

}  // namespace panelvariants
