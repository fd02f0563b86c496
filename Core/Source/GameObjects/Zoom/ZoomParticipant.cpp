// What the 2D scenes' view gestures ask of the zooms: whether a zoom is open
// over the location (the view then neither drags nor pinches).

#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/SceneViewQueries.h"

#include <memory>

namespace zk {
namespace {

class CZoomSceneViewQueries : public ISceneViewQueries {
public:
    bool IsZoomShown() override { return CZoomScene::IsAnyZoomSceneVisible(); }
};

}  // namespace

ZK_SCENE_VIEW_QUERIES(CZoomSceneViewQueries);

}  // namespace zk
