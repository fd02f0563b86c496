#include "Core/Source/GameObjects/Map/ZoomContent.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CZoomContent, CLogicObject, 0)

}  // namespace zk
