#pragma once
// CZoomContentNode: the zoom frame's former class, kept so that old
// hierarchies load; the zoom scene looks for it to tell whether its layout
// still needs converting.

#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"

namespace zk {

class CZoomContentNode : public CZoomFrame {
    ZK_RTTI_CLASS(CZoomContentNode)

public:
    CZoomContentNode() noexcept = default;
};

}  // namespace zk
