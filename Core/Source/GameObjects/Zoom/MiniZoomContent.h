#pragma once
// CMiniZoomContent: a mini zoom. It behaves exactly as a zoom content; its
// class is what designers pick for mini zooms.

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"

namespace zk {

class CMiniZoomContent : public CZoomContent {
    ZK_RTTI_CLASS(CMiniZoomContent)

public:
    CMiniZoomContent() noexcept = default;
};

}  // namespace zk
