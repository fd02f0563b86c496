// CMiniZoomContent: registered as a class of its own; it behaves exactly as
// a zoom content.

#include "Core/Source/GameObjects/Zoom/MiniZoomContent.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMiniZoomContent, CZoomContent, 0)

bool CMiniZoomContent::DeclareFields(const ClassTypeInfoPtr&) { return true; }

}  // namespace zk
