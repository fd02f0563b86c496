#pragma once
// Where a demo zoom scene stands: the close-up shown and done showing, or
// nothing shown and the scene hidden.

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"

#include <memory>

namespace HostTest {

inline bool IsZoomOpenAndIdle(const std::weak_ptr<zk::CZoomScene>& weakScene,
                              const std::weak_ptr<zk::CZoomContent>& content) {
    std::shared_ptr<zk::CZoomScene> scene = weakScene.lock();
    return scene && scene->GetCurrentContent() == content.lock() && !scene->IsBusyShowing();
}

inline bool IsZoomClosedAndIdle(const std::weak_ptr<zk::CZoomScene>& weakScene) {
    std::shared_ptr<zk::CZoomScene> scene = weakScene.lock();
    return scene && !scene->GetCurrentContent() && !scene->IsBusyShowing() && !scene->IsVisible();
}

}  // namespace HostTest
