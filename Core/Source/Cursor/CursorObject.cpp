#include "Core/Source/Cursor/CursorObject.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCursorObject, CHierarchyObject2D, 0)

CCursorObject::CCursorObject() noexcept { SetRenderLayer(kCursorRenderLayer); }

}  // namespace zk
