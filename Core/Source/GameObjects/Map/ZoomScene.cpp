#include "Core/Source/GameObjects/Map/ZoomScene.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CZoomScene, CBaseScene2D, 0)

}  // namespace zk
