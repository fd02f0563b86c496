#pragma once
// CZoomScene: the scene a location's close-up zooms open in. Project nodes
// and the project refer to it; its behaviour comes with the map and zoom
// objects.

#include "Core/Source/HierarchyAndObjects/BaseScene2D.h"

namespace zk {

class CZoomScene : public CBaseScene2D {
    ZK_RTTI_CLASS(CZoomScene)
public:
    CZoomScene() = default;
};

}  // namespace zk
