#include "Tests/Support/Game/ZoomSetUp.h"

#include "Core/Source/GameObjects/Zoom/ZoomScene.h"

namespace zktest {

void OpenZoomAtOnce(const std::shared_ptr<zk::CZoomScene>&, const zk::HierarchyObjectPtr&) {}

}  // namespace zktest
