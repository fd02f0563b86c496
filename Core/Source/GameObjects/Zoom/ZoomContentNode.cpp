// CZoomContentNode: the zoom frame's former class, registered so that old
// hierarchies load; it adds nothing to the frame.

#include "Core/Source/GameObjects/Zoom/ZoomContentNode.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomContentNode, CZoomFrame, 0)

bool CZoomContentNode::DeclareFields(const ClassTypeInfoPtr&) { return true; }

}  // namespace zk
